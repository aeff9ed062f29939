// The groups of the drawing that the kernel keeps beside its entities.
//
// A beam and the beam-support entities (CVxAcLiangZZ) that hold its spans
// form one group: the beam first, then its support entities in drawing
// order. A support entity belongs to its beam's group.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

namespace GroupFun {

// 1 with members set to the entity's group (itself included) when it
// belongs to one with another member; 0 with members emptied otherwise,
// also for an id that is not a live entity.
int GetGroup(const AcDbObjectId& id, AcArray<AcDbObjectId>& members);

} // namespace GroupFun
