/*
 * Holds one outline polyline and lets the shared vxacent helpers do the work on it: storing,
 * copying, measuring, moving, drawing and filing. Label, name and ids stay with the base class, so
 * moving, drawing and filing each involve the base as well.
 */
#include "CVxAcDotPolyEnt.h"

#include "VxAcEntFiling.h"
#include "acdb/AcDbJsonFiler.h"

ACRX_NO_CONS_DEFINE_MEMBERS(CVxAcDotPolyEnt, CVxAcEntity)

int CVxAcDotPolyEnt::SetBound(const AcDbPolyline& outline)
{
    assertWriteEnabled();
    return vxacent::StoreOutline(m_bound, outline);
}

int CVxAcDotPolyEnt::GetBound(AcDbPolyline& outline) const
{
    assertReadEnabled();
    return vxacent::CopyStoredOutline(m_bound, outline);
}

// Returns the stored polyline itself, not a copy: a later SetBound, transformBy or dwgInFields
// changes what the caller sees through the reference.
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
    return vxacent::OutlineExtents(m_bound, extents);
}

Acad::ErrorStatus CVxAcDotPolyEnt::transformBy(const AcGeMatrix3d& xform)
{
    // The base call checks for write access and moves the label, so it has to come before the
    // outline is touched.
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
