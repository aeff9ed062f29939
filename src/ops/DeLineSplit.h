// What follows the cut of a line finish into pieces, shared by the split of
// the line finish operations and the kernel's follow-the-slab command: the
// skirting and wainscot of a wall finish rebuilt on the pieces, the room's
// record, and the erasure of the cut finish.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CArray.h"
#include "vxcadbase/CGeBorder.h"

namespace DeOp {

// The line finish `cut` was replaced by the finishes `made` (its clones on
// the pieces, which still carry its links):
//  - for a wall finish, its skirting and wainscot are erased and made anew
//    on each piece (CDecorateLogic::RebuildQQTJOfWallDe, as drawn-by-name
//    pieces), and the old pieces' elevations are handed on to the new ones
//    (CCmdLogic::DealBGWithBreak, top then bottom); newPieces receives them;
//  - the room that listed the cut finish lists the pieces and their new
//    skirting and wainscot in its place, and no longer the cut finish or
//    the erased old pieces;
//  - the cut finish is erased and the pieces are updated from the database
//    by its operation (UpDateFromDb, flags 3).
// With made empty nothing is changed and the answer is 0 (the finish is
// never lost for want of pieces); else 1.
int ReplaceLineDeByPieces(const AcDbObjectId& cut, const AcDbObjectIdArray& made, AcDbObjectIdArray& newPieces);

// The whole line of a finish that stays uncut (fewer than two pieces), with
// the slab over it as attach object: its one piece's slab when the cut found
// one (that may be any slab of the list), else the first slab (none for an
// empty list).
CGeBorder WholeLineUnderSlab(const AcDbObjectId& id, const CArray<CGeBorder>& pieces, const AcDbObjectIdArray& slabs);

} // namespace DeOp
