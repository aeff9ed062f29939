#include "VxFunGeo.h"

#include "ZQPubFunGeo.h"

#include "acdb/AcDbPolyline.h"
#include "vxcadbase/AreaOpr.h"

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
