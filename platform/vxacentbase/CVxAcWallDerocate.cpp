#include "CVxAcWallDerocate.h"

#include "acdb/AcDbJsonFiler.h"
#include "vxcadbase/GePrecision.h"

#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(CVxAcWallDerocate, CVxAcOneLineEnt, "VXACWALLDEROCATE")

CString CVxAcWallDerocate::GetFilterForWallDerocate() { return CString(desc()->dxfName()); }

CVxAcWallDerocate::ETag_T CVxAcWallDerocate::GetTag() const
{
    assertReadEnabled();
    return m_tag;
}

void CVxAcWallDerocate::SetTag(int tag)
{
    assertWriteEnabled();
    // Anything outside the three surface classes means "no host class".
    m_tag = (tag >= ETag_Class0 && tag <= ETag_None) ? static_cast<ETag_T>(tag) : ETag_None;
}

int CVxAcWallDerocate::GetDrawName() const
{
    assertReadEnabled();
    return m_drawName;
}

void CVxAcWallDerocate::SetDrawName(int drawName)
{
    assertWriteEnabled();
    m_drawName = drawName;
}

int CVxAcWallDerocate::GetOffsetWall() const
{
    assertReadEnabled();
    return m_offsetWall;
}

void CVxAcWallDerocate::SetOffsetWall(int offset)
{
    assertWriteEnabled();
    m_offsetWall = offset;
}

CVxAcWallDerocate::EWallDeKind_T CVxAcWallDerocate::GetWallDeKind() const
{
    assertReadEnabled();
    return m_kind;
}

void CVxAcWallDerocate::SetWallDeKind(EWallDeKind_T kind)
{
    assertWriteEnabled();
    m_kind = kind;
}

int CVxAcWallDerocate::IsWallDe() const { return GetWallDeKind() == EKind_WallDe ? 1 : 0; }
int CVxAcWallDerocate::IsTiJiao() const { return GetWallDeKind() == EKind_TiJiao ? 1 : 0; }
int CVxAcWallDerocate::IsQiangQun() const { return GetWallDeKind() == EKind_QiangQun ? 1 : 0; }

int CVxAcWallDerocate::GetTJAndQQ(AcDbObjectId& skirting, AcDbObjectId& wainscot) const
{
    assertReadEnabled();
    skirting = m_tiJiao;
    wainscot = m_qiangQun;
    return (m_tiJiao.isNull() && m_qiangQun.isNull()) ? 0 : 1;
}

void CVxAcWallDerocate::SetTiJiao(const AcDbObjectId& skirting)
{
    assertWriteEnabled();
    m_tiJiao = skirting;
}

void CVxAcWallDerocate::SetQiangQun(const AcDbObjectId& wainscot)
{
    assertWriteEnabled();
    m_qiangQun = wainscot;
}

void CVxAcWallDerocate::SetAttachWallDe(const AcDbObjectId& wallDe)
{
    assertWriteEnabled();
    m_attachWallDe = wallDe;
    if (!wallDe.isNull()) {
        m_tiJiao.setNull();
        m_qiangQun.setNull();
    }
}

void CVxAcWallDerocate::SetAttachWallDe(const AcDbObjectId& wallDe, int linkMode)
{
    SetAttachWallDe(wallDe);
    if (linkMode == 0)
        m_kind = EKind_TiJiao;
    else if (linkMode == 1)
        m_kind = EKind_QiangQun;
}

int CVxAcWallDerocate::GetAttachWallDe(AcDbObjectId& wallDe) const
{
    assertReadEnabled();
    if (m_attachWallDe.isNull())
        return 0;
    wallDe = m_attachWallDe;
    return 1;
}

int CVxAcWallDerocate::IsClickOffsetWall(const AcGePoint3d& pt) const
{
    assertReadEnabled();
    constexpr double kTol = GePrecision::kPointTol;
    if (m_offsetWall == 0)
        return 0;
    const CGeBorder line = GetBorder();
    if (line.IsNull())
        return 0;
    // The offset part lies between the finish line and the wall face, on the
    // line's left for a positive offset (the host side) and on its right for
    // a negative one.
    const AcGePoint3d foot = line.GetClosestPoint(pt, 0);
    const double dist = foot.distanceTo(AcGePoint3d(pt.x, pt.y, foot.z));
    const double reach = std::fabs(static_cast<double>(m_offsetWall));
    if (dist > reach + kTol)
        return 0;
    if (dist <= kTol)
        return 1;
    const bool left = line.IsLeft(pt);
    return (m_offsetWall > 0) == left ? 1 : 0;
}

void CVxAcWallDerocate::ClickOffsetWall(int state)
{
    assertWriteEnabled();
    m_clickOffset = state ? 1 : 0;
}

int CVxAcWallDerocate::GetClickOffsetWall() const
{
    assertReadEnabled();
    return m_clickOffset;
}

void CVxAcWallDerocate::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    CVxAcOneLineEnt::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcWallDerocate");
    f.writeInt("tag", m_tag);
    f.writeInt("drawName", m_drawName);
    f.writeInt("offsetWall", m_offsetWall);
    f.writeInt("kind", m_kind);
    f.writeId("tiJiao", m_tiJiao);
    f.writeId("qiangQun", m_qiangQun);
    f.writeId("attachWallDe", m_attachWallDe);
    if (m_clickOffset)
        f.writeInt("clickOffset", m_clickOffset);
}

void CVxAcWallDerocate::dwgInFields(const AcDbJsonInFiler& filer)
{
    CVxAcOneLineEnt::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcWallDerocate");
    const std::int64_t tag = f.readInt("tag");
    if (tag < ETag_Class0 || tag > ETag_None)
        f.fail("tag", "surface class tag must be 0..3");
    m_tag = static_cast<ETag_T>(tag);
    m_drawName = f.readInt32("drawName", 0);
    m_offsetWall = f.readInt32("offsetWall", 0);
    const std::int64_t kind = f.readInt("kind", EKind_WallDe);
    if (kind < EKind_WallDe || kind > EKind_QiangQun)
        f.fail("kind", "wall finish kind must be 0 (plain), 1 (skirting) or 2 (wainscot)");
    m_kind = static_cast<EWallDeKind_T>(kind);
    m_tiJiao = f.readId("tiJiao");
    m_qiangQun = f.readId("qiangQun");
    m_attachWallDe = f.readId("attachWallDe");
    m_clickOffset = f.readInt("clickOffset", 0) ? 1 : 0;
}
