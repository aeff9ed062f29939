#include "CVxAcWQWBX.h"

#include "acdb/AcDbJsonFiler.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcWQWBX, CVxAcDotPolyEnt, "VXACWQWBX")

int CVxAcWQWBX::GetWalls(AcDbObjectIdArray& walls) const
{
    assertReadEnabled();
    walls = m_walls;
    return m_walls.isEmpty() ? 0 : 1;
}

void CVxAcWQWBX::SetWalls(const AcDbObjectIdArray& walls)
{
    assertWriteEnabled();
    m_walls = walls;
}

void CVxAcWQWBX::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcDotPolyEnt::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcWQWBX");
    f.writeIds("walls", m_walls);
}

void CVxAcWQWBX::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcDotPolyEnt::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcWQWBX");
    m_walls = f.has("walls") ? f.readIds("walls") : AcDbObjectIdArray();
}
