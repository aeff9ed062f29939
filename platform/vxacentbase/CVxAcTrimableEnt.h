// Base of the wall-like hosts: a line entity whose base line is the centre
// line (straight or arc) and whose width is the thickness, so that its body
// is the band of that thickness centred on the line.
//
// Sides and caps: the left side is the centre line moved by half the
// thickness to the left, the right side moved to the right, both running
// with the centre line. The begin cap joins the left side's begin to the
// right side's begin, the end cap the right side's end to the left side's
// end. An end joined to other walls is open (IsBeginClose / IsEndClose 0)
// and has no cap.
//
// Joints: where walls meet (L, T, X) the side ends are trimmed to the
// neighbours' sides. A trimmed end point is kept per side and end
// (SetSideEnd); the actual sides run on their own line or arc to it. The
// plain band (GetBoundRect) ignores trims; the actual outline
// (GetBoundActual, GetBorderActual) follows them.
#pragma once

#include "CVxAcLineEnt.h"
#include "mfc/CArray.h"

class CVxAcTrimableEnt : public CVxAcLineEnt {
    ACRX_DECLARE_MEMBERS(CVxAcTrimableEnt)
public:
    enum ESide_T { ESide_Left = 0, ESide_Right = 1 };

    CVxAcTrimableEnt() = default;

    // The centre line (null attach object, tags 0).
    CGeBorder GetLCent() const { return GetBorder(); }
    // Actual sides, with trimmed ends applied. 1 when obtained; 0 (border
    // untouched) for a null centre line, no thickness, or an arc whose
    // inner side would lose its radius.
    int GetLeftBorder(CGeBorder& side) const;
    int GetRightBorder(CGeBorder& side) const;
    // Caps of closed ends. 1 when the end is closed and both sides exist.
    int GetBeginBorder(CGeBorder& cap) const;
    int GetEndBorder(CGeBorder& cap) const;
    int IsBeginClose() const;
    int IsEndClose() const;
    void SetBeginClose(int closed);
    void SetEndClose(int closed);

    // Trimmed side ends (atBegin 1 the begin, 0 the end). The point must lie
    // on the side's own line or arc; GetLeftBorder/GetRightBorder move the
    // side's end there.
    void SetSideEnd(ESide_T side, int atBegin, const AcGePoint3d& pt);
    void ClearSideEnd(ESide_T side, int atBegin);
    // Forgets every trim and closes both ends.
    void ClearTrim();
    bool HasSideEnd(ESide_T side, int atBegin) const;
    // The side as it would be without trimmed ends (the joint solver's
    // starting point). 1 when obtained, as GetLeftBorder/GetRightBorder.
    int GetPlainBorder(ESide_T side, CGeBorder& out) const;

    // The actual outline, closed and counter-clockwise: right side, end
    // (cap or straight join), left side backwards, begin. 1 when the sides
    // exist; 0 leaves the polyline untouched.
    int GetBoundActual(AcDbPolyline& outline) const;
    // The plain band (untrimmed sides and both caps), closed and
    // counter-clockwise.
    int GetBoundRect(AcDbPolyline& outline) const;
    // The edges of the actual outline in its order (null attach, tags 0).
    int GetBorderActual(CArray<CGeBorder>& borders) const;
    // The two actual sides the outline runs along, both from begin to end.
    // 1 when they exist (GetBoundActual's outline is then the band between
    // them); 0 leaves them untouched.
    int GetActualSides(CGeBorder& left, CGeBorder& right) const;
    // The entity's bound is its actual outline.
    int GetBound(AcDbPolyline& outline) const override;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    void worldDraw(AcGiWorldDraw& draw) const override;
    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

private:
    // The untrimmed side.
    int GetPlainSide(ESide_T side, CGeBorder& out) const;
    int GetActualSide(ESide_T side, CGeBorder& out) const;
    // Moves the plain side b onto the side's trimmed ends, where it has them.
    void TrimSide(ESide_T side, CGeBorder& b) const;
    static int Slot(ESide_T side, int atBegin) { return (side == ESide_Left ? 0 : 2) + (atBegin ? 0 : 1); }

    int m_beginClose = 1;
    int m_endClose = 1;
    // Trimmed ends: [left begin, left end, right begin, right end].
    bool m_hasEnd[4] = {false, false, false, false};
    AcGePoint3d m_end[4];
};
