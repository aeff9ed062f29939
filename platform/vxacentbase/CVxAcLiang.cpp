/*
 * Adds the G-beam flag and the arch height to the line entity, and files both in a section of
 * their own after the base data. The two are independent: clearing the flag leaves the height
 * stored.
 */
#include "CVxAcLiang.h"

#include "acdb/AcDbJsonFiler.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcLiang, CVxAcLineEnt, "VXACLIANG")

int CVxAcLiang::IsGLiang() const
{
    assertReadEnabled();
    return m_gLiang;
}

void CVxAcLiang::SetGLiang(int gBeam)
{
    assertWriteEnabled();
    m_gLiang = gBeam ? 1 : 0;
}

double CVxAcLiang::GetGongGao() const
{
    assertReadEnabled();
    return m_gongGao;
}

void CVxAcLiang::SetGongGao(double height)
{
    assertWriteEnabled();
    m_gongGao = height;
}

void CVxAcLiang::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcLineEnt::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcLiang");
    f.writeInt("gLiang", m_gLiang);
    f.writeDouble("gongGao", m_gongGao);
}

void CVxAcLiang::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcLineEnt::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcLiang");
    // Any non-zero number loads as 1, matching SetGLiang; a missing key gives 0.
    m_gLiang = f.readInt("gLiang", 0) ? 1 : 0;
    m_gongGao = f.readDouble("gongGao", 0.0);
}
