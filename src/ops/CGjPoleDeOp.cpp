/*
 * Serves column finishes by passing the work on: validation and tip text go to the shared line
 * helpers inside a stamped guard, and both attachment roads go to
 * CDecorateLogic::UpdatePoleDeAttach. The roads differ only in whether the columns come from the
 * finishes' drawing or from a list handed in.
 */
#include "CGjPoleDeOp.h"

#include "DeLineOpHosts.h"
#include "DeOpSelFilter.h"

#include "common/IsEntOfClass.h"
#include "common/Stamped.h"
#include "logic/DecorateLogic.h"
#include "vxacentbase/CVxAcPoleDerocate.h"

CGjPoleDeOp::~CGjPoleDeOp() = default;

int CGjPoleDeOp::IsMyEntity(const AcDbObjectId& id) { return IsEntOfClass<CVxAcPoleDerocate>(id); }

int CGjPoleDeOp::IsMyComType(int comType)
{
    return comType == 707 ? 1 : 0;
}

int CGjPoleDeOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcPoleDerocate::GetFilterForPoleDerocate(), filter); }

namespace {

const wchar_t kValidStamp[] = L"\n FILE:CGjPoleDeOp 20/10/2008 15:07";
const wchar_t kTipStamp[] = L"\n FILE:DeOp 22/5/2008 13:37";
constexpr int kColumnKind = 1;

} // namespace

int CGjPoleDeOp::ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid)
{
    return DePubFun::Stamped(kValidStamp, [&]() -> int { return ValidateLines(ids, valid); });
}

int CGjPoleDeOp::GetTipInfoImp(const AcDbObjectId& id, CString& /*title*/, CString& text, CString& /*extra1*/,
                               CString& /*extra2*/)
{
    return LineTipInfo(id, text, kTipStamp);
}

int CGjPoleDeOp::UpDateFromDbImp(const AcDbObjectIdArray& ids, int /*flags*/)
{
    // ids[0] names the drawing whose columns are collected, so an empty list must return before it
    // is read.
    if (ids.isEmpty())
        return 0;
    CDecorateLogic::Instance()->UpdatePoleDeAttach(ids, DeOp::ObjectsOfKind(ids[0].database(), kColumnKind));
    return 1;
}

void CGjPoleDeOp::UpdateAttachImp(const AcDbObjectIdArray& entities, const AcDbObjectIdArray& attachObjects)
{
    // The list may mix kinds; it is narrowed to columns before the finishes are attached.
    CDecorateLogic::Instance()->UpdatePoleDeAttach(entities, DeOp::ObjectsOfKind(attachObjects, kColumnKind));
}
