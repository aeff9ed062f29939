/*
 * Keeps a list of turn-up heights beside the area outline, resized when the outline changes and
 * filed after the base class's fields.
 */
#include "CVxAcRoof.h"

#include "acdb/AcDbJsonFiler.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcRoof, CVxAcAreaEnt, "VXACROOF")

CString CVxAcRoof::GetFilterForRoof() { return CString(desc()->dxfName()); }

AcArray<double> CVxAcRoof::GetQj() const
{
    assertReadEnabled();
    return m_qj;
}

// The list is taken as given; its length is not matched to the edges here.
void CVxAcRoof::SetQj(const AcArray<double>& heights)
{
    assertWriteEnabled();
    m_qj = heights;
}

// Going from six edges to four drops the last two heights.
void CVxAcRoof::OnBoundChanged() { m_qj.setLogicalLength(NumEdges()); }

void CVxAcRoof::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcAreaEnt::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcRoof");
    f.writeDoubles("qj", m_qj);
}

void CVxAcRoof::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcAreaEnt::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcRoof");
    m_qj = f.readDoubles("qj");
}
