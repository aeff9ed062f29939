// One straight or circular-arc curve of the plane, given as a polyline
// segment: begin, end and bulge (0 straight, else tan(sweep / 4), positive
// counter-clockwise from begin to end).
//
// The curve is parametrised by t in [0, 1] from begin to end: along the
// chord for a line, along the sweep angle for an arc (so t is proportional
// to arc length in both cases). Outside [0, 1] a line continues straight and
// an arc continues along its circle; ParamOf of an arc gives t in
// [0, Period()).
#pragma once

#include "GePrecision.h"
#include "acge/AcGePoint2d.h"
#include "acge/AcGeVector2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace vxgeo {

// A bulge at or below this magnitude is taken as straight.
using GePrecision::kStraightBulge;

struct GeCurve {
    AcGePoint2d p0, p1;
    double bulge = 0.0;
    // Derived; valid for arcs only.
    bool arc = false;
    AcGePoint2d center;
    double radius = 0.0;
    double a0 = 0.0;    // angle of p0 seen from the centre
    double sweep = 0.0; // signed included angle, 4 atan(bulge)

    GeCurve() = default;
    GeCurve(const AcGePoint2d& b, const AcGePoint2d& e, double bul) : p0(b), p1(e), bulge(bul)
    {
        // A straight curve needs nothing derived (the common case, kept
        // inline).
        if (!(std::fabs(bulge) <= kStraightBulge || !std::isfinite(bulge)))
            DeriveArc();
    }

    double Length() const { return arc ? radius * std::fabs(sweep) : p0.distanceTo(p1); }
    double ChordLength() const { return p0.distanceTo(p1); }
    AcGePoint2d PointAt(double t) const
    {
        if (t == 0.0)
            return p0;
        if (t == 1.0)
            return p1;
        if (!arc)
            return AcGePoint2d(p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t);
        return ArcPointAt(t);
    }
    // Unit tangent in the direction of travel (zero for a zero-length line).
    AcGeVector2d TangentAt(double t) const;
    // Signed curvature: 1/radius for a counter-clockwise arc, negative for
    // clockwise, 0 for a line.
    double Curvature() const;
    // Parameter of the foot of p: any real for a line, [0, Period()) for
    // an arc.
    double ParamOf(const AcGePoint2d& p) const;
    // Parameter length of the whole carrier circle (infinite for a line).
    double Period() const;
    // Maps an arc parameter of [0, Period()) so that the part of the circle
    // beyond the end up to half of the missing sweep stays above 1 and the
    // rest comes before the begin as a negative value. Lines: unchanged.
    double ExtParam(double t) const { return arc ? ArcExtParam(t) : t; }
    // Nearest point of the bounded curve, or of the whole line or circle
    // when whole is true; tOut receives its parameter.
    AcGePoint2d ClosestPoint(const AcGePoint2d& p, bool whole, double* tOut = nullptr) const;
    double Distance(const AcGePoint2d& p) const;
    void Extents(double& minX, double& minY, double& maxX, double& maxY) const;
    // The part between two parameters (t1 < t0 gives it reversed).
    GeCurve Sub(double t0, double t1) const;
    GeCurve Reversed() const { return GeCurve(p1, p0, -bulge); }
    // Signed area between the chord and the curve (positive when the curve
    // bulges to the right of begin->end, i.e. for bulge > 0).
    double SegmentArea() const;
    // Angle the curve subtends seen from p (signed, counter-clockwise
    // positive; p not on the curve). Summed over a closed chain of curves it
    // is 2π times the chain's winding number about p.
    double SubtendedAngle(const AcGePoint2d& p) const;

private:
    // The circle of a curve with a real bulge between distinct ends.
    void DeriveArc();
    AcGePoint2d ArcPointAt(double t) const;
    double ArcExtParam(double t) const;
};

// p lies within tol of the bounded curve c: the same answer as
// c.Distance(p) <= tol, without measuring where that is plain (inline: a
// screen asked for many points, most of them answered by it).
inline bool IsWithin(const GeCurve& c, const AcGePoint2d& p, double tol)
{
    if (!c.arc) {
        // A line's own ends lie on it; a point farther than tol from its
        // box (by more than rounding) is farther than tol from it.
        if ((p.x == c.p0.x && p.y == c.p0.y) || (p.x == c.p1.x && p.y == c.p1.y))
            return 0.0 <= tol;
        const double x0 = std::min(c.p0.x, c.p1.x), x1 = std::max(c.p0.x, c.p1.x);
        const double y0 = std::min(c.p0.y, c.p1.y), y1 = std::max(c.p0.y, c.p1.y);
        const double scale = std::max({std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1)});
        const double reach = tol * (1.0 + 1e-9) + 1e-12 * (1.0 + scale);
        if (p.x < x0 - reach || p.x > x1 + reach || p.y < y0 - reach || p.y > y1 + reach)
            return false;
    }
    return c.Distance(p) <= tol;
}

// Crossings of the carriers (whole lines and circles) of two curves:
// count 0, 1 or 2, with the parameter on each and the point. Parallel lines
// and concentric circles give 0; tangency gives 1.
int IntersectCarriers(const GeCurve& a, const GeCurve& b, double tA[2], double tB[2], AcGePoint2d pts[2]);
// The same for two lines whose chord lengths the caller knows already
// (inline: the noder asks it for most pairs of pieces it meets).
inline int IntersectLines(const GeCurve& a, const GeCurve& b, double lenA, double lenB, double tA[2], double tB[2],
                          AcGePoint2d pts[2])
{
    const AcGeVector2d d1 = a.p1 - a.p0, d2 = b.p1 - b.p0;
    const double cr = d1.crossProduct(d2);
    const double scale = lenA * lenB;
    if (!(scale > 0.0) || std::fabs(cr) <= GePrecision::kRelCross * scale)
        return 0;
    const AcGeVector2d w = b.p0 - a.p0;
    tA[0] = w.crossProduct(d2) / cr;
    tB[0] = w.crossProduct(d1) / cr;
    pts[0] = a.PointAt(tA[0]);
    return 1;
}

// Angle normalised into [0, 2pi).
double NormAngle(double a);

// Order of points by x, then y: the lowest-left point comes first.
inline bool LexLess(const AcGePoint2d& a, const AcGePoint2d& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

// Turns a closed ring of pieces (each with its curve in `curve`, in ring
// order) so that it starts at its lowest-left vertex: rings found in any
// order come out the same.
template <class Piece> void StartAtLowestLeft(std::vector<Piece>& ring)
{
    size_t first = 0;
    for (size_t i = 1; i < ring.size(); ++i)
        if (LexLess(ring[i].curve.p0, ring[first].curve.p0))
            first = i;
    std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(first), ring.end());
}

} // namespace vxgeo
