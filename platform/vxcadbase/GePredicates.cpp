/*
 * Decides on which side of a line a point lies and builds the segment tests on that sign alone.
 * Orient2d evaluates the determinant in plain doubles and goes to Orient2dExact only when rounding
 * could have changed the sign; there each difference and product is split into a rounded value and
 * its error, and the parts are summed as an expansion. The distance tests stay in ordinary rounded
 * arithmetic.
 */
#include "GePredicates.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vxgeo {

namespace {

// Exact sum and product of two doubles as (high, low) pairs.
inline void TwoSum(double a, double b, double& x, double& y)
{
    x = a + b;
    // bv is the share of b that reached x and av the share of a, so y collects what rounding lost.
    // With a = 1e16 and b = 1, x stays 1e16 and y is 1. Compiler options that reassociate sums
    // would turn y into zero.
    const double bv = x - a;
    const double av = x - bv;
    y = (a - av) + (b - bv);
}

inline void TwoProduct(double a, double b, double& x, double& y)
{
    x = a * b;
    y = std::fma(a, b, -x);
}

// Adds a double to a non-overlapping expansion (components in increasing
// magnitude), keeping it non-overlapping.
void GrowExpansion(std::vector<double>& e, double b)
{
    std::vector<double> h;
    h.reserve(e.size() + 1);
    double q = b;
    for (double ei : e) {
        double hi;
        // q carries the running sum on to larger components, while hi receives the rounding error
        // of this step.
        TwoSum(q, ei, q, hi);
        if (hi != 0.0)
            h.push_back(hi);
    }
    if (q != 0.0)
        h.push_back(q);
    e.swap(h);
}

int ExpansionSign(const std::vector<double>& e)
{
    // Components do not overlap, so the largest nonzero one outweighs all smaller ones together.
    // An empty expansion means the sum is exactly zero.
    for (auto it = e.rbegin(); it != e.rend(); ++it)
        if (*it != 0.0)
            return *it > 0 ? 1 : -1;
    return 0;
}

// (ax-cx)(by-cy) - (ay-cy)(bx-cx) exactly.
int Orient2dExact(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c)
{
    double acx, acxl, bcy, bcyl, acy, acyl, bcx, bcxl;
    // Each difference becomes a pair with no error, which makes the determinant eight products, or
    // sixteen terms.
    TwoSum(a.x, -c.x, acx, acxl);
    TwoSum(b.y, -c.y, bcy, bcyl);
    TwoSum(a.y, -c.y, acy, acyl);
    TwoSum(b.x, -c.x, bcx, bcxl);
    const double l1[2] = {acx, acxl}, r1[2] = {bcy, bcyl};
    const double l2[2] = {acy, acyl}, r2[2] = {bcx, bcxl};
    std::vector<double> e;
    for (double u : l1)
        for (double v : r1) {
            double p, pl;
            TwoProduct(u, v, p, pl);
            GrowExpansion(e, pl);
            GrowExpansion(e, p);
        }
    for (double u : l2)
        for (double v : r2) {
            double p, pl;
            TwoProduct(u, v, p, pl);
            GrowExpansion(e, -pl);
            GrowExpansion(e, -p);
        }
    return ExpansionSign(e);
}

} // namespace

double Orient2dValue(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c)
{
    return (a.x - c.x) * (b.y - c.y) - (a.y - c.y) * (b.x - c.x);
}

int Orient2d(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c)
{
    const double detLeft = (a.x - c.x) * (b.y - c.y);
    const double detRight = (a.y - c.y) * (b.x - c.x);
    const double det = detLeft - detRight;
    // Error bound of the plain evaluation (Shewchuk's ccwerrboundA).
    constexpr double eps = std::numeric_limits<double>::epsilon() / 2;
    // About 3.3e-16. Products near 1 that differ by 1e-16 fall under the limit of about 6.7e-16
    // and go to the exact path.
    constexpr double bound = (3.0 + 16.0 * eps) * eps;
    const double detSum = std::fabs(detLeft) + std::fabs(detRight);
    if (std::fabs(det) > bound * detSum)
        return det > 0 ? 1 : -1;
    if (detSum == 0.0)
        return 0;
    return Orient2dExact(a, b, c);
}

double DistPointSegment(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // A zero-length segment keeps t = 0, so the result is the distance to a.
    double t = 0.0;
    if (len2 > 0.0)
        t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool IsOnSegment(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b, double tol)
{
    return DistPointSegment(p, a, b) <= tol;
}

namespace {
// c collinear with a-b lies within the box of a-b.
bool InBox(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c)
{
    // Says something about the segment only once Orient2d has returned 0 for the same points.
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
           c.y <= std::max(a.y, b.y);
}
} // namespace

bool SegmentsIntersect(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, const AcGePoint2d& d)
{
    const int o1 = Orient2d(a, b, c), o2 = Orient2d(a, b, d);
    const int o3 = Orient2d(c, d, a), o4 = Orient2d(c, d, b);
    // Signs strictly opposite on both segments; a touch or an overlap gives a 0 and is left to the
    // box tests below.
    if (o1 * o2 < 0 && o3 * o4 < 0)
        return true;
    if (o1 == 0 && InBox(a, b, c))
        return true;
    if (o2 == 0 && InBox(a, b, d))
        return true;
    if (o3 == 0 && InBox(c, d, a))
        return true;
    if (o4 == 0 && InBox(c, d, b))
        return true;
    return false;
}

bool SegmentsCrossProperly(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, const AcGePoint2d& d)
{
    return Orient2d(a, b, c) * Orient2d(a, b, d) < 0 && Orient2d(c, d, a) * Orient2d(c, d, b) < 0;
}

bool IsFinite(const AcGePoint2d& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace vxgeo
