/*
 * Keeps the integer flag that a ceiling adds to the area finish, exactly as given. Filing runs the
 * base class first, then uses a section of its own.
 */
#include "CVxAcCeiling.h"

#include "acdb/AcDbJsonFiler.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcCeiling, CVxAcAreaEnt, "VXACCEILING")

CString CVxAcCeiling::GetFilterForCeiling() { return CString(desc()->dxfName()); }

int CVxAcCeiling::GetDrawName() const
{
    assertReadEnabled();
    return m_drawName;
}

void CVxAcCeiling::SetDrawName(int drawName)
{
    assertWriteEnabled();
    m_drawName = drawName;
}

void CVxAcCeiling::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcAreaEnt::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcCeiling");
    f.writeInt("drawName", m_drawName);
}

void CVxAcCeiling::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcAreaEnt::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcCeiling");
    // A record without this key loads as 0, the value a new ceiling starts with.
    m_drawName = f.readInt32("drawName", 0);
}
