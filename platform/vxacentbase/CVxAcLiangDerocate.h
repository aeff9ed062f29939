// Beam finish (component type 713): a short marker line laid across a beam,
// with the handle of the beam, the stretch of the beam line it covers (the
// whole beam or one span of a beam frame) and the line text (the beam's
// sides, "name$value|name$value...").
#pragma once

#include "CVxAcOneLineEnt.h"
#include "acdb/AcDbHandle.h"

class CVxAcLiangDerocate : public CVxAcOneLineEnt {
    ACRX_DECLARE_MEMBERS(CVxAcLiangDerocate)
public:
    CVxAcLiangDerocate() = default;
    static CString GetFilterForLiangDerocate();

    CString GetLineInfo() const;
    void SetLineInfo(const CString& info);
    AcDbHandle GetLianghd() const;
    void SetLianghd(const AcDbHandle& beam);
    // The stretch keeps its attach object and tags.
    CGeBorder GetLiangbrd() const;
    void SetLiangbrd(const CGeBorder& stretch);

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

private:
    CString m_lineInfo;
    AcDbHandle m_liang;
    CGeBorder m_liangBrd;
};
