// The cut of a ceiling or a roof by the slabs over it or under it: the
// area finish is replaced by one piece per slab that covers it, that it
// covers, or that it overlaps, each piece on that slab's face and tied to
// the slab. The kernel's split of area finishes and its follow-the-slab
// command share this cut.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

namespace DeOp {

// Cuts the ceiling or roof id by the slabs among `slabs` that lie in it or
// touch it (ZQPubFun::GetObjIn). The slab the finish is tied to, when it is
// among them, is used alone. For each slab in order whose outline and face
// can be read (a ceiling takes the bottom face, anything else the top; a
// level face takes its elevation at all three points):
//  - the slab covers the finish: one piece with the finish's outline;
//  - the finish covers the slab: one piece with the slab's outline;
//  - otherwise one piece per overlap region of the two outlines.
// Each piece gets the finish's component, the slab (SetBanOfCeiling /
// SetBanOfRoof) and the slab's three face points as its plane; its id is
// appended to newIds.
//
// Nothing of the finish's outline is lost: the part that no used slab
// covers becomes pieces of their own with the finish's component and its
// own plane record (a plane that followed the component, slab or storey
// keeps following), tied to no slab. When that part cannot be kept as
// pieces (it would hold a hole: a slab lies wholly inside the finish), the
// pieces made are erased again and the finish stays as it was.
//
// The pieces of a ceiling take its place in its room's record.
//
// When pieces were made, the finish is erased and the answer is 1. 0, with
// nothing changed and newIds as passed, for an empty slab list, an entity
// that is not a ceiling or a roof, a finish whose plane or outline cannot
// be read, and when no slab gives a piece. Exceptions are not caught here.
int CutAreaDeBySlabs(const AcDbObjectId& id, const AcDbObjectIdArray& slabs, AcDbObjectIdArray& newIds);

// The pieces of a ceiling take its place in its room's record (the room
// it names, when it names one), in the ceiling's position, so that the room
// keeps its ceilings: its quantities and its re-typing read the record.
void ReplaceCeilingInRoom(const AcDbObjectId& ceiling, const AcDbObjectIdArray& pieces);

} // namespace DeOp
