// The kernel's choice of the object that overlaps an entity most: which
// slab carries a ceiling or a roof.
//
// Overlap is measured between body outlines (ZQPubFun::GetActualBound):
// the area of the intersection of the entity's body with each candidate's,
// holes of the intersection subtracted. Every function opens the objects it
// reads and closes them before it returns.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

namespace ZQPubFun {

// best = the candidate whose body overlaps the body of id with the largest
// area (the first of equal ones, in candidate order). 1 when some candidate
// overlaps it with an area above zero; 0 with best untouched when none does,
// the entity has no body or there are no candidates. The entity itself is
// never chosen.
// overlap = the area in which the bodies of a and b overlap (0 when they
// do not). 1 when both have a body; 0 with overlap untouched otherwise.
int GetIntersectArea(const AcDbObjectId& a, const AcDbObjectId& b, double& overlap);

int GetLargeIntersect(const AcDbObjectId& id, const AcDbObjectIdArray& candidates, AcDbObjectId& best);

} // namespace ZQPubFun
