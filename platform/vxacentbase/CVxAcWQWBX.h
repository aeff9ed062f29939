// Outer-wall outline of a storey: a closed outline along the outer faces of
// the exterior walls, and the walls it was made from.
#pragma once

#include "CVxAcDotPolyEnt.h"
#include "acdb/AcArray.h"

class CVxAcWQWBX : public CVxAcDotPolyEnt {
    ACRX_DECLARE_MEMBERS(CVxAcWQWBX)
public:
    CVxAcWQWBX() = default;

    int GetWalls(AcDbObjectIdArray& walls) const;
    void SetWalls(const AcDbObjectIdArray& walls);

    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

private:
    AcDbObjectIdArray m_walls;
};
