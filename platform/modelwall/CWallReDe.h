// The wall model's links from line finishes to the walls that carry them.
//
// A wall finish (skirting and wainscot included) names its host in slot 0 of
// its record "WallDeOfRelation"; an insulation layer names its wall in slot 0
// of "BwcOfRelation". The host is stored as a handle, so the link survives a
// save and a load, and a table of old to new handles can remap it when walls
// are replaced. Other slots of the records (the room of a wall finish, slot
// 1) belong to other services and are kept as they are.
//
// Every member opens the finish itself (for read to get, for write to set)
// and closes it before returning; a caller that holds the finish open for
// write makes both fail, one that holds it for read makes a set fail. No
// member prints anything.
#pragma once

#include "acdb/AcDbObjectId.h"
#include "qvlogikernel/RelationSlots.h"

class CWallReDe {
public:
    // Names and host slots from the kernel's one table of relation records,
    // so that the wall model and every other reader agree.
    static constexpr const wchar_t* kWallDeRecord = RelationSlots::kWallDeRecord;
    static constexpr const wchar_t* kBwcRecord = RelationSlots::kBwcRecord;
    static constexpr int kWallDeHostSlot = RelationSlots::kWallDeHostSlot;
    static constexpr int kBwcHostSlot = RelationSlots::kBwcHostSlot;
    // The host slot of both records (they agree; kept for existing callers).
    static constexpr int kHostSlot = kWallDeHostSlot;
    static_assert(kWallDeHostSlot == kBwcHostSlot, "both records keep the host wall in one slot");

    // 1 and host when the finish's record names a host that still exists
    // (not erased) in the finish's database; else 0 with host untouched.
    static int GetZxIdFromWallDe(const AcDbObjectId& finish, AcDbObjectId& host);
    // Writes host into the finish's record, keeping its other slots; a null
    // host removes the link. 0 when the finish cannot be opened for write or
    // the host is not a live object of the finish's database.
    static int SetZxIdFromWallDe(const AcDbObjectId& finish, const AcDbObjectId& host);

    // The same for an insulation layer and its wall.
    static int GetZxIdFromBwc(const AcDbObjectId& bwc, AcDbObjectId& wall);
    static int SetZxIdFromBwc(const AcDbObjectId& bwc, const AcDbObjectId& wall);
};
