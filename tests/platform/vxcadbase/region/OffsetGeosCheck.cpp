/*
 * Measures how sharp a ring's corners get, so that a test can refuse rings the two offsets join
 * differently, and builds the GEOS buffer to compare with.
 */
#include "OffsetGeosCheck.h"

#include <algorithm>
#include <cmath>

namespace vxtest {

double SharpestCorner(const Pts& p)
{
    double sharpest = M_PI;
    for (size_t k = 0; k < p.size(); ++k) {
        const AcGePoint2d& p0 = p[(k + p.size() - 1) % p.size()];
        const AcGePoint2d& p1 = p[k];
        const AcGePoint2d& p2 = p[(k + 1) % p.size()];
        // Cross over dot product gives the signed turn: a square turns pi/2, leaving a corner of
        // pi/2. A repeated vertex gives 0, so it never counts as sharp.
        const double turn = std::atan2((p1.x - p0.x) * (p2.y - p1.y) - (p1.y - p0.y) * (p2.x - p1.x),
                                       (p1.x - p0.x) * (p2.x - p1.x) + (p1.y - p0.y) * (p2.y - p1.y));
        sharpest = std::min(sharpest, M_PI - std::fabs(turn));
    }
    return sharpest;
}

GEOSGeometry* MitreBuffer(const Geos& geos, const GEOSGeometry* g, double d)
{
    GEOSBufferParams* bp = GEOSBufferParams_create_r(geos.h());
    GEOSBufferParams_setJoinStyle_r(geos.h(), bp, GEOSBUF_JOIN_MITRE);
    GEOSBufferParams_setMitreLimit_r(geos.h(), bp, 1e6);
    GEOSGeometry* r = GEOSBufferWithParams_r(geos.h(), g, bp, d);
    GEOSBufferParams_destroy_r(geos.h(), bp);
    return r;
}

} // namespace vxtest
