/*
 * Adds thickness, top elevation, hole ids and an optional top plane to the outline entity. The
 * plane record, once set, takes precedence over the elevation in GetTopPlane and moves with the
 * entity. Holes are held by id only, so changing the list here does not touch the hole entities.
 */
#include "CVxAcBan.h"

#include "VxAcEntFiling.h"
#include "acdb/AcDbJsonFiler.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcBan, CVxAcDotPolyEnt, "VXACBAN")

double CVxAcBan::GetThickness() const
{
    assertReadEnabled();
    return m_thickness;
}

void CVxAcBan::SetThickness(double thickness)
{
    assertWriteEnabled();
    m_thickness = thickness;
}

double CVxAcBan::GetTopBG() const
{
    assertReadEnabled();
    return m_top;
}

void CVxAcBan::SetTopBG(double top)
{
    assertWriteEnabled();
    m_top = top;
}

int CVxAcBan::GetTopPlane(AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3) const
{
    const AcDbPolyline& pl = Bound();
    if (pl.numVerts() == 0)
        return 0;
    if (!m_bg.IsDefault()) {
        p1 = m_bg.GetPtOn1();
        p2 = m_bg.GetPtOn2();
        p3 = m_bg.GetPtOn3();
        return 1;
    }
    AcGePoint3d v[3];
    for (unsigned int i = 0; i < 3; ++i) {
        // An outline with fewer than three vertices repeats its last one: two vertices give v0,
        // v1, v1, so the outputs are set but span no plane.
        pl.getPointAt(i < pl.numVerts() ? i : pl.numVerts() - 1, v[i]);
        // The outline's own z is replaced, so the level top depends on m_top alone.
        v[i].z = m_top;
    }
    p1 = v[0];
    p2 = v[1];
    p3 = v[2];
    return 1;
}

int CVxAcBan::GetHole(AcDbObjectIdArray& holes) const
{
    assertReadEnabled();
    // Appends to what the caller already has, so one list can collect the holes of several slabs;
    // the result speaks only for this slab.
    holes.append(m_holes);
    return m_holes.isEmpty() ? 0 : 1;
}

void CVxAcBan::SetHoles(const AcDbObjectIdArray& holes)
{
    assertWriteEnabled();
    m_holes = holes;
}

void CVxAcBan::AddHole(const AcDbObjectId& hole)
{
    assertWriteEnabled();
    // Keeps each id once when holes are added singly; SetHoles takes its list as given.
    if (!m_holes.contains(hole))
        m_holes.append(hole);
}

OdBGArea* CVxAcBan::GetBGData()
{
    assertReadEnabled();
    return &m_bg;
}

const OdBGArea* CVxAcBan::GetBGData() const
{
    assertReadEnabled();
    return &m_bg;
}

Acad::ErrorStatus CVxAcBan::transformBy(const AcGeMatrix3d& xform)
{
    CVxAcDotPolyEnt::transformBy(xform);
    if (!m_bg.IsDefault())
        m_bg.TransformPoints(xform);
    return Acad::eOk;
}

void CVxAcBan::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcDotPolyEnt::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcBan");
    f.writeDouble("thickness", m_thickness);
    f.writeDouble("top", m_top);
    f.writeIds("holes", m_holes);
    vxacent::WriteRecord(f, "bg", m_bg);
}

void CVxAcBan::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcDotPolyEnt::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcBan");
    m_thickness = f.readDouble("thickness");
    if (m_thickness < 0.0)
        f.fail("thickness", "thickness must not be negative");
    m_top = f.readDouble("top");
    // The hole list is optional in the file; without it any earlier list is cleared.
    m_holes = f.has("holes") ? f.readIds("holes") : AcDbObjectIdArray();
    vxacent::ReadRecord(f, "bg", m_bg);
}
