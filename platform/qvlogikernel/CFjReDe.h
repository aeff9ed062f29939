// The kernel's room relation: which ceilings, floor and wall finishes
// (skirting and wainscot included) belong to a room, kept on both sides.
//
// The room lists its finishes in "FJDeOfRelation" (slot 0 ceilings, slot 2
// the floor, slot 3 wall finishes); each finish names its room in its own
// record ("CeilingOfRelation" slot 0, "FloorOfRelation" slot 0,
// "WallDeOfRelation" slot 1). Both sides come from RelationSlots::kRoomLinks.
// Which record a finish gets is decided by the list it is passed in, not by
// its class.
//
// Every function opens what it needs and closes it before returning. A
// write either happens whole or not at all: every object to be changed is
// opened for write first, and when one of them cannot be, nothing is
// written. Nothing is printed.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

class CFjReDe {
public:
    // The room's lists as its record holds them (order and repeats kept;
    // erased finishes included, callers filter). The outputs are emptied
    // first. 1 when the room carries its record, else 0.
    static int GetReToJf(const AcDbObjectId& room, AcArray<AcDbObjectId>& ceilings, AcDbObjectId& floor,
                         AcArray<AcDbObjectId>& wallDes);

    // Replaces the room's lists and ties every listed finish to the room:
    //  - null entries are dropped; the lists are kept otherwise (order,
    //    repeats and erased finishes as given); a null floor means none;
    //  - flag 0 replaces all three lists; any other flag keeps the room's
    //    existing live wall finishes and appends the given ones not already
    //    listed (ceilings and floor are replaced as with 0);
    //  - each listed finish that is not erased gets the room in its room
    //    slot; when it named another room, it is taken off that room's
    //    list;
    //  - a finish dropped from the room's list has its room slot cleared
    //    when it still names this room.
    // 0 and nothing written when the room is not an existing, not erased
    // object, a listed finish is not an object of the room's database or is
    // the room itself, or an object to change cannot be opened for write.
    static int SetReToJf(const AcDbObjectId& room, const AcArray<AcDbObjectId>& ceilings, const AcDbObjectId& floor,
                         const AcArray<AcDbObjectId>& wallDes, int flag);

    // The room a finish names (its ceiling, floor or wall-finish record, in
    // that order of search). 1 and room when it names an existing, not
    // erased object; else 0 and room null.
    static int GetAttachedRoom(const AcDbObjectId& finish, AcDbObjectId& room);

    // Adds a wall finish to the room's wall-finish list (once) and ties it to
    // the room. 1 when written.
    static int AppendWallDeToRoom(const AcDbObjectId& room, const AcDbObjectId& wallDe);
    // Takes a finish off every list of the room and clears its room slot.
    // 1 when written (also when it was not listed).
    static int RemoveDeFromRoom(const AcDbObjectId& room, const AcDbObjectId& finish);
};
