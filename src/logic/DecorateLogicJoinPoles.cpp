// Closing borders at columns and wall joints.
//
// The geometric steps with which the room search makes the wall centre
// lines close into rooms: a wall's centre line carried through a shaped
// column along the column's leg axes; two walls meeting in one column
// extended to each other or bridged; two walls that do not meet extended to
// their crossing, or bridged when they are parallel; and the check each
// room area passes through (border widths into Tag1, runs of borders along a
// column replaced by borders through it, legality).
//
// Nothing here prints or keeps state. Borders of the border map are changed
// in place; an operation that cannot do its work leaves its borders as they
// were.
#include "common/DePrecision.h"
#include "DecorateLogic.h"

#include "common/DeData.h"
#include "common/DePubFun.h"

#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "acge/AcGeTol.h"
#include "logic/JudgePole.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxcadbase/VxPoly.h"
#include "vxcadbase/vxcommon.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kParallelAng = DePrecision::kParallelAngle;                   // parallel borders (radians)
constexpr double kCornerParallelAng = DePrecision::kColumnRunParallelAngle; // 5 degrees, neighbours of a column run
constexpr double kTol = DePrecision::kPointTol;                             // on a border, out of a column, touching a column
constexpr double kJoinTol = DePrecision::kJoinTol;                        // joined borders, on a column's outline

// What a border of a room area lies on, and the width it carries into
// Tag1 (a wall's thickness, a polyline's start width, else 0), read with
// one open.
enum class EAttach { None, Wall, Pole, Polyline, Other };

struct AttachInfo {
    EAttach kind = EAttach::None;
    double width = 0.0;
};

AttachInfo ReadAttach(const AcDbObjectId& id)
{
    // The open refuses a null, dead, missing or erased id.
    AttachInfo info;
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk)
        return info;
    info.kind = EAttach::Other;
    if (const CVxAcWall* wall = CVxAcWall::cast(ent)) {
        info.kind = EAttach::Wall;
        info.width = wall->GetQH();
    } else if (ent->isKindOf(CVxAcPole::desc())) {
        info.kind = EAttach::Pole;
    } else if (const AcDbPolyline* pl = AcDbPolyline::cast(ent)) {
        info.kind = EAttach::Polyline;
        double startWidth = 0.0, endWidth = 0.0;
        if (pl->getWidthsAt(0, startWidth, endWidth) == Acad::eOk)
            info.width = startWidth;
    }
    ent->close();
    return info;
}

// The points sorted along the direction dir (stable for equal positions).
void SortPointsAlong(AcGePoint3dArray& pts, const AcGeVector3d& dir)
{
    std::vector<AcGePoint3d> v;
    v.reserve(static_cast<size_t>(pts.length()));
    for (int i = 0; i < pts.length(); ++i)
        v.push_back(pts[i]);
    const AcGePoint3d origin = v.empty() ? AcGePoint3d() : v.front();
    std::stable_sort(v.begin(), v.end(), [&](const AcGePoint3d& a, const AcGePoint3d& b) {
        return (a - origin).dotProduct(dir) < (b - origin).dotProduct(dir);
    });
    pts.removeAll();
    for (const AcGePoint3d& p : v)
        pts.append(p);
}

// Moves the end of border nearer to pt onto pt, unless pt already lies on
// the border within kTol.
void MoveNearerEndTo(CGeBorder& border, const AcGePoint3d& pt)
{
    if (border.IsPtOn(pt, kTol))
        return;
    border.Extend(border.GetClosestSide(pt) == CGeBorder::kExtendBegin ? 1 : 0, pt);
}

// Crossing of the ray from p1 along d1 with the ray from p2 along d2, in
// the drawing plane (z 0), within the host's global point tolerance. False
// for parallel rays or rays that do not meet.
bool IntersectRays(const AcGePoint3d& p1, const AcGeVector3d& d1, const AcGePoint3d& p2, const AcGeVector3d& d2,
    AcGePoint3d& crossing)
{
    const double cross = d1.x * d2.y - d1.y * d2.x;
    const double len1 = std::hypot(d1.x, d1.y);
    const double len2 = std::hypot(d2.x, d2.y);
    if (len1 == 0.0 || len2 == 0.0 || std::fabs(cross) <= AcGeContext::gTol.equalVector() * len1 * len2)
        return false;
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    const double s = (dx * d2.y - dy * d2.x) / cross; // along ray 1
    const double t = (dx * d1.y - dy * d1.x) / cross; // along ray 2
    const double tol = AcGeContext::gTol.equalPoint();
    if (s * len1 < -tol || t * len2 < -tol)
        return false;
    crossing = AcGePoint3d(p1.x + d1.x * s, p1.y + d1.y * s, 0.0);
    return true;
}

// A column outline of straight sides that is convex beyond doubt, the
// usual rectangular column. It is recognised from the polyline's vertices
// alone, and what the general steps would make of it follows:
// - every side is longer than the clean-up tolerance and every vertex lies
//   farther than it from the line through its neighbours, so the vertex
//   clean-up (VxPoly::RemoveVertexNotNeed, mode 3) keeps the polyline as it
//   is;
// - every corner turns the same way, and the ring's signed area has that
//   sign, each clearly beyond rounding, so the ring oriented
//   counter-clockwise turns left at every corner: no corner angle comes
//   out reflex, and the shape is convex (CJudgePole: no leg axes);
// - a point clearly on the inner side of every side has a non-zero winding
//   number about the ring, so it lies inside the column's region.
// Outlines with arcs or many vertices take the general steps.
class PlainConvexOutline {
public:
    PlainConvexOutline(const AcDbPolyline& pl, double cleanTol)
    {
        const unsigned n = pl.numVerts();
        if (n < 3 || n > kMaxVerts)
            return;
        for (unsigned i = 0; i < n; ++i) {
            double bulge = 0.0;
            pl.getPointAt(i, m_v[i]);
            pl.getBulgeAt(i, bulge);
            if (bulge != 0.0 || !std::isfinite(m_v[i].x) || !std::isfinite(m_v[i].y))
                return;
        }
        m_n = static_cast<int>(n);
        double turn = 0.0;
        double twiceArea = 0.0;
        double extent = 0.0;
        const AcGePoint2d& o = m_v[0];
        for (int i = 0; i < m_n; ++i) {
            const AcGePoint2d& prev = m_v[(i + m_n - 1) % m_n];
            const AcGePoint2d& at = m_v[i];
            const AcGePoint2d& next = m_v[(i + 1) % m_n];
            const AcGeVector2d in = at - prev, out = next - at, chord = next - prev;
            const double lenIn = Length(in), lenOut = Length(out), lenChord = Length(chord);
            // The side into this vertex is kept, and so is the vertex.
            const double keep = cleanTol + kRel * (lenIn + 1.0);
            if (!(lenIn > keep) || !(std::fabs(chord.crossProduct(in)) > keep * lenChord))
                return;
            // The corner turns clearly, the way the others do.
            const double cross = in.crossProduct(out);
            if (!(std::fabs(cross) > kRel * lenIn * lenOut))
                return;
            if (turn != 0.0 && (cross > 0.0) != (turn > 0.0))
                return;
            turn = cross > 0.0 ? 1.0 : -1.0;
            const double x0 = at.x - o.x, y0 = at.y - o.y, x1 = next.x - o.x, y1 = next.y - o.y;
            twiceArea += x0 * y1 - x1 * y0;
            extent = std::max({extent, std::fabs(x0), std::fabs(y0)});
        }
        // The ring winds the way it turns, by far more than the rounding of
        // any shoelace sum over its vertices.
        if (!(turn * twiceArea > kRel * m_n * extent * extent))
            return;
        m_turn = turn;
    }

    bool Holds() const { return m_turn != 0.0; }

    // pt lies on the inner side of every side, clearly beyond rounding
    // (false unless Holds()).
    bool HasInside(const AcGePoint3d& pt) const
    {
        if (!Holds())
            return false;
        const AcGePoint2d p(pt.x, pt.y);
        for (int i = 0; i < m_n; ++i) {
            const AcGeVector2d side = m_v[(i + 1) % m_n] - m_v[i];
            const AcGeVector2d toPt = p - m_v[i];
            const double cross = m_turn * side.crossProduct(toPt);
            if (!(cross > 0.0 && cross * cross > kRel * kRel * side.lengthSqrd() * toPt.lengthSqrd()))
                return false;
        }
        return true;
    }

private:
    static constexpr unsigned kMaxVerts = 16;
    static constexpr double kRel = DePrecision::kPlainConvexMargin;
    static double Length(const AcGeVector2d& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

    AcGePoint2d m_v[kMaxVerts];
    int m_n = 0;
    double m_turn = 0.0; // +1 or -1: the way every corner turns; 0: not plain
};

// A column's outline as CVXGeoOpr::IsPtOut reads it (VxFun::GetArea), read
// on first use and kept for the column's other tests.
class PoleOutline {
public:
    explicit PoleOutline(const AcDbObjectId& pole) : m_pole(pole) {}
    // The same from the column's outline polyline (VxFun::GetPoly) already
    // read; plain, when given, is that polyline found plainly convex.
    PoleOutline(const AcDbObjectId& pole, const AcDbPolyline& pl, const PlainConvexOutline* plain = nullptr)
        : m_pole(pole), m_pl(&pl), m_plain(plain)
    {
    }
    // CVXGeoOpr::IsPtOut(pt, pole, tol): also true when there is no outline.
    bool IsPtOut(const AcGePoint3d& pt, double tol)
    {
        // Clearly inside a plainly convex column: inside its region.
        if (m_plain && m_plain->HasInside(pt))
            return false;
        if (!m_read) {
            m_ok = (m_pl ? VxFun::GetArea(m_pole, *m_pl, m_area) : VxFun::GetArea(m_pole, m_area)) != 0;
            m_read = true;
        }
        return !m_ok || m_area.IsPtOut(pt, tol);
    }

private:
    AcDbObjectId m_pole;
    const AcDbPolyline* m_pl = nullptr;
    const PlainConvexOutline* m_plain = nullptr;
    bool m_read = false;
    bool m_ok = false;
    CGeArea m_area;
};

// CDecorateLogic::CloseBorderGapInPole with the column's outline kept.
int CloseGapInPole(CGeBorder& a, CGeBorder& b, PoleOutline& pole, CArray<CGeBorder>& borders)
{
    if (CGeLineOpr::Instance()->IsParallel(a, b, kParallelAng, kTol)) {
        // B's facing end comes onto A's facing end, or square across from it
        // with a bridge between them.
        int sideA = 0;
        int sideB = 0;
        a.GetCloseSide(b, sideA, sideB);
        const AcGePoint3d p = sideA == CGeBorder::kExtendBegin ? a.GetBeginPt() : a.GetEndPt();
        const AcGePoint3d q = b.GetClosestPoint(p, 1);
        b.Extend(sideB == CGeBorder::kExtendBegin ? 1 : 0, q);
        if (!a.IsJoinWith(b, kJoinTol))
            borders.Add(CGeBorder(p, q));
        return 1;
    }
    AcGePoint3dArray pts;
    if (a.IntersectSides(b, CGeBorder::kExtendBoth, CGeBorder::kExtendBoth, pts) == 0)
        return 0;
    for (int i = 0; i < pts.length(); ++i) {
        if (pole.IsPtOut(pts[i], kTol))
            continue;
        MoveNearerEndTo(b, pts[i]);
        MoveNearerEndTo(a, pts[i]);
        return 1;
    }
    return 0;
}

// CDecorateLogic::CloseWallGapsAtPole with the column's outline given.
void CloseGapsAtPole(PoleOutline& outline, const AcArray<AcDbObjectId>& walls, CDecorateLogic::BorderMap& map,
    CArray<CGeBorder>& borders)
{
    // Each wall's border looked up once; it may change from pair to pair.
    std::vector<CDecorateLogic::BorderMap::iterator> at;
    at.reserve(static_cast<size_t>(walls.length()));
    for (int i = 0; i < walls.length(); ++i)
        at.push_back(map.find(walls[i]));
    for (int i = 0; i < walls.length(); ++i) {
        const auto a = at[static_cast<size_t>(i)];
        if (a == map.end() || a->second.IsNull())
            continue;
        for (int j = i + 1; j < walls.length(); ++j) {
            const auto b = at[static_cast<size_t>(j)];
            if (b == map.end() || b == a || b->second.IsNull())
                continue;
            CloseGapInPole(a->second, b->second, outline, borders);
        }
    }
}

} // namespace

// ---- walls at columns ------------------------------------------------------------

int CDecorateLogic::JoinWallsAtPoles(const AcArray<AcDbObjectId>& walls, const AcArray<AcDbObjectId>& poles,
    BorderMap& map, CArray<CGeBorder>& joints, ZQPubFun::CObjTouchIndex* index)
{
    if (walls.isEmpty() || poles.isEmpty())
        return 0;
    // The walls touching each column, in column order.
    ZQPubFun::ObjInTable wallsOfPole;
    if (index)
        ZQPubFun::GetObjIn(poles, *index, wallsOfPole, kTol);
    else
        ZQPubFun::GetObjIn(poles, walls, wallsOfPole, kTol);
    int handled = 0;
    for (const ZQPubFun::ObjInItem& item : wallsOfPole) {
        if (!item.ids || item.ids->isEmpty())
            continue;
        JoinWallsAtPole(item.container, *item.ids, map, joints);
        ++handled;
    }
    return handled;
}

int CDecorateLogic::JoinWallsAtPole(const AcDbObjectId& pole, const AcArray<AcDbObjectId>& walls, BorderMap& map,
    CArray<CGeBorder>& joints)
{
    // The column outline with its leg axes (none for a convex or unknown
    // shape).
    AcDbPolyline bound; // as read, kept for the inside test of the gaps
    if (!VxFun::GetPoly(pole, bound))
        return 0;
    // A plainly convex column (the usual rectangle) has none: its outline
    // needs no clean-up and no classification.
    const PlainConvexOutline plain(bound, kTol);
    CGeArea outline;
    CArray<CGeBorder> axes;
    int shaped = 0;
    if (!plain.Holds()) {
        AcDbPolyline pl;
        pl.copyGeometryFrom(bound);
        VxPoly::RemoveVertexNotNeed(pl, kTol, 3);
        if (!outline.ResignFrom(pl))
            return 0;
        outline.Adjust(1);
        shaped = CJudgePole().GetPoleAxisBorders(outline, axes);
    }

    // A straight wall reaching into a shaped column is laid through it; the
    // axes along such a wall are its own continuation and go.
    const CGeLineOpr* opr = CGeLineOpr::Instance();
    for (int w = 0; shaped && w < walls.length(); ++w) {
        const auto it = map.find(walls[w]);
        if (it == map.end() || it->second.IsArc() || it->second.IsNull())
            continue;
        const CGeBorder& wall = it->second;
        AcGePoint3dArray pts;
        if (outline.IntersectWith(wall.GetBeginPt(), wall.GetEndPt(), pts) < 2)
            continue;
        pts.append(wall.GetBeginPt());
        pts.append(wall.GetEndPt());
        SortPointsAlong(pts, wall.GetDirectVct());
        CGeBorder through = wall;
        if (!through.ResignInTrack(pts.first(), pts.last()))
            continue;
        const double halfWidth = static_cast<double>(wall.GetTag1()) / 2.0;
        bool removed = false;
        for (INT_PTR a = axes.GetSize() - 1; a >= 0; --a) {
            const CGeBorder& axis = axes[a];
            if (!opr->IsParallel(axis, through, kParallelAng, kTol))
                continue;
            const AcGePoint3d mid = axis.GetPointLCent();
            if (mid.distanceTo(wall.GetClosestPoint(mid)) < halfWidth) {
                axes.RemoveAt(a);
                removed = true;
            }
        }
        if (removed)
            it->second = through;
    }

    // The legs no wall continues close through their axes.
    for (INT_PTR a = 0; a < axes.GetSize(); ++a)
        joints.Add(axes[a]);

    CArray<CGeBorder> gaps;
    PoleOutline inside(pole, bound, plain.Holds() ? &plain : nullptr);
    CloseGapsAtPole(inside, walls, map, gaps);
    for (INT_PTR g = 0; g < gaps.GetSize(); ++g)
        if (!gaps[g].IsNull())
            joints.Add(gaps[g]);
    return shaped ? 1 : 0;
}

void CDecorateLogic::CloseWallGapsAtPole(const AcDbObjectId& pole, const AcArray<AcDbObjectId>& walls,
    BorderMap& map, CArray<CGeBorder>& borders)
{
    PoleOutline outline(pole);
    CloseGapsAtPole(outline, walls, map, borders);
}

int CDecorateLogic::CloseBorderGapInPole(CGeBorder& a, CGeBorder& b, const AcDbObjectId& pole,
    CArray<CGeBorder>& borders)
{
    PoleOutline outline(pole);
    return CloseGapInPole(a, b, outline, borders);
}

// ---- walls between each other -------------------------------------------------------

int CDecorateLogic::JoinBorderEnds(CGeBorder& a, CGeBorder& b)
{
    if (CGeLineOpr::Instance()->IsParallel(a, b, kParallelAng, kTol))
        return 0;
    // The end nearest to the other border is the base: its border is
    // extended at that end only, the other one at both.
    const AcGePoint3d ends[4] = {a.GetBeginPt(), a.GetEndPt(), b.GetBeginPt(), b.GetEndPt()};
    const double d[4] = {b.GetClosestDist(ends[0], 0), b.GetClosestDist(ends[1], 0), a.GetClosestDist(ends[2], 0),
        a.GetClosestDist(ends[3], 0)};
    const int base = static_cast<int>(std::min_element(d, d + 4) - d);
    int sideA = CGeBorder::kExtendBoth;
    int sideB = CGeBorder::kExtendBoth;
    const int side = base % 2 == 0 ? CGeBorder::kExtendBegin : CGeBorder::kExtendEnd;
    (base < 2 ? sideA : sideB) = side;

    AcGePoint3dArray pts;
    if (a.IntersectSides(b, sideA, sideB, pts) == 0)
        return 0;
    int nearest = 0;
    for (int i = 1; i < pts.length(); ++i)
        if (pts[i].distanceTo(ends[base]) < pts[nearest].distanceTo(ends[base]))
            nearest = i;
    const AcGePoint3d joint = pts[nearest];
    MoveNearerEndTo(b, joint);
    MoveNearerEndTo(a, joint);
    return 1;
}

void CDecorateLogic::GetBridgeBorder(CGeBorder a, CGeBorder b, AcGePoint3d& from, AcGePoint3d& to)
{
    const AcGePoint3d onB1 = b.GetClosestPoint(a.GetBeginPt());
    const AcGePoint3d onB2 = b.GetClosestPoint(a.GetEndPt());
    const AcGePoint3d onA3 = a.GetClosestPoint(b.GetBeginPt());
    const AcGePoint3d onA4 = a.GetClosestPoint(b.GetEndPt());
    const double d[4] = {a.GetBeginPt().distanceTo(onB1), a.GetEndPt().distanceTo(onB2),
        b.GetBeginPt().distanceTo(onA3), b.GetEndPt().distanceTo(onA4)};
    switch (std::min_element(d, d + 4) - d) { // the first of equal ones
    case 0:
        from = a.GetBeginPt();
        to = onB1;
        break;
    case 1:
        from = a.GetEndPt();
        to = onB2;
        break;
    case 2:
        from = onA3;
        to = b.GetBeginPt();
        break;
    default:
        from = onA4;
        to = b.GetEndPt();
        break;
    }
}

void CDecorateLogic::GetNearestEnds(CGeBorder a, CGeBorder b, int& aBegin, int& bBegin)
{
    const double e[4] = {a.GetBeginPt().distanceTo(b.GetBeginPt()), a.GetBeginPt().distanceTo(b.GetEndPt()),
        a.GetEndPt().distanceTo(b.GetBeginPt()), a.GetEndPt().distanceTo(b.GetEndPt())};
    const auto first = std::min_element(e, e + 4) - e; // e11, e12, e21, e22
    aBegin = first < 2 ? 1 : 0;
    bBegin = first % 2 == 0 ? 1 : 0;
}

// ---- the check of a room area --------------------------------------------------------

int CDecorateLogic::CheckRoomArea(CGeArea& area, bool legal, RoomHosts* hosts)
{
    // Reverse(1): counter-clockwise, the inner-loop orientation.
    const bool flipped = area.GetSignedArea() < 0;
    if (flipped)
        area.Flip();
    const int n = area.GetCount();
    // What each border's object is, and its width; a usual ring fits the
    // buffers.
    EAttach kindsBuf[32];
    double widthsBuf[32];
    std::vector<EAttach> kindsBig;
    std::vector<double> widthsBig;
    if (n > 32) {
        kindsBig.resize(static_cast<size_t>(n));
        widthsBig.resize(static_cast<size_t>(n));
    }
    EAttach* const kinds = n > 32 ? kindsBig.data() : kindsBuf;
    double* const widths = n > 32 ? widthsBig.data() : widthsBuf;
    int first = -1;
    bool column = false;
    for (int i = 0; i < n; ++i) {
        const AcDbObjectId id = area.GetBorderAt(i).GetAttachObj();
        AttachInfo info;
        if (hosts) {
            const auto [it, fresh] = hosts->try_emplace(id);
            if (fresh) {
                info = ReadAttach(id);
                it->second = {static_cast<int>(info.kind), info.width};
            } else {
                info = {static_cast<EAttach>(it->second.kind), it->second.width};
            }
        } else {
            info = ReadAttach(id);
        }
        kinds[i] = info.kind;
        widths[i] = info.width;
        if (info.kind == EAttach::Wall && first < 0)
            first = i;
        column = column || info.kind == EAttach::Pole;
    }
    if (first < 0)
        return 0;
    // A wall's or polyline's border carries its width in Tag1.
    auto setWidth = [&](CGeBorder& b, int i) {
        if (kinds[i] == EAttach::Wall || kinds[i] == EAttach::Polyline)
            b.SetTag1(CGeLineOpr::WidthTag(widths[i]));
    };

    // A ring the caller found legal, already counter-clockwise, without a
    // column border and starting at a wall border is its own result, widths
    // aside.
    if (legal && !flipped && !column && first == 0) {
        for (int i = 0; i < n; ++i)
            setWidth(area.GetBorderAt(i), i);
        return 1;
    }

    // One walk around the ring from the first wall border; a run of column
    // borders is replaced by what CloseGapAtPole makes of it.
    CArray<CGeBorder> rebuilt;
    rebuilt.SetSize(n); // room for the usual ring, kept when emptied
    rebuilt.RemoveAll();
    int runFirst = -1;
    int runLast = -1;
    auto closeRun = [&]() {
        if (runFirst < 0)
            return;
        CloseGapAtPole(area.GetBorderAt(runFirst).GetBeginPt(), area.GetBorderAt(runLast).GetEndPt(),
            area.GetBorderAt(runFirst).GetAttachObj(), area.GetBorderAt((runFirst - 1 + n) % n),
            area.GetBorderAt((runLast + 1) % n), rebuilt);
        runFirst = runLast = -1;
    };
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        if (kinds[i] == EAttach::Pole) {
            if (runFirst < 0)
                runFirst = i;
            runLast = i;
            continue;
        }
        closeRun();
        rebuilt.Add(area.GetBorderAt(i));
        setWidth(rebuilt[rebuilt.GetSize() - 1], i);
    }
    closeRun();

    CGeArea result;
    result.Set(std::move(rebuilt));
    // Without a column run the result is the given ring from another start
    // (widths aside), so a ring the caller found legal needs no new check.
    if (!(legal && !flipped && !column) && !result.CheckLegal(kTol))
        return 0;
    area = std::move(result);
    return 1;
}

int CDecorateLogic::CloseGapAtPole(const AcGePoint3d& begin, const AcGePoint3d& end, const AcDbObjectId& pole,
    const CGeBorder& before, const CGeBorder& after, CArray<CGeBorder>& borders)
{
    const AcGeVector3d dirBefore = before.GetVectorEnd();
    const AcGeVector3d dirAfter = after.GetVectorBegin();
    // GetWallThickness gives 0 for anything that is not a wall.
    const double widthBefore = DePubFun::GetWallThickness(before.GetAttachObj());
    const double widthAfter = DePubFun::GetWallThickness(after.GetAttachObj());

    CGeArea column;
    if (!VxFun::GetArea(pole, column) || !column.IsPtOn(begin, kJoinTol) || !column.IsPtOn(end, kJoinTol))
        return 0;

    AcGePoint3d corner;
    const bool hasCorner = !vxcommon::IsParallel(dirBefore, dirAfter, kCornerParallelAng)
        && IntersectRays(begin, dirBefore, end, -dirAfter, corner);
    if (hasCorner && column.IsPtIn(corner, kTol)) {
        CGeBorder toCorner(begin, corner);
        toCorner.SetTag1(CGeLineOpr::WidthTag(widthBefore));
        CGeBorder fromCorner(corner, end);
        fromCorner.SetTag1(CGeLineOpr::WidthTag(widthAfter));
        // A corner on the run's end point leaves one piece only.
        if (!toCorner.IsNull())
            borders.Add(toCorner);
        if (!fromCorner.IsNull())
            borders.Add(fromCorner);
        return 1;
    }
    borders.Add(CGeBorder(begin, end));
    return 1;
}
