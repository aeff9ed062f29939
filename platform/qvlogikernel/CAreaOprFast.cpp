/*
 * Feeds borders taken from the drawing to a CAreaAnalyseOpr finder and turns the faces it traces
 * into areas. The region searches share one path: collect borders, build the finder through
 * BuildAndReport, which prints what was set aside, then read the faces out. The outline search
 * adds a frame around everything to reach the outer contours, and the slab split keeps the faces
 * the slab covers. Intersection goes to AreaOpr and needs no finder. No state is kept between
 * calls.
 */
#include "CAreaOprFast.h"

#include "vxcadbase/GePrecision.h"
#include "CGeLineOpr.h"
#include "VxFunGeo.h"
#include "VxKernelOpen.h"
#include "ZQPubFunGeo.h"

#include "acad/AcEdCommandLine.h"
#include "acdb/AcDbPolyline.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcTrimableEnt.h"
#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/CAreaAnalyseOpr.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

// Walls (and other trimmable hosts), columns and openings are solid: a
// point inside one lies in no room.
bool IsSolidHost(const AcDbObjectId& id)
{
    TVxKernelOpen<AcDbEntity> ent(id, AcDb::kForRead);
    if (!ent.IsOpen())
        return false;
    return CVxAcTrimableEnt::cast(&*ent) || CVxAcPole::cast(&*ent) || CVxAcMKQ::cast(&*ent);
}

// The bodies of the solid hosts among the borders' attach objects whose
// boxes hold pt.
CArray<CGeArea> BodiesAround(const AcGePoint3d& pt, const CArray<CGeBorder>& borders)
{
    CArray<CGeArea> bodies;
    std::set<AcDbObjectId> seen;
    for (const CGeBorder& b : borders) {
        const AcDbObjectId id = b.GetAttachObj();
        // The id is recorded before the solidity test, so an object carrying many borders is
        // opened for that test once, whatever the answer.
        if (id.isNull() || !seen.insert(id).second || !IsSolidHost(id))
            continue;
        CGeArea body;
        if (!ZQPubFun::GetActualBound(id, body))
            continue;
        const AcDbExtents e = body.GetGeomExtents(GePrecision::kExactTol);
        // The box is a coarse filter: a body can have pt in its box, as in the inner corner of an
        // L, and still not hold it.
        if (pt.x >= e.minPoint().x && pt.x <= e.maxPoint().x && pt.y >= e.minPoint().y && pt.y <= e.maxPoint().y)
            bodies.Add(body);
    }
    return bodies;
}

// Builds the finder on the borders and says on the command line how many
// it set aside and why, so that input the geometry cannot serve never
// drops out of a search in silence.
int BuildAndReport(CAreaAnalyseOpr& finder, const CArray<CGeBorder>& borders)
{
    const int ok = finder.Build(borders);
    const CAreaAnalyseOpr::Report& report = finder.GetReport();
    // Rejected or null borders and noding that did not converge are only printed; the answer stays
    // that of Build, so callers go on with what remains.
    if (report.rejectedCount > 0 || report.nullCount > 0 || !report.nodingConverged || !ok)
        acutPrintf(L"\n Region search: %s", Utf8ToWide(report.message).c_str());
    return ok;
}

bool LowerLeft(const CGeArea& a, const CGeArea& b)
{
    // Left edge first, then bottom edge, compared exactly: boxes starting at (900, 0), (0, 500)
    // and (0, 0) come out as (0, 0), (0, 500), (900, 0).
    const AcDbExtents ea = a.GetGeomExtents(), eb = b.GetGeomExtents();
    if (ea.minPoint().x != eb.minPoint().x)
        return ea.minPoint().x < eb.minPoint().x;
    return ea.minPoint().y < eb.minPoint().y;
}

} // namespace

int CAreaOprFast::GetBoundAreaUnBreak(const AcGePoint3d& pt, const CArray<CGeBorder>& borders, CGeArea& outer,
                                      CArray<CGeArea>& islands, double tol)
{
    outer.RemoveAll();
    islands.RemoveAll();
    if (!std::isfinite(pt.x) || !std::isfinite(pt.y))
        return 0;
    CAreaAnalyseOpr finder(tol);
    finder.SetBodies(BodiesAround(pt, borders));
    if (!BuildAndReport(finder, borders))
        return 0;
    CGeArea found;
    CArray<CGeArea> inner;
    if (!finder.GetBoundArea(pt, found, inner))
        return 0;
    outer = found;
    islands = inner;
    return 1;
}

int CAreaOprFast::AnalyseAreas(const CArray<CGeBorder>& borders, CArray<CGeArea>& areas, int /*mode*/)
{
    CAreaAnalyseOpr finder(kDefaultTol);
    if (!BuildAndReport(finder, borders))
        return 0;
    // The finder is given up to the call as an rvalue and must not be used after it.
    std::move(finder).GetAreas(areas);
    return 1;
}

int CAreaOprFast::AnalyseAreas(const AcDbPolyline& pl, CArray<CGeArea>& areas, int mode)
{
    CArray<CGeBorder> segs, borders;
    AreaOpr::GetBorderFrom(pl, segs);
    for (const CGeBorder& b : segs)
        if (!b.IsNull())
            borders.Add(b);
    return AnalyseAreas(borders, areas, mode);
}

int CAreaOprFast::AnalyseAreas_Large(const CArray<CGeBorder>& borders, CArray<CGeArea>& areas, int /*mode*/)
{
    // The outer outline of each block is what the unbounded face sees. A
    // frame drawn well clear around everything turns the unbounded face
    // into a bounded one whose islands are exactly those outlines.
    AcDbExtents box;
    // Borders that are null or not finite do not widen the box, yet they stay in the input, so it
    // is the finder that deals with them.
    for (const CGeBorder& b : borders)
        if (b.IsFinite() && !b.IsNull())
            box.addExt(b.GetGeomExtents());
    if (box.isEmpty())
        return 1;
    const double w = box.maxPoint().x - box.minPoint().x, h = box.maxPoint().y - box.minPoint().y;
    // The margin keeps the frame from touching or merging with the plan: 30000 by 8000 gives
    // max(1000, 3000) + 10 = 3010 on each side, 5000 by 4000 gives 1010.
    const double margin = std::max(1000.0, 0.1 * std::max(w, h)) + 10.0 * kDefaultTol;
    const double x0 = box.minPoint().x - margin, y0 = box.minPoint().y - margin;
    const double x1 = box.maxPoint().x + margin, y1 = box.maxPoint().y + margin;
    CArray<CGeBorder> input(borders);
    input.Add(CGeBorder(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y0, 0)));
    input.Add(CGeBorder(AcGePoint3d(x1, y0, 0), AcGePoint3d(x1, y1, 0)));
    input.Add(CGeBorder(AcGePoint3d(x1, y1, 0), AcGePoint3d(x0, y1, 0)));
    input.Add(CGeBorder(AcGePoint3d(x0, y1, 0), AcGePoint3d(x0, y0, 0)));

    CAreaAnalyseOpr finder(kDefaultTol);
    if (!BuildAndReport(finder, input))
        return 0;
    CArray<CGeArea> faces;
    CArray<CGeAreaArray> islands;
    finder.GetAreas(faces, islands);
    if (faces.IsEmpty())
        return 0; // the frame always closes
    // The frame's ring encloses every other face, so the largest area picks it out.
    int frame = 0;
    for (int i = 1; i < static_cast<int>(faces.GetSize()); ++i)
        if (faces[i].GetArea() > faces[frame].GetArea())
            frame = i;
    std::vector<CGeArea> blocks;
    // Islands are clockwise; the loop works on a copy of each ring, which Reverse(1) turns
    // counter-clockwise.
    for (CGeArea ring : islands[frame]) {
        ring.Reverse(1);
        blocks.push_back(ring);
    }
    std::stable_sort(blocks.begin(), blocks.end(), LowerLeft);
    for (const CGeArea& b : blocks)
        areas.Add(b);
    return 1;
}

int CAreaOprFast::AnalyseAreas_Large(const AcDbObjectIdArray& ids, CArray<CGeArea>& areas, int mode)
{
    CArray<CGeBorder> borders;
    std::set<AcDbObjectId> seen;
    for (const AcDbObjectId& id : ids) {
        if (!seen.insert(id).second)
            continue;
        CGeArea body;
        if (ZQPubFun::GetActualBound(id, body))
            borders.Append(body.GetBorders());
    }
    return AnalyseAreas_Large(borders, areas, mode);
}

int CAreaOprFast::IntersectArea(const CGeArea& a, const CGeArea& b, CArray<CGeArea>& pieces)
{
    CArray<CGeArea> holes;
    return IntersectArea(a, b, pieces, holes);
}

int CAreaOprFast::IntersectArea(const CGeArea& a, const CGeArea& b, CArray<CGeArea>& pieces,
                                CArray<CGeArea>& holes)
{
    CGeAreaArray rings, outers, inner;
    if (!AreaOpr::IntersectArea(a, b, rings))
        return 0;
    // The rings come back mixed, outer ones and holes; which hole belongs to which piece is not
    // recorded in the two lists.
    AreaOpr::SplitOuterAndHoles(rings, outers, inner);
    pieces.Append(outers);
    holes.Append(inner);
    return 1;
}

int CAreaOprFast::SplitArea(const AcDbObjectId& slab, const AcDbObjectIdArray& outlines, CArray<CGeArea>& pieces)
{
    CGeArea slabArea;
    if (!VxFun::GetArea(slab, slabArea))
        return 0;
    const AcDbExtents slabBox = slabArea.GetGeomExtents(kDefaultTol);
    // The slab's borders go in first, so where an outline runs along the slab's edge the pieces
    // keep the slab's border data.
    CArray<CGeBorder> borders(slabArea.GetBorders());
    for (const AcDbObjectId& id : outlines) {
        CArray<CGeBorder> own;
        CGeLineOpr::Instance()->CreateBorder(id, own);
        for (const CGeBorder& b : own) {
            // Borders whose box misses the slab's cannot cut it and are left out; boxes that
            // merely touch are kept.
            const AcDbExtents e = b.GetGeomExtents();
            if (e.minPoint().x <= slabBox.maxPoint().x && slabBox.minPoint().x <= e.maxPoint().x &&
                e.minPoint().y <= slabBox.maxPoint().y && slabBox.minPoint().y <= e.maxPoint().y)
                borders.Add(b);
        }
    }
    CAreaAnalyseOpr finder(kDefaultTol);
    if (!BuildAndReport(finder, borders))
        return 0;
    CArray<CGeArea> faces;
    CArray<CGeAreaArray> islands;
    finder.GetAreas(faces, islands);
    CArray<CGeArea> inside;
    for (int i = 0; i < static_cast<int>(faces.GetSize()); ++i) {
        // Faces of the arrangement lie inside the slab or outside it; a face
        // holding the whole slab as an island is not covered by it.
        if (!slabArea.IsCover(faces[i], kDefaultTol))
            continue;
        // The outer ring would count the island's area again: a 10 by 10 slab around a 4 by 4
        // outline would give 100 + 16 instead of 100. Faces accepted so far sit in a local list,
        // so pieces is still unchanged here.
        if (!islands[i].IsEmpty())
            return 0;
        inside.Add(faces[i]);
    }
    if (inside.IsEmpty())
        return 0;
    pieces.Append(inside);
    return 1;
}
