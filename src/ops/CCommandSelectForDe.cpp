/*
 * Limits a selection to three finish classes and passes the selected object's component id on
 * through the command context.
 */
#include "CCommandSelectForDe.h"

#include "common/IsEntOfClass.h"
#include "common/Stamped.h"

#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcRoof.h"

IMPLEMENT_DYNCREATE(CCommandSelectForDe, CGenCommandSelect)

int CCommandSelectForDe::IsSuitableObj(const AcDbObjectId& id)
{
    return IsEntOfClass<CVxAcBwc>(id) || IsEntOfClass<CVxAcRoof>(id) || IsEntOfClass<CVxAcCeiling>(id) ? 1 : 0;
}

int CCommandSelectForDe::DoOPForObj()
{
    return DePubFun::Stamped(L"\n FILE:GenCmdDe 30/4/2008 15:37", [&]() -> int {
        int comId = -1;
        // A failed lookup and an id of 0 or less both return before SetValue, so this call then
        // leaves PARAM_COMID alone.
        if (ZQPubFun::GetComIdFromObjId(m_curObjId, comId) != 1 || comId <= 0)
            return 0;
        CString text;
        text.Format(L"%d", comId);
        GetContext().SetValue(CMD_PARAM::PARAM_COMID, text);
        return 1;
    });
}
