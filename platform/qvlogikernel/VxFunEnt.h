// Entity operations by id of the suite's project library.
//
// Each function opens what it needs and closes it again before returning,
// also when it fails.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "mfc/CString.h"
#include "vxcadbase/GePrecision.h"

class CGeBorder;

namespace VxFun::ent {

// Copies the entity into its own database, at the end of model space: the
// copy is made through the entity's filing (all its data, extended data and
// named records included) and gets a new handle. 5100 with newId the copy;
// -5001 with newId untouched when the id is not a live entity, it cannot be
// opened for read, or the database refuses the copy (nothing is added then).
int CloneObject(const AcDbObjectId& id, AcDbObjectId& newId);

// The user clicks inside a region; the borders of the closed region around
// the click among the shown entities of the working drawing (their outline
// borders: walls' sides, columns, openings, slabs, lines, arcs, ...) are
// added to the drawing as temporary lines and arcs, ids appended to lines.
// withIslands 1: the outer outlines of the islands inside it too. The
// caller erases them. Returns the number of lines made: 0 when the prompt
// was left, or the click lies in no closed region.
int GetLine_Around(const CString& prompt, int withIslands, AcArray<AcDbObjectId>& lines);

// Merges points that lie within tol (in plan) of an earlier one (the first
// is kept, in order). Grid hashing, so the work grows with the number of
// points. Returns the number removed.
int MoveSamePoints(AcArray<AcGePoint3d>& pts, double tol = GePrecision::kPointTol);
// Sorts points along the border, by their parameter on it (the foot of a
// point off the border); equal parameters keep their order.
void SortPoints(AcArray<AcGePoint3d>& pts, const CGeBorder& border);
// Removes from ids every id listed in remove (all occurrences). Returns the
// number removed.
int RemoveObjIdArray(AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& remove);

} // namespace VxFun::ent
