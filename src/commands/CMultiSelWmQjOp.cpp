/*
 * Gathers roofs and one height from the user, then overwrites the edge heights of each roof with
 * it. Run clears the earlier state and goes on to Execute only when Input has both values, so a
 * cancelled prompt writes nothing.
 */
#include "CMultiSelWmQjOp.h"

#include "common/DePubCls/QjEdgeList.h"
#include "common/DeSelection.h"
#include "common/Stamped.h"

#include "acad/AcEdGetInput.h"
#include "acad/adscodes.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/ZQPubFunSel.h"

namespace {
constexpr const wchar_t* kStamp = L"\n FILE:MultiSelWmQjOp 10/8/2017 16:00";
}

int CMultiSelWmQjOp::Run()
{
    Reset();
    return Input() ? Execute() : 0;
}

int CMultiSelWmQjOp::Input()
{
    return DePubFun::Stamped(kStamp, [&] {
        const DePubCls::QjEdges::CEditDisplay display(711);
        AcArray<AcDbObjectId> roofs;
        if (!ZQPubFun::Sel::MultiSelGj(roofs, CRegistOpSingle::EOpSingle_Roof, L"\n 请选择屋面:"))
            return 0;
        m_roofs = roofs;
        // Turn-ups go up: a negative height is refused, as for floors.
        acedInitGet(RSG_NONEG, nullptr);
        // The distance goes into a local first; m_height changes only after a normal answer.
        double height = 0.0;
        if (acedGetDist(nullptr, L"\n 请输入统一起卷高度:", &height) != RTNORM)
            return 0;
        m_height = height;
        return 1;
    });
}

int CMultiSelWmQjOp::Execute()
{
    for (const AcDbObjectId& roof : m_roofs) {
        AcArray<double> heights;
        DePubFun::GetRoofQj(roof, heights);
        // Gives the array one entry per edge before it is filled; a shorter stored list would
        // leave the remaining edges without the new height.
        DePubCls::QjEdges::FitToEdges(heights, DePubCls::QjEdges::EdgeCount(roof));
        for (double& h : heights)
            h = m_height;
        DePubFun::SetRoofQj(roof, heights);
    }
    return 1;
}

void CMultiSelWmQjOp::Reset()
{
    m_roofs.setLogicalLength(0);
    m_height = 0.0;
}
