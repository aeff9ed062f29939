/*
 * Extends the outline entity with the id of its slab and a sub-entity flag, and files both. The
 * link is one-way: setting the slab id here does not add the hole to the slab's own list.
 */
#include "CVxAcBanHole.h"

#include "acdb/AcDbJsonFiler.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcBanHole, CVxAcDotPolyEnt, "VXACBANHOLE")

int CVxAcBanHole::IsSubEnt() const
{
    assertReadEnabled();
    return m_subEnt;
}

void CVxAcBanHole::SetSubEnt(int subEnt)
{
    assertWriteEnabled();
    // Any non-zero value is stored as 1, so readers can rely on 0 or 1.
    m_subEnt = subEnt ? 1 : 0;
}

AcDbObjectId CVxAcBanHole::GetBanId() const
{
    assertReadEnabled();
    return m_ban;
}

void CVxAcBanHole::SetBanId(const AcDbObjectId& slab)
{
    assertWriteEnabled();
    m_ban = slab;
}

void CVxAcBanHole::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcDotPolyEnt::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcBanHole");
    f.writeInt("subEnt", m_subEnt);
    f.writeId("ban", m_ban);
}

void CVxAcBanHole::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcDotPolyEnt::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcBanHole");
    // A missing flag reads as 0, a hole placed on its own.
    m_subEnt = f.readInt("subEnt", 0) ? 1 : 0;
    m_ban = f.readId("ban");
}
