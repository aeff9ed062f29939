/*
 * Answers the kernel's questions about floors: recognition by class and by type number, a
 * selection filter, a validity pass and a size text. The validity pass chains the base class check
 * into the check of the room record, and the size text scales measured drawing units to metres.
 */
#include "CGjFloorOp.h"

#include "DeOpSelFilter.h"

#include "common/DeConstants.h"
#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "common/Stamped.h"
#include "mfc/CStringArray.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxcadbase/vxcommon.h"
#include "vxacentbase/CVxAcFloor.h"

namespace {

const wchar_t kCcxsStamp[] = L"\n FILE:DeOp 5/5/2008 11:17";
// Drawing units are millimetres.
constexpr double kMmPerM = 1000.0;
constexpr double kMm2PerM2 = 1000000.0;

} // namespace

CGjFloorOp::~CGjFloorOp() = default;

int CGjFloorOp::IsMyEntity(const AcDbObjectId& id) { return DePubFun::IsFloorEnt(id); }

int CGjFloorOp::IsMyComType(int comType)
{
    return comType == 702 ? 1 : 0;
}

int CGjFloorOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcFloor::GetFilterForFloor(), filter); }

int CGjFloorOp::ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid)
{
    AcDbObjectIdArray passed;
    CGjOp::ValideOperateImp(ids, passed);
    // Cleared only after the base pass has finished reading ids, so the call still works when ids
    // and valid are the same array.
    valid.setLogicalLength(0);
    return DePubFun::KeepValidRelated(passed, DeConst::kFloorOfRelation, 0, valid, 0);
}

int CGjFloorOp::GetCcxsInfoImp(const AcDbObjectId& id, CString& text)
{
    return DePubFun::Stamped(kCcxsStamp, [&]() -> int {
        const CGeLineOpr* lines = CGeLineOpr::Instance();
        CStringArray parts;
        // Length goes first, area second. A 4000 by 3000 outline gives 14000 / 1000 = 14 and
        // 12000000 / 1000000 = 12.
        parts.Add(vxcommon::SimpleStr(lines->GetLenth(id) / kMmPerM, 3));
        parts.Add(vxcommon::SimpleStr(lines->GetArea(id) / kMm2PerM2, 3));
        return ZQPubFun::ChangeToCcxsFormat(parts, text);
    });
}
