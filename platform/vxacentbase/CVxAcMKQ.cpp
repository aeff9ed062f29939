/*
 * Stores a wall opening and files it. The setters replace one stored value each, and the readers
 * hand out copies of the outline and hole or a pointer to the elevation record. GetBoundWithPt
 * supplies the reference point that GetSpecialHolePly expects back. Outline, hole and insertion
 * point are all kept in drawing coordinates, so transformBy has to move the three together.
 */
#include "CVxAcMKQ.h"

#include "CVxAcWall.h"
#include "VxAcEntFiling.h"
#include "acdb/AcDbJsonFiler.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcMKQ, CVxAcEntity, "VXACMKQ")

CVxAcMKQ::EMKQType_T CVxAcMKQ::GetMKQType() const
{
    assertReadEnabled();
    return m_type;
}

void CVxAcMKQ::SetMKQType(EMKQType_T type)
{
    assertWriteEnabled();
    m_type = type;
}

AcDbObjectId CVxAcMKQ::GetHostWall() const
{
    assertReadEnabled();
    return m_hostWall;
}

void CVxAcMKQ::SetHostWall(const AcDbObjectId& wall)
{
    assertWriteEnabled();
    m_hostWall = wall;
}

AcGePoint3d CVxAcMKQ::GetInsertPoint() const
{
    assertReadEnabled();
    return m_insert;
}

// Replaces the point alone; outline and hole stay where they are, whereas transformBy moves all
// three.
void CVxAcMKQ::SetInsertPoint(const AcGePoint3d& pt)
{
    assertWriteEnabled();
    m_insert = pt;
}

int CVxAcMKQ::SetBound(const AcDbPolyline& outline)
{
    assertWriteEnabled();
    return vxacent::StoreOutline(m_bound, outline);
}

int CVxAcMKQ::GetBound(AcDbPolyline& outline) const
{
    assertReadEnabled();
    return vxacent::CopyStoredOutline(m_bound, outline);
}

int CVxAcMKQ::GetBoundWithPt(AcDbPolyline& outline, AcGePoint3d& refPt) const
{
    if (!GetBound(outline))
        return 0;
    // Set only once the outline has been obtained, so refPt keeps its value when the result is 0.
    refPt = m_insert;
    return 1;
}

int CVxAcMKQ::GetSpecialHolePly(const AcGePoint3d& refPt, AcDbPolyline& hole) const
{
    assertReadEnabled();
    if (m_hole.numVerts() == 0)
        return 0;
    // The hole is kept relative to the insertion point, so a caller's
    // reference point other than the stored one shifts it alike.
    AcDbPolyline h;
    // The shift is applied to a copy, which leaves the stored hole as it was for the next call.
    h.copyGeometryFrom(m_hole);
    // With the insertion point at (100, 200) and refPt at (150, 200) the shift is (50, 0) and the
    // hole comes back 50 further along X. A difference in z is dropped below, because the hole is
    // moved in plan only.
    const AcGeVector3d shift = refPt - m_insert;
    if (!shift.isZeroLength())
        h.transformBy(AcGeMatrix3d::translation(AcGeVector3d(shift.x, shift.y, 0.0)));
    hole.copyGeometryFrom(h);
    return 1;
}

void CVxAcMKQ::SetSpecialHolePly(const AcDbPolyline& hole)
{
    assertWriteEnabled();
    m_hole.copyGeometryFrom(hole);
}

// The pointer leads to the opening's own record, so a change made through it changes the opening.
OdBGLine* CVxAcMKQ::GetBGData()
{
    assertReadEnabled();
    return &m_bg;
}

const OdBGLine* CVxAcMKQ::GetBGData() const
{
    assertReadEnabled();
    return &m_bg;
}

AcGePoint3d CVxAcMKQ::GetLabelPoint() const { return m_insert; }

Acad::ErrorStatus CVxAcMKQ::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    return vxacent::OutlineExtents(m_bound, extents, &m_hole);
}

Acad::ErrorStatus CVxAcMKQ::transformBy(const AcGeMatrix3d& xform)
{
    CVxAcEntity::transformBy(xform);
    m_insert = xform * m_insert;
    vxacent::TransformPolyline(m_bound, xform);
    vxacent::TransformPolyline(m_hole, xform);
    return Acad::eOk;
}

void CVxAcMKQ::worldDraw(AcGiWorldDraw& draw) const
{
    vxacent::DrawPolyline(draw, m_bound, false);
    vxacent::DrawPolyline(draw, m_hole, false);
    CVxAcEntity::worldDraw(draw);
}

void CVxAcMKQ::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcEntity::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcMKQ");
    f.writeInt("type", m_type);
    f.writeId("hostWall", m_hostWall);
    f.writePoint3d("insert", m_insert);
    vxacent::WritePolyline(f, "bound", m_bound);
    // The key is written only for a hole with vertices; dwgInFields takes its absence to mean no
    // hole.
    if (m_hole.numVerts() > 0)
        vxacent::WritePolyline(f, "hole", m_hole);
    vxacent::WriteRecord(f, "bg", m_bg);
}

void CVxAcMKQ::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcEntity::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcMKQ");
    const std::int64_t type = f.readInt("type", EMKQ_Door);
    // Checked as a plain integer before the cast, since the enum has values for 0 to 2 only; a
    // filed 3 goes to fail. A missing key reads as a door.
    if (type < EMKQ_Door || type > EMKQ_Opening)
        f.fail("type", "opening type must be 0 (door), 1 (window) or 2 (wall opening)");
    m_type = static_cast<EMKQType_T>(type);
    m_hostWall = f.readId("hostWall", CVxAcWall::desc());
    m_insert = f.readPoint3d("insert");
    vxacent::ReadPolyline(f, "bound", m_bound);
    // Without the key the hole is emptied, so an object that is read again does not keep its
    // former one.
    if (f.has("hole"))
        vxacent::ReadPolyline(f, "hole", m_hole);
    else
        m_hole.reset(false, 0);
    vxacent::ReadRecord(f, "bg", m_bg);
}
