/*
 * Chooses the elevation adapter for a component type, a component id or a drawn entity, and reads
 * top elevations through it. The id route becomes a type and goes through the type switch, while
 * the entity route tests classes instead. Each factory hands out an unbound adapter, so the two
 * readers call Init with the entity before asking for tops. One reader accepts whatever source the
 * adapter's own lookup settles on; the other answers the kernel through a global function pointer
 * and takes the host's tops only.
 */
#include "DeLineTypeDe.h"
#include "Stamped.h"

#include "CShortLineTypeData.h"
#include "DeComType.h"
#include "DePubCls/CBwcDe.h"
#include "DePubCls/CPoleDe.h"
#include "DePubCls/CWallDe.h"

#include "qvlogikernel/SubCallBack.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunData.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxarxbase/VxFunObject.h"
#include "vxarxbase/VxPrint.h"
#include "vxcadbase/vxcommon.h"

#include <type_traits>

namespace DePubFun {

static_assert(std::is_same_v<decltype(&GetDingbgFromAttachEnt), SubCallBack::PFN_GetDingbgFromAttachEnt>,
              "the callback must have the kernel's exact function type");

int IsLineTypeDeComType(int comType)
{
    // Keep these cases equal to those in GetLineTypeDeByComType: the kernel callback tests here
    // first, so a type listed only there would return 1 with nothing read.
    switch (comType) {
    case kDeComTiJiao:
    case kDeComWallDe:
    case kDeComOutWallDe:
    case kDeComQiangQun:
    case kDeComPoleDe:
    case kDeComBwc:
        return 1;
    default:
        return 0;
    }
}

int GetLineTypeDeByComType(int comType, std::unique_ptr<DePubCls::CLineTypeBase>& adapter)
{
    adapter.reset();
    return DePubFun::Stamped(L"\n FILE:DePubFun 22/4/2008 11:07", [&]() -> int {
        switch (comType) {
        case kDeComTiJiao:
        case kDeComWallDe:
        case kDeComOutWallDe:
        case kDeComQiangQun:
            adapter = std::make_unique<DePubCls::CWallDe>();
            return 1;
        case kDeComPoleDe:
            adapter = std::make_unique<DePubCls::CPoleDe>();
            return 1;
        case kDeComBwc:
            adapter = std::make_unique<DePubCls::CBwcDe>();
            return 1;
        default:
            return 0;
        }
    });
}

int GetLineTypeDeByComId(int comId, std::unique_ptr<DePubCls::CLineTypeBase>& adapter)
{
    // Cleared here as well, because an unknown component returns before the factory's own reset is
    // reached.
    adapter.reset();
    int type = -1;
    if (!ZQPubFun::TransComIdToComType(comId, type))
        return 0;
    return GetLineTypeDeByComType(type, adapter);
}

std::unique_ptr<DePubCls::CLineTypeBase> GetLineTypeDeByEnt(const AcDbObjectId& id)
{
    // An insulation layer first: the classes do not overlap today, but the
    // order is the rule callers rely on.
    if (VxFun::ent::IsKindOf(id, CVxAcBwc::desc()))
        return std::make_unique<DePubCls::CBwcDe>();
    if (VxFun::ent::IsKindOf(id, CVxAcWallDerocate::desc()))
        return std::make_unique<DePubCls::CWallDe>();
    if (VxFun::ent::IsKindOf(id, CVxAcPoleDerocate::desc()))
        return std::make_unique<DePubCls::CPoleDe>();
    return nullptr;
}

int GetLineDeDingBG(const AcDbObjectId& id, double& start, double& end, int& sloped)
{
    const std::unique_ptr<DePubCls::CLineTypeBase> adapter = GetLineTypeDeByEnt(id);
    if (!adapter || !adapter->Init(id))
        return 0;
    // The flag starts as "derived": only a user-set top actually read turns
    // it to 0.
    int flag = 1;
    // Read into locals so that a failed lookup leaves the caller's outputs alone; tops of 2800 and
    // 3000 give sloped = 1, 2800 at both ends gives 0.
    double s = 0.0, e = 0.0;
    if (adapter->GetDingbg(s, e, flag) != 1)
        return 0;
    start = s;
    end = e;
    sloped = vxcommon::CompareDbl(s, e) != 0 ? 1 : 0;
    return 1;
}

int GetDingbgFromAttachEnt(const AcDbObjectId& id, int comId, const CString& parmName, double& start, double& end)
{
    return DePubFun::Stamped(L"\n FILE:DePubFun 2/6/2008 9:29", [&]() -> int {
        if (!id.isValid())
            return 0;
        int type = -1;
        if (!ZQPubFun::TransComIdToComType(comId, type))
            return 0; // an unknown component is no answer
        // Tested before the entity is read, so a beam finish component (713) gets 1 whatever the
        // entity's record holds.
        if (!IsLineTypeDeComType(type))
            return 1; // nothing to take from a host: the kernel's values stand

        CShortLineTypeData record;
        if (!record.ReadFromEnt(id))
            return 0;
        if (record.IsFreedomDraw())
            return 0;
        if (ZQPubFun::Data::HasBeTrans(comId, parmName) != 1)
            return 0;

        std::unique_ptr<DePubCls::CLineTypeBase> adapter;
        if (!GetLineTypeDeByComType(type, adapter) || !adapter || !adapter->Init(id))
            return 0;
        // Asks the host directly rather than through GetDingbg, whose user-set tops, attribute and
        // storey height could otherwise stand in for a missing host face.
        return adapter->GetDingbgFromHost(start, end);
    });
}

void InstallDingbgFromAttachEnt() { SubCallBack::g_pGetDingbgFromAttachEnt = &GetDingbgFromAttachEnt; }

// Must run before the module's code goes away, or the kernel would keep a pointer to a function
// that is no longer loaded.
void UninstallDingbgFromAttachEnt() { SubCallBack::g_pGetDingbgFromAttachEnt = nullptr; }

} // namespace DePubFun
