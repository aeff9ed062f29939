/*
 * Edits a roof's turn-up heights in memory and writes them back in a single call at the end. The
 * run loads the stored heights into a member list, the loop changes that list against the
 * temporary edges, and the roof is written only when the loop reports 1. Edge ids and heights are
 * parallel lists, so a picked edge's index is also the index of its height.
 */
#include "CRoofQjEdges.h"

#include "QjEdgeList.h"

#include "common/DeSelection.h"

#include "acad/AcEdGetInput.h"
#include "acad/adscodes.h"
#include "vxarxbase/VxFunObject.h"

namespace DePubCls {

using namespace QjEdges;

int CRoofQjEdges::Run()
{
    return DePubFun::Stamped(kStampRun, [&] {
        const CEditDisplay display(711);
        AcDbObjectId roof;
        if (!DePubFun::SelOneRoof(roof))
            return 0;
        // The result of the read below is not checked, so clearing first keeps heights of an
        // earlier run from passing as this roof's.
        m_heights.setLogicalLength(0);
        DePubFun::GetRoofQj(roof, m_heights);
        if (PickEdgeHeights(roof) != 1)
            return 0;
        return DePubFun::SetRoofQj(roof, m_heights);
    });
}

int CRoofQjEdges::PickEdgeHeights(const AcDbObjectId& roof)
{
    return DePubFun::Stamped(kStampLoop, [&] {
        if (!VxFun::ent::IsObjectValid(roof))
            return 0;
        // Must outlive the loop: its destructor erases the edges the user is picking from.
        const CTempEdges temporary(roof);
        if (!TakeEdges(temporary, m_edges, m_heights))
            return 0;
        for (;;) {
            AcArray<AcDbObjectId> picked;
            const int sel = DePubFun::SelLinesAndArcs(picked, kPickPrompt, false);
            if (sel == RTCAN)
                return 0;
            if (sel == RTNONE)
                return 1;
            if (sel != RTNORM)
                continue;
            double current = 0.0;
            const bool one = GetEdgeHeight(roof, picked, current) == 1;
            CString prompt;
            if (one)
                prompt.Format(L"\n 请输入该边起卷高度:默认<%.3f>", current);
            else
                prompt.Format(L"\n 请输入<%d条边>统一起卷高度:", picked.length());
            // Turn-ups go up: a negative height is refused like a floor's.
            acedInitGet(RSG_NONEG, nullptr);
            double height = 0.0;
            // acedInitGet holds for one input call only, so it is repeated on each pass; without
            // RSG_NONULL, Enter arrives here as RTNONE.
            const int ask = acedGetDist(nullptr, prompt.GetString(), &height);
            if (ask == RTCAN)
                return 0;
            if (ask == RTNONE) {
                if (picked.length() != 1)
                    continue; // several edges: pick again
                // Enter accepts the shown default: an edge at 0.300 is set to 0.300 again.
                height = current;
            } else if (ask != RTNORM) {
                continue;
            }
            if (!SetEdgeHeights(height, picked)) {
                Say(L"输出时错误!", __LINE__);
                return 0;
            }
        }
    });
}

int CRoofQjEdges::GetEdgeHeight(const AcDbObjectId& /*roof*/, const AcArray<AcDbObjectId>& picked, double& height)
{
    if (picked.length() != 1)
        return 0;
    return QjEdges::GetHeight(m_edges, m_heights, picked, height);
}

int CRoofQjEdges::SetEdgeHeights(double height, const AcArray<AcDbObjectId>& picked)
{
    return QjEdges::SetHeights(m_edges, m_heights, height, picked);
}

int CRoofQjEdges::FindEdgeIndex(const AcDbObjectId& id, int& index) const { return QjEdges::FindIndex(m_edges, id, index); }

} // namespace DePubCls
