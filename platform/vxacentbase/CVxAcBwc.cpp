/*
 * Models a strip between the inherited base line and a second, outer line stored with its own ends
 * and bulge. InitOtherValue derives the outer line by offsetting the base line; afterwards the
 * setters can move its ends separately, and the body, extents and drawing follow the stored line.
 * Changing the base line or width through the base class does not by itself recompute it, so
 * InitOtherValue belongs after those are set.
 */
#include "CVxAcBwc.h"

#include "VxAcEntFiling.h"
#include "acdb/AcDbJsonFiler.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcBwc, CVxAcOneLineEnt, "VXACBWC")

CString CVxAcBwc::GetFilterForBwc() { return CString(desc()->dxfName()); }

AcGePoint3d CVxAcBwc::GetStartPointOfWbx() const
{
    assertReadEnabled();
    return m_wbxStart;
}

AcGePoint3d CVxAcBwc::GetEndPointOfWbx() const
{
    assertReadEnabled();
    return m_wbxEnd;
}

double CVxAcBwc::GetBugleOfWbx() const
{
    assertReadEnabled();
    return m_wbxBulge;
}

void CVxAcBwc::SetStartPointOfWbx(const AcGePoint3d& pt)
{
    assertWriteEnabled();
    m_wbxStart = pt;
}

void CVxAcBwc::SetEndPointOfWbx(const AcGePoint3d& pt)
{
    assertWriteEnabled();
    m_wbxEnd = pt;
}

void CVxAcBwc::SetBugleOfWbx(double bulge)
{
    assertWriteEnabled();
    m_wbxBulge = bulge;
}

CGeBorder CVxAcBwc::GetWbxBorder() const
{
    assertReadEnabled();
    return CGeBorder(m_wbxStart, m_wbxEnd, m_wbxBulge);
}

int CVxAcBwc::GetTrimStart() const
{
    assertReadEnabled();
    return m_trimStart;
}

int CVxAcBwc::GetTrimEnd() const
{
    assertReadEnabled();
    return m_trimEnd;
}

void CVxAcBwc::SetTrimStart(int trimmed)
{
    assertWriteEnabled();
    m_trimStart = trimmed ? 1 : 0;
}

void CVxAcBwc::SetTrimEnd(int trimmed)
{
    assertWriteEnabled();
    m_trimEnd = trimmed ? 1 : 0;
}

int CVxAcBwc::GetCalOffPt(AcGePoint3d& start, AcGePoint3d& end) const
{
    // Works on a copy of the base line and ignores the stored outer line, so it gives the
    // untrimmed offset ends even after the stored ones were changed. A null base line or failed
    // offset leaves both outputs untouched.
    CGeBorder outer = GetBorder();
    if (outer.IsNull() || !outer.MoveByZoom(GetVectorOut(), GetWidth()))
        return 0;
    start = outer.GetBeginPt();
    end = outer.GetEndPt();
    return 1;
}

void CVxAcBwc::InitOtherValue()
{
    assertWriteEnabled();
    CGeBorder outer = GetBorder();
    // If the offset can't be made, the stored outer line stays as it was, while the trim flags
    // below are still cleared.
    if (!outer.IsNull() && outer.MoveByZoom(GetVectorOut(), GetWidth())) {
        m_wbxStart = outer.GetBeginPt();
        m_wbxEnd = outer.GetEndPt();
        m_wbxBulge = outer.GetBulge();
    }
    m_trimStart = 0;
    m_trimEnd = 0;
}

int CVxAcBwc::GetAttach(AcDbObjectIdArray& walls) const
{
    assertReadEnabled();
    // Replaces the caller's list, even with an empty one, before the result says whether there was
    // anything.
    walls = m_attach;
    return m_attach.isEmpty() ? 0 : 1;
}

void CVxAcBwc::SetAttach(const AcDbObjectIdArray& walls)
{
    assertWriteEnabled();
    m_attach = walls;
}

int CVxAcBwc::GetBound(AcDbPolyline& outline) const
{
    assertReadEnabled();
    const CGeBorder base = GetBorder();
    if (base.IsNull())
        return 0;
    AcDbPolyline pl;
    // The ring runs along the base line, across to the outer end, back along the outer line and
    // across to the start. A vertex's bulge belongs to the segment leaving it, so the two
    // crossings have 0.0.
    vxacent::AppendVertex(pl, base.GetBeginPt(), base.GetBulge());
    vxacent::AppendVertex(pl, base.GetEndPt(), 0.0);
    // The outer line is walked from end to start, which reverses its arc: a stored bulge of 0.5
    // must be entered as -0.5 to keep the same curve.
    vxacent::AppendVertex(pl, m_wbxEnd, -m_wbxBulge);
    vxacent::AppendVertex(pl, m_wbxStart, 0.0);
    pl.setClosed(true);
    pl.setElevation(base.GetBeginPt().z);
    outline.copyGeometryFrom(pl);
    return 1;
}

Acad::ErrorStatus CVxAcBwc::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    AcDbExtents e = GetBorder().GetGeomExtents();
    e.addExt(GetWbxBorder().GetGeomExtents());
    extents = e;
    return Acad::eOk;
}

Acad::ErrorStatus CVxAcBwc::transformBy(const AcGeMatrix3d& xform)
{
    CVxAcOneLineEnt::transformBy(xform);
    // Ends and bulge go through one border so that they change together; all three are then read
    // back.
    CGeBorder w = GetWbxBorder();
    w.TransformBy(xform);
    m_wbxStart = w.GetBeginPt();
    m_wbxEnd = w.GetEndPt();
    m_wbxBulge = w.GetBulge();
    return Acad::eOk;
}

void CVxAcBwc::worldDraw(AcGiWorldDraw& draw) const
{
    AcDbPolyline body;
    if (GetBound(body))
        vxacent::DrawPolyline(draw, body, false);
    // Calls CVxAcEntity directly, so the drawing of CVxAcOneLineEnt is bypassed and the body
    // outline stands in its place.
    CVxAcEntity::worldDraw(draw);
}

void CVxAcBwc::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcOneLineEnt::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcBwc");
    f.writePoint3d("wbxStart", m_wbxStart);
    f.writePoint3d("wbxEnd", m_wbxEnd);
    f.writeDouble("wbxBulge", m_wbxBulge);
    f.writeInt("trimStart", m_trimStart);
    f.writeInt("trimEnd", m_trimEnd);
    f.writeIds("attach", m_attach);
}

void CVxAcBwc::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcOneLineEnt::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcBwc");
    m_wbxStart = f.readPoint3d("wbxStart");
    m_wbxEnd = f.readPoint3d("wbxEnd");
    m_wbxBulge = f.readDouble("wbxBulge");
    // Trim flags are optional and reduced to 0 or 1, the same form the setters keep.
    m_trimStart = f.readInt("trimStart", 0) ? 1 : 0;
    m_trimEnd = f.readInt("trimEnd", 0) ? 1 : 0;
    m_attach = f.has("attach") ? f.readIds("attach") : AcDbObjectIdArray();
}
