/*
 * Reads a wall finish into a union record and compares records by free-drawn flag, which
 * GetLineInfo must load before IsSameType can compare real values.
 */
#include "DeUnionLineDeInfo.h"
#include "Stamped.h"

#include "CShortLineTypeData.h"
#include "DeBGFun.h"

#include "qvlogikernel/CGeLineOpr.h"
#include "vxarxbase/VxPrint.h"

namespace DePubCls {

int CUnionLineDeInfo::IsSameType(const GJCls::CUnionLineInfo& other) const
{
    // A record of another class gives null here and so never matches.
    const auto* de = dynamic_cast<const CUnionLineDeInfo*>(&other);
    return de && de->freedomDraw == freedomDraw ? 1 : 0;
}

int CUnionLineDeInfo::GetLineInfo(const AcDbObjectId& id, AcGeLineSeg2d& segment, int& comId, double& topStart,
                                  double& topEnd, double& bottomStart, double& bottomEnd)
{
    return DePubFun::Stamped(L"\n FILE:DePubCls 16/12/2008 9:20", [&]() -> int {
        AcGePoint3d start, end;
        if (CGeLineOpr::Instance()->GetEndPt(id, start, end) != 1)
            return 0;
        // Each pair is written only when the line holds user-set values.
        int flag = 0;
        DePubFun::GetOneLineEntDingBG(id, topStart, topEnd, flag);
        DePubFun::GetOneLineEntDiBG(id, bottomStart, bottomEnd, flag);
        CShortLineTypeData data;
        // If this read fails, comId and freedomDraw keep their earlier values and the result is
        // still 1.
        if (data.ReadFromEnt(id) == 1) {
            data.GetComId(comId);
            freedomDraw = data.IsFreedomDraw();
        }
        // Z is dropped, so lines differing only in height give equal segments.
        segment.set(AcGePoint2d(start.x, start.y), AcGePoint2d(end.x, end.y));
        return 1;
    });
}

} // namespace DePubCls
