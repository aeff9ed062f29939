/*
 * Adds a spiral flag and an outward direction to the line entity; the direction is worked out from
 * the base line at each call and not stored.
 */
#include "CVxAcOneLineEnt.h"

#include "acdb/AcDbJsonFiler.h"

ACRX_NO_CONS_DEFINE_MEMBERS(CVxAcOneLineEnt, CVxAcLineEnt)

int CVxAcOneLineEnt::IsLx() const
{
    assertReadEnabled();
    return m_lx;
}

void CVxAcOneLineEnt::SetLx(int spiral)
{
    assertWriteEnabled();
    m_lx = spiral ? 1 : 0;
}

AcGeVector3d CVxAcOneLineEnt::GetVectorOut() const
{
    const CGeBorder b = GetBorder();
    if (b.IsNull())
        return AcGeVector3d(0.0, 1.0, 0.0);
    // A line from (0, 0) to (10, 0) has the left normal (0, 1), so outward is (0, -1).
    return -b.GetLeftVector();
}

void CVxAcOneLineEnt::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcLineEnt::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcOneLineEnt");
    // Filed only when set; a missing key reads back as 0.
    if (m_lx)
        f.writeInt("lx", m_lx);
}

void CVxAcOneLineEnt::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcLineEnt::dwgInFields(filer);
    if (!filer.hasSection("CVxAcOneLineEnt"))
        return;
    const AcDbJsonInFiler f = filer.section("CVxAcOneLineEnt");
    m_lx = f.readInt("lx", 0) ? 1 : 0;
}
