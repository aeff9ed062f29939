/*
 * Describes a line or arc by two end points and a bulge, with a width split between its left and
 * right sides. GetBorder builds the base line afresh from those three fields, and most of the
 * geometry starts from it. GetBandEdges offsets that line to both sides, GetBound joins the two
 * edges into an outline, and extents and drawing use the outline when the width is above zero. An
 * elevation record is kept alongside and handed out by pointer.
 */
#include "CVxAcLineEnt.h"

#include "VxAcEntFiling.h"
#include "acdb/AcDbJsonFiler.h"

ACRX_NO_CONS_DEFINE_MEMBERS(CVxAcLineEnt, CVxAcEntity)

namespace {
// The border moved by dist to its left (negative: to its right). A zero
// distance leaves it as it is.
bool OffsetLeft(CGeBorder& b, double dist)
{
    // No offset is needed here, and this counts as success, so a band edge may coincide with the
    // base line.
    if (dist == 0.0)
        return true;
    return b.MoveByZoom(b.GetLeftVector(), dist);
}
} // namespace

AcGePoint3d CVxAcLineEnt::startPoint() const
{
    assertReadEnabled();
    return m_start;
}

AcGePoint3d CVxAcLineEnt::endPoint() const
{
    assertReadEnabled();
    return m_end;
}

Acad::ErrorStatus CVxAcLineEnt::setStartPoint(const AcGePoint3d& pt)
{
    assertWriteEnabled();
    m_start = pt;
    return Acad::eOk;
}

Acad::ErrorStatus CVxAcLineEnt::setEndPoint(const AcGePoint3d& pt)
{
    assertWriteEnabled();
    m_end = pt;
    return Acad::eOk;
}

double CVxAcLineEnt::GetBulge() const
{
    assertReadEnabled();
    return m_bulge;
}

void CVxAcLineEnt::SetBulge(double bulge)
{
    assertWriteEnabled();
    m_bulge = bulge;
}

int CVxAcLineEnt::IsArc() const
{
    assertReadEnabled();
    return GetBorder().IsArc() ? 1 : 0;
}

CGeBorder CVxAcLineEnt::GetBorder() const
{
    assertReadEnabled();
    return CGeBorder(m_start, m_end, m_bulge);
}

void CVxAcLineEnt::SetBorder(const CGeBorder& border)
{
    assertWriteEnabled();
    // Only the ends and the bulge are taken over. Anything else the border carries is dropped, and
    // the widths stay as they were.
    m_start = border.GetBeginPt();
    m_end = border.GetEndPt();
    m_bulge = border.GetBulge();
}

double CVxAcLineEnt::GetWidth() const
{
    assertReadEnabled();
    return dWidth;
}

void CVxAcLineEnt::setWidth(double width)
{
    assertWriteEnabled();
    dWidth = width;
}

double CVxAcLineEnt::GetLeftWidth() const
{
    assertReadEnabled();
    return m_leftWidth;
}

void CVxAcLineEnt::SetLeftWidth(double leftWidth)
{
    assertWriteEnabled();
    m_leftWidth = leftWidth;
}

// The left edge lies m_leftWidth to the left of the base line and the right edge takes up the
// rest: width 240 with left width 100 puts the edges 100 to the left and 140 to the right. A left
// width above the full width puts both edges on the left.
int CVxAcLineEnt::GetBandEdges(CGeBorder& left, CGeBorder& right) const
{
    const CGeBorder base = GetBorder();
    if (base.IsNull())
        return 0;
    CGeBorder l = base;
    CGeBorder r = base;
    // Both offsets are tried on copies, so left and right keep their old values if either one
    // fails.
    if (!OffsetLeft(l, m_leftWidth) || !OffsetLeft(r, -(dWidth - m_leftWidth)))
        return 0;
    left = l;
    right = r;
    return 1;
}

int CVxAcLineEnt::GetBound(AcDbPolyline& outline) const
{
    assertReadEnabled();
    const CGeBorder base = GetBorder();
    if (base.IsNull())
        return 0;
    AcDbPolyline pl;
    // Without a width there is no band: the result is the base line itself as an open polyline of
    // two vertices.
    if (dWidth <= 0.0) {
        vxacent::AppendVertex(pl, base.GetBeginPt(), base.GetBulge());
        vxacent::AppendVertex(pl, base.GetEndPt(), 0.0);
        outline.copyGeometryFrom(pl);
        return 1;
    }
    CGeBorder l, r;
    if (!GetBandEdges(l, r))
        return 0;
    // Counter-clockwise: right edge forwards, left edge backwards.
    vxacent::AppendVertex(pl, r.GetBeginPt(), r.GetBulge());
    // Bulge 0 makes the end cap straight. For a base line from (0,0) to (1000,0), width 240 and
    // left width 100, the corners are (0,-140), (1000,-140), (1000,100), (0,100).
    vxacent::AppendVertex(pl, r.GetEndPt(), 0.0);
    // The left edge is walked from end to start, and reversing an arc flips the sign of its bulge.
    vxacent::AppendVertex(pl, l.GetEndPt(), -l.GetBulge());
    vxacent::AppendVertex(pl, l.GetBeginPt(), 0.0);
    pl.setClosed(true);
    pl.setElevation(m_start.z);
    outline.copyGeometryFrom(pl);
    return 1;
}

// Checks only that the entity is open, although the pointer allows changes; callers that write
// through it must have the entity open for write.
OdBGLine* CVxAcLineEnt::GetBGData()
{
    assertReadEnabled();
    return &m_bg;
}

const OdBGLine* CVxAcLineEnt::GetBGData() const
{
    assertReadEnabled();
    return &m_bg;
}

std::uint16_t CVxAcLineEnt::GetBGMode() const { return GetBGData()->GetBGMode(); }
double CVxAcLineEnt::GetStartDibg() const { return GetBGData()->GetStartDiBG(); }
double CVxAcLineEnt::GetEndDibg() const { return GetBGData()->GetEndDiBG(); }
double CVxAcLineEnt::GetStartDingbg() const { return GetBGData()->GetStartDingBG(); }
double CVxAcLineEnt::GetEndDingbg() const { return GetBGData()->GetEndDingBG(); }

AcGePoint3d CVxAcLineEnt::GetLabelPoint() const { return GetBorder().GetPointLCent(); }

Acad::ErrorStatus CVxAcLineEnt::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    // The base line's box comes first, so there is still a result when the band cannot be built.
    // It also covers a base line lying outside its band.
    AcDbExtents e = GetBorder().GetGeomExtents();
    AcDbPolyline band;
    // GetBound is virtual, so a derived class with its own outline is measured by that outline.
    if (dWidth > 0.0 && GetBound(band))
        vxacent::AddExtents(band, e);
    extents = e;
    return Acad::eOk;
}

Acad::ErrorStatus CVxAcLineEnt::transformBy(const AcGeMatrix3d& xform)
{
    // Checks write access and moves the label before the line's own fields change.
    CVxAcEntity::transformBy(xform);
    CGeBorder b = GetBorder();
    b.TransformBy(xform);
    m_start = b.GetBeginPt();
    m_end = b.GetEndPt();
    m_bulge = b.GetBulge();
    const double s = xform.scale();
    // The widths are plain numbers that the border does not carry, so they are scaled here: a
    // factor of 2 turns 240 and 100 into 480 and 200.
    dWidth *= s;
    m_leftWidth *= s;
    return Acad::eOk;
}

void CVxAcLineEnt::worldDraw(AcGiWorldDraw& draw) const
{
    vxacent::DrawBorder(draw, GetBorder());
    AcDbPolyline band;
    // The base line is drawn in every case, the band only on top of it. The label follows last,
    // through the base class.
    if (dWidth > 0.0 && GetBound(band))
        vxacent::DrawPolyline(draw, band, false);
    CVxAcEntity::worldDraw(draw);
}

void CVxAcLineEnt::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcEntity::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcLineEnt");
    f.writePoint3d("start", m_start);
    f.writePoint3d("end", m_end);
    f.writeDouble("bulge", m_bulge);
    f.writeDouble("width", dWidth);
    f.writeDouble("leftWidth", m_leftWidth);
    vxacent::WriteRecord(f, "bg", m_bg);
}

void CVxAcLineEnt::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcEntity::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcLineEnt");
    m_start = f.readPoint3d("start");
    m_end = f.readPoint3d("end");
    m_bulge = f.readDouble("bulge");
    dWidth = f.readDouble("width");
    // Zero passes, as it stands for a line without a band.
    if (dWidth < 0.0)
        f.fail("width", "width must not be negative");
    m_leftWidth = f.readDouble("leftWidth", 0.0);
    vxacent::ReadRecord(f, "bg", m_bg);
}
