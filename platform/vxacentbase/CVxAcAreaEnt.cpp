/*
 * Keeps an outline polyline together with a plane record and carries both through drawing, moving
 * and filing. Changes to the outline end in OnBoundChanged, the hook by which a derived class
 * keeps its per-edge data in step with NumEdges. The plane is independent of the outline: setting
 * one leaves the other as it is. Accessors assert that the entity is open for reading or writing
 * before touching the state.
 */
#include "CVxAcAreaEnt.h"

#include "VxAcEntFiling.h"
#include "acdb/AcDbJsonFiler.h"

ACRX_NO_CONS_DEFINE_MEMBERS(CVxAcAreaEnt, CVxAcEntity)

int CVxAcAreaEnt::SetBound(const AcDbPolyline& outline)
{
    assertWriteEnabled();
    // A rejected outline returns before the hook, so derived per-edge data isn't told of a change
    // that was not accepted.
    if (!vxacent::StoreOutline(m_bound, outline))
        return 0;
    OnBoundChanged();
    return 1;
}

int CVxAcAreaEnt::GetBound(AcDbPolyline& outline) const
{
    assertReadEnabled();
    return vxacent::CopyStoredOutline(m_bound, outline);
}

const AcDbPolyline& CVxAcAreaEnt::Bound() const
{
    assertReadEnabled();
    return m_bound;
}

int CVxAcAreaEnt::NumEdges() const
{
    assertReadEnabled();
    return static_cast<int>(m_bound.numSegments());
}

void CVxAcAreaEnt::setClosed(int closed)
{
    assertWriteEnabled();
    // Closing adds the segment from the last vertex to the first: four vertices have 3 edges open
    // and 4 closed, so the hook must run here too.
    m_bound.setClosed(closed != 0);
    OnBoundChanged();
}

int CVxAcAreaEnt::isClosed() const
{
    assertReadEnabled();
    return m_bound.isClosed() ? 1 : 0;
}

double CVxAcAreaEnt::GetArea() const
{
    assertReadEnabled();
    double a = 0.0;
    m_bound.getArea(a);
    return a;
}

void CVxAcAreaEnt::SetPtOn(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
{
    assertWriteEnabled();
    m_bg.SetPtOn(p1, p2, p3);
}

AcGePoint3d CVxAcAreaEnt::GetPtOn1() const
{
    assertReadEnabled();
    return m_bg.GetPtOn1();
}

AcGePoint3d CVxAcAreaEnt::GetPtOn2() const
{
    assertReadEnabled();
    return m_bg.GetPtOn2();
}

AcGePoint3d CVxAcAreaEnt::GetPtOn3() const
{
    assertReadEnabled();
    return m_bg.GetPtOn3();
}

int CVxAcAreaEnt::IsLean() const
{
    assertReadEnabled();
    return m_bg.IsLean();
}

int CVxAcAreaEnt::IsBGWithProp() const
{
    assertReadEnabled();
    return m_bg.IsDefault();
}

OdBGArea* CVxAcAreaEnt::GetBGData()
{
    assertReadEnabled();
    return &m_bg;
}

const OdBGArea* CVxAcAreaEnt::GetBGData() const
{
    assertReadEnabled();
    return &m_bg;
}

AcGePoint3d CVxAcAreaEnt::GetLabelPoint() const { return vxacent::LabelPoint(m_bound); }

Acad::ErrorStatus CVxAcAreaEnt::getGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    return vxacent::OutlineExtents(m_bound, extents);
}

Acad::ErrorStatus CVxAcAreaEnt::transformBy(const AcGeMatrix3d& xform)
{
    CVxAcEntity::transformBy(xform);
    vxacent::TransformPolyline(m_bound, xform);
    // A default record holds no plane of its own, so its points are left alone and it stays
    // default.
    if (!m_bg.IsDefault())
        m_bg.TransformPoints(xform);
    return Acad::eOk;
}

void CVxAcAreaEnt::worldDraw(AcGiWorldDraw& draw) const
{
    vxacent::DrawPolyline(draw, m_bound, true);
    CVxAcEntity::worldDraw(draw);
}

void CVxAcAreaEnt::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcEntity::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcAreaEnt");
    vxacent::WritePolyline(f, "bound", m_bound);
    vxacent::WriteRecord(f, "bg", m_bg);
}

void CVxAcAreaEnt::dwgInFields(const AcDbJsonInFiler& filer)
{
    // Sections are read in the order they were written, base class first. The bound is restored
    // without OnBoundChanged, so a derived class must restore its per-edge data itself.
    CVxAcEntity::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcAreaEnt");
    vxacent::ReadPolyline(f, "bound", m_bound);
    vxacent::ReadRecord(f, "bg", m_bg);
}
