#include "CVxAcDotPolyEnt.h"

#include "VxAcEntFiling.h"
#include "acdb/AcDbJsonFiler.h"

ACRX_NO_CONS_DEFINE_MEMBERS(CVxAcDotPolyEnt, CVxAcEntity)

int CVxAcDotPolyEnt::SetBound(const AcDbPolyline& outline)
{
    assertWriteEnabled();
    if (outline.numVerts() < 2)
        return 0;
    m_bound.copyGeometryFrom(outline);
    return 1;
}

int CVxAcDotPolyEnt::GetBound(AcDbPolyline& outline) const
{
    assertReadEnabled();
    if (m_bound.numVerts() == 0)
        return 0;
    outline.copyGeometryFrom(m_bound);
    return 1;
}

const AcDbPolyline& CVxAcDotPolyEnt::Bound() const
{
    assertReadEnabled();
    return m_bound;
}

int CVxAcDotPolyEnt::GetJmActual(AcDbPolyline& section) const { return GetBound(section); }

AcGePoint3d CVxAcDotPolyEnt::GetLabelPoint() const { return vxacent::LabelPoint(m_bound); }

Acad::ErrorStatus CVxAcDotPolyEnt::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    AcDbExtents e;
    if (!vxacent::AddExtents(m_bound, e))
        return Acad::eNotApplicable;
    extents = e;
    return Acad::eOk;
}

Acad::ErrorStatus CVxAcDotPolyEnt::transformBy(const AcGeMatrix3d& xform)
{
    CVxAcEntity::transformBy(xform);
    vxacent::TransformPolyline(m_bound, xform);
    return Acad::eOk;
}

void CVxAcDotPolyEnt::worldDraw(AcGiWorldDraw& draw) const
{
    vxacent::DrawPolyline(draw, m_bound, false);
    CVxAcEntity::worldDraw(draw);
}

void CVxAcDotPolyEnt::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcEntity::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcDotPolyEnt");
    vxacent::WritePolyline(f, "bound", m_bound);
}

void CVxAcDotPolyEnt::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcEntity::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcDotPolyEnt");
    vxacent::ReadPolyline(f, "bound", m_bound);
}
