#include "CVxAcWall.h"

#include "acdb/AcDbJsonFiler.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcWall, CVxAcTrimableEnt, "VXACWALL")

double CVxAcWall::GetTopQH() const
{
    assertReadEnabled();
    return m_topQH;
}

void CVxAcWall::SetTopQH(double thickness)
{
    assertWriteEnabled();
    m_topQH = thickness;
}

int CVxAcWall::IsXQiang() const
{
    assertReadEnabled();
    return m_xQiang;
}

void CVxAcWall::SetXQiang(int slanted)
{
    assertWriteEnabled();
    m_xQiang = slanted ? 1 : 0;
}

AcGeVector3d CVxAcWall::GetVctDir() const
{
    assertReadEnabled();
    return m_vctDir;
}

void CVxAcWall::SetVctDir(const AcGeVector3d& dir)
{
    assertWriteEnabled();
    m_vctDir = dir;
}

double CVxAcWall::GetLeanAngBegin() const
{
    assertReadEnabled();
    return m_leanBegin;
}

double CVxAcWall::GetLeanAngEnd() const
{
    assertReadEnabled();
    return m_leanEnd;
}

void CVxAcWall::SetLeanAngBegin(double angle)
{
    assertWriteEnabled();
    m_leanBegin = angle;
}

void CVxAcWall::SetLeanAngEnd(double angle)
{
    assertWriteEnabled();
    m_leanEnd = angle;
}

Acad::ErrorStatus CVxAcWall::transformBy(const AcGeMatrix3d& xform)
{
    CVxAcTrimableEnt::transformBy(xform);
    m_vctDir = xform * m_vctDir;
    m_topQH *= xform.scale();
    return Acad::eOk;
}

void CVxAcWall::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcTrimableEnt::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcWall");
    f.writeDouble("topQH", m_topQH);
    f.writeInt("xQiang", m_xQiang);
    f.writeVector3d("vctDir", m_vctDir);
    f.writeDouble("leanBegin", m_leanBegin);
    f.writeDouble("leanEnd", m_leanEnd);
}

void CVxAcWall::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcTrimableEnt::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcWall");
    m_topQH = f.readDouble("topQH", 0.0);
    m_xQiang = f.readInt("xQiang", 0) ? 1 : 0;
    m_vctDir = f.has("vctDir") ? f.readVector3d("vctDir") : AcGeVector3d(0.0, 0.0, 1.0);
    m_leanBegin = f.readDouble("leanBegin", 0.0);
    m_leanEnd = f.readDouble("leanEnd", 0.0);
}
