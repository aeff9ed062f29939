#include "VxFunGeo.h"

#include "ZQPubFunGeo.h"

#include "acdb/AcDbPolyline.h"
#include "vxcadbase/AreaOpr.h"

#include <cmath>

namespace VxFun {

int GetPoly(const AcDbObjectId& id, AcDbPolyline& pl) { return ZQPubFun::GetBound(id, pl); }

int GetArea(const AcDbObjectId& id, CGeArea& area)
{
    AcDbPolyline pl;
    CGeArea ring;
    if (!GetPoly(id, pl) || !ring.ResignFrom(pl))
        return 0;
    CArray<CGeBorder> borders;
    for (CGeBorder b : ring.GetBorders()) {
        if (b.IsNull())
            continue;
        b.SetAttachObj(id);
        borders.Add(b);
    }
    const CGeArea result(borders);
    if (borders.GetSize() < 2 || !(result.GetArea() > 0.0))
        return 0;
    area = result;
    return 1;
}

int GetBorderFrom(const AcDbObjectId& id, CArray<CGeBorder>& borders)
{
    AcDbPolyline pl;
    if (!GetPoly(id, pl))
        return 0;
    CArray<CGeBorder> segs;
    AreaOpr::GetBorderFrom(pl, segs);
    int added = 0;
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

bool IsSameLine(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, double tol)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    if (len <= tol)
        return std::hypot(c.x - a.x, c.y - a.y) <= tol;
    // Distance of c from the line: the cross product over the base length.
    return std::fabs(dx * (c.y - a.y) - dy * (c.x - a.x)) / len <= tol;
}

} // namespace VxFun::geo
