// Elevation record of an entity: the common part, a 16-bit mode mask that
// says which elevations were set by the user.
//
//   bit 1 (kBottomUserSet): the stored bottom elevations are authoritative;
//   bit 2 (kTopUserSet):    the stored top elevations are authoritative.
//
// Without its bit a stored value is not used: the elevation follows the
// component, the host, the slab or the storey. Reset with kResetAll (3)
// makes both follow again.
//
// The records are MFC run-time classes (IsKindOf(OdBGLine::GetThisClass()))
// and plain values: copyable and assignable as a whole (values and bits).
// An entity owns its record; callers reach it through the entity's
// GetBGData() and never delete it.
#pragma once

#include "mfc/CObject.h"

#include <cstdint>

class AcDbJsonInFiler;
class AcDbJsonOutFiler;

class OdBGData : public CObject {
    DECLARE_DYNAMIC(OdBGData)
public:
    enum EBGMode : std::uint16_t {
        kBottomUserSet = 1,
        kTopUserSet = 2,
        kResetAll = 3,
    };

    OdBGData() = default;
    OdBGData(const OdBGData&) = default;
    OdBGData& operator=(const OdBGData&) = default;
    ~OdBGData() override = default;

    std::uint16_t GetBGMode() const { return m_mode; }
    void SetBGMode(std::uint16_t mode) { m_mode = mode; }
    // Adds the bits of mask to the mode.
    void AppendBGMode(std::uint16_t mask) { m_mode = static_cast<std::uint16_t>(m_mode | mask); }
    // Removes the bits of mask from the mode.
    void RemoveBGMode(std::uint16_t mask) { m_mode = static_cast<std::uint16_t>(m_mode & ~mask); }
    // True when every bit of mask is set.
    bool IsBGModeSet(std::uint16_t mask) const { return (m_mode & mask) == mask; }

    // Clears the mode bits of mask and forgets the values they guarded, so
    // that afterwards neither elevation of mask counts as user-set.
    virtual void Reset(std::uint16_t mask);

    // A new copy of the same class; the caller owns it.
    virtual OdBGData* Clone() const;
    // Same class, same mode and same values.
    virtual bool IsEqual(const OdBGData& other) const;

    // Filing as one JSON object: {"class": name, "mode": bits, ...values}.
    virtual void OutFields(AcDbJsonOutFiler& filer) const;
    virtual void InFields(const AcDbJsonInFiler& filer);

private:
    std::uint16_t m_mode = 0;
};
