// Base of the line entities: a base line from the start point to the end
// point (straight, or an arc by its bulge), a width with the part of it that
// lies left of the line (the rest lies right), and the line's elevation
// record (bottom and top at both ends, OdBGLine).
//
// Line finishes (CVxAcOneLineEnt), wall-like hosts (CVxAcTrimableEnt) and
// beams (CVxAcLiang) are line entities.
#pragma once

#include "CVxAcEntity.h"
#include "vxacentdata/OdBGLine.h"
#include "vxcadbase/CGeBorder.h"

class CVxAcLineEnt : public CVxAcEntity {
    ACRX_DECLARE_MEMBERS(CVxAcLineEnt)
public:
    CVxAcLineEnt() = default;

    // --- base line ---------------------------------------------------------
    AcGePoint3d startPoint() const;
    AcGePoint3d endPoint() const;
    virtual Acad::ErrorStatus setStartPoint(const AcGePoint3d& pt);
    virtual Acad::ErrorStatus setEndPoint(const AcGePoint3d& pt);
    // Bulge of the base line (0 straight; tan(sweep/4), positive
    // counter-clockwise).
    double GetBulge() const;
    void SetBulge(double bulge);
    int IsArc() const;
    // The base line as a border (null attach object, tags 0).
    CGeBorder GetBorder() const;
    // Begin, end and bulge from the border.
    void SetBorder(const CGeBorder& border);

    // --- width -------------------------------------------------------------
    // Width in millimetres. dWidth is the field itself, read directly by the
    // suite's code; write it through setWidth.
    double dWidth = 0.0;
    double GetWidth() const;
    virtual void setWidth(double width);
    // Part of the width left of the base line (0: the band lies wholly to
    // the right).
    double GetLeftWidth() const;
    void SetLeftWidth(double leftWidth);
    // The two long edges of the band: the base line moved by the left width
    // to the left and by the rest to the right, both running with the line.
    // 0 when the line is null or an arc would lose its radius.
    int GetBandEdges(CGeBorder& left, CGeBorder& right) const;
    // The band (both edges joined at the ends) as a closed polyline; a line
    // without width gives its base line as a two-vertex open polyline.
    int GetBound(AcDbPolyline& outline) const override;

    // --- elevations ----------------------------------------------------------
    OdBGLine* GetBGData() override;
    const OdBGLine* GetBGData() const override;
    std::uint16_t GetBGMode() const;
    double GetStartDibg() const;
    double GetEndDibg() const;
    double GetStartDingbg() const;
    double GetEndDingbg() const;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    void worldDraw(AcGiWorldDraw& draw) const override;
    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

protected:
    AcGePoint3d GetLabelPoint() const override;

private:
    AcGePoint3d m_start;
    AcGePoint3d m_end;
    double m_bulge = 0.0;
    double m_leftWidth = 0.0;
    OdBGLine m_bg;
};
