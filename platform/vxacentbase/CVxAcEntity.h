// Base of every custom entity of the suite: finishes (rooms, floors,
// ceilings, roofs, wall, column and beam finishes, insulation layers) and
// hosts (walls, columns, beams, beam frames, slabs, openings).
//
// Every entity carries the id of its component in the project database (-1
// none, -2 "take it from the room"), a name, the storey it stands on (the
// project's floor id), the free-drawn flag (1: drawn or edited freely, no
// longer following its room) and an optional label (text position, height
// and colour).
//
// Accessors follow the host's open rules: getters need the entity open (or
// not yet in a database), setters need it open for write; a breach throws
// AcDbOpenStateError. SetComId is the exception: it refuses (0) instead.
#pragma once

#include "acdb/AcDbEntity.h"
#include "acdb/AcDbPolyline.h"
#include "acge/AcGePoint3d.h"
#include "mfc/CString.h"

class OdBGData;

class CVxAcEntity : public AcDbEntity {
    ACRX_DECLARE_MEMBERS(CVxAcEntity)
public:
    // Component id meaning "no component".
    static constexpr int kNoComId = -1;
    // Component id meaning "the component that the room assigns".
    static constexpr int kComIdFromRoom = -2;

    CVxAcEntity() = default;

    // --- component, name, storey, free-drawn ------------------------------
    int GetComId() const;
    // 1 when stored; 0 (nothing changed) when the entity is not open for
    // write or the id is below kComIdFromRoom.
    int SetComId(int comId);
    CString GetName() const;
    int SetName(const CString& name);
    // The storey (project floor id) the entity stands on; 0 when unknown.
    int GetFloorId() const;
    void SetFloorId(int floorId);
    int IsFreedomDraw() const;
    void SetFreedomDraw(int freedomDraw);

    // --- label ---------------------------------------------------------------
    // Places the label at the entity's label point (an area's inner point, a
    // line's middle) with the given text height.
    void InitTextPosition(double textHeight);
    bool HasTextPosition() const;
    AcGePoint3d GetTextPosition() const;
    void SetTextPosition(const AcGePoint3d& pt);
    double GetTextHeight() const;
    // Colour index of the label; 256 (by layer) by default.
    int GetTextColor() const;
    void SetTextColor(int colorIndex);
    // Asks the viewer to redraw the entity. Nothing is cached here, so this
    // only counts the requests (GetInvalidateCount, not filed).
    void Invalidate() const;
    int GetInvalidateCount() const { return m_invalidated; }

    // --- geometry and elevations --------------------------------------------
    // The entity's bound outline as a closed polyline (an area's outline, a
    // line's band, a column's section, an opening's outline). 1 when there
    // is one; the base has none (0, polyline untouched).
    virtual int GetBound(AcDbPolyline& outline) const;
    // The elevation record, owned by the entity, or null when the class has
    // none. Writing through the pointer needs the entity open for write.
    virtual OdBGData* GetBGData();
    virtual const OdBGData* GetBGData() const;

    // The drawn label; derived classes draw their geometry and call this.
    void worldDraw(AcGiWorldDraw& draw) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

protected:
    // Where InitTextPosition puts the label; the base uses the centre of the
    // geometric extents, or the origin.
    virtual AcGePoint3d GetLabelPoint() const;

private:
    int m_comId = kNoComId;
    CString m_name;
    int m_floorId = 0;
    int m_freedomDraw = 0;
    bool m_hasText = false;
    AcGePoint3d m_textPos;
    double m_textHeight = 0.0;
    int m_textColor = 256;
    mutable int m_invalidated = 0;
};
