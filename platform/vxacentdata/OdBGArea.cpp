#include "OdBGArea.h"

#include "acdb/AcDbJsonFiler.h"
#include "acge/AcGeMatrix3d.h"

#include <cmath>

IMPLEMENT_DYNAMIC(OdBGArea, OdBGData)

void OdBGArea::SetPtOn(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
{
    m_pt1 = p1;
    m_pt2 = p2;
    m_pt3 = p3;
    m_default = false;
}

int OdBGArea::IsLean() const
{
    if (m_default)
        return 0;
    const bool level = std::fabs(m_pt1.z - m_pt2.z) <= kLevelTol && std::fabs(m_pt3.z - m_pt2.z) <= kLevelTol;
    return level ? 0 : 1;
}

void OdBGArea::TransformPoints(const AcGeMatrix3d& m)
{
    m_pt1 = m * m_pt1;
    m_pt2 = m * m_pt2;
    m_pt3 = m * m_pt3;
}

void OdBGArea::Reset(std::uint16_t mask)
{
    if (mask & kResetAll) {
        m_pt1 = m_pt2 = m_pt3 = AcGePoint3d();
        m_default = true;
    }
    OdBGData::Reset(mask);
}

OdBGData* OdBGArea::Clone() const { return new OdBGArea(*this); }

bool OdBGArea::IsEqual(const OdBGData& other) const
{
    if (!OdBGData::IsEqual(other))
        return false;
    const auto& o = static_cast<const OdBGArea&>(other);
    auto same = [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    return m_default == o.m_default && same(m_pt1, o.m_pt1) && same(m_pt2, o.m_pt2) && same(m_pt3, o.m_pt3);
}

void OdBGArea::OutFields(AcDbJsonOutFiler& filer) const
{
    OdBGData::OutFields(filer);
    filer.writeBool("default", m_default);
    if (!m_default) {
        AcArray<AcGePoint3d> pts;
        pts.append(m_pt1);
        pts.append(m_pt2);
        pts.append(m_pt3);
        filer.writePoints3d("plane", pts);
    }
}

void OdBGArea::InFields(const AcDbJsonInFiler& filer)
{
    OdBGData::InFields(filer);
    m_default = filer.readBool("default");
    if (m_default) {
        m_pt1 = m_pt2 = m_pt3 = AcGePoint3d();
        return;
    }
    const AcArray<AcGePoint3d> pts = filer.readPoints3d("plane");
    if (pts.length() != 3)
        filer.fail("plane", "a plane needs exactly three points");
    m_pt1 = pts[0];
    m_pt2 = pts[1];
    m_pt3 = pts[2];
}
