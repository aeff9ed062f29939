#include "CGenCommandSBTGDe.h"

#include "DeAreaSlabCut.h"
#include "DeLineSplit.h"

#include "common/DeBGFun.h"
#include "common/DePubFun.h"
#include "common/IsEntOfClass.h"
#include "common/Stamped.h"

#include "projectdb/ComponentsContainer.h"
#include "qvlogikernel/CCmdLogic.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/CGjOp.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxarxbase/VxFunObject.h"
#include "vxcadbase/vxcommon.h"
#include "vxzqgjdata/GjParamZs.h"

IMPLEMENT_DYNCREATE(CGenCommandSBTGForShortLineTypeDe, CGenCommandSBTG)
IMPLEMENT_DYNCREATE(CGenCommandSBTGForAreaType, CGenCommandSBTG)

namespace {

const wchar_t kAreaStamp[] = L"\n FILE:GenCmdDe 23/4/2008 16:31";

// Whether the slab's top is to be written on the finish: it keeps a top of
// its own, or its component's top attribute is a plain number.
bool TakesSlabTop(const AcDbObjectId& id)
{
    double start = 0.0, end = 0.0;
    int flag = 0;
    if (DePubFun::GetOneLineEntDingBG(id, start, end, flag))
        return true;
    int comId = -1;
    if (!DePubFun::GetComIdOfEnt(id, comId))
        return false;
    CString text;
    if (!CComponentsContainer::GetComAttribute_NotTrans(comId, CComParmsSet_ParmName::ZQ_ParmType,
                                                        GjParam::Zs::strJdbg, text))
        return false;
    return vxcommon::IsNumeric(text);
}

} // namespace

// ---- line finishes ------------------------------------------------------------

int CGenCommandSBTGForShortLineTypeDe::IsSuitableObj(const AcDbObjectId& id)
{
    return VxFun::ent::IsKindOf(id, CVxAcWallDerocate::desc()) || VxFun::ent::IsKindOf(id, CVxAcPoleDerocate::desc()) ||
                   VxFun::ent::IsKindOf(id, CVxAcBwc::desc())
               ? 1
               : 0;
}

int CGenCommandSBTGForShortLineTypeDe::SetPieceDingBGByBan(const CGeBorder& border, int clone, AcDbObjectId& newId)
{
    if (border.IsNull())
        return 0;
    CGeBorder target = border;
    // Without the slab as attach object no top is found, so the placed
    // finish keeps the top it had.
    if (!TakesSlabTop(m_curObjId))
        target.SetAttachObj(AcDbObjectId());
    AcDbObjectId made;
    DePubFun::CreateDeOnBorder(target, clone ? 1 : 0, made, m_curObjId);
    if (!clone)
        return 0;
    newId = made;
    return VxFun::ent::IsObjectValid(newId) ? 1 : 0;
}

int CGenCommandSBTGForShortLineTypeDe::DoOPForObj()
{
    const AcDbObjectId o = m_curObjId;
    if (DePubFun::IsTiJiaoDe(o) || DePubFun::IsQiangQunDe(o))
        return 0;
    CArray<CGeBorder> pieces;
    if (!IsSingleGJSBTG() && !m_slabIds.isEmpty())
        CCmdLogic::SplitLine(m_slabIds, o, pieces);
    if (pieces.GetSize() < 2) {
        // Re-elevated in place under the slab over it.
        AcDbObjectId unused;
        SetPieceDingBGByBan(DeOp::WholeLineUnderSlab(o, pieces, m_slabIds), 0, unused);
        return 1;
    }

    AcDbObjectIdArray made;
    for (const CGeBorder& piece : pieces) {
        AcDbObjectId clone;
        if (SetPieceDingBGByBan(piece, 1, clone))
            made.append(clone);
    }
    // Skirting and wainscot rebuilt, the room's record, o erased and the
    // pieces updated, but only when pieces stand in its place.
    AcDbObjectIdArray newPieces;
    DeOp::ReplaceLineDeByPieces(o, made, newPieces);
    return 1;
}

// ---- ceilings and roofs -------------------------------------------------------

int CGenCommandSBTGForAreaType::IsSuitableObj(const AcDbObjectId& id)
{
    return IsEntOfClass<CVxAcRoof>(id) || IsEntOfClass<CVxAcCeiling>(id) ? 1 : 0;
}

int CGenCommandSBTGForAreaType::DoOPForObj()
{
    return DePubFun::Stamped(kAreaStamp, [&]() -> int {
        AcDbObjectIdArray pieces;
        return DeOp::CutAreaDeBySlabs(m_curObjId, m_slabIds, pieces);
    });
}
