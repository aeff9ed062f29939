// Column (host; component types 201 to 204): a section outline of any shape
// and its bottom and top elevations (OdBGLine: start and end hold the same
// values). A slanted column (XZhu) rises along its direction vector; the
// section size at its top is kept as text.
#pragma once

#include "CVxAcDotPolyEnt.h"
#include "vxacentdata/OdBGLine.h"

class CVxAcPole : public CVxAcDotPolyEnt {
    ACRX_DECLARE_MEMBERS(CVxAcPole)
public:
    CVxAcPole() = default;

    int IsXZhu() const;
    void SetXZhu(int slanted);
    AcGeVector3d GetVctDir() const;
    void SetVctDir(const AcGeVector3d& dir);
    CString GetTopJmSize() const;
    void SetTopJmSize(const CString& size);

    OdBGLine* GetBGData() override;
    const OdBGLine* GetBGData() const override;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

private:
    int m_xZhu = 0;
    AcGeVector3d m_vctDir{0.0, 0.0, 1.0};
    CString m_topJmSize;
    OdBGLine m_bg;
};
