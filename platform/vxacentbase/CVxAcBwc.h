// Insulation layer (component type 712): a line finish on a wall face. Its
// base line lies on the covered face (wall on its left), its width is the
// layer's thickness, and its outer edge (Wbx: start, end, bulge) is kept on
// the entity, normally the base line moved by the width to its outer side;
// corner trimming makes the outer edge longer or shorter and sets the trim
// flag of that end.
#pragma once

#include "CVxAcOneLineEnt.h"
#include "acdb/AcArray.h"

class CVxAcBwc : public CVxAcOneLineEnt {
    ACRX_DECLARE_MEMBERS(CVxAcBwc)
public:
    CVxAcBwc() = default;
    static CString GetFilterForBwc();

    AcGePoint3d GetStartPointOfWbx() const;
    AcGePoint3d GetEndPointOfWbx() const;
    double GetBugleOfWbx() const;
    void SetStartPointOfWbx(const AcGePoint3d& pt);
    void SetEndPointOfWbx(const AcGePoint3d& pt);
    void SetBugleOfWbx(double bulge);
    // The outer edge as a border (begin = start, end = end).
    CGeBorder GetWbxBorder() const;

    int GetTrimStart() const;
    int GetTrimEnd() const;
    void SetTrimStart(int trimmed);
    void SetTrimEnd(int trimmed);

    // The outer edge's start and end for the current width: the base line's
    // ends carried by the width along the outward vector (concentrically for
    // an arc). 1 when computed; 0 (outs untouched) for a null base line or an
    // arc that would lose its radius.
    int GetCalOffPt(AcGePoint3d& start, AcGePoint3d& end) const;
    // Makes the outer edge the plain offset of the base line for the current
    // width (points and bulge) and clears both trim flags.
    void InitOtherValue();

    // Walls the layer is attached to (kept for the slanted-wall border).
    int GetAttach(AcDbObjectIdArray& walls) const;
    void SetAttach(const AcDbObjectIdArray& walls);

    // Base line, its end, the outer edge back, closed: the layer's body.
    int GetBound(AcDbPolyline& outline) const override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    void worldDraw(AcGiWorldDraw& draw) const override;
    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

private:
    AcGePoint3d m_wbxStart;
    AcGePoint3d m_wbxEnd;
    double m_wbxBulge = 0.0;
    int m_trimStart = 0;
    int m_trimEnd = 0;
    AcDbObjectIdArray m_attach;
};
