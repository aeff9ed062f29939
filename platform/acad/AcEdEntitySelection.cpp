#include "AcEdEntitySelection.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbEntity.h"
#include "acdb/AcDbOpen.h"

#include <algorithm>

namespace {

std::optional<AcDbExtents> g_view;
double g_aperture = 5.0;

struct EntityFacts {
    bool taken = false; // the filter takes it
    bool visible = false;
    std::optional<AcDbExtents> extents;
};

EntityFacts factsOf(AcDbDatabase* db, const AcDbObjectId& id, const AcEdSelectionFilter& filter)
{
    EntityFacts f;
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk)
        return f;
    f.taken = filter.matches(*ent);
    f.visible = ent->visibility();
    AcDbLayerTableRecord layer;
    if (db->getLayer(ent->layer(), layer) == Acad::eOk && (layer.isOff || layer.isFrozen))
        f.visible = false;
    AcDbExtents ext;
    if (ent->getGeomExtents(ext) == Acad::eOk && !ext.isEmpty())
        f.extents = ext;
    ent->close();
    return f;
}

AcDbExtents boxOf(const AcGePoint3d& p1, const AcGePoint3d& p2)
{
    AcDbExtents box;
    box.addPoint(AcGePoint3d(p1.x, p1.y, 0.0));
    box.addPoint(AcGePoint3d(p2.x, p2.y, 0.0));
    return box;
}

// In plan: the z of the view is ignored.
bool inside(const AcDbExtents& e, const AcDbExtents& box)
{
    return e.minPoint().x >= box.minPoint().x && e.maxPoint().x <= box.maxPoint().x &&
           e.minPoint().y >= box.minPoint().y && e.maxPoint().y <= box.maxPoint().y;
}

bool touches(const AcDbExtents& e, const AcDbExtents& box)
{
    return e.minPoint().x <= box.maxPoint().x && e.maxPoint().x >= box.minPoint().x &&
           e.minPoint().y <= box.maxPoint().y && e.maxPoint().y >= box.minPoint().y;
}

} // namespace

AcArray<AcDbObjectId> AcEdEntitySelection::all(AcDbDatabase* db, const AcEdSelectionFilter& filter)
{
    AcArray<AcDbObjectId> out;
    if (!db || !filter.isValid())
        return out;
    for (const AcDbObjectId& id : db->modelSpace())
        if (factsOf(db, id, filter).taken)
            out.append(id);
    return out;
}

AcArray<AcDbObjectId> AcEdEntitySelection::window(AcDbDatabase* db, const AcGePoint3d& p1, const AcGePoint3d& p2,
                                                  const AcEdSelectionFilter& filter, bool crossing)
{
    AcArray<AcDbObjectId> out;
    if (!db || !filter.isValid())
        return out;
    const AcDbExtents box = boxOf(p1, p2);
    for (const AcDbObjectId& id : db->modelSpace()) {
        const EntityFacts f = factsOf(db, id, filter);
        if (f.taken && f.visible && f.extents && (crossing ? touches(*f.extents, box) : inside(*f.extents, box)))
            out.append(id);
    }
    return out;
}

AcArray<AcDbObjectId> AcEdEntitySelection::inView(AcDbDatabase* db, const AcEdSelectionFilter& filter)
{
    AcArray<AcDbObjectId> out;
    if (!db || !filter.isValid())
        return out;
    for (const AcDbObjectId& id : db->modelSpace()) {
        const EntityFacts f = factsOf(db, id, filter);
        if (f.taken && f.visible && (!g_view || (f.extents && touches(*f.extents, *g_view))))
            out.append(id);
    }
    return out;
}

AcDbObjectId AcEdEntitySelection::pickAt(AcDbDatabase* db, const AcGePoint3d& pt, const AcEdSelectionFilter& filter)
{
    if (!db || !filter.isValid())
        return AcDbObjectId::kNull;
    const AcDbObjectIdArray ids = db->modelSpace();
    for (int i = ids.length() - 1; i >= 0; --i) {
        EntityFacts f = factsOf(db, ids[i], filter);
        if (!f.taken || !f.visible || !f.extents)
            continue;
        f.extents->expandBy(g_aperture);
        if (pt.x >= f.extents->minPoint().x && pt.x <= f.extents->maxPoint().x && pt.y >= f.extents->minPoint().y &&
            pt.y <= f.extents->maxPoint().y)
            return ids[i];
    }
    return AcDbObjectId::kNull;
}

bool AcEdEntitySelection::isSelectable(AcDbDatabase* db, const AcDbObjectId& id, const AcEdSelectionFilter& filter,
                                       bool mustBeVisible)
{
    if (!db || id.database() != db || !db->isInModelSpace(id) || id.isErased())
        return false;
    const EntityFacts f = factsOf(db, id, filter);
    return f.taken && (f.visible || !mustBeVisible);
}

std::optional<AcGePoint3d> AcEdEntitySelection::centreOf(const AcDbObjectId& id)
{
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk)
        return std::nullopt;
    AcDbExtents ext;
    const bool ok = ent->getGeomExtents(ext) == Acad::eOk && !ext.isEmpty();
    ent->close();
    if (!ok)
        return std::nullopt;
    const AcGePoint3d& a = ext.minPoint();
    const AcGePoint3d& b = ext.maxPoint();
    return AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}

void AcEdEntitySelection::setCurrentView(const std::optional<AcDbExtents>& view) { g_view = view; }

std::optional<AcDbExtents> AcEdEntitySelection::currentView() { return g_view; }

void AcEdEntitySelection::setPickAperture(double halfSide) { g_aperture = std::max(0.0, halfSide); }

double AcEdEntitySelection::pickAperture() { return g_aperture; }
