/*
 * Keeps the data shared by the suite's entities and draws, moves and files it. The label is the
 * part with state: m_hasText says whether one has been placed, and it decides both what is drawn
 * and what is filed. Two virtual calls let derived classes steer the shared code: GetLabelPoint
 * supplies the first text position, and its base form relies on getGeomExtents. Derived overrides
 * call the base versions of transformBy, worldDraw and the filing methods for this part.
 */
#include "CVxAcEntity.h"

#include "acdb/AcDbJsonFiler.h"
#include "acdb/AcGiWorldDraw.h"

#include <cstdint>

ACRX_NO_CONS_DEFINE_MEMBERS(CVxAcEntity, AcDbEntity)

int CVxAcEntity::GetComId() const
{
    assertReadEnabled();
    return m_comId;
}

int CVxAcEntity::SetComId(int comId)
{
    // Tests the open state instead of asserting it, so a caller gets 0 rather than an exception.
    // An id of -2 is stored, -3 is refused.
    if (!isWriteEnabled() || comId < kComIdFromRoom)
        return 0;
    m_comId = comId;
    return 1;
}

CString CVxAcEntity::GetName() const
{
    assertReadEnabled();
    return m_name;
}

int CVxAcEntity::SetName(const CString& name)
{
    assertWriteEnabled();
    m_name = name;
    return 1;
}

int CVxAcEntity::GetFloorId() const
{
    assertReadEnabled();
    return m_floorId;
}

void CVxAcEntity::SetFloorId(int floorId)
{
    assertWriteEnabled();
    m_floorId = floorId;
}

int CVxAcEntity::IsFreedomDraw() const
{
    assertReadEnabled();
    return m_freedomDraw;
}

void CVxAcEntity::SetFreedomDraw(int freedomDraw)
{
    assertWriteEnabled();
    m_freedomDraw = freedomDraw ? 1 : 0;
}

void CVxAcEntity::InitTextPosition(double textHeight)
{
    assertWriteEnabled();
    // Virtual call: a derived class chooses the spot. The point is computed once and stored, so
    // later changes of shape do not recentre the label.
    m_textPos = GetLabelPoint();
    m_textHeight = textHeight;
    m_hasText = true;
}

bool CVxAcEntity::HasTextPosition() const
{
    assertReadEnabled();
    return m_hasText;
}

AcGePoint3d CVxAcEntity::GetTextPosition() const
{
    assertReadEnabled();
    return m_textPos;
}

void CVxAcEntity::SetTextPosition(const AcGePoint3d& pt)
{
    assertWriteEnabled();
    m_textPos = pt;
    m_hasText = true;
}

double CVxAcEntity::GetTextHeight() const
{
    assertReadEnabled();
    return m_textHeight;
}

int CVxAcEntity::GetTextColor() const
{
    assertReadEnabled();
    return m_textColor;
}

void CVxAcEntity::SetTextColor(int colorIndex)
{
    assertWriteEnabled();
    m_textColor = colorIndex;
}

// Allowed on a const entity because the counter is mutable; it checks no open state.
void CVxAcEntity::Invalidate() const { ++m_invalidated; }

int CVxAcEntity::GetBound(AcDbPolyline&) const { return 0; }

OdBGData* CVxAcEntity::GetBGData() { return nullptr; }

const OdBGData* CVxAcEntity::GetBGData() const { return nullptr; }

AcGePoint3d CVxAcEntity::GetLabelPoint() const
{
    AcDbExtents ext;
    // Without usable extents the label falls back to the origin. Otherwise it takes the middle of
    // the box: corners (0,0,0) and (400,200,0) give (200,100,0).
    if (getGeomExtents(ext) != Acad::eOk || ext.isEmpty())
        return AcGePoint3d(0, 0, 0);
    const AcGePoint3d& a = ext.minPoint();
    const AcGePoint3d& b = ext.maxPoint();
    return AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}

void CVxAcEntity::worldDraw(AcGiWorldDraw& draw) const
{
    // A placed label still draws nothing while the name is empty or the height is zero.
    if (m_hasText && !m_name.IsEmpty() && m_textHeight > 0.0)
        draw.text(m_textPos, m_textHeight, m_name);
}

Acad::ErrorStatus CVxAcEntity::transformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    // Moved even when no label is placed; the point is then neither drawn nor filed.
    m_textPos = xform * m_textPos;
    m_textHeight *= xform.scale();
    return Acad::eOk;
}

void CVxAcEntity::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    AcDbEntity::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("CVxAcEntity");
    f.writeInt("comId", m_comId);
    f.writeString("name", m_name);
    f.writeInt("floorId", m_floorId);
    f.writeInt("freedomDraw", m_freedomDraw);
    // Both keys are written together or not at all, since the reader takes the presence of textPos
    // as the sign that a label exists.
    if (m_hasText) {
        f.writePoint3d("textPos", m_textPos);
        f.writeDouble("textHeight", m_textHeight);
    }
    if (m_textColor != 256)
        f.writeInt("textColor", m_textColor);
}

void CVxAcEntity::dwgInFields(const AcDbJsonInFiler& filer)
{
    AcDbEntity::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("CVxAcEntity");
    // Read as 64 bits so that the range is tested before the value is narrowed to int; floorId
    // below follows the same pattern.
    const std::int64_t comId = f.readInt("comId");
    if (comId < kComIdFromRoom || comId > INT32_MAX)
        f.fail("comId", "component id out of range (-2 or more)");
    m_comId = static_cast<int>(comId);
    m_name = f.readString("name", CString());
    const std::int64_t floorId = f.readInt("floorId", 0);
    if (floorId < INT32_MIN || floorId > INT32_MAX)
        f.fail("floorId", "storey id out of range");
    m_floorId = static_cast<int>(floorId);
    const std::int64_t freeDraw = f.readInt("freedomDraw", 0);
    if (freeDraw != 0 && freeDraw != 1)
        f.fail("freedomDraw", "expected 0 or 1");
    m_freedomDraw = static_cast<int>(freeDraw);
    m_hasText = f.has("textPos");
    // Position and height are reset when the record has no label, so nothing remains from an
    // earlier state of the object.
    m_textPos = m_hasText ? f.readPoint3d("textPos") : AcGePoint3d();
    m_textHeight = m_hasText ? f.readDouble("textHeight") : 0.0;
    const std::int64_t color = f.readInt("textColor", 256);
    if (color < 0 || color > 257)
        f.fail("textColor", "colour index out of range 0..257");
    m_textColor = static_cast<int>(color);
}
