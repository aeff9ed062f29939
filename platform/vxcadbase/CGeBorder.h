// One edge of an outline: a straight segment or a circular arc given by its
// begin, end and bulge (polyline convention: 0 straight, else tan(sweep/4),
// positive counter-clockwise from begin to end), with the id of the object
// it came from (the attach object) and two 64-bit tags owned by the caller.
//
// A value type. A border made from points has a null attach object and both
// tags 0; every border derived from another (copy, Extend, ResignInTrack,
// Split, TrimBy, MoveByZoom, Reverse, and the pieces the breakers and the
// region finder give back) keeps the attach object and both tags.
//
// Geometry is planar (x, y); z is carried along: points computed on a border
// take the z interpolated between its begin and end.
#pragma once

#include "GePrecision.h"
#include "acdb/AcArray.h"
#include "acdb/AcDbExtents.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint2d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "mfc/CArray.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vxgeo {
struct GeCurve;
}
class AcDbPolyline;

using AcGePoint3dArray = AcArray<AcGePoint3d>;
using AcGePoint2dArray = AcArray<AcGePoint2d>;

class CGeBorder {
public:
    // End codes of IntersectSides, GetCloseSide and GetClosestSide.
    enum EXTENDSIDE { kExtendNone = 0, kExtendBegin = 1, kExtendEnd = 2, kExtendBoth = 3 };
    // Length at or below which a border is null.
    static constexpr double kNullTol = GePrecision::kExactTol;

    CGeBorder() = default;
    CGeBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0.0)
        : m_begin(begin), m_end(end), m_bulge(bulge)
    {
    }
    CGeBorder(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge = 0.0)
        : m_begin(begin.x, begin.y, 0.0), m_end(end.x, end.y, 0.0), m_bulge(bulge)
    {
    }

    // --- data -------------------------------------------------------------
    const AcGePoint3d& GetBeginPt() const { return m_begin; }
    const AcGePoint3d& GetEndPt() const { return m_end; }
    double GetBulge() const { return m_bulge; }
    void SetBeginPt(const AcGePoint3d& p) { m_begin = p; }
    void SetEndPt(const AcGePoint3d& p) { m_end = p; }
    void SetBulge(double b) { m_bulge = b; }
    // Geometry only; attach object and tags stay.
    void Set(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge = 0.0);

    AcDbObjectId GetAttachObj() const { return m_attach; }
    void SetAttachObj(const AcDbObjectId& id) { m_attach = id; }
    std::int64_t GetTag1() const { return m_tag1; }
    std::int64_t GetTag2() const { return m_tag2; }
    void SetTag1(std::int64_t t) { m_tag1 = t; }
    void SetTag2(std::int64_t t) { m_tag2 = t; }
    // Takes attach object and both tags of another border.
    void CopyAttrFrom(const CGeBorder& other);

    // --- measures ---------------------------------------------------------
    bool IsArc() const;
    // Length at or below tol (kNullTol by default).
    // Inline: every step of the search asks it of every border it meets.
    bool IsNull(double tol = kNullTol) const
    {
        if (std::fabs(m_bulge) <= GePrecision::kStraightBulge)
            return IsNullChord(AcGePoint2d(m_begin.x, m_begin.y), AcGePoint2d(m_end.x, m_end.y), tol);
        return IsNullArc(tol);
    }
    // The straight border p -> q is null at tol: its chord's length at or
    // below tol.
    static bool IsNullChord(const AcGePoint2d& p, const AcGePoint2d& q, double tol = kNullTol)
    {
        // A chord longer than tol along either axis is longer than tol: the
        // length (hypot) is never below the larger of its two arguments by
        // more than its rounding, which the margin covers many times over.
        // A NaN makes the length NaN, so that case is measured.
        const double dx = std::fabs(q.x - p.x), dy = std::fabs(q.y - p.y);
        const double reach = tol * (1.0 + 1e-12);
        if ((dx > reach && !std::isnan(dy)) || (dy > reach && !std::isnan(dx)))
            return false;
        return !(p.distanceTo(q) > tol);
    }
    double GetLength() const;
    // Centre, radius, start angle and signed sweep of an arc; false for a
    // straight border.
    bool GetArcData(AcGePoint3d& center, double& radius, double& startAngle, double& sweep) const;
    AcGePoint3d GetCenter() const;
    double GetRadius() const;
    // Inline for a line (the box of its ends); an arc's goes out of line.
    AcDbExtents GetGeomExtents(double expand = 0.0) const
    {
        if (!(std::fabs(m_bulge) <= GePrecision::kStraightBulge))
            return GetArcExtents(expand);
        const double z0 = std::min(m_begin.z, m_end.z), z1 = std::max(m_begin.z, m_end.z);
        AcDbExtents e(AcGePoint3d(std::min(m_begin.x, m_end.x), std::min(m_begin.y, m_end.y), z0),
                      AcGePoint3d(std::max(m_begin.x, m_end.x), std::max(m_begin.y, m_end.y), z1));
        if (expand != 0.0)
            e.expandBy(expand);
        return e;
    }

    // --- directions (unit vectors in the XY plane) ------------------------
    AcGeVector3d GetVectorBegin() const;
    AcGeVector3d GetVectorEnd() const;
    AcGeVector3d GetVectorLCent() const;
    // Tangent at the foot of pt on the border.
    AcGeVector3d GetTanVct(const AcGePoint3d& pt) const;
    // Chord direction begin -> end, used to sort points along the border.
    AcGeVector3d GetDirectVct() const;
    // Left normal at half the length.
    AcGeVector3d GetLeftVector() const;

    // --- points and parameters --------------------------------------------
    // Parameters run from 0 at the begin to 1 at the end, proportional to
    // length.
    AcGePoint3d GetPointLCent() const;
    AcGePoint3d GetPointAtParam(double t) const;
    AcGePoint3d GetPointAtDist(double dist) const;
    double GetParamAtPoint(const AcGePoint3d& pt) const;
    double GetDistAtParam(double t) const;
    // Nearest point of the border; with whole == 1 of its whole line or
    // circle (may lie beyond the ends).
    AcGePoint3d GetClosestPoint(const AcGePoint3d& pt, int whole = 0) const;
    double GetClosestDist(const AcGePoint3d& pt, int whole = 0) const;

    // --- predicates -------------------------------------------------------
    // pt lies on the border itself (not extended) within tol.
    bool IsPtOn(const AcGePoint3d& pt, double tol = kNullTol) const;
    // pt lies to the left of the direction of travel (for an arc: inside the
    // circle of a counter-clockwise arc, outside that of a clockwise one).
    bool IsLeft(const AcGePoint3d& pt) const;
    // The same edge within tol: ends and midpoints; in either direction
    // unless allowReversed is false.
    bool IsEqual(const CGeBorder& other, double tol = kNullTol, bool allowReversed = true) const;
    // An end of one coincides with an end of the other within tol.
    bool IsJoinWith(const CGeBorder& other, double tol = kNullTol) const;
    // Lines: directions within angTol either way. Arcs: concentric within
    // tol. A line and an arc are never parallel.
    bool IsParallelTo(const CGeBorder& other, double angTol, double tol = GePrecision::kPointTol) const;
    // Two lines at right angles within angTol.
    bool IsPerpTo(const CGeBorder& other, double angTol) const;
    // Same direction of travel: tangents at half length less than 90 degrees
    // apart.
    bool IsSameDirc(const CGeBorder& other) const;
    // The argument lies on this border within tol (its ends and three inner
    // points all within tol of this border).
    bool IsBorderOn(const CGeBorder& other, double tol = GePrecision::kPointTol) const;

    // --- intersections ----------------------------------------------------
    // Points common to the two bounded borders; touching within tol counts
    // (an end within tol of the other border is reported). Collinear
    // overlaps give the ends of the overlap. Returns the number appended.
    int IntersectWith(const CGeBorder& other, AcGePoint3dArray& pts, double tol = kNullTol) const;
    // IntersectWith(other, pts, tol) > 0, without collecting the points.
    bool IsMeetWith(const CGeBorder& other, double tol = kNullTol) const;
    // Crossings with the segments of a polyline (closed or open); count is
    // the number found; returns 1 when there is at least one.
    int IntersectWith(const AcDbPolyline& pl, int& count, AcGePoint3dArray& pts, double tol = kNullTol) const;
    // Crossings of the two borders each extended at the named ends
    // (EXTENDSIDE: 0 none, 1 before the begin, 2 beyond the end, 3 both; a
    // line extends as a ray, an arc along its circle). Appended in order
    // along this border; returns the number appended.
    int IntersectSides(const CGeBorder& other, int sideThis, int sideOther, AcGePoint3dArray& pts) const;
    int IntersectSides(const CGeBorder& other, int sideThis, int sideOther, AcGePoint2dArray& pts) const;
    // The ends of this and other that face each other (the nearest pair;
    // ties in the order begin-begin, begin-end, end-begin, end-end): 1 the
    // begin, 2 the end.
    void GetCloseSide(const CGeBorder& other, int& sideThis, int& sideOther) const;
    // 1 when the begin is nearer to pt (or as near), else 2.
    int GetClosestSide(const AcGePoint3d& pt) const;

    // --- edits ------------------------------------------------------------
    // Swaps the ends and negates the bulge.
    void Reverse();
    // Moves one end (side 1 the begin, 0 the end) onto pt along the border's
    // track: a line takes pt as its new end, an arc keeps its centre and
    // turning sense and ends at pt. Shortens or lengthens. False (nothing
    // changed) when the result would be null or the arc would turn past
    // its other end.
    bool Extend(int side, const AcGePoint3d& pt);
    // Lengthens (len > 0) or shortens (len < 0) the border at one end (side 1
    // the begin, 0 the end) along its track; newPt receives the new end.
    bool Extend(double len, int side, AcGePoint3d& newPt);
    // Lays the border anew on its own line or circle from p1 to p2, keeping
    // the turning sense of an arc.
    bool ResignInTrack(const AcGePoint3d& p1, const AcGePoint3d& p2);
    // Pieces in order along the border, split at the points that lie on it
    // within tol and strictly inside it (farther than tol from both ends);
    // the split points are projected onto the border. With no such point the
    // one piece is the whole border. Returns the number of pieces appended.
    int Split(const AcGePoint3dArray& pts, CArray<CGeBorder>& pieces, double tol = kNullTol) const;
    // Moves the end named by atBegin (1 the begin, 0 the end) to the crossing
    // with other (other taken as its whole line or circle; this border
    // bounded at its other end and extended at this one), shortening or
    // lengthening. False when there is no crossing.
    bool TrimBy(const CGeBorder& other, int atBegin, int flag = 0);
    // Moves the border by dist along the direction of v (its length is
    // ignored). An arc moved along its radial direction at half its length
    // (within 0.1 rad, either way) is offset concentrically by dist instead
    // of translated; false when its radius would vanish.
    bool MoveByZoom(const AcGeVector3d& v, double dist);
    // Rigid or uniform transformation; a mirror negates the bulge.
    void TransformBy(const AcGeMatrix3d& m);
    // Translates both ends by v.
    void Move(const AcGeVector3d& v);
    // All coordinates finite and the bulge finite.
    bool IsFinite() const
    {
        return std::isfinite(m_begin.x) && std::isfinite(m_begin.y) && std::isfinite(m_begin.z) &&
               std::isfinite(m_end.x) && std::isfinite(m_end.y) && std::isfinite(m_end.z) && std::isfinite(m_bulge);
    }

    // The curve in the XY plane.
    vxgeo::GeCurve Curve() const;

private:
    // GetGeomExtents of a border that is not straight.
    AcDbExtents GetArcExtents(double expand) const;
    // IsNull of a border that is not straight: its arc length.
    bool IsNullArc(double tol) const;
    double ZAt(double t) const { return m_begin.z + (m_end.z - m_begin.z) * t; }
    AcGePoint3d To3d(const AcGePoint2d& p, double t) const { return AcGePoint3d(p.x, p.y, ZAt(t)); }

    AcGePoint3d m_begin;
    AcGePoint3d m_end;
    double m_bulge = 0.0;
    AcDbObjectId m_attach;
    std::int64_t m_tag1 = 0;
    std::int64_t m_tag2 = 0;
};

using CGeBorderArray = CArray<CGeBorder>;
