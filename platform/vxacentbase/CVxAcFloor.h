// Floor finish (component type 702): an area finish with a whole-number
// turn-up height (Qj) per outline edge and the draw-name flag.
#pragma once

#include "CVxAcAreaEnt.h"
#include "acdb/AcArray.h"

class CVxAcFloor : public CVxAcAreaEnt {
    ACRX_DECLARE_MEMBERS(CVxAcFloor)
public:
    CVxAcFloor() = default;
    static CString GetFilterForFloor();

    // Turn-up heights, one per outline edge (SetBound pads new edges with 0
    // and drops heights of removed ones). SetQj stores the list as given.
    AcArray<int> GetQj() const;
    void SetQj(const AcArray<int>& heights);
    int GetDrawName() const;
    void SetDrawName(int drawName);

    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

protected:
    void OnBoundChanged() override;

private:
    AcArray<int> m_qj;
    int m_drawName = 0;
};
