// Circular arc entity in the XY plane, counter-clockwise from the start
// angle to the end angle (radians).
#pragma once

#include "AcDbCurve.h"

class AcDbArc : public AcDbCurve {
    ACRX_DECLARE_MEMBERS(AcDbArc)
public:
    AcDbArc() = default;
    AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
        : m_center(center), m_radius(radius), m_start(startAngle), m_end(endAngle)
    {
    }

    AcGePoint3d center() const { assertReadEnabled(); return m_center; }
    double radius() const { assertReadEnabled(); return m_radius; }
    double startAngle() const { assertReadEnabled(); return m_start; }
    double endAngle() const { assertReadEnabled(); return m_end; }
    Acad::ErrorStatus setCenter(const AcGePoint3d& c);
    Acad::ErrorStatus setRadius(double r);
    Acad::ErrorStatus setStartAngle(double a);
    Acad::ErrorStatus setEndAngle(double a);
    // Included angle in (0, 2pi].
    double totalAngle() const;

    Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    void worldDraw(AcGiWorldDraw& draw) const override;
    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

private:
    AcGePoint3d m_center;
    double m_radius = 0.0;
    double m_start = 0.0;
    double m_end = 0.0;
};
