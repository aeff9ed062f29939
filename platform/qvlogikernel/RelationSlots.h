// The one table of the kernel's relation records: record names and the slot
// numbers within them. Every writer and every reader of a record takes its
// name and slots from here, so the two can never disagree.
//
//   record               on                         slot  holds
//   "FloorOfRelation"    floor                       0    its room
//   "CeilingOfRelation"  ceiling                     0    its room
//                                                    1    the slab above it
//   "RoofOfRelation"     roof                        0    the slab that carries it
//   "WallDeOfRelation"   wall finish (skirting and   0    the host wall (a handle)
//                        wainscot included)          1    its room
//   "BwcOfRelation"      insulation layer            0    the host wall (a handle)
//   "FJDeOfRelation"     room                        0    its ceilings (list)
//                                                    2    its floor (one id)
//                                                    3    its wall finishes, skirting
//                                                         and wainscot included (list)
//   "LiangOfGjModel"     beam                        4    its beam finishes (list)
//
// Slot 1 of "FJDeOfRelation" is not used. Ids and handles are stored alike
// (a handle per entry), so a slot read as an id or as a handle gives the
// same object.
//
// The room record and the room slots of the finishes are two sides of one
// link; kRoomLinks pairs them. CFjReDe writes both sides together and
// CGjRelate::CheckReValide checks that they agree.
#pragma once

namespace RelationSlots {

// ---- record names ----------------------------------------------------------
inline constexpr wchar_t kFloorRecord[] = L"FloorOfRelation";
inline constexpr wchar_t kCeilingRecord[] = L"CeilingOfRelation";
inline constexpr wchar_t kRoofRecord[] = L"RoofOfRelation";
inline constexpr wchar_t kWallDeRecord[] = L"WallDeOfRelation";
inline constexpr wchar_t kBwcRecord[] = L"BwcOfRelation";
inline constexpr wchar_t kRoomRecord[] = L"FJDeOfRelation";
inline constexpr wchar_t kBeamRecord[] = L"LiangOfGjModel";

// ---- slots of the finish records ---------------------------------------------
inline constexpr int kFloorRoomSlot = 0;
inline constexpr int kCeilingRoomSlot = 0;
inline constexpr int kCeilingSlabSlot = 1;
inline constexpr int kRoofSlabSlot = 0;
inline constexpr int kWallDeHostSlot = 0;
inline constexpr int kWallDeRoomSlot = 1;
inline constexpr int kBwcHostSlot = 0;

// ---- slots of the room record and the beam record ------------------------------
inline constexpr int kRoomCeilingsSlot = 0;
inline constexpr int kRoomFloorSlot = 2;
inline constexpr int kRoomWallDesSlot = 3;
inline constexpr int kBeamFinishesSlot = 4;

// One link between a room and a kind of finish: the room lists the finish
// in roomSlot of kRoomRecord, and the finish names the room in finishSlot of
// finishRecord.
struct RoomLink {
    int roomSlot;
    const wchar_t* finishRecord;
    int finishSlot;
    bool single; // the room slot holds one id (the floor), else a list
};

inline constexpr RoomLink kRoomLinks[] = {
    {kRoomCeilingsSlot, kCeilingRecord, kCeilingRoomSlot, false},
    {kRoomFloorSlot, kFloorRecord, kFloorRoomSlot, true},
    {kRoomWallDesSlot, kWallDeRecord, kWallDeRoomSlot, false},
};
inline constexpr int kRoomLinkCount = static_cast<int>(sizeof(kRoomLinks) / sizeof(kRoomLinks[0]));

// Indexes into kRoomLinks.
inline constexpr int kCeilingLink = 0;
inline constexpr int kFloorLink = 1;
inline constexpr int kWallDeLink = 2;

// The room link whose finish side is (record, slot), or null.
inline const RoomLink* FindRoomLinkOfFinish(const wchar_t* record, int slot)
{
    if (!record)
        return nullptr;
    for (const RoomLink& link : kRoomLinks) {
        const wchar_t* a = link.finishRecord;
        const wchar_t* b = record;
        while (*a && *a == *b) {
            ++a;
            ++b;
        }
        if (*a == *b && link.finishSlot == slot)
            return &link;
    }
    return nullptr;
}

} // namespace RelationSlots
