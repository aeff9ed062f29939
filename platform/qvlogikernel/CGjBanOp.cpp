#include "CGjBanOp.h"

#include "vxcadbase/GePrecision.h"
#include "VxKernelHostOps.h"
#include "VxKernelOpen.h"

#include "vxacentbase/CVxAcBan.h"

#include <cmath>

namespace {

// The family of slab component types (401 to 499).
constexpr int kBanComTypeFamily = 4;
// Heights closer than this are one level.
constexpr double kLevelTol = GePrecision::kExactTol;

} // namespace

int CGjBanOp::IsMyEntity(const AcDbObjectId& id) { return VxKernelHostOps::IsEntityOfClass(id, CVxAcBan::desc()); }

int CGjBanOp::IsMyComType(int comType) { return VxKernelHostOps::IsComTypeOfFamily(comType, kBanComTypeFamily); }

int CGjBanOp::GetSelFilter(resbuf*& filter) { return VxKernelHostOps::BuildClassFilter(CVxAcBan::desc(), filter); }

int CGjBanOp::GetSubId(const AcDbObjectId& id, int withSelf, AcDbObjectIdArray& subIds)
{
    if (!CAreaTypeOpBase::GetSubId(id, withSelf, subIds))
        return 0;
    AcDbObjectIdArray holes;
    {
        TVxKernelOpen<CVxAcBan> slab(id, AcDb::kForRead);
        if (slab.IsOpen())
            slab->GetHole(holes);
    }
    subIds.append(holes);
    return 1;
}

int CGjBanOp::GetBGPlane(const AcDbObjectId& id, int& tilted, AcArray<AcGePoint3d>& points)
{
    AcGePoint3d p1, p2, p3;
    {
        TVxKernelOpen<CVxAcBan> slab(id, AcDb::kForRead);
        if (!slab.IsOpen() || !slab->GetTopPlane(p1, p2, p3))
            return 0;
    }
    points.removeAll();
    points.append(p1);
    points.append(p2);
    points.append(p3);
    tilted = std::fabs(p1.z - p2.z) > kLevelTol || std::fabs(p1.z - p3.z) > kLevelTol ? 1 : 0;
    return 1;
}
