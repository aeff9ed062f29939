// Roof finish (component type 711): an area finish with a decimal turn-up
// height (Qj) per outline edge.
#pragma once

#include "CVxAcAreaEnt.h"
#include "acdb/AcArray.h"

class CVxAcRoof : public CVxAcAreaEnt {
    ACRX_DECLARE_MEMBERS(CVxAcRoof)
public:
    CVxAcRoof() = default;
    static CString GetFilterForRoof();

    // As CVxAcFloor::GetQj / SetQj, with decimal heights.
    AcArray<double> GetQj() const;
    void SetQj(const AcArray<double>& heights);

    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

protected:
    void OnBoundChanged() override;

private:
    AcArray<double> m_qj;
};
