// Temporary edges of an outline.
#include "CGeLineOpr.h"

#include "VxFunGeo.h"

#include "vxarxbase/VxFunObject.h"

#include "acdb/AcDbArc.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbEntity.h"
#include "acdb/AcDbLine.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"

#include <memory>

namespace {

// The entity of one edge: a line, or an arc running counter-clockwise over
// the edge's sweep.
std::unique_ptr<AcDbEntity> EdgeEntity(const CGeBorder& edge)
{
    if (!edge.IsArc())
        return std::make_unique<AcDbLine>(edge.GetBeginPt(), edge.GetEndPt());
    AcGePoint3d centre;
    double radius = 0.0, start = 0.0, sweep = 0.0;
    if (!edge.GetArcData(centre, radius, start, sweep))
        return std::make_unique<AcDbLine>(edge.GetBeginPt(), edge.GetEndPt());
    const double from = sweep >= 0.0 ? start : start + sweep;
    const double to = sweep >= 0.0 ? start + sweep : start;
    return std::make_unique<AcDbArc>(centre, radius, from, to);
}

} // namespace

int CGeLineOpr::AddBorderEntities(AcDbDatabase* db, const CArray<CGeBorder>& borders, const CString& layer,
                                  AcArray<AcDbObjectId>& ids) const
{
    if (!db)
        return 0;
    const int first = ids.length();
    for (int i = 0; i < borders.GetSize(); ++i) {
        std::unique_ptr<AcDbEntity> ent = EdgeEntity(borders[i]);
        if (!layer.IsEmpty())
            ent->setLayer(layer.GetString());
        AcDbObjectId edgeId;
        if (db->appendToModelSpace(ent.get(), edgeId) != Acad::eOk) {
            // A partial list would shift every later index: none at all.
            for (int k = first; k < ids.length(); ++k)
                VxFun::ent::Erase(ids[k]);
            ids.setLogicalLength(first);
            return 0;
        }
        ent.release()->close();
        ids.append(edgeId);
    }
    return ids.length() - first;
}

int CGeLineOpr::ExplodeToLineAndArc(const AcDbObjectId& id, AcArray<AcDbObjectId>& ids) const
{
    AcDbPolyline outline;
    if (!VxFun::GetPoly(id, outline) || outline.numVerts() < 2)
        return 0;
    CString layer;
    {
        AcDbEntity* ent = nullptr;
        if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) == Acad::eOk) {
            layer = ent->layer();
            ent->close();
        }
    }
    // A null edge is made too, so the index of an edge is its index in the
    // outline (the lists kept per edge rely on it).
    const unsigned n = outline.numVerts();
    const unsigned count = outline.isClosed() ? n : n - 1;
    CArray<CGeBorder> edges;
    for (unsigned i = 0; i < count; ++i) {
        AcGePoint3d a, b;
        double bulge = 0.0;
        outline.getPointAt(i, a);
        outline.getPointAt((i + 1) % n, b);
        outline.getBulgeAt(i, bulge);
        edges.Add(CGeBorder(a, b, bulge));
    }
    return AddBorderEntities(id.database(), edges, layer, ids);
}
