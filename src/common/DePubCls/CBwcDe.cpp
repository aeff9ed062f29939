/*
 * Names an insulation layer's elevation attributes and finds its host for the lookups in
 * CLineTypeBase, whose Init must first set floorId and entId.
 */
#include "CBwcDe.h"

#include "common/DePubFun.h"

#include "vxzqgjdata/GjParamZs.h"

namespace DePubCls {

int CBwcDe::GetDibgParmName(CString& name)
{
    name = floorId == 1 ? GjParam::Zs::strScdibg : GjParam::Zs::strDibg;
    return 1;
}

int CBwcDe::GetDingbgParmName(CString& name)
{
    name = GjParam::Zs::strJdbg;
    return 1;
}

int CBwcDe::GetHostId(AcDbObjectId& host) { return DePubFun::GetHostOfBwc(entId, host); }

} // namespace DePubCls
