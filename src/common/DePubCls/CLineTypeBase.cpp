#include "CLineTypeBase.h"
#include "common/Stamped.h"

#include "common/DeBGFun.h"
#include "common/DeComType.h"
#include "common/NumericText.h"
#include "common/DePubFun.h"

#include "projectdb/AccessProject_FloorTable.h"
#include "projectdb/ComponentsContainer.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/BGOpr.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunData.h"
#include "vxarxbase/VxPrint.h"
#include "vxbaseclass/CParms.h"
#include "vxcadbase/vxcommon.h"
#include "vxcomsservice/CComsService.h"
#include "vxzqgjdata/GjParamZs.h"

namespace DePubCls {

namespace {

constexpr const wchar_t* kStampHost = L"\n FILE:DePubCls 2/6/2008 9:44";
constexpr const wchar_t* kStampParms = L"\n FILE:DePubCls 22/4/2008 13:49";
constexpr const wchar_t* kStampDisAtt = L"\n FILE:DePubCls 22/5/2008 13:34";

// The token of the design exterior ground level (an absolute elevation).
constexpr const wchar_t* kTokenSjswdp = L"$sjswdp";

using DePubFun::ToNumber;

// The component's attribute as stored (not translated).
CString RawAttribute(int comId, const CString& key)
{
    CString raw;
    CComponentsContainer::GetComAttribute_NotTrans(comId, CComParmsSet_ParmName::ZQ_ParmType, key, raw);
    return raw;
}

int IndexOfName(const CArray<CString>& names, const CString& name)
{
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return -1;
}

// The host's face (mode 1 bottom, 2 top) at the finish's two ends; both
// outputs written together, only when both ends have it.
int HostFaceAtEnds(CLineTypeBase& adapter, const AcDbObjectId& entId, int mode, double& start, double& end)
{
    return DePubFun::Stamped(kStampHost, [&]() -> int {
        const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(entId);
        if (border.IsNull())
            return 0;
        AcDbObjectId host;
        if (adapter.GetHostId(host) != 1)
            return 0;
        boost::shared_ptr<CEntBG> bg;
        if (!BGOpr::GetEntBG(host, bg) || !bg)
            return 0;
        double atBegin = 0.0, atEnd = 0.0;
        if (!bg->GetBGAtPoint(mode, border.GetBeginPt(), atBegin, CEntBG::BGREF_FLOOR)
            || !bg->GetBGAtPoint(mode, border.GetEndPt(), atEnd, CEntBG::BGREF_FLOOR))
            return 0;
        start = atBegin;
        end = atEnd;
        return 1;
    });
}

} // namespace

// ---- elevations --------------------------------------------------------------------

int CLineTypeBase::GetDibg(double& start, double& end, int& flag)
{
    // 1. User-set bottoms on the entity (only when actually read: an entity
    //    that does not open leaves the caller's flag as it was).
    double userStart = 0.0, userEnd = 0.0;
    if (DePubFun::GetOneLineEntDiBG(entId, userStart, userEnd, flag) == 1) {
        start = userStart;
        end = userEnd;
        return 1;
    }

    // 2. The component's bottom attribute: a number, or the ground-level token.
    CString name;
    GetDibgParmName(name);
    const CString raw = RawAttribute(comId, name);
    double v = 0.0;
    if (ToNumber(raw, v)) {
        start = end = v;
        return 1;
    }
    if (raw == kTokenSjswdp) {
        CString translated;
        CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::ZQ_ParmType, name, translated);
        if (!ToNumber(translated, v))
            return 0;
        start = end = v - floorBaseBg;
        return 1;
    }

    // 3. The host, else 0 at both ends.
    double hostStart = 0.0, hostEnd = 0.0;
    if (!GetDibgFromHost(hostStart, hostEnd))
        hostStart = hostEnd = 0.0;
    start = hostStart;
    end = hostEnd;
    return 1;
}

int CLineTypeBase::GetDingbg(double& start, double& end, int& flag)
{
    // Skirting and wainscot: their top is their bottom plus their height.
    if (comType == kDeComTiJiao || comType == kDeComQiangQun) {
        double bottomStart = 0.0, bottomEnd = 0.0;
        if (DePubFun::GetOneLineEntDiBG(entId, bottomStart, bottomEnd, flag) != 1)
            return 0;
        const double h = ZQPubFun::GetHeight(comId);
        start = bottomStart + h;
        end = bottomEnd + h;
        return 1;
    }

    // 1. User-set tops.
    double userStart = 0.0, userEnd = 0.0;
    if (DePubFun::GetOneLineEntDingBG(entId, userStart, userEnd, flag) == 1) {
        start = userStart;
        end = userEnd;
        return 1;
    }

    // 2. A number in the top attribute.
    CString name;
    GetDingbgParmName(name);
    double v = 0.0;
    if (ToNumber(RawAttribute(comId, name), v)) {
        start = end = v;
        return 1;
    }

    // 3. The host.
    if (GetDingbgFromHost(start, end))
        return 1;

    // 4. The height of the component's storey.
    int storey = 0;
    if (!CZQComponentManager::GetFloorId(comId, storey))
        return 0;
    start = end = CAccessProject_FloorTable::GetFloorCg(storey);
    return 1;
}

int CLineTypeBase::SetDibg(double start, double end) { return DePubFun::SetOneLineEntDiBG(entId, start, end); }

int CLineTypeBase::SetDingbg(double start, double end)
{
    if (comType == kDeComTiJiao || comType == kDeComQiangQun) {
        // Kept as the bottom: GetDingbg adds the height back.
        const double h = ZQPubFun::GetHeight(comId);
        return DePubFun::SetOneLineEntDiBG(entId, start - h, end - h);
    }
    return DePubFun::SetOneLineEntDingBG(entId, start, end);
}

// ---- names and host: the base has none ------------------------------------------------

int CLineTypeBase::GetDibgParmName(CString& name)
{
    name.Empty();
    return 0;
}

int CLineTypeBase::GetDingbgParmName(CString& name)
{
    name.Empty();
    return 0;
}

int CLineTypeBase::GetDibgFromHost(double& start, double& end)
{
    return HostFaceAtEnds(*this, entId, CEntBG::BGMODE_DI, start, end);
}

int CLineTypeBase::GetDingbgFromHost(double& start, double& end)
{
    return HostFaceAtEnds(*this, entId, CEntBG::BGMODE_DING, start, end);
}

int CLineTypeBase::GetDibgDataServeName(CString& name)
{
    CString attr;
    if (GetDibgParmName(attr) != 1)
        return 0;
    return ZQPubFun::Data::GetParamNameFromDataServe(comId, attr, name);
}

int CLineTypeBase::GetHostId(AcDbObjectId& /*host*/) { return 0; }

// ---- binding -----------------------------------------------------------------------------

int CLineTypeBase::Init(const AcDbObjectId& id)
{
    entId = id;
    int readComId = -1;
    if (!DePubFun::GetComIdOfEnt(id, readComId))
        return 0;
    comId = readComId;
    comType = CZQComponentManager::GetComType(comId);
    // A component of no single storey has none: nothing stays from an
    // earlier binding.
    floorId = 0;
    CZQComponentManager::GetFloorId(comId, floorId);
    int baseBg = 0, absFlag = 0;
    CComsService::GetFloorBGInfo_ComType(comType, floorId, baseBg, absFlag);
    floorBaseBg = baseBg;
    return 1;
}

int CLineTypeBase::GetEntId(AcDbObjectId& id) const
{
    id = entId;
    return 1;
}

int CLineTypeBase::GetComType(int& type) const
{
    type = comType;
    return comType != -1 ? 1 : 0;
}

int CLineTypeBase::IsQqComType() const { return comType == kDeComQiangQun ? 1 : 0; }

int CLineTypeBase::IsTjxComType() const { return comType == kDeComTiJiao ? 1 : 0; }

int CLineTypeBase::GetDingbgDataServeName(CString& name)
{
    CString attr;
    if (GetDingbgParmName(attr) != 1)
        return 0;
    return ZQPubFun::Data::GetParamNameFromDataServe(comId, attr, name);
}

int CLineTypeBase::GetListedDibgName(CString& name) const
{
    return ZQPubFun::Data::GetParamNameFromDataServe(comId, GjParam::Zs::strDibg, name);
}

// ---- the generic elevation command --------------------------------------------------------

int CLineTypeBase::CollectBgParms(CArray<CString>& names, CArray<double>& values, int& derived)
{
    return DePubFun::Stamped(kStampParms, [&]() -> int {
        derived = 1;
        int topFlag = 1, bottomFlag = 1;

        // The top (a skirting's or wainscot's follows its bottom).
        CString topName;
        if (!IsQqComType() && !IsTjxComType() && GetDingbgDataServeName(topName) == 1) {
            double top = 0.0; // both ends into one: it holds the end's value
            if (GetDingbg(top, top, topFlag) == 1) {
                names.Add(topName);
                values.Add(top);
            }
        }

        // The bottom.
        CString bottomName;
        if (GetListedDibgName(bottomName)) {
            double bottomStart = 0.0, bottomEnd = 0.0;
            if (GetDibg(bottomStart, bottomEnd, bottomFlag) == 1) {
                names.Add(bottomName);
                values.Add(bottomStart);
            }
        }

        if (bottomFlag != 1 || topFlag != 1)
            derived = 0;
        return 1;
    });
}

int CLineTypeBase::ApplyBgParms(const CArray<CString>& names, const CArray<double>& values, int reset)
{
    if (names.GetSize() == 0 || values.GetSize() != names.GetSize())
        return 0;
    return DePubFun::Stamped(kStampParms, [&]() -> int {
        // Each value is taken under its own name: a list that lacks the top
        // (none was found when collecting) never lends the bottom's value to
        // the top.
        CString topName, bottomName;
        const bool hasTop = !IsQqComType() && !IsTjxComType() && GetDingbgDataServeName(topName) == 1;
        const bool hasBottom = GetListedDibgName(bottomName) == 1;
        if (reset) {
            if (hasTop || hasBottom)
                DePubFun::ResetOneLineEntBG(entId);
            return 1;
        }
        const int top = hasTop ? IndexOfName(names, topName) : -1;
        if (top >= 0)
            SetDingbg(values[top], values[top]);
        const int bottom = hasBottom ? IndexOfName(names, bottomName) : -1;
        if (bottom >= 0)
            SetDibg(values[bottom], values[bottom]);
        return 1;
    });
}

int CLineTypeBase::GetDisAttParmsInfo(CString& text)
{
    text.Empty();
    return DePubFun::Stamped(kStampDisAtt, [&]() -> int {
        CParms parms;
        if (!CComsService::GetGJDisAttParm(comId, parms))
            return 0;
        const int type = CZQComponentManager::GetComType(comId);
        int baseBg = 0, absFlag = 0;
        if (!CComsService::GetCurFloorBGInfo_ComType(type, CComsService::kCurrentFloor, baseBg, absFlag))
            return 0;
        const double shift = absFlag == 1 ? baseBg : 0.0;

        // The user-set top replaces the component's.
        CString topName;
        double topStart = 0.0, topEnd = 0.0;
        int flag = 1;
        if (GetDingbgParmName(topName) == 1 && DePubFun::GetOneLineEntDingBG(entId, topStart, topEnd, flag) == 1) {
            if (CParm* parm = parms.GetParm(topName))
                parm->SetParmValue(topStart + shift);
        }

        // The bottom as the adapter finds it.
        CString bottomName;
        double bottom = 0.0; // both ends into one: it holds the end's value
        flag = 1;
        if (GetDibgParmName(bottomName) == 1 && GetDibg(bottom, bottom, flag) == 1) {
            if (CParm* parm = parms.GetParm(bottomName))
                parm->SetParmValue(bottom + shift);
        }

        text = parms.GetParmsInfo(CParms::kInfoLines);
        return 1;
    });
}

} // namespace DePubCls
