// Elevation record of an area entity: the plane of the finish given by three
// points, IsDefault while no plane was set (the plane then follows the
// component, the slab or the storey), and IsLean when the plane is tilted.
#pragma once

#include "vxcadbase/GePrecision.h"
#include "OdBGData.h"
#include "acge/AcGePoint3d.h"

class OdBGArea : public OdBGData {
    DECLARE_DYNAMIC(OdBGArea)
public:
    // Heights closer than this count as equal when telling a tilted plane.
    static constexpr double kLevelTol = GePrecision::kExactTol;

    OdBGArea() = default;
    OdBGArea(const OdBGArea&) = default;
    OdBGArea& operator=(const OdBGArea&) = default;

    const AcGePoint3d& GetPtOn1() const { return m_pt1; }
    const AcGePoint3d& GetPtOn2() const { return m_pt2; }
    const AcGePoint3d& GetPtOn3() const { return m_pt3; }
    // Stores the plane; the record stops being default. The mode bits are
    // left as they are.
    void SetPtOn(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
    // 1 when no plane was set for the entity.
    int IsDefault() const { return m_default ? 1 : 0; }
    // 1 when a plane is set and its three points are not at one height.
    int IsLean() const;
    // Moves the plane points (the entity was moved or rotated).
    void TransformPoints(const class AcGeMatrix3d& m);

    // Any bit of 1|2 in mask makes the record default again (points at the
    // origin); the bits of mask are cleared.
    void Reset(std::uint16_t mask) override;
    OdBGData* Clone() const override;
    bool IsEqual(const OdBGData& other) const override;
    void OutFields(AcDbJsonOutFiler& filer) const override;
    void InFields(const AcDbJsonInFiler& filer) override;

private:
    AcGePoint3d m_pt1;
    AcGePoint3d m_pt2;
    AcGePoint3d m_pt3;
    bool m_default = true;
};
