/*
 * Stores and files a floor's turn-up heights and its draw-name flag. The heights are matched to
 * outline edges by position alone, so the list is resized whenever OnBoundChanged runs.
 */
#include "CVxAcFloor.h"

#include "acdb/AcDbJsonFiler.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcFloor, CVxAcAreaEnt, "VXACFLOOR")

CString CVxAcFloor::GetFilterForFloor() { return CString(desc()->dxfName()); }

AcArray<int> CVxAcFloor::GetQj() const
{
    assertReadEnabled();
    return m_qj;
}

void CVxAcFloor::SetQj(const AcArray<int>& heights)
{
    assertWriteEnabled();
    m_qj = heights;
}

int CVxAcFloor::GetDrawName() const
{
    assertReadEnabled();
    return m_drawName;
}

void CVxAcFloor::SetDrawName(int drawName)
{
    assertWriteEnabled();
    m_drawName = drawName;
}

// Works by index, not by edge identity: heights 100, 200, 300, 400 become 100, 200, 300 when the
// outline drops to three edges, whichever edge was removed.
void CVxAcFloor::OnBoundChanged() { m_qj.setLogicalLength(NumEdges()); }

void CVxAcFloor::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcAreaEnt::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcFloor");
    f.writeInts("qj", m_qj);
    f.writeInt("drawName", m_drawName);
}

void CVxAcFloor::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcAreaEnt::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcFloor");
    m_qj = f.readInts("qj");
    m_drawName = f.readInt32("drawName", 0);
}
