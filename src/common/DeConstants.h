// The module's global constants: relation record names, the wall-line mode
// texts of the room options, and the null sub-entity path.
//
// They are created before the host's first call into the module and never
// change. Other globals must not read them while being initialised (the
// order of initialisation across source files is not fixed); every function
// of the module may.
#pragma once

#include "acdb/AcDbFullSubentPath.h"
#include "mfc/CString.h"

namespace DeConst {

// Names of the relation records kept on entities, as CStrings: the names of
// the kernel's record table (qvlogikernel/RelationSlots.h), which also gives
// the slots. Drawings written earlier are read back by these exact texts.
extern const CString kFloorOfRelation;   // on a floor: slot 0 its room
extern const CString kCeilingOfRelation; // on a ceiling: slot 0 its room, slot 1 its slab
extern const CString kRoofOfRelation;    // on a roof: slot 0 its slab
extern const CString kWallDeOfRelation;  // on a wall finish: slot 0 host wall (handle), slot 1 its room
extern const CString kBwcOfRelation;     // on an insulation layer: slot 0 host wall (handle)
extern const CString kFJDeOfRelation;    // on a room: slot 0 ceilings, slot 2 floor, slot 3 wall finishes
extern const CString kLiangOfGjModel;    // on a beam: slot 4 its beam finishes

// Wall-line modes: where a room's finishes are placed against its walls.
// The mode number is not part of the text; the room options pair them.
enum EWallLineMode_T { kWallLineInner = 0, kWallLineInnerWithBwc = 1, kWallLineCentre = 2 };
extern const CString kWallLineModeInner;        // mode 0
extern const CString kWallLineModeInnerWithBwc; // mode 1
extern const CString kWallLineModeCentre;       // mode 2

// A null object id with the null sub-entity (type null, index 0): names a
// whole entity, e.g. to take the highlight off all of it.
extern const AcDbFullSubentPath kNullSubentPath;

} // namespace DeConst
