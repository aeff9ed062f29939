/*
 * Derives the two sides, the caps and the closed outline of a wall-like body from its centre line,
 * width and trimmed ends. Nothing derived is stored: each query moves the centre line by half the
 * width to get the plain sides, pulls their ends to the trimmed points, and builds caps, outline
 * or edge list from the result. The trimmed points are in drawing coordinates, so they must be
 * transformed along with the base line. A query that cannot obtain both sides returns 0 and leaves
 * its output alone.
 */
#include "CVxAcTrimableEnt.h"

#include "VxAcEntFiling.h"
#include "acdb/AcDbJsonFiler.h"

#include <nlohmann/json.hpp>

#include <utility>

ACRX_NO_CONS_DEFINE_MEMBERS(CVxAcTrimableEnt, CVxAcLineEnt)

namespace {
// Filing keys in the order of Slot: the right side's begin is slot 2 + 0 = 2, "rightBegin". This
// order, Slot and the swap in transformBy depend on each other.
const char* const kSlotNames[4] = {"leftBegin", "leftEnd", "rightBegin", "rightEnd"};
}

int CVxAcTrimableEnt::GetPlainSide(ESide_T side, CGeBorder& out) const
{
    const CGeBorder centre = GetLCent();
    const double half = GetWidth() / 2.0;
    // Written as a negated comparison so that a width that is not a number is refused along with
    // zero and negative ones.
    if (centre.IsNull() || !(half > 0.0))
        return 0;
    CGeBorder b = centre;
    // Both sides move along the left normal, the right one by a negative distance: a width of 240
    // gives +120 and -120. The left width of the base class plays no part. The work is done on a
    // copy, so out is untouched on failure.
    if (!b.MoveByZoom(centre.GetLeftVector(), side == ESide_Left ? half : -half))
        return 0;
    out = b;
    return 1;
}

int CVxAcTrimableEnt::GetActualSide(ESide_T side, CGeBorder& out) const
{
    CGeBorder b;
    if (!GetPlainSide(side, b))
        return 0;
    TrimSide(side, b);
    out = b;
    return 1;
}

void CVxAcTrimableEnt::TrimSide(ESide_T side, CGeBorder& b) const
{
    // A trimmed end that cannot be reached along the side (it would turn the
    // side inside out) leaves that end plain.
    if (m_hasEnd[Slot(side, 1)])
        b.Extend(1, m_end[Slot(side, 1)]);
    if (m_hasEnd[Slot(side, 0)])
        b.Extend(0, m_end[Slot(side, 0)]);
}

int CVxAcTrimableEnt::GetLeftBorder(CGeBorder& side) const
{
    assertReadEnabled();
    return GetActualSide(ESide_Left, side);
}

int CVxAcTrimableEnt::GetRightBorder(CGeBorder& side) const
{
    assertReadEnabled();
    return GetActualSide(ESide_Right, side);
}

int CVxAcTrimableEnt::GetBeginBorder(CGeBorder& cap) const
{
    assertReadEnabled();
    CGeBorder l, r;
    if (!m_beginClose || !GetActualSide(ESide_Left, l) || !GetActualSide(ESide_Right, r))
        return 0;
    // The cap runs from left to right and the end cap from right to left, matching the direction
    // of the counter-clockwise outline. For a centre line from (0, 0) to (1000, 0) and width 200
    // this cap goes from (0, 100) to (0, -100), the end cap from (1000, -100) to (1000, 100).
    cap = CGeBorder(l.GetBeginPt(), r.GetBeginPt(), 0.0);
    return 1;
}

int CVxAcTrimableEnt::GetEndBorder(CGeBorder& cap) const
{
    assertReadEnabled();
    CGeBorder l, r;
    if (!m_endClose || !GetActualSide(ESide_Left, l) || !GetActualSide(ESide_Right, r))
        return 0;
    cap = CGeBorder(r.GetEndPt(), l.GetEndPt(), 0.0);
    return 1;
}

int CVxAcTrimableEnt::IsBeginClose() const
{
    assertReadEnabled();
    return m_beginClose;
}

int CVxAcTrimableEnt::IsEndClose() const
{
    assertReadEnabled();
    return m_endClose;
}

void CVxAcTrimableEnt::SetBeginClose(int closed)
{
    assertWriteEnabled();
    m_beginClose = closed ? 1 : 0;
}

void CVxAcTrimableEnt::SetEndClose(int closed)
{
    assertWriteEnabled();
    m_endClose = closed ? 1 : 0;
}

void CVxAcTrimableEnt::SetSideEnd(ESide_T side, int atBegin, const AcGePoint3d& pt)
{
    assertWriteEnabled();
    m_hasEnd[Slot(side, atBegin)] = true;
    m_end[Slot(side, atBegin)] = pt;
}

void CVxAcTrimableEnt::ClearSideEnd(ESide_T side, int atBegin)
{
    assertWriteEnabled();
    m_hasEnd[Slot(side, atBegin)] = false;
    // The flag alone decides whether a slot counts; the point is reset so that an unused slot
    // holds the origin.
    m_end[Slot(side, atBegin)] = AcGePoint3d();
}

void CVxAcTrimableEnt::ClearTrim()
{
    assertWriteEnabled();
    for (int i = 0; i < 4; ++i) {
        m_hasEnd[i] = false;
        m_end[i] = AcGePoint3d();
    }
    m_beginClose = 1;
    m_endClose = 1;
}

bool CVxAcTrimableEnt::HasSideEnd(ESide_T side, int atBegin) const
{
    assertReadEnabled();
    return m_hasEnd[Slot(side, atBegin)];
}

int CVxAcTrimableEnt::GetPlainBorder(ESide_T side, CGeBorder& out) const
{
    assertReadEnabled();
    return GetPlainSide(side, out);
}

namespace {
// Counter-clockwise outline of the body between the two sides.
void BandOutline(const CGeBorder& l, const CGeBorder& r, double elevation, AcDbPolyline& outline)
{
    AcDbPolyline pl;
    vxacent::AppendVertex(pl, r.GetBeginPt(), r.GetBulge());
    vxacent::AppendVertex(pl, r.GetEndPt(), 0.0);
    // A vertex's bulge belongs to the segment that starts there. The left side is walked from its
    // end back to its begin, which reverses the sense of its arc, hence the minus sign; the two
    // joins at the ends are straight and get 0.
    vxacent::AppendVertex(pl, l.GetEndPt(), -l.GetBulge());
    vxacent::AppendVertex(pl, l.GetBeginPt(), 0.0);
    pl.setClosed(true);
    pl.setElevation(elevation);
    outline.copyGeometryFrom(pl);
}
} // namespace

int CVxAcTrimableEnt::GetBoundActual(AcDbPolyline& outline) const
{
    assertReadEnabled();
    CGeBorder l, r;
    if (!GetActualSide(ESide_Left, l) || !GetActualSide(ESide_Right, r))
        return 0;
    // The polyline takes the z of the start point as its elevation for the whole outline, whatever
    // z the end point has.
    BandOutline(l, r, startPoint().z, outline);
    return 1;
}

int CVxAcTrimableEnt::GetBoundRect(AcDbPolyline& outline) const
{
    assertReadEnabled();
    CGeBorder l, r;
    if (!GetPlainSide(ESide_Left, l) || !GetPlainSide(ESide_Right, r))
        return 0;
    BandOutline(l, r, startPoint().z, outline);
    return 1;
}

// The edges are added to what the array already holds. The joins at both ends are included whether
// the ends are closed or open, unlike GetBeginBorder and GetEndBorder, which give nothing for an
// open end.
int CVxAcTrimableEnt::GetBorderActual(CArray<CGeBorder>& borders) const
{
    assertReadEnabled();
    CGeBorder l, r;
    if (!GetActualSide(ESide_Left, l) || !GetActualSide(ESide_Right, r))
        return 0;
    CGeBorder back = l;
    back.Reverse();
    const CGeBorder edges[4] = {r, CGeBorder(r.GetEndPt(), l.GetEndPt(), 0.0), back,
                                CGeBorder(l.GetBeginPt(), r.GetBeginPt(), 0.0)};
    // Null edges are left out, so fewer than four may be added; callers cannot rely on an edge's
    // position in the array.
    for (const CGeBorder& e : edges)
        if (!e.IsNull())
            borders.Add(e);
    return 1;
}

int CVxAcTrimableEnt::GetActualSides(CGeBorder& left, CGeBorder& right) const
{
    assertReadEnabled();
    // GetActualSide for both sides, the centre line and its normal read once.
    const CGeBorder centre = GetLCent();
    const double half = GetWidth() / 2.0;
    if (centre.IsNull() || !(half > 0.0))
        return 0;
    const AcGeVector3d normal = centre.GetLeftVector();
    CGeBorder l = centre;
    CGeBorder r = centre;
    // Both sides must succeed before either output is written. The offsets have to stay the same
    // as in GetPlainSide, or this pair would differ from the sides GetBoundActual uses.
    if (!l.MoveByZoom(normal, half) || !r.MoveByZoom(normal, -half))
        return 0;
    TrimSide(ESide_Left, l);
    TrimSide(ESide_Right, r);
    left = l;
    right = r;
    return 1;
}

int CVxAcTrimableEnt::GetBound(AcDbPolyline& outline) const { return GetBoundActual(outline); }

Acad::ErrorStatus CVxAcTrimableEnt::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    // Starting from the centre line gives an extent even when there is no body, for instance at
    // zero width.
    AcDbExtents e = GetLCent().GetGeomExtents();
    AcDbPolyline body;
    if (GetBoundActual(body))
        vxacent::AddExtents(body, e);
    extents = e;
    return Acad::eOk;
}

Acad::ErrorStatus CVxAcTrimableEnt::transformBy(const AcGeMatrix3d& xform)
{
    CVxAcLineEnt::transformBy(xform);
    for (int i = 0; i < 4; ++i)
        if (m_hasEnd[i])
            m_end[i] = xform * m_end[i];
    // A mirror in plan turns the left side into the right one.
    const double det2 = xform.entry[0][0] * xform.entry[1][1] - xform.entry[0][1] * xform.entry[1][0];
    // Mirroring in the X axis gives 1 * -1 - 0 * 0 = -1. A left end at y = 100 beside a line on y
    // = 0 lands at y = -100, which is now the right side, so slots 0 and 1 change places with 2
    // and 3. Begin stays begin, so the close flags need no swap.
    if (det2 < 0) {
        for (int k = 0; k < 2; ++k) {
            std::swap(m_hasEnd[k], m_hasEnd[k + 2]);
            std::swap(m_end[k], m_end[k + 2]);
        }
    }
    return Acad::eOk;
}

void CVxAcTrimableEnt::worldDraw(AcGiWorldDraw& draw) const
{
    AcDbPolyline body;
    if (GetBoundActual(body))
        vxacent::DrawPolyline(draw, body, false);
    else
        vxacent::DrawBorder(draw, GetLCent());
    // Calls CVxAcEntity directly, passing over the drawing of CVxAcLineEnt, because the body or
    // centre line has already been drawn here.
    CVxAcEntity::worldDraw(draw);
}

void CVxAcTrimableEnt::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcLineEnt::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcTrimableEnt");
    f.writeInt("beginClose", m_beginClose);
    f.writeInt("endClose", m_endClose);
    // Only trimmed ends are filed; the presence of a key stands for the flag when read back.
    for (int i = 0; i < 4; ++i)
        if (m_hasEnd[i])
            f.writePoint3d(kSlotNames[i], m_end[i]);
}

void CVxAcTrimableEnt::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcLineEnt::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcTrimableEnt");
    // A missing close flag reads as closed, the same state as a new entity.
    m_beginClose = f.readInt("beginClose", 1) ? 1 : 0;
    m_endClose = f.readInt("endClose", 1) ? 1 : 0;
    // All four slots are set on reading, so trims held before are dropped where the record has no
    // key for them.
    for (int i = 0; i < 4; ++i) {
        m_hasEnd[i] = f.has(kSlotNames[i]);
        m_end[i] = m_hasEnd[i] ? f.readPoint3d(kSlotNames[i]) : AcGePoint3d();
    }
}
