// Base of the hosts given by an outline polyline: columns (any section
// shape, L-shaped included), slabs, slab holes and the outer-wall outline.
#pragma once

#include "CVxAcEntity.h"

class CVxAcDotPolyEnt : public CVxAcEntity {
    ACRX_DECLARE_MEMBERS(CVxAcDotPolyEnt)
public:
    CVxAcDotPolyEnt() = default;

    // Takes the outline's geometry; 0 for fewer than two vertices.
    int SetBound(const AcDbPolyline& outline);
    int GetBound(AcDbPolyline& outline) const override;
    const AcDbPolyline& Bound() const;
    // The actual section outline (the stored outline). 1 when there is one.
    int GetJmActual(AcDbPolyline& section) const;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    void worldDraw(AcGiWorldDraw& draw) const override;
    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

protected:
    AcGePoint3d GetLabelPoint() const override;

private:
    AcDbPolyline m_bound;
};
