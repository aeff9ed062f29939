// Host matching of finish borders: which column face, wall side, insulation
// layer or opening a finish border lies against.
//
// A column finish lies against a column face when the outline point nearest
// the border's middle is within 20 of it, the border is at most 50 longer
// than that edge, and both run parallel. The first column in list order
// that passes wins. The drawing is only read.
#include "DecorateLogic.h"

#include "common/BwcGeometry.h"
#include "common/DePrecision.h"
#include "common/DePubFun.h"
#include "common/TVxAcDbOpenAcTion.h"

#include "acdb/AcDbPolyline.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/VxFunGeo.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcTrimableEnt.h"
#include "vxarxbase/VxFunObject.h"
#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/CGeArea.h"
#include "vxcadbase/CGeAreaSub.h"
#include "vxcadbase/VxPoly.h"

namespace {

constexpr double kFaceReach = DePrecision::kFaceReach;
constexpr double kFaceLengthSlack = DePrecision::kFaceLengthSlack;
constexpr double kParallelAngle = DePrecision::kParallelAngle;
constexpr double kParallelTol = DePrecision::kPointTol;
// Point-on tolerance of the wall-side rule.
constexpr double kOnTol = DePrecision::kPointTol;
// An object's or an opening's side passes this near a border's middle.
constexpr double kObjReach = DePrecision::kBoxMargin;

const wchar_t* const kUnit = L".\\DecorateLogic";

// The matchers share these two tolerances, so a finish that counts as parallel for one host kind
// counts as parallel for the others too.
bool Parallel(const CGeBorder& a, const CGeBorder& b)
{
    return CGeLineOpr::Instance()->IsParallel(a, b, kParallelAngle, kParallelTol);
}

// The border moved along its left normal by its Tag1 when that is positive
// (Tag1 as a distance: a finish standing off its host).
CGeBorder MovedByTag(CGeBorder border)
{
    // The parameter is a copy, so the caller's border stays where it is. A Tag1 of 30 shifts the
    // copy 30 to the left; zero or a negative Tag1 leaves it in place.
    if (border.GetTag1() > 0)
        border.MoveByZoom(border.GetLeftVector(), static_cast<double>(border.GetTag1()));
    return border;
}

// One of the sides is parallel to the border and passes within reach of its
// middle.
bool OnOneOf(const CGeBorder& border, const CArray<CGeBorder>& sides, double reach)
{
    // Only the middle is measured and lengths are not compared, so a border longer than the side
    // still passes when its middle is close enough.
    const AcGePoint3d mid = border.GetPointLCent();
    for (const CGeBorder& side : sides)
        if (!side.IsNull() && Parallel(side, border) && side.GetClosestDist(mid) <= reach)
            return true;
    return false;
}

// Boxes of a and b widened by tol overlap.
bool BoxesMeet(const CGeBorder& a, const CGeBorder& b, double tol)
{
    // Both boxes are widened, so a gap of up to twice tol still counts as meeting: with tol 1,
    // boxes ending at x = 10 and starting at x = 12 both reach 11. Only x and y are compared.
    const AcDbExtents ea = a.GetGeomExtents(tol), eb = b.GetGeomExtents(tol);
    return ea.minPoint().x <= eb.maxPoint().x && eb.minPoint().x <= ea.maxPoint().x &&
           ea.minPoint().y <= eb.maxPoint().y && eb.minPoint().y <= ea.maxPoint().y;
}

// The wall rule: a side of the host's actual outline meets the border's
// box, runs parallel and holds the border's middle.
bool OnWallSide(const CGeBorder& border, const AcDbObjectId& host)
{
    CArray<CGeBorder> sides;
    {
        // The inner block ends the wall's open before the geometry tests, which need only the
        // filled array.
        TVxAcDbOpenAcTion<CVxAcTrimableEnt> open;
        CVxAcTrimableEnt* wall = nullptr;
        if (open.Open(wall, host, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            return false;
        wall->GetBorderActual(sides);
    }
    const AcGePoint3d mid = border.GetPointLCent();
    // The box test comes first as a cheap rejection. All three must hold for the same side; a
    // parallel side here and a touching one there do not add up to a match.
    for (const CGeBorder& side : sides)
        if (BoxesMeet(side, border, kOnTol) && Parallel(side, border) && side.IsPtOn(mid, kOnTol))
            return true;
    return false;
}

// The opening's bound (redundant vertices removed) and its hole outline.
bool OpeningOutlines(const AcDbObjectId& mkq, AcDbPolyline& bound, AcDbPolyline& hole)
{
    TVxAcDbOpenAcTion<CVxAcMKQ> open;
    CVxAcMKQ* ent = nullptr;
    if (open.Open(ent, mkq, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
        return false;
    AcGePoint3d ref;
    // GetBoundWithPt also fills ref, which the hole query below takes, so the bound has to be read
    // first.
    if (!ent->GetBoundWithPt(bound, ref))
        return false;
    VxPoly::RemoveVertexNotNeed(bound, kOnTol, 3);
    // An opening without a special hole is no failure. The hole is emptied to zero vertices, which
    // IsFourVertexOutline rejects, so callers go on with the bound alone.
    if (!ent->GetSpecialHolePly(ref, hole))
        hole.reset(false, 0);
    return true;
}

// Only the vertex count is checked, not angles or closure.
bool IsFourVertexOutline(const AcDbPolyline& pl) { return pl.numVerts() == 4; }

// The edge of the outline that the border lies against; false when none.
bool LiesAgainstOutline(const CGeBorder& border, const CGeArea& outline, double extraLength = 0.0)
{
    if (outline.GetCount() == 0)
        return false;
    const AcGePoint3d mid = border.GetPointLCent();
    AcGePoint3d closest;
    int index = -1;
    // The index is checked against the count because GetBorderAt below is called with it directly.
    if (!outline.GetClosestPoint(mid, closest, index) || index < 0 || index >= outline.GetCount())
        return false;
    if (mid.distanceTo(closest) > kFaceReach)
        return false;
    // Only the edge nearest the middle is tried. If that edge is not parallel, as can happen near
    // a corner, the outline is refused without a look at its neighbours.
    const CGeBorder& edge = outline.GetBorderAt(index);
    // With the slack of 50, a border of 1040 passes on an edge of 1000 and one of 1060 does not.
    // An extraLength of 300 raises that limit to 1350.
    if (border.GetLength() > edge.GetLength() + extraLength + kFaceLengthSlack)
        return false;
    return CGeLineOpr::Instance()->IsParallel(edge, border, kParallelAngle, kParallelTol);
}

} // namespace

// On a miss found is not written, so the caller's value stands. Poles that yield no area are
// passed over.
int CDecorateLogic::FindPoleOfBorder(CGeBorder border, const AcArray<AcDbObjectId>& poles, AcDbObjectId& found)
{
    for (const AcDbObjectId& pole : poles) {
        CGeArea outline;
        if (!VxFun::GetArea(pole, outline))
            continue;
        if (LiesAgainstOutline(border, outline)) {
            found = pole;
            return 1;
        }
    }
    return 0;
}

int CDecorateLogic::AttachBordersToPoles(const AcArray<AcDbObjectId>& poles, CArray<CGeBorder>& borders)
{
    for (CGeBorder& border : borders) {
        if (border.IsNull())
            continue;
        // A fresh null id for each border means that a border with no matching pole has its
        // earlier attachment cleared. AttachBordersToMKQ differs: there an unmatched border keeps
        // what it had.
        AcDbObjectId pole;
        FindPoleOfBorder(border, poles, pole);
        border.SetAttachObj(pole);
    }
    return 1;
}

// ---- the matchers no command uses ------------------------------------------------

int CDecorateLogic::FindWallOrBwcOfEntity(AcDbObjectId entity, const CArray<CGeBorder>& hostBorders,
    AcDbObjectId& found)
{
    return FindWallOrBwcOfBorder(CGeLineOpr::Instance()->CreateBorder(entity), hostBorders, found);
}

// The kind of the entity attached to each host border selects the rule; hosts of other kinds never
// match. The first match in list order ends the search.
int CDecorateLogic::FindWallOrBwcOfBorder(CGeBorder border, const CArray<CGeBorder>& hostBorders,
    AcDbObjectId& found)
{
    border = MovedByTag(border);
    if (border.IsNull())
        return 0;
    const AcGePoint3d mid = border.GetPointLCent();
    for (const CGeBorder& host : hostBorders) {
        const AcDbObjectId id = host.GetAttachObj();
        bool match = false;
        if (VxFun::ent::IsKindOf(id, CVxAcTrimableEnt::desc())) {
            // For this kind the host border supplies only the id. The sides compared are read from
            // the entity itself.
            match = OnWallSide(border, id);
        } else if (VxFun::ent::IsKindOf(id, CVxAcBwc::desc())) {
            CGeBorder edge;
            // Distance is taken to the edge read from the entity, but direction is compared with
            // the host border. The host's Tag1 widens the reach: with Tag1 50 and a face reach of
            // 20, the middle may lie up to 70 away.
            match = DePubFun::GetBwcWbxBorder(id, edge) && !edge.IsNull() &&
                    edge.GetClosestDist(mid) <= static_cast<double>(host.GetTag1()) + kFaceReach &&
                    Parallel(border, host);
        }
        if (match) {
            found = id;
            return 1;
        }
    }
    return 0;
}

int CDecorateLogic::IsBorderOnHostBorder(CGeBorder border, CGeBorder hostBorder)
{
    border = MovedByTag(border);
    if (border.IsNull() || hostBorder.IsNull())
        return 0;
    // The border's Tag1 has already moved it, while the host's Tag1 only widens the reach; the
    // host border itself is not moved.
    const double reach = static_cast<double>(hostBorder.GetTag1()) + kFaceReach;
    return hostBorder.GetClosestDist(border.GetPointLCent()) <= reach && Parallel(border, hostBorder) ? 1 : 0;
}

int CDecorateLogic::IsBorderNearWallLine(CGeBorder border, AcDbObjectId wall)
{
    // The null check is left to the called method, which tests the border after the move.
    return IsUnmovedBorderNearWallLine(MovedByTag(border), wall);
}

int CDecorateLogic::IsBorderNearLineEnt(CGeBorder border, AcDbObjectId lineEnt)
{
    border = MovedByTag(border);
    double width = 0.0;
    const CGeBorder line = CGeLineOpr::Instance()->CreateBorder(lineEnt);
    // The width is asked for last, once both borders are known to exist. A line whose width cannot
    // be read gives 0, since the reach below depends on it.
    if (border.IsNull() || line.IsNull() || !DePubFun::GetOneLineWidth(lineEnt, width))
        return 0;
    return line.GetClosestDist(border.GetPointLCent()) <= kFaceReach + width && Parallel(border, line) ? 1 : 0;
}

int CDecorateLogic::IsUnmovedBorderNearWallLine(CGeBorder border, AcDbObjectId wall)
{
    const CGeBorder line = CGeLineOpr::Instance()->CreateBorder(wall);
    if (border.IsNull() || line.IsNull())
        return 0;
    // The full thickness is added, whichever side of the line the border is on: a wall of 200
    // gives a reach of 220.
    const double reach = kFaceReach + DePubFun::GetWallThickness(wall);
    return line.GetClosestDist(border.GetPointLCent()) <= reach && Parallel(border, line) ? 1 : 0;
}

int CDecorateLogic::IsBorderOnObj(CGeBorder border, AcDbObjectId obj)
{
    CArray<CGeBorder> sides;
    CGeLineOpr::Instance()->CreateBorder(obj, sides);
    // The border is tested where it stands, without the Tag1 shift. An object that yields no sides
    // gives 0.
    return !border.IsNull() && OnOneOf(border, sides, kObjReach) ? 1 : 0;
}

int CDecorateLogic::IsBorderOnMKQ(CGeBorder border, AcDbObjectId mkq)
{
    AcDbPolyline bound, hole;
    if (border.IsNull() || !OpeningOutlines(mkq, bound, hole))
        return 0;
    CArray<CGeBorder> sides;
    AreaOpr::GetBorderFrom(bound, sides);
    if (OnOneOf(border, sides, kObjReach))
        return 1;
    AcDbPolyline united;
    // The union is built only after the bound alone has failed. It brings in the sides of a hole
    // that extends past the bound.
    if (!IsFourVertexOutline(hole) || !CGeAreaSub::Union(bound, hole, united))
        return 0;
    AreaOpr::GetBorderFrom(united, sides);
    return OnOneOf(border, sides, kObjReach) ? 1 : 0;
}

// Unlike FindWallOrBwcOfBorder, this does not apply Tag1, so the border's middle must already lie
// on the wall side.
int CDecorateLogic::FindWallOfBorder(CGeBorder border, const CArray<CGeBorder>& hostBorders, AcDbObjectId& found)
{
    if (border.IsNull())
        return 0;
    for (const CGeBorder& host : hostBorders)
        if (VxFun::ent::IsKindOf(host.GetAttachObj(), CVxAcTrimableEnt::desc()) &&
            OnWallSide(border, host.GetAttachObj())) {
            found = host.GetAttachObj();
            return 1;
        }
    return 0;
}

int CDecorateLogic::FindObjOfBorder(CGeBorder border, const AcArray<AcDbObjectId>& ids, AcDbObjectId& found)
{
    // List order decides when several objects pass, and found is written only on a match.
    // FindMKQOfBorderByOutline works the same way.
    for (const AcDbObjectId& id : ids)
        if (IsBorderOnObj(border, id)) {
            found = id;
            return 1;
        }
    return 0;
}

int CDecorateLogic::FindMKQOfBorderByOutline(CGeBorder border, const AcArray<AcDbObjectId>& mkqs,
    AcDbObjectId& found)
{
    for (const AcDbObjectId& id : mkqs)
        if (IsBorderOnMKQ(border, id)) {
            found = id;
            return 1;
        }
    return 0;
}

int CDecorateLogic::FindMKQOfBorder(CGeBorder border, const AcArray<AcDbObjectId>& mkqs, AcDbObjectId& found)
{
    if (border.IsNull())
        return 0;
    // Bound, then a four-vertex hole (its edge's length counted with the
    // bound edge nearest the border); the last opening that passes wins.
    int result = 0;
    // The loop does not stop at a match, so a later opening overwrites found.
    for (const AcDbObjectId& id : mkqs) {
        AcDbPolyline bound, hole;
        CGeArea boundArea;
        if (!OpeningOutlines(id, bound, hole) || !boundArea.ResignFrom(bound))
            continue;
        bool match = LiesAgainstOutline(border, boundArea);
        if (!match && IsFourVertexOutline(hole)) {
            CGeArea holeArea;
            AcGePoint3d closest;
            int index = -1;
            // Stays 0 when the bound has no usable nearest edge; the hole edge then has to carry
            // the length on its own.
            double boundEdge = 0.0;
            if (boundArea.GetClosestPoint(border.GetPointLCent(), closest, index) && index >= 0 &&
                index < boundArea.GetCount())
                boundEdge = boundArea.GetBorderAt(index).GetLength();
            // A border of 1300 against a hole edge of 300 passes when the nearest bound edge is
            // 1000 long, because the limit is 300 + 1000 + 50 = 1350.
            match = holeArea.ResignFrom(hole) && LiesAgainstOutline(border, holeArea, boundEdge);
        }
        if (match) {
            found = id;
            result = 1;
        }
    }
    // A match on a bound or hole of any opening outranks a match on a union, so the second pass
    // runs only when the first found nothing at all.
    if (result)
        return 1;
    for (const AcDbObjectId& id : mkqs) {
        AcDbPolyline bound, hole, united;
        CGeArea area;
        // The order of the conditions matters: each step works on what the one before it filled.
        if (!OpeningOutlines(id, bound, hole) || !IsFourVertexOutline(hole) ||
            !CGeAreaSub::Union(bound, hole, united) || !area.ResignFrom(united))
            continue;
        if (LiesAgainstOutline(border, area)) {
            found = id;
            result = 1;
        }
    }
    return result;
}

int CDecorateLogic::AttachBordersToMKQ(const AcArray<AcDbObjectId>& mkqs, CArray<CGeBorder>& borders)
{
    for (CGeBorder& border : borders) {
        AcDbObjectId mkq;
        // Each border is matched on its own, so several borders may end up attached to the same
        // opening.
        if (!border.IsNull() && FindMKQOfBorder(border, mkqs, mkq))
            border.SetAttachObj(mkq);
    }
    return 1;
}
