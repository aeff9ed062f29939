// Opening in a wall (host; doors 601, windows, wall openings): its kind, the
// wall it sits in, its insertion point (the reference point of the outline),
// its outline in plan (closed), an optional special hole outline (the part
// cut out beside the outline, e.g. of a corner or bay window), and its
// bottom and top elevations (OdBGLine: sill and head, start = end).
#pragma once

#include "CVxAcEntity.h"
#include "vxacentdata/OdBGLine.h"

class CVxAcMKQ : public CVxAcEntity {
    ACRX_DECLARE_MEMBERS(CVxAcMKQ)
public:
    enum EMKQType_T { EMKQ_Door = 0, EMKQ_Window = 1, EMKQ_Opening = 2 };

    CVxAcMKQ() = default;

    EMKQType_T GetMKQType() const;
    void SetMKQType(EMKQType_T type);
    AcDbObjectId GetHostWall() const;
    void SetHostWall(const AcDbObjectId& wall);
    AcGePoint3d GetInsertPoint() const;
    void SetInsertPoint(const AcGePoint3d& pt);

    // 0 for fewer than two vertices.
    int SetBound(const AcDbPolyline& outline);
    int GetBound(AcDbPolyline& outline) const override;
    // The outline and its reference point (the insertion point).
    int GetBoundWithPt(AcDbPolyline& outline, AcGePoint3d& refPt) const;
    // The special hole outline for the reference point refPt (as given by
    // GetBoundWithPt); 1 when the opening has one, else 0 (hole untouched).
    int GetSpecialHolePly(const AcGePoint3d& refPt, AcDbPolyline& hole) const;
    // Sets the hole outline; an empty polyline removes it.
    void SetSpecialHolePly(const AcDbPolyline& hole);

    OdBGLine* GetBGData() override;
    const OdBGLine* GetBGData() const override;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    void worldDraw(AcGiWorldDraw& draw) const override;
    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

protected:
    AcGePoint3d GetLabelPoint() const override;

private:
    EMKQType_T m_type = EMKQ_Door;
    AcDbObjectId m_hostWall;
    AcGePoint3d m_insert;
    AcDbPolyline m_bound;
    AcDbPolyline m_hole;
    OdBGLine m_bg;
};
