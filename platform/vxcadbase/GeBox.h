// An axis-aligned box of the XY plane, closed: boxes that touch overlap.
// The value the geometry keeps for extents; the index over boxes is
// CBoundIntersect.
#pragma once

namespace vxgeo {

struct GeBox {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;

    bool Contains(double x, double y) const { return minX <= x && x <= maxX && minY <= y && y <= maxY; }
    bool Overlaps(const GeBox& o) const
    {
        return !(minX > o.maxX || o.minX > maxX || minY > o.maxY || o.minY > maxY);
    }
};

} // namespace vxgeo
