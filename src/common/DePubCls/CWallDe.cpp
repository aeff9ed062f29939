/*
 * Supplies the wall-side names and host to the elevation base class. The bottom name depends on
 * the type and storey cached by Init, so Init has to run first.
 */
#include "CWallDe.h"
#include "common/Stamped.h"

#include "common/DeComType.h"
#include "common/DePubFun.h"

#include "qvlogikernel/ZQPubFunData.h"
#include "vxarxbase/VxPrint.h"
#include "vxzqgjdata/GjParamZs.h"

namespace DePubCls {

int CWallDe::GetDibgParmName(CString& name)
{
    if (comType == -1)
        return 0;
    // Both conditions must hold: an exterior finish with floorId 1 gets strScdibg, the same finish
    // with floorId 2 gets strDibg.
    const bool firstStoreyOutside = (comType == kDeComOutWallDe || comType == kDeComQiangQun) && floorId == 1;
    name = firstStoreyOutside ? GjParam::Zs::strScdibg : GjParam::Zs::strDibg;
    return 1;
}

int CWallDe::GetDingbgParmName(CString& name)
{
    name = GjParam::Zs::strJdbg;
    return 1;
}

int CWallDe::GetDibgDataServeName(CString& name)
{
    return DePubFun::Stamped(L"\n FILE:DePubCls 19/6/2008 14:00", [&]() -> int {
        return ZQPubFun::Data::GetParamNameFromDataServe(comId, GjParam::Zs::strDibg, name);
    });
}

int CWallDe::GetHostId(AcDbObjectId& host) { return DePubFun::GetHostOfWallDe(entId, host); }

} // namespace DePubCls
