// Ceiling finish (component type 710): an area finish with the draw-name
// flag; its plane usually comes from the slab above.
#pragma once

#include "CVxAcAreaEnt.h"

class CVxAcCeiling : public CVxAcAreaEnt {
    ACRX_DECLARE_MEMBERS(CVxAcCeiling)
public:
    CVxAcCeiling() = default;
    static CString GetFilterForCeiling();

    int GetDrawName() const;
    void SetDrawName(int drawName);

    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

private:
    int m_drawName = 0;
};
