// The kernel's follow-up of a command that made finishes.
//
// One instance per process (Instance(), never deleted by callers).
// UpdateRelation hands new entities to the operation of their kind, which
// refreshes what they take from the project and their hosts
// (CGjOp::UpDateFromDb); RefreshPos redraws the entities whose place an
// edit changed. The host has no display, so nothing is redrawn.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

class AcDbDatabase;

class CCmdLogic {
public:
    static CCmdLogic* Instance();

    // The ids of db, grouped by the operation that handles each (first
    // appearance order), each group refreshed through its operation with
    // flags 0. Ids no operation handles, erased ids and ids of another
    // database are left out. 1 when every group was refreshed, else 0.
    int UpdateRelation(AcDbDatabase* db, const AcArray<AcDbObjectId>& ids);
    // Always 1: a headless host has nothing to redraw.
    int RefreshPos();

private:
    CCmdLogic() = default;
};
