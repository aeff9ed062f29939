/*
 * Reads an entity's outline and derives areas, borders and extreme points from it. The functions
 * that take an id fetch the bound polyline through GetPoly, and the area overloads feed one
 * another, from the plain number down to the one that works on a given polyline. Results are built
 * in locals and handed over once they are complete, so a failing call does not leave a half-filled
 * area or point. The geometric helpers at the end work on plain values and open nothing.
 */
#include "VxFunGeo.h"

#include "ZQPubFunGeo.h"

#include "acdb/AcDbPolyline.h"
#include "acge/AcGePlane.h"
#include "acge/AcGeTol.h"
#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/GePrecision.h"

#include <cmath>
#include <vector>

namespace VxFun {

int GetPoly(const AcDbObjectId& id, AcDbPolyline& pl) { return ZQPubFun::GetBound(id, pl); }

int GetArea(const AcDbObjectId& id, CGeArea& area)
{
    AcDbPolyline pl;
    return GetPoly(id, pl) ? GetArea(id, pl, area) : 0;
}

int GetArea(const AcDbObjectId& id, const AcDbPolyline& pl, CGeArea& area)
{
    CGeArea result;
    // The negated comparison refuses zero and negative areas and NaN as well.
    if (!ZQPubFun::AreaOfOutline(id, pl, result) || !(result.GetArea() > 0.0))
        return 0;
    area = std::move(result);
    return 1;
}

double GetArea(const AcDbObjectId& id)
{
    CGeArea area;
    return GetArea(id, area) ? std::fabs(area.GetArea()) : 0.0;
}

int GetBorderFrom(const AcDbObjectId& id, CArray<CGeBorder>& borders)
{
    AcDbPolyline pl;
    if (!GetPoly(id, pl))
        return 0;
    CArray<CGeBorder> segs;
    AreaOpr::GetBorderFrom(pl, segs);
    int added = 0;
    // Taken by value, because the id is attached to the border before it is added to the caller's
    // array.
    for (CGeBorder b : segs) {
        if (b.IsNull())
            continue;
        b.SetAttachObj(id);
        borders.Add(b);
        ++added;
    }
    return added;
}

} // namespace VxFun

namespace VxFun::geo {

// Measures against the endless line, not the stretch between a and b. For a (0,0), b (10,0), c
// (4,0.5) the cross product is 5, over length 10 that gives 0.5, so c passes with tol 0.5; c
// (40,0.5) passes too. The early return for short bases also prevents a division by zero.
bool IsSameLine(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, double tol)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    if (len <= tol)
        return std::hypot(c.x - a.x, c.y - a.y) <= tol;
    // Distance of c from the line: the cross product over the base length.
    return std::fabs(dx * (c.y - a.y) - dy * (c.x - a.x)) / len <= tol;
}

double CalTol() { return AcGeContext::gTol.equalPoint(); }

int GetZExtremumPoint(const AcDbPolyline& outline, const AcGePlane& plane, AcGePoint3d& first, AcGePoint3d& second)
{
    const unsigned n = outline.numVerts();
    if (n == 0)
        return 0;
    double z = 0.0;
    // Only the success of this call counts: it turns away a vertical plane before any work is
    // done, and z is not read again.
    if (!plane.elevationAt(0.0, 0.0, z))
        return 0;
    // Plan points of the outline that can be extreme: the vertices, and on
    // each arc the two points where it runs level on the plane (its centre
    // plus or minus the radius along the plane's plan gradient), when they
    // lie within the arc.
    std::vector<AcGePoint3d> candidates;
    for (unsigned i = 0; i < n; ++i) {
        AcGePoint3d p;
        outline.getPointAt(i, p);
        candidates.push_back(p);
    }
    const AcGeVector3d& normal = plane.normal();
    // The sign of the normal does not matter, since both directions are tried below. On a level
    // plane the gradient is zero and the vertices are enough, as all heights are equal. For the
    // plane z = x and a full sweep of radius 5 around the origin, the points tried are (5,0) and
    // (-5,0), with heights 5 and -5.
    AcGeVector3d gradient(-normal.x, -normal.y, 0.0);
    if (gradient.length() > 0.0) {
        gradient = gradient / gradient.length();
        CArray<CGeBorder> segments;
        AreaOpr::GetBorderFrom(outline, segments);
        for (const CGeBorder& b : segments) {
            if (b.IsNull() || !b.IsArc())
                continue;
            const AcGePoint3d c = b.GetCenter();
            const double r = b.GetRadius();
            for (double side : {1.0, -1.0}) {
                const AcGePoint3d p = c + gradient * (side * r);
                // The allowance grows with the radius, because rounding in the computed point does
                // too.
                if (b.IsPtOn(p, GePrecision::kRelProbe * (1.0 + r)))
                    candidates.push_back(p);
            }
        }
    }
    bool any = false;
    AcGePoint3d high, low;
    for (const AcGePoint3d& p : candidates) {
        double h = 0.0;
        if (!plane.elevationAt(p.x, p.y, h))
            return 0;
        const AcGePoint3d lifted(p.x, p.y, h);
        if (!any) {
            high = low = lifted;
            any = true;
            continue;
        }
        // Strict comparisons keep the earlier candidate on equal heights, so a vertex wins over an
        // arc point, which is listed after all vertices.
        if (lifted.z > high.z)
            high = lifted;
        if (lifted.z < low.z)
            low = lifted;
    }
    first = high;
    second = low;
    return 1;
}

} // namespace VxFun::geo
