// Small builders shared by the geometry tests.
#pragma once

#include "vxcadbase/CGeArea.h"

#include "acdb/AcDbPolyline.h"

#include <initializer_list>
#include <utility>

namespace vxtest {

inline AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

// A ring through the points (bulge per segment, 0 by default).
inline CGeArea Ring(std::initializer_list<std::pair<double, double>> pts, std::initializer_list<double> bulges = {})
{
    CGeBorderArray borders;
    std::vector<std::pair<double, double>> v(pts);
    std::vector<double> b(bulges);
    for (size_t i = 0; i < v.size(); ++i) {
        const auto& a = v[i];
        const auto& c = v[(i + 1) % v.size()];
        borders.Add(CGeBorder(P(a.first, a.second), P(c.first, c.second), i < b.size() ? b[i] : 0.0));
    }
    return CGeArea(borders);
}

inline CGeArea Rect(double x0, double y0, double x1, double y1)
{
    return Ring({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// A circle of radius r about (cx, cy) as two semicircular arcs,
// counter-clockwise.
inline CGeArea Circle(double cx, double cy, double r)
{
    return Ring({{cx + r, cy}, {cx - r, cy}}, {1.0, 1.0});
}

inline void Poly(AcDbPolyline& pl, std::initializer_list<std::pair<double, double>> pts,
                 std::initializer_list<double> bulges = {}, bool closed = true)
{
    pl.reset(false, 0);
    std::vector<double> b(bulges);
    unsigned i = 0;
    for (const auto& p : pts) {
        pl.addVertexAt(i, AcGePoint2d(p.first, p.second), i < b.size() ? b[i] : 0.0);
        ++i;
    }
    pl.setClosed(closed);
}

} // namespace vxtest
