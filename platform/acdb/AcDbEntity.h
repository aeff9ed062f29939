// Base of every graphical object: layer, colour, visibility, extents,
// transformation and drawing.
#pragma once

#include "AcCmColor.h"
#include "AcDbExtents.h"
#include "AcDbFullSubentPath.h"
#include "AcDbObject.h"
#include "acge/AcGeMatrix3d.h"

class AcGiWorldDraw;

class AcDbEntity : public AcDbObject {
    ACRX_DECLARE_MEMBERS(AcDbEntity)
public:
    AcDbEntity() = default;

    CString layer() const { return m_layer; }
    // The layer must exist in the entity's database (or, for an entity not
    // yet in a database, in the working database when there is one).
    Acad::ErrorStatus setLayer(const wchar_t* name, bool doSubents = true, bool allowHiddenLayer = false);
    int colorIndex() const { return m_color.colorIndex(); }
    AcCmColor color() const { return m_color; }
    Acad::ErrorStatus setColorIndex(int index);
    Acad::ErrorStatus setColor(const AcCmColor& color) { return setColorIndex(color.colorIndex()); }
    bool visibility() const { return m_visible; }
    Acad::ErrorStatus setVisibility(bool visible);

    // Highlighting is a display state only; it is not filed.
    Acad::ErrorStatus highlight(const AcDbFullSubentPath& path = AcDbFullSubentPath(), bool highlightAll = false) const;
    Acad::ErrorStatus unhighlight(const AcDbFullSubentPath& path = AcDbFullSubentPath(), bool highlightAll = false) const;
    bool isHighlighted() const { return m_highlighted; }

    virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
    virtual Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform);
    // Draws the entity; the default draws nothing.
    virtual void worldDraw(AcGiWorldDraw& draw) const;

    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

private:
    CString m_layer = L"0";
    AcCmColor m_color{256};
    bool m_visible = true;
    mutable bool m_highlighted = false;
};
