#include "CDecorateAreaOp.h"
#include "common/Stamped.h"

#include "common/TVxAcDbOpenAcTion.h"

#include "vxacentbase/CVxAcAreaEnt.h"
#include "vxacentbase/CVxAcEntity.h"
#include "vxarxbase/VxPrint.h"

namespace {

const CString kOpenUnit = L".\\Gj";
const wchar_t kCatchStamp[] = L"\n FILE:Gj 26/3/2008 15:12";

} // namespace

CDecorateAreaOp::~CDecorateAreaOp() = default;

int CDecorateAreaOp::GetEntComId(const AcDbObjectId& id, int& comId)
{
    return DePubFun::Stamped(kCatchStamp, [&]() -> int {
        TVxAcDbOpenAcTion<CVxAcEntity> open;
        CVxAcEntity* ent = nullptr;
        if (open.Open(ent, id, AcDb::kForRead, false, kOpenUnit, __LINE__) != Acad::eOk)
            return 0;
        comId = ent->GetComId();
        return 1;
    });
}

int CDecorateAreaOp::SetBGPlane(const AcDbObjectId& id, int /*tilted*/, const AcArray<AcGePoint3d>& points)
{
    if (points.length() != 3)
        return 0;
    TVxAcDbOpenAcTion<CVxAcAreaEnt> open;
    CVxAcAreaEnt* area = nullptr;
    if (open.Open(area, id, AcDb::kForWrite, false, kOpenUnit, __LINE__) != Acad::eOk)
        return 0;
    area->SetPtOn(points[0], points[1], points[2]);
    return 1;
}
