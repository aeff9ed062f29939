// Hole of a slab: an outline, the slab it belongs to, and whether it is a
// sub-entity of that slab (made with the slab) or placed on its own.
#pragma once

#include "CVxAcDotPolyEnt.h"

class CVxAcBanHole : public CVxAcDotPolyEnt {
    ACRX_DECLARE_MEMBERS(CVxAcBanHole)
public:
    CVxAcBanHole() = default;

    int IsSubEnt() const;
    void SetSubEnt(int subEnt);
    AcDbObjectId GetBanId() const;
    void SetBanId(const AcDbObjectId& slab);

    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

private:
    int m_subEnt = 0;
    AcDbObjectId m_ban;
};
