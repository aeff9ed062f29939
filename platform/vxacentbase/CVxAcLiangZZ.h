// Beam frame (beam-support entity): the spans of a beam between its
// supports, kept beside the beam in one group. Each span has its border and
// a selected flag that marks a picked span.
#pragma once

#include "CVxAcEntity.h"
#include "CVxAcLiangKua.h"
#include "acdb/AcArray.h"

class CVxAcLiangZZ : public CVxAcEntity {
    ACRX_DECLARE_MEMBERS(CVxAcLiangZZ)
public:
    CVxAcLiangZZ() = default;

    // The beam whose spans these are.
    AcDbObjectId GetLiangId() const;
    void SetLiangId(const AcDbObjectId& beam);

    int GetKuaCount() const;
    // The span at index, owned by the frame; null out of range. Change a span
    // only while the frame is open for write.
    CVxAcLiangKua* GetKua(int index);
    const CVxAcLiangKua* GetKua(int index) const;
    void AddKua(const CVxAcLiangKua& span);
    void RemoveAllKua();
    // The span nearest to pt (by distance to its border; the first wins on a
    // tie). 1 and its index; 0 when the frame has no spans.
    int GetClickedKua(const AcGePoint3d& pt, int& index) const;
    void ClearKuaSelected();

    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    void worldDraw(AcGiWorldDraw& draw) const override;
    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

private:
    AcDbObjectId m_liang;
    AcArray<CVxAcLiangKua> m_kua;
};
