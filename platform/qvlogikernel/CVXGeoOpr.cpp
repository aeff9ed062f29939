// Point tests against the body of an entity.
#include "CVXGeoOpr.h"

#include "VxFunGeo.h"

#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "vxcadbase/VxPoly.h"
#include "vxcadbase/CGeArea.h"
#include "vxcadbase/GePrecision.h"

int CVXGeoOpr::IsPtOut(const AcGePoint3d& pt, const AcDbObjectId& id, double tol)
{
    CGeArea area;
    if (!VxFun::GetArea(id, area))
        return 1;
    return area.IsPtOut(pt, tol) ? 1 : 0;
}

int CVXGeoOpr::IsSelfIntersect(const AcDbObjectId& id)
{
    AcDbPolyline pl;
    if (!VxFun::GetPoly(id, pl) || pl.numVerts() < 2)
        return 0;
    pl.setClosed(true);
    CGeArea area;
    if (!area.ResignFrom(pl))
        return 0;
    // A closed ring with every border meeting only its neighbours at their
    // joints is simple; anything else crosses or touches itself.
    return area.CheckLegal(GePrecision::kExactTol) ? 0 : 1;
}

int CVXGeoOpr::RemoveVertexNotNeed(const AcDbObjectId& id, int mode)
{
    AcDbPolyline* pl = nullptr;
    if (acdbOpenObject(pl, id, AcDb::kForWrite) != Acad::eOk)
        return 0;
    const int removed = pl->numVerts() > 2 ? VxPoly::RemoveVertexNotNeed(*pl, mode) : 0;
    pl->close();
    return removed;
}
