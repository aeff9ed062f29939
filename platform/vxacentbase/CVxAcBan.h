// Slab (host, operation kind 20): an outline, a thickness and the top
// elevation from the storey's base; a tilted slab keeps its top plane in its
// OdBGArea (default: level at the top elevation). Its holes are entities of
// their own (CVxAcBanHole) listed here.
#pragma once

#include "CVxAcDotPolyEnt.h"
#include "acdb/AcArray.h"
#include "vxacentdata/OdBGArea.h"

class CVxAcBan : public CVxAcDotPolyEnt {
    ACRX_DECLARE_MEMBERS(CVxAcBan)
public:
    CVxAcBan() = default;

    double GetThickness() const;
    void SetThickness(double thickness);
    // Top elevation of a level slab.
    double GetTopBG() const;
    void SetTopBG(double top);
    // Three points of the top face: the plane of the record when set, else
    // three outline corners at the top elevation. 1 when the slab has an
    // outline.
    int GetTopPlane(AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3) const;

    // Appends the holes of the slab; 1 when there is at least one.
    int GetHole(AcDbObjectIdArray& holes) const;
    void SetHoles(const AcDbObjectIdArray& holes);
    void AddHole(const AcDbObjectId& hole);

    OdBGArea* GetBGData() override;
    const OdBGArea* GetBGData() const override;

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

private:
    double m_thickness = 0.0;
    double m_top = 0.0;
    AcDbObjectIdArray m_holes;
    OdBGArea m_bg;
};
