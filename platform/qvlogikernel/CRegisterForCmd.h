// The kernel's registry of the operations whose entities its delete command
// handles: when the user deletes entities, the kernel asks each registered
// operation for its entities and lets it erase them (CGjOp::Erase), so that
// an operation can take its related objects with them.
//
// Pointers only, not owned; an operation is listed once, in the order of
// registration, and must stay alive while it is listed.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

#include <vector>

class CGjOp;

class CRegisterForCmd {
public:
    // 1 when op is listed afterwards (also when it already was); 0 for null.
    static int RegistForDeletCmd(CGjOp* op);
    // 1 when op was listed and is removed; 0 otherwise.
    static int UnRegistForDeleteCmd(CGjOp* op);
    static int IsRegistForDeleteCmd(const CGjOp* op);
    static std::vector<CGjOp*> GetOpsForDeleteCmd();

    // The kernel's delete command over ids: each listed operation, in order,
    // erases the ids it handles (CGjOp::IsMyEntity, then CGjOp::Erase); ids
    // that no listed operation handles are erased plainly. 1 when every id
    // ends erased.
    static int DeleteEnts(const AcDbObjectIdArray& ids);
};
