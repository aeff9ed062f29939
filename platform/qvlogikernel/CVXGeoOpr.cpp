// Point tests against the body of an entity.
#include "CVXGeoOpr.h"

#include "VxFunGeo.h"

#include "vxcadbase/CGeArea.h"

int CVXGeoOpr::IsPtOut(const AcGePoint3d& pt, const AcDbObjectId& id, double tol)
{
    CGeArea area;
    if (!VxFun::GetArea(id, area))
        return 1;
    return area.IsPtOut(pt, tol) ? 1 : 0;
}
