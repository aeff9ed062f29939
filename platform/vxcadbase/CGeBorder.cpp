#include "CGeBorder.h"

#include "GePrecision.h"
#include "GeCurve.h"
#include "GePredicates.h"

#include "acdb/AcDbPolyline.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using vxgeo::GeCurve;

namespace {

AcGePoint2d P2(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }
AcGeVector3d V3(const AcGeVector2d& v) { return AcGeVector3d(v.x, v.y, 0.0); }

// Crossings of the carriers with the parameters on each, lines bounded by
// nothing and arcs given as extended parameters.
struct Crossing {
    double tThis, tOther;
    AcGePoint2d pt;
};

std::vector<Crossing> CarrierCrossings(const GeCurve& a, const GeCurve& b)
{
    double tA[2], tB[2];
    AcGePoint2d pts[2];
    const int n = vxgeo::IntersectCarriers(a, b, tA, tB, pts);
    std::vector<Crossing> out;
    for (int i = 0; i < n; ++i)
        out.push_back({a.ExtParam(tA[i]), b.ExtParam(tB[i]), pts[i]});
    return out;
}

bool SideAllows(int side, double t, double eps)
{
    if (t >= -eps && t <= 1.0 + eps)
        return true;
    if (t < 0)
        return side == CGeBorder::kExtendBegin || side == CGeBorder::kExtendBoth;
    return side == CGeBorder::kExtendEnd || side == CGeBorder::kExtendBoth;
}

// The carrier crossing p of a and b (one of n) lies on both bounded
// curves. Within tol of each is the plain answer; past it, the point's own
// rounding decides no more than where it is. Two lines cross at a point
// inside both exactly when their ends lie on opposite sides of the other
// (exact signs, at any distance from the origin). A transversal crossing
// with an arc (n == 2: a tangency has one point) is allowed the rounding of
// a point computed at its magnitude; a tangency, or a curve that stays
// clear of the other, is measured with tol alone.
bool CrossingOnBoth(const GeCurve& a, const GeCurve& b, int n, const AcGePoint2d& p, double tol)
{
    if (vxgeo::IsWithin(a, p, tol) && vxgeo::IsWithin(b, p, tol))
        return true;
    if (!a.arc && !b.arc)
        return vxgeo::SegmentsCrossProperly(a.p0, a.p1, b.p0, b.p1);
    if (n != 2)
        return false;
    const double mag = std::max({std::fabs(p.x), std::fabs(p.y), a.arc ? a.radius : 0.0, b.arc ? b.radius : 0.0});
    const double slack = tol + GePrecision::kRelCrossingRound * mag;
    return vxgeo::IsWithin(a, p, slack) && vxgeo::IsWithin(b, p, slack);
}

// Where two lines cross properly but their carriers are too near parallel
// for IntersectLines to give the point: the point of a that divides it in
// the ratio of its ends' distances from b's carrier (both sides of it).
bool ProperCrossingOfNearParallelLines(const GeCurve& a, const GeCurve& b, AcGePoint2d& p)
{
    if (a.arc || b.arc || !vxgeo::SegmentsCrossProperly(a.p0, a.p1, b.p0, b.p1))
        return false;
    const double s0 = vxgeo::Orient2dValue(b.p0, b.p1, a.p0), s1 = vxgeo::Orient2dValue(b.p0, b.p1, a.p1);
    const double t = s0 != s1 ? std::clamp(s0 / (s0 - s1), 0.0, 1.0) : 0.5;
    p = a.PointAt(t);
    return true;
}

} // namespace

void CGeBorder::Set(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge)
{
    m_begin = begin;
    m_end = end;
    m_bulge = bulge;
}

void CGeBorder::CopyAttrFrom(const CGeBorder& other)
{
    m_attach = other.m_attach;
    m_tag1 = other.m_tag1;
    m_tag2 = other.m_tag2;
}

GeCurve CGeBorder::Curve() const
{
    return GeCurve(P2(m_begin), P2(m_end), m_bulge);
}

bool CGeBorder::IsArc() const
{
    return Curve().arc;
}

bool CGeBorder::IsNullArc(double tol) const { return !(Curve().Length() > tol); }

double CGeBorder::GetLength() const
{
    if (std::fabs(m_bulge) <= vxgeo::kStraightBulge)
        return P2(m_begin).distanceTo(P2(m_end)); // a line: its chord
    return Curve().Length();
}

bool CGeBorder::GetArcData(AcGePoint3d& center, double& radius, double& startAngle, double& sweep) const
{
    const GeCurve c = Curve();
    if (!c.arc)
        return false;
    center.set(c.center.x, c.center.y, m_begin.z);
    radius = c.radius;
    startAngle = c.a0;
    sweep = c.sweep;
    return true;
}

AcGePoint3d CGeBorder::GetCenter() const
{
    const GeCurve c = Curve();
    if (!c.arc)
        return GetPointLCent();
    return AcGePoint3d(c.center.x, c.center.y, m_begin.z);
}

double CGeBorder::GetRadius() const
{
    const GeCurve c = Curve();
    return c.arc ? c.radius : 0.0;
}

AcDbExtents CGeBorder::GetArcExtents(double expand) const
{
    double x0, y0, x1, y1;
    Curve().Extents(x0, y0, x1, y1);
    const double z0 = std::min(m_begin.z, m_end.z), z1 = std::max(m_begin.z, m_end.z);
    AcDbExtents e(AcGePoint3d(x0, y0, z0), AcGePoint3d(x1, y1, z1));
    if (expand != 0.0)
        e.expandBy(expand);
    return e;
}

AcGeVector3d CGeBorder::GetVectorBegin() const { return V3(Curve().TangentAt(0.0)); }
AcGeVector3d CGeBorder::GetVectorEnd() const { return V3(Curve().TangentAt(1.0)); }
AcGeVector3d CGeBorder::GetVectorLCent() const { return V3(Curve().TangentAt(0.5)); }

AcGeVector3d CGeBorder::GetTanVct(const AcGePoint3d& pt) const
{
    const GeCurve c = Curve();
    double t = 0.0;
    c.ClosestPoint(P2(pt), false, &t);
    return V3(c.TangentAt(t));
}

AcGeVector3d CGeBorder::GetDirectVct() const
{
    AcGeVector3d d(m_end.x - m_begin.x, m_end.y - m_begin.y, 0.0);
    const double l = d.length();
    if (l > 0)
        return d / l;
    return GetVectorBegin();
}

AcGeVector3d CGeBorder::GetLeftVector() const
{
    const AcGeVector3d t = GetVectorLCent();
    return AcGeVector3d(-t.y, t.x, 0.0);
}

AcGePoint3d CGeBorder::GetPointLCent() const { return GetPointAtParam(0.5); }

AcGePoint3d CGeBorder::GetPointAtParam(double t) const
{
    return To3d(Curve().PointAt(t), t);
}

AcGePoint3d CGeBorder::GetPointAtDist(double dist) const
{
    const double l = GetLength();
    return GetPointAtParam(l > 0 ? dist / l : 0.0);
}

double CGeBorder::GetParamAtPoint(const AcGePoint3d& pt) const
{
    return Curve().ExtParam(Curve().ParamOf(P2(pt)));
}

double CGeBorder::GetDistAtParam(double t) const
{
    return t * GetLength();
}

AcGePoint3d CGeBorder::GetClosestPoint(const AcGePoint3d& pt, int whole) const
{
    double t = 0.0;
    const AcGePoint2d p = Curve().ClosestPoint(P2(pt), whole == 1, &t);
    return To3d(p, t);
}

double CGeBorder::GetClosestDist(const AcGePoint3d& pt, int whole) const
{
    const AcGePoint3d c = GetClosestPoint(pt, whole);
    return std::hypot(c.x - pt.x, c.y - pt.y);
}

bool CGeBorder::IsPtOn(const AcGePoint3d& pt, double tol) const
{
    return Curve().Distance(P2(pt)) <= tol;
}

bool CGeBorder::IsLeft(const AcGePoint3d& pt) const
{
    const GeCurve c = Curve();
    if (!c.arc)
        return vxgeo::Orient2d(c.p0, c.p1, P2(pt)) > 0;
    const double d = P2(pt).distanceTo(c.center);
    return c.sweep > 0 ? d < c.radius : d > c.radius;
}

bool CGeBorder::IsEqual(const CGeBorder& other, double tol, bool allowReversed) const
{
    auto near = [tol](const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y) <= tol; };
    if (!near(GetPointLCent(), other.GetPointLCent()))
        return false;
    if (near(m_begin, other.m_begin) && near(m_end, other.m_end))
        return true;
    return allowReversed && near(m_begin, other.m_end) && near(m_end, other.m_begin);
}

bool CGeBorder::IsJoinWith(const CGeBorder& other, double tol) const
{
    auto near = [tol](const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y) <= tol; };
    return near(m_begin, other.m_begin) || near(m_begin, other.m_end) || near(m_end, other.m_begin) ||
           near(m_end, other.m_end);
}

bool CGeBorder::IsParallelTo(const CGeBorder& other, double angTol, double tol) const
{
    const GeCurve a = Curve(), b = other.Curve();
    if (a.arc != b.arc)
        return false;
    if (a.arc)
        return a.center.distanceTo(b.center) <= tol;
    const AcGeVector2d d1 = a.p1 - a.p0, d2 = b.p1 - b.p0;
    if (!(d1.length() > 0) || !(d2.length() > 0))
        return false;
    double ang = std::atan2(std::fabs(d1.crossProduct(d2)), d1.dotProduct(d2));
    ang = std::min(ang, M_PI - ang);
    return ang <= angTol;
}

bool CGeBorder::IsPerpTo(const CGeBorder& other, double angTol) const
{
    const GeCurve a = Curve(), b = other.Curve();
    if (a.arc || b.arc)
        return false;
    const AcGeVector2d d1 = a.p1 - a.p0, d2 = b.p1 - b.p0;
    if (!(d1.length() > 0) || !(d2.length() > 0))
        return false;
    const double ang = std::atan2(std::fabs(d1.crossProduct(d2)), d1.dotProduct(d2));
    return std::fabs(ang - M_PI / 2) <= angTol;
}

bool CGeBorder::IsSameDirc(const CGeBorder& other) const
{
    return GetVectorLCent().dotProduct(other.GetVectorLCent()) > 0.0;
}

bool CGeBorder::IsBorderOn(const CGeBorder& other, double tol) const
{
    const GeCurve c = Curve(), o = other.Curve();
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0})
        if (c.Distance(o.PointAt(t)) > tol)
            return false;
    return true;
}

bool CGeBorder::IsMeetWith(const CGeBorder& other, double tol) const
{
    const GeCurve a = Curve(), b = other.Curve();
    // The same tests as IntersectWith, cheapest first, without collecting:
    // an end touching the other curve (IsWithin answers an exact end or a
    // point far from a line's box without measuring), then, for two lines,
    // a proper crossing (exact signs; where it holds, the crossing tests
    // below answer true as well), then the carriers' crossings. An end
    // shared exactly with a line lies on that line: IsWithin's own first
    // answer, given here before any end is measured.
    auto same = [](const AcGePoint2d& p, const AcGePoint2d& q) { return p.x == q.x && p.y == q.y; };
    if ((!a.arc || !b.arc) && 0.0 <= tol &&
        (same(a.p0, b.p0) || same(a.p0, b.p1) || same(a.p1, b.p0) || same(a.p1, b.p1)))
        return true;
    for (const AcGePoint2d& e : {a.p0, a.p1})
        if (vxgeo::IsWithin(b, e, tol))
            return true;
    for (const AcGePoint2d& e : {b.p0, b.p1})
        if (vxgeo::IsWithin(a, e, tol))
            return true;
    if (!a.arc && !b.arc && vxgeo::SegmentsCrossProperly(a.p0, a.p1, b.p0, b.p1))
        return true;
    double tA[2], tB[2];
    AcGePoint2d cross[2];
    const int n = vxgeo::IntersectCarriers(a, b, tA, tB, cross);
    for (int i = 0; i < n; ++i)
        if (CrossingOnBoth(a, b, n, cross[i], tol))
            return true;
    return n == 0 && ProperCrossingOfNearParallelLines(a, b, cross[0]);
}

int CGeBorder::IntersectWith(const CGeBorder& other, AcGePoint3dArray& pts, double tol) const
{
    const GeCurve a = Curve(), b = other.Curve();
    // Parameter on this, point: at most two crossings and four ends.
    std::pair<double, AcGePoint2d> found[6];
    int count = 0;
    const double sameTol = std::max(tol, GePrecision::kMinTol);
    auto same = [](const AcGePoint2d& p, const AcGePoint2d& q) { return p.x == q.x && p.y == q.y; };
    auto add = [&](const AcGePoint2d& p) {
        for (int k = 0; k < count; ++k)
            if (same(found[k].second, p) || found[k].second.distanceTo(p) <= sameTol)
                return;
        double t = 0;
        // A line's own ends lie at parameters 0 and 1 exactly.
        if (!a.arc && same(p, a.p0))
            t = 0.0;
        else if (!a.arc && same(p, a.p1))
            t = 1.0;
        else
            a.ClosestPoint(p, false, &t);
        found[count++] = {t, p};
    };
    auto within = [tol](const GeCurve& c, const AcGePoint2d& p) { return vxgeo::IsWithin(c, p, tol); };
    double tA[2], tB[2];
    AcGePoint2d cross[2];
    const int n = vxgeo::IntersectCarriers(a, b, tA, tB, cross);
    // Curves meeting end to end exactly cross at that end: of the carrier
    // crossings the one nearest a shared end is that end. (Where they meet
    // at a small angle the computed crossing is off by the rounding over
    // the angle, and would come back as a second point beside the joint.)
    for (const AcGePoint2d& e : {a.p0, a.p1})
        if (same(e, b.p0) || same(e, b.p1)) {
            int nearest = -1;
            for (int i = 0; i < n; ++i)
                if (nearest < 0 || cross[i].distanceTo(e) < cross[nearest].distanceTo(e))
                    nearest = i;
            if (nearest >= 0)
                cross[nearest] = e;
        }
    for (int i = 0; i < n; ++i)
        if (CrossingOnBoth(a, b, n, cross[i], tol))
            add(cross[i]);
    if (n == 0 && ProperCrossingOfNearParallelLines(a, b, cross[0]))
        add(cross[0]);
    // Touching ends and collinear overlaps.
    for (const AcGePoint2d& e : {a.p0, a.p1})
        if (within(b, e))
            add(e);
    for (const AcGePoint2d& e : {b.p0, b.p1})
        if (within(a, e))
            add(e);
    // Along this border; points at the same parameter keep their order.
    for (int k = 1; k < count; ++k)
        for (int m = k; m > 0 && found[m].first < found[m - 1].first; --m)
            std::swap(found[m], found[m - 1]);
    for (int k = 0; k < count; ++k)
        pts.append(To3d(found[k].second, found[k].first));
    return count;
}

int CGeBorder::IntersectSides(const CGeBorder& other, int sideThis, int sideOther, AcGePoint3dArray& pts) const
{
    const GeCurve a = Curve(), b = other.Curve();
    const double epsA = GePrecision::kMinTol, epsB = GePrecision::kMinTol;
    std::vector<Crossing> keep;
    for (const Crossing& c : CarrierCrossings(a, b))
        if (SideAllows(sideThis, c.tThis, epsA) && SideAllows(sideOther, c.tOther, epsB))
            keep.push_back(c);
    std::sort(keep.begin(), keep.end(), [](const Crossing& x, const Crossing& y) { return x.tThis < y.tThis; });
    for (const Crossing& c : keep)
        pts.append(To3d(c.pt, c.tThis));
    return static_cast<int>(keep.size());
}

int CGeBorder::IntersectSides(const CGeBorder& other, int sideThis, int sideOther, AcGePoint2dArray& pts) const
{
    AcGePoint3dArray p3;
    const int n = IntersectSides(other, sideThis, sideOther, p3);
    for (const AcGePoint3d& p : p3)
        pts.append(AcGePoint2d(p.x, p.y));
    return n;
}

void CGeBorder::GetCloseSide(const CGeBorder& other, int& sideThis, int& sideOther) const
{
    auto d = [](const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); };
    const double e[4] = {d(m_begin, other.m_begin), d(m_begin, other.m_end), d(m_end, other.m_begin),
                         d(m_end, other.m_end)};
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (e[i] < e[best])
            best = i;
    sideThis = best < 2 ? kExtendBegin : kExtendEnd;
    sideOther = (best % 2 == 0) ? kExtendBegin : kExtendEnd;
}

int CGeBorder::GetClosestSide(const AcGePoint3d& pt) const
{
    const double db = std::hypot(pt.x - m_begin.x, pt.y - m_begin.y);
    const double de = std::hypot(pt.x - m_end.x, pt.y - m_end.y);
    return db <= de ? kExtendBegin : kExtendEnd;
}

void CGeBorder::Reverse()
{
    std::swap(m_begin, m_end);
    m_bulge = -m_bulge;
}

bool CGeBorder::Extend(int side, const AcGePoint3d& pt)
{
    const GeCurve c = Curve();
    const bool atBegin = side == 1;
    if (!c.arc) {
        const AcGePoint3d& keep = atBegin ? m_end : m_begin;
        if (std::hypot(pt.x - keep.x, pt.y - keep.y) <= kNullTol)
            return false;
        (atBegin ? m_begin : m_end) = pt;
        return true;
    }
    // Keep the centre and the turning sense; the sweep runs from the kept
    // end to the new point.
    const AcGePoint2d keep = atBegin ? c.p1 : c.p0;
    const double aKeep = std::atan2(keep.y - c.center.y, keep.x - c.center.x);
    const double aNew = std::atan2(pt.y - c.center.y, pt.x - c.center.x);
    const double dir = c.sweep > 0 ? 1.0 : -1.0;
    // Angle travelled from begin to end in the arc's sense.
    double delta = atBegin ? vxgeo::NormAngle(dir * (aKeep - aNew)) : vxgeo::NormAngle(dir * (aNew - aKeep));
    // A point just behind the kept end would make the arc turn nearly all
    // round: treat the missing part of the circle as split at its middle.
    const double maxSweep = std::fabs(c.sweep) + (2 * M_PI - std::fabs(c.sweep)) / 2;
    if (delta > maxSweep || delta <= GePrecision::kNullSweep)
        return false;
    (atBegin ? m_begin : m_end) = pt;
    m_bulge = dir * std::tan(delta / 4);
    return true;
}

bool CGeBorder::Extend(double len, int side, AcGePoint3d& newPt)
{
    const GeCurve c = Curve();
    const double L = c.Length();
    if (!(L > 0))
        return false;
    const double t = side == 1 ? -len / L : 1.0 + len / L;
    if ((side == 1 && t >= 1.0) || (side != 1 && t <= 0.0))
        return false;
    if (c.arc && std::fabs(c.sweep) * (side == 1 ? 1.0 - t : t) >= 2 * M_PI)
        return false;
    newPt = To3d(c.PointAt(t), side == 1 ? 0.0 : 1.0);
    if (!c.arc) {
        (side == 1 ? m_begin : m_end) = newPt;
        return true;
    }
    const double newSweep = c.sweep * (side == 1 ? 1.0 - t : t);
    (side == 1 ? m_begin : m_end) = newPt;
    m_bulge = std::tan(newSweep / 4);
    return true;
}

bool CGeBorder::ResignInTrack(const AcGePoint3d& p1, const AcGePoint3d& p2)
{
    if (std::hypot(p1.x - p2.x, p1.y - p2.y) <= kNullTol)
        return false;
    const GeCurve c = Curve();
    if (!c.arc) {
        m_begin = p1;
        m_end = p2;
        m_bulge = 0.0;
        return true;
    }
    const double a1 = std::atan2(p1.y - c.center.y, p1.x - c.center.x);
    const double a2 = std::atan2(p2.y - c.center.y, p2.x - c.center.x);
    const double dir = c.sweep > 0 ? 1.0 : -1.0;
    const double delta = vxgeo::NormAngle(dir * (a2 - a1));
    if (delta <= GePrecision::kNullSweep)
        return false;
    m_begin = p1;
    m_end = p2;
    m_bulge = dir * std::tan(delta / 4);
    return true;
}

int CGeBorder::Split(const AcGePoint3dArray& pts, CArray<CGeBorder>& pieces, double tol) const
{
    const GeCurve c = Curve();
    const double L = c.Length();
    const double tolUse = std::max(tol, GePrecision::kMinTol);
    std::vector<double> ts;
    if (L > 0) {
        for (const AcGePoint3d& p : pts) {
            double t = 0;
            const AcGePoint2d foot = c.ClosestPoint(P2(p), false, &t);
            if (foot.distanceTo(P2(p)) > tolUse)
                continue;
            if (t * L <= tolUse || (1.0 - t) * L <= tolUse)
                continue;
            ts.push_back(t);
        }
    }
    std::sort(ts.begin(), ts.end());
    std::vector<double> cuts{0.0};
    for (double t : ts)
        if ((t - cuts.back()) * L > tolUse)
            cuts.push_back(t);
    cuts.push_back(1.0);
    int n = 0;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (cuts.size() == 2) {
            pieces.Add(*this);
            return 1;
        }
        const GeCurve s = c.Sub(cuts[i], cuts[i + 1]);
        CGeBorder piece(To3d(s.p0, cuts[i]), To3d(s.p1, cuts[i + 1]), s.bulge);
        if (i == 0)
            piece.m_begin = m_begin;
        if (i + 2 == cuts.size())
            piece.m_end = m_end;
        piece.CopyAttrFrom(*this);
        pieces.Add(piece);
        ++n;
    }
    return n;
}

bool CGeBorder::TrimBy(const CGeBorder& other, int atBegin, int /*flag*/)
{
    const int side = atBegin ? kExtendBegin : kExtendEnd;
    AcGePoint3dArray pts;
    if (IntersectSides(other, side, kExtendBoth, pts) == 0)
        return false;
    const AcGePoint3d& end = atBegin ? m_begin : m_end;
    int best = 0;
    for (int i = 1; i < pts.length(); ++i)
        if (pts[i].distanceTo(end) < pts[best].distanceTo(end))
            best = i;
    AcGePoint3d p = pts[best];
    p.z = end.z;
    return Extend(atBegin ? 1 : 0, p);
}

bool CGeBorder::MoveByZoom(const AcGeVector3d& v, double dist)
{
    const double l = std::hypot(v.x, v.y);
    if (!(l > 0) || !std::isfinite(dist))
        return false;
    const AcGeVector3d u(v.x / l, v.y / l, 0.0);
    const GeCurve c = Curve();
    if (c.arc) {
        const AcGePoint2d mid = c.PointAt(0.5);
        AcGeVector2d radial = mid - c.center;
        radial = radial / radial.length();
        const double cosA = radial.x * u.x + radial.y * u.y;
        if (std::fabs(cosA) >= std::cos(GePrecision::kConcentricAngle)) {
            const double newR = c.radius + (cosA > 0 ? dist : -dist);
            if (!(newR > kNullTol))
                return false;
            auto moveOut = [&](AcGePoint3d& p) {
                AcGeVector2d r = P2(p) - c.center;
                r = r / r.length();
                p.x = c.center.x + r.x * newR;
                p.y = c.center.y + r.y * newR;
            };
            moveOut(m_begin);
            moveOut(m_end);
            return true;
        }
    }
    const AcGeVector3d d = u * dist;
    m_begin += d;
    m_end += d;
    return true;
}

void CGeBorder::TransformBy(const AcGeMatrix3d& m)
{
    m_begin = m * m_begin;
    m_end = m * m_end;
    // A mirror in plan reverses the turning sense.
    const double det2 = m.entry[0][0] * m.entry[1][1] - m.entry[0][1] * m.entry[1][0];
    if (det2 < 0)
        m_bulge = -m_bulge;
}

void CGeBorder::Move(const AcGeVector3d& v)
{
    m_begin += v;
    m_end += v;
}

int CGeBorder::IntersectWith(const AcDbPolyline& pl, int& count, AcGePoint3dArray& pts, double tol) const
{
    count = 0;
    const unsigned n = pl.numVerts();
    const unsigned segs = pl.numSegments();
    const double z = pl.elevation();
    // Collected along this border, a point shared by two segments (a vertex)
    // given once.
    std::vector<std::pair<double, AcGePoint3d>> found;
    for (unsigned i = 0; i < segs && n > 1; ++i) {
        AcGePoint2d a, b;
        double bulge = 0.0;
        pl.getPointAt(i, a);
        pl.getPointAt((i + 1) % n, b);
        pl.getBulgeAt(i, bulge);
        const CGeBorder seg(AcGePoint3d(a.x, a.y, z), AcGePoint3d(b.x, b.y, z), bulge);
        AcGePoint3dArray tmp;
        IntersectWith(seg, tmp, tol);
        for (const AcGePoint3d& p : tmp) {
            bool dup = false;
            for (const auto& f : found)
                if (std::hypot(f.second.x - p.x, f.second.y - p.y) <= std::max(tol, GePrecision::kMinTol))
                    dup = true;
            if (!dup)
                found.emplace_back(GetParamAtPoint(p), p);
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& f : found)
        pts.append(f.second);
    count = static_cast<int>(found.size());
    return count > 0 ? 1 : 0;
}
