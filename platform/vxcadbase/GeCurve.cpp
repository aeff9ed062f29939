/*
 * Computes positions, tangents, feet, extents, parts and areas of one line or arc, and the
 * crossings of two such curves. DeriveArc turns the bulge into centre, radius, start angle and
 * signed sweep, and the arc branches elsewhere rest on these derived fields, so they must be set
 * before an arc is asked for anything. ParamOf and PointAt are the two directions of one mapping
 * between points and t; ClosestPoint and IntersectCarriers are built on that pair. Crossings are
 * found on whole lines and circles, so a caller that wants the bounded pieces has to check the
 * parameters itself.
 */
#include "GeCurve.h"

#include "GePrecision.h"
#include "GePredicates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vxgeo {

double NormAngle(double a)
{
    constexpr double twoPi = 2.0 * M_PI;
    a = std::fmod(a, twoPi);
    // fmod keeps the sign of its argument, so a negative angle is lifted by one turn.
    if (a < 0)
        a += twoPi;
    // A tiny negative angle such as -1e-20 rounds to exactly 2pi when the turn is added; it must
    // become 0 to keep the range half open.
    if (a >= twoPi)
        a = 0.0;
    return a;
}

// The chord's angle, plus a full turn when p lies in the circular segment
// between chord and arc.
double GeCurve::SubtendedAngle(const AcGePoint2d& p) const
{
    const AcGeVector2d a = p0 - p, b = p1 - p;
    double ang = std::atan2(a.crossProduct(b), a.dotProduct(b));
    // A point outside the circle cannot lie between chord and arc, so there the chord's angle is
    // already the arc's.
    if (arc && p.distanceTo(center) < radius) {
        const int side = Orient2d(p0, p1, p);
        // On the chord between the ends (the centre of a half circle, say)
        // the chord's angle is +-pi either way; the arc passes on its own
        // side, so its angle is half a turn in its own sense.
        if (side == 0 && a.dotProduct(b) < 0)
            return sweep > 0 ? M_PI : -M_PI;
        // Near the chord the rounded cross product can take the wrong sign
        // (a half turn off the exact side); the chord's angle follows the
        // exact side, so that it agrees with the full turn added below.
        ang = side == 0 ? 0.0 : std::copysign(std::fabs(ang), static_cast<double>(side));
        const bool onArcSide = sweep > 0 ? side < 0 : side > 0;
        // For the upper half circle from (1, 0) to (-1, 0) and p = (0, 0.5), the chord's angle is
        // about -126.9 degrees; adding a turn gives 233.1, the angle the arc really spans from p.
        if (onArcSide)
            ang += sweep > 0 ? 2 * M_PI : -2 * M_PI;
    }
    return ang;
}

void GeCurve::DeriveArc()
{
    const double L = p0.distanceTo(p1);
    // Coincident ends, or a length that is NaN, fix no circle: arc stays false and the curve is
    // handled as a line.
    if (!(L > 0.0))
        return;
    arc = true;
    sweep = 4.0 * std::atan(bulge);
    const AcGePoint2d m((p0.x + p1.x) / 2, (p0.y + p1.y) / 2);
    const AcGeVector2d n(-(p1.y - p0.y) / L, (p1.x - p0.x) / L); // left normal of the chord
    // Signed distance from the chord's middle to the centre along the left normal. It is 0 for a
    // half circle (bulge 1) and changes sign beyond that, which puts the centre on the other side
    // for larger arcs. From (1, 0) to (0, 1) with bulge 0.4142, d is 0.7071 and the centre comes
    // out at (0, 0) with radius 1.
    const double d = (L / 2) * (1.0 - bulge * bulge) / (2.0 * bulge);
    center = m + n * d;
    radius = (L / 2) * (1.0 + bulge * bulge) / (2.0 * std::fabs(bulge));
    a0 = std::atan2(p0.y - center.y, p0.x - center.x);
}

AcGePoint2d GeCurve::ArcPointAt(double t) const
{
    const double a = a0 + t * sweep;
    return AcGePoint2d(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
}

AcGeVector2d GeCurve::TangentAt(double t) const
{
    if (!arc) {
        const AcGeVector2d d = p1 - p0;
        const double l = d.length();
        return l > 0 ? d / l : AcGeVector2d(0, 0);
    }
    const double a = a0 + t * sweep;
    // The derivative of the circle point runs counter-clockwise; the factor turns it round for a
    // clockwise sweep.
    const double s = sweep > 0 ? 1.0 : -1.0;
    return AcGeVector2d(-std::sin(a) * s, std::cos(a) * s);
}

double GeCurve::Curvature() const
{
    if (!arc)
        return 0.0;
    return (sweep > 0 ? 1.0 : -1.0) / radius;
}

double GeCurve::Period() const
{
    // A quarter arc has period 4: its own sweep takes one unit of t and the rest of the circle
    // three.
    return arc ? 2.0 * M_PI / std::fabs(sweep) : std::numeric_limits<double>::infinity();
}

double GeCurve::ParamOf(const AcGePoint2d& p) const
{
    if (!arc) {
        const AcGeVector2d d = p1 - p0;
        const double l2 = d.lengthSqrd();
        // A line without length has no direction to project on, so its begin stands for the foot.
        if (!(l2 > 0.0))
            return 0.0;
        return ((p.x - p0.x) * d.x + (p.y - p0.y) * d.y) / l2;
    }
    const double phi = std::atan2(p.y - center.y, p.x - center.x);
    // The angle is measured in the arc's own sense, so t rises from begin to end for both senses.
    // A point just before the begin therefore gets a value near Period(), not a small negative
    // one: 10 degrees before a quarter arc gives 350 / 90 = 3.89.
    const double delta = sweep > 0 ? NormAngle(phi - a0) : NormAngle(a0 - phi);
    return delta / std::fabs(sweep);
}

double GeCurve::ArcExtParam(double t) const
{
    const double P = Period();
    // The split lies halfway along the missing part of the circle. For a quarter arc it is 1 + 3 /
    // 2 = 2.5, so 3.89 becomes -0.11 while 1.2 stays as it is.
    if (t > 1.0 + (P - 1.0) / 2.0)
        return t - P;
    return t;
}

AcGePoint2d GeCurve::ClosestPoint(const AcGePoint2d& p, bool whole, double* tOut) const
{
    double t = ParamOf(p);
    if (!arc) {
        if (!whole)
            t = std::clamp(t, 0.0, 1.0);
        if (tOut)
            *tOut = t;
        return PointAt(t);
    }
    if (whole) {
        if (tOut)
            *tOut = t;
        if (p.distanceTo(center) == 0.0)
            return p0;
        return PointAt(t);
    }
    // The ray from the centre through p meets the arc itself, and that radial foot is the nearest
    // point of the whole circle.
    if (t <= 1.0) {
        if (tOut)
            *tOut = t;
        return PointAt(t);
    }
    // Beyond the sweep: the nearer end.
    const bool toBegin = p.distanceTo(p0) < p.distanceTo(p1);
    // When both ends are equally far, the end point is taken.
    if (tOut)
        *tOut = toBegin ? 0.0 : 1.0;
    return toBegin ? p0 : p1;
}

double GeCurve::Distance(const AcGePoint2d& p) const
{
    return p.distanceTo(ClosestPoint(p, false));
}

void GeCurve::Extents(double& minX, double& minY, double& maxX, double& maxY) const
{
    minX = std::min(p0.x, p1.x);
    maxX = std::max(p0.x, p1.x);
    minY = std::min(p0.y, p1.y);
    maxY = std::max(p0.y, p1.y);
    if (!arc)
        return;
    // Axis extremes of the circle that lie within the sweep.
    for (int k = 0; k < 4; ++k) {
        const double ang = k * M_PI / 2;
        const double delta = sweep > 0 ? NormAngle(ang - a0) : NormAngle(a0 - ang);
        // The ends alone miss a bulge past them. A unit arc from 45 to 135 degrees has both ends
        // at y = 0.707, but 90 degrees lies 45 into the sweep and raises maxY to 1.
        if (delta <= std::fabs(sweep)) {
            const double x = center.x + radius * std::cos(ang);
            const double y = center.y + radius * std::sin(ang);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
}

GeCurve GeCurve::Sub(double t0, double t1) const
{
    const AcGePoint2d a = PointAt(t0), b = PointAt(t1);
    if (!arc)
        return GeCurve(a, b, 0.0);
    // The part keeps the circle, and its bulge follows from its share of the sweep: half of a half
    // circle gives tan(pi / 8) = 0.414. With t1 below t0 the bulge changes sign, as a reversed arc
    // needs.
    return GeCurve(a, b, std::tan((t1 - t0) * sweep / 4.0));
}

double GeCurve::SegmentArea() const
{
    if (!arc)
        return 0.0;
    const double th = std::fabs(sweep);
    // Sector minus triangle. Beyond half a turn the sine is negative, so the triangle is added and
    // the formula still holds.
    const double a = radius * radius * (th - std::sin(th)) / 2.0;
    return sweep > 0 ? a : -a;
}

namespace {

int LineLine(const GeCurve& a, const GeCurve& b, double tA[2], double tB[2], AcGePoint2d pts[2])
{
    return IntersectLines(a, b, a.ChordLength(), b.ChordLength(), tA, tB, pts);
}

// Crossings of line l with the circle (c, r); parameters along l.
int LineCircle(const GeCurve& l, const AcGePoint2d& c, double r, double ts[2])
{
    const AcGeVector2d d = l.p1 - l.p0;
    const double dd = d.lengthSqrd();
    if (!(dd > 0.0))
        return 0;
    const double sFoot = ((c.x - l.p0.x) * d.x + (c.y - l.p0.y) * d.y) / dd;
    const AcGePoint2d foot = l.PointAt(sFoot);
    const double h = foot.distanceTo(c);
    // The tolerance grows with the radius but never falls below that of a unit circle.
    const double tangentTol = GePrecision::kRelLength * std::max(1.0, r);
    if (h > r + tangentTol)
        return 0;
    if (std::fabs(h - r) <= tangentTol) {
        // A near touch counts as one crossing at the foot, which may lie off the circle by up to
        // the tolerance.
        ts[0] = sFoot;
        return 1;
    }
    // Half the chord cut by the circle, in units of the line's parameter. For the line (0, 0) to
    // (10, 0) and a circle about (5, 3) of radius 5, h is 3 and w is 4 / 10, giving 0.1 and 0.9.
    const double w = std::sqrt(std::max(0.0, r * r - h * h)) / std::sqrt(dd);
    ts[0] = sFoot - w;
    ts[1] = sFoot + w;
    return 2;
}

int CircleCircle(const GeCurve& a, const GeCurve& b, AcGePoint2d pts[2])
{
    const AcGeVector2d cc = b.center - a.center;
    const double d = cc.length();
    const double r1 = a.radius, r2 = b.radius;
    const double tangentTol = GePrecision::kRelLength * std::max({1.0, r1, r2});
    // Must come before the divisions by d below; equal circles end here too, with no crossing
    // reported.
    if (d <= tangentTol)
        return 0;
    if (d > r1 + r2 + tangentTol || d < std::fabs(r1 - r2) - tangentTol)
        return 0;
    // Distance from a's centre to the line through both crossings. Radii 5 and 5 with centres 6
    // apart give x = 3 and h = 4.
    const double x = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    const double h2 = r1 * r1 - x * x;
    const AcGeVector2d u = cc / d;
    const AcGePoint2d base = a.center + u * x;
    if (h2 <= (tangentTol * tangentTol) || std::fabs(d - (r1 + r2)) <= tangentTol ||
        std::fabs(d - std::fabs(r1 - r2)) <= tangentTol) {
        pts[0] = base;
        return 1;
    }
    const double h = std::sqrt(h2);
    const AcGeVector2d n(-u.y, u.x);
    pts[0] = base + n * h;
    pts[1] = base - n * h;
    return 2;
}

} // namespace

int IntersectCarriers(const GeCurve& a, const GeCurve& b, double tA[2], double tB[2], AcGePoint2d pts[2])
{
    if (!a.arc && !b.arc)
        return LineLine(a, b, tA, tB, pts);
    if (!a.arc || !b.arc) {
        const GeCurve& l = a.arc ? b : a;
        const GeCurve& c = a.arc ? a : b;
        double ts[2];
        const int n = LineCircle(l, c.center, c.radius, ts);
        for (int i = 0; i < n; ++i) {
            pts[i] = l.PointAt(ts[i]);
            const double tc = c.ParamOf(pts[i]);
            // The line was solved first whichever argument it was, so the parameters are put back
            // in the caller's order here.
            if (a.arc) {
                tA[i] = tc;
                tB[i] = ts[i];
            } else {
                tA[i] = ts[i];
                tB[i] = tc;
            }
        }
        return n;
    }
    const int n = CircleCircle(a, b, pts);
    for (int i = 0; i < n; ++i) {
        tA[i] = a.ParamOf(pts[i]);
        tB[i] = b.ParamOf(pts[i]);
    }
    return n;
}

} // namespace vxgeo
