/*
 * Adds the slant flag, direction vector, top section text and elevation record to the outline
 * entity, and files them in a section of their own after the base class's fields. The flag and the
 * direction are independent: setting one does not change the other.
 */
#include "CVxAcPole.h"

#include "VxAcEntFiling.h"
#include "acdb/AcDbJsonFiler.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcPole, CVxAcDotPolyEnt, "VXACPOLE")

int CVxAcPole::IsXZhu() const
{
    assertReadEnabled();
    return m_xZhu;
}

void CVxAcPole::SetXZhu(int slanted)
{
    assertWriteEnabled();
    m_xZhu = slanted ? 1 : 0;
}

AcGeVector3d CVxAcPole::GetVctDir() const
{
    assertReadEnabled();
    return m_vctDir;
}

// The vector is stored as given, without being brought to unit length.
void CVxAcPole::SetVctDir(const AcGeVector3d& dir)
{
    assertWriteEnabled();
    m_vctDir = dir;
}

CString CVxAcPole::GetTopJmSize() const
{
    assertReadEnabled();
    return m_topJmSize;
}

void CVxAcPole::SetTopJmSize(const CString& size)
{
    assertWriteEnabled();
    m_topJmSize = size;
}

OdBGLine* CVxAcPole::GetBGData()
{
    assertReadEnabled();
    return &m_bg;
}

const OdBGLine* CVxAcPole::GetBGData() const
{
    assertReadEnabled();
    return &m_bg;
}

Acad::ErrorStatus CVxAcPole::transformBy(const AcGeMatrix3d& xform)
{
    CVxAcDotPolyEnt::transformBy(xform);
    // A vector takes the rotation and scale of the matrix but not its translation, so moving a
    // column keeps its direction while scaling changes the vector's length.
    m_vctDir = xform * m_vctDir;
    return Acad::eOk;
}

void CVxAcPole::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcDotPolyEnt::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcPole");
    f.writeInt("xZhu", m_xZhu);
    f.writeVector3d("vctDir", m_vctDir);
    f.writeString("topJmSize", m_topJmSize);
    vxacent::WriteRecord(f, "bg", m_bg);
}

void CVxAcPole::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcDotPolyEnt::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcPole");
    m_xZhu = f.readInt("xZhu", 0) ? 1 : 0;
    // A record without the key gives an upright direction.
    m_vctDir = f.has("vctDir") ? f.readVector3d("vctDir") : AcGeVector3d(0.0, 0.0, 1.0);
    m_topJmSize = f.readString("topJmSize", CString());
    vxacent::ReadRecord(f, "bg", m_bg);
}
