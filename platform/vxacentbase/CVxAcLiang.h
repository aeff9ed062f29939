// Beam (host; component types 101, 102): a line entity whose base line is
// the beam's axis (GetBorder) and whose width is the beam's width. A G-beam
// (IsGLiang) carries an arch height (GongGao) above its top.
//
// The special beams are classes of their own, all derived from this one:
// CVxAcAnLiang, CVxAcGuoLiang, CVxAcLianLiang, CVxAcQuanLiang.
#pragma once

#include "CVxAcLineEnt.h"

class CVxAcLiang : public CVxAcLineEnt {
    ACRX_DECLARE_MEMBERS(CVxAcLiang)
public:
    CVxAcLiang() = default;

    int IsGLiang() const;
    void SetGLiang(int gBeam);
    double GetGongGao() const;
    void SetGongGao(double height);

    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

private:
    int m_gLiang = 0;
    double m_gongGao = 0.0;
};
