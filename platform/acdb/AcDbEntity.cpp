/*
 * Keeps the state entities share and stores layer, colour and visibility in the "AcDbEntity"
 * section of the JSON. The setters check before they change anything, so a refused call leaves the
 * entity as it was.
 */
#include "AcDbEntity.h"

#include "AcDbDatabase.h"
#include "AcDbJsonFiler.h"
#include "AcDbOpen.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbEntity, AcDbObject)

Acad::ErrorStatus AcDbEntity::setLayer(const wchar_t* name, bool /*doSubents*/, bool /*allowHiddenLayer*/)
{
    if (!name || !*name)
        return Acad::eInvalidInput;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    // An entity outside any database is checked against the working one; without either, any
    // non-empty name is accepted.
    const AcDbDatabase* db = database() ? database() : acdbHostApplicationServices()->workingDatabase();
    if (db && !db->hasLayer(name))
        return Acad::eKeyNotFound;
    m_layer = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(int index)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (index < 0 || index > 257)
        return Acad::eOutOfRange;
    m_color.setColorIndex(index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setVisibility(bool visible)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    m_visible = visible;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::highlight(const AcDbFullSubentPath&, bool) const
{
    // Needs no open for write and is not saved.
    m_highlighted = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::unhighlight(const AcDbFullSubentPath&, bool) const
{
    m_highlighted = false;
    return Acad::eOk;
}

// The drawing reader skips its coordinate check on this result.
Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

void AcDbEntity::worldDraw(AcGiWorldDraw&) const {}

void AcDbEntity::dwgOutFields(AcDbJsonOutFiler& filer) const
{
    AcDbObject::dwgOutFields(filer);
    AcDbJsonOutFiler f = filer.section("AcDbEntity");
    f.writeString("layer", m_layer);
    f.writeInt("color", m_color.colorIndex());
    if (!m_visible)
        f.writeBool("visible", false);
}

void AcDbEntity::dwgInFields(const AcDbJsonInFiler& filer)
{
    AcDbObject::dwgInFields(filer);
    const AcDbJsonInFiler f = filer.section("AcDbEntity");
    // Not checked here, as the layer table may not be read yet; the drawing reader checks it
    // afterwards.
    m_layer = f.readString("layer");
    const std::int64_t c = f.readInt("color", 256);
    // Tested before narrowing: 4294967296 cut to an int would pass as 0.
    if (c < 0 || c > 257)
        f.fail("color", "colour index out of range 0..257");
    m_color.setColorIndex(static_cast<int>(c));
    m_visible = f.readBool("visible", true);
}
