/*
 * Answers the elevation base class for a column finish: two fixed attribute names, and the column
 * looked up from the bound entity.
 */
#include "CPoleDe.h"

#include "qvlogikernel/PoleReDe.h"
#include "vxzqgjdata/GjParamZs.h"

namespace DePubCls {

int CPoleDe::GetDibgParmName(CString& name)
{
    name = GjParam::Zs::strDibg;
    return 1;
}

int CPoleDe::GetDingbgParmName(CString& name)
{
    name = GjParam::Zs::strJdbg;
    return 1;
}

int CPoleDe::GetHostId(AcDbObjectId& host) { return PoleReDe::GetPoleFromPoleDe(entId, host); }

} // namespace DePubCls
