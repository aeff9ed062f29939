// Straight line entity.
#pragma once

#include "AcDbCurve.h"

class AcDbLine : public AcDbCurve {
    ACRX_DECLARE_MEMBERS(AcDbLine)
public:
    AcDbLine() = default;
    AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}

    AcGePoint3d startPoint() const { assertReadEnabled(); return m_start; }
    AcGePoint3d endPoint() const { assertReadEnabled(); return m_end; }
    Acad::ErrorStatus setStartPoint(const AcGePoint3d& p);
    Acad::ErrorStatus setEndPoint(const AcGePoint3d& p);

    Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const override { p = startPoint(); return Acad::eOk; }
    Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const override { p = endPoint(); return Acad::eOk; }
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    void worldDraw(AcGiWorldDraw& draw) const override;
    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

private:
    AcGePoint3d m_start;
    AcGePoint3d m_end;
};
