// Base of the area finishes (room, floor, ceiling, roof): a closed outline
// polyline (the bound) and the plane of the finish (OdBGArea).
#pragma once

#include "CVxAcEntity.h"
#include "vxacentdata/OdBGArea.h"

class CVxAcAreaEnt : public CVxAcEntity {
    ACRX_DECLARE_MEMBERS(CVxAcAreaEnt)
public:
    CVxAcAreaEnt() = default;

    // Takes the geometry of the outline (vertices, bulges, widths, closed
    // flag, elevation). Per-edge data of derived classes follows the new
    // number of edges. 0 for an outline with fewer than two vertices.
    virtual int SetBound(const AcDbPolyline& outline);
    int GetBound(AcDbPolyline& outline) const override;
    // The outline as stored (read only).
    const AcDbPolyline& Bound() const;
    int NumEdges() const;
    void setClosed(int closed);
    int isClosed() const;
    // Enclosed area, arcs included.
    double GetArea() const;

    // The finish's plane: storing it makes the record non-default.
    void SetPtOn(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
    AcGePoint3d GetPtOn1() const;
    AcGePoint3d GetPtOn2() const;
    AcGePoint3d GetPtOn3() const;
    int IsLean() const;
    // 1 while the elevation follows the component (no plane of its own).
    int IsBGWithProp() const;

    OdBGArea* GetBGData() override;
    const OdBGArea* GetBGData() const override;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    void worldDraw(AcGiWorldDraw& draw) const override;
    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

protected:
    AcGePoint3d GetLabelPoint() const override;
    // Called after the number of edges may have changed.
    virtual void OnBoundChanged() {}

private:
    AcDbPolyline m_bound;
    OdBGArea m_bg;
};
