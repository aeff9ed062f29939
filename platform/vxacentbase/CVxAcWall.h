// Wall (host; component types 301 to 309, 317): a trimmable entity whose
// width is the thickness (QH). A slanted wall (XQiang) leans along its
// direction vector; its top may have its own thickness and its ends their
// own lean angles.
#pragma once

#include "CVxAcTrimableEnt.h"

class CVxAcWall : public CVxAcTrimableEnt {
    ACRX_DECLARE_MEMBERS(CVxAcWall)
public:
    CVxAcWall() = default;

    // Thickness: the line entity's width.
    double GetQH() const { return GetWidth(); }
    void SetQH(double thickness) { setWidth(thickness); }
    // Thickness at the top of a slanted wall; 0 means as GetQH.
    double GetTopQH() const;
    void SetTopQH(double thickness);
    int IsXQiang() const;
    void SetXQiang(int slanted);
    // Direction in which the wall rises (+Z for an upright wall).
    AcGeVector3d GetVctDir() const;
    void SetVctDir(const AcGeVector3d& dir);
    // Lean angles (radians) of the begin and end faces.
    double GetLeanAngBegin() const;
    double GetLeanAngEnd() const;
    void SetLeanAngBegin(double angle);
    void SetLeanAngEnd(double angle);

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

private:
    double m_topQH = 0.0;
    int m_xQiang = 0;
    AcGeVector3d m_vctDir{0.0, 0.0, 1.0};
    double m_leanBegin = 0.0;
    double m_leanEnd = 0.0;
};
