// The kernel's related objects of an entity.
//
// An area finish (room, floor, ceiling, roof) is related to the slabs of its
// storey whose bodies touch it (ZQPubFun::GetObjIn) and to the holes of
// those slabs, slabs first (model-space order), then each slab's holes in
// the slab's order. Other entities have no related objects.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

class CEntExDataManager {
public:
    // ids is replaced. 1 for an area finish (also with nothing related); 0
    // with ids emptied for anything else.
    static int GetRelative(const AcDbObjectId& id, AcDbObjectIdArray& ids);
};
