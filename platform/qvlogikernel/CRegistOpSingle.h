// The kernel's operation registry: one operation object per operation kind.
//
// A module registers each of its operation objects under its kind when it
// creates it (at load) and unregisters it before deleting it (at unload);
// the kernel and the modules look operations up by kind, and find the
// operation of an entity by asking the registered operations in kind order
// (ZQPubFun::GetGJOpSuitable).
//
// The registry holds pointers only: it never creates or deletes an
// operation. An operation must stay alive while it is registered.
//
// A kind holds one operation. Registering another operation under a kind
// that is taken is refused (0) and the first stays: an operation is never
// replaced behind its owner's back, and the owner's unregistration cannot
// remove someone else's. Registering the same operation again answers 1.
#pragma once

#include "acdb/AcArray.h"

#include <vector>

class CGjOp;

class CRegistOpSingle {
public:
    // Operation kinds.
    enum EOpSingle_T {
        EOpSingle_Wall = 0,        // walls (CVxAcWall, wall-like hosts)
        EOpSingle_Pole = 1,        // columns
        EOpSingle_WallDe = 5,      // wall finishes, skirting, wainscot
        EOpSingle_PoleDe = 6,      // column finishes
        EOpSingle_Roof = 7,        // roofs
        EOpSingle_Ceiling = 8,     // ceilings
        EOpSingle_Floor = 9,       // floors
        EOpSingle_Room = 10,       // rooms
        EOpSingle_Bwc = 11,        // insulation layers
        EOpSingle_MKQ = 12,        // doors, windows and wall openings
        EOpSingle_WallHole = 14,   // wall openings of their own kind
        EOpSingle_Ban = 20,        // cast-in-place slabs
        EOpSingle_Liang = 27,      // beams
        EOpSingle_LiangDe = 87,    // beam finishes
    };

    // Registers op under kind. 0 for a null op, a negative kind, or a kind
    // that holds another operation; 1 otherwise.
    static int RegistMe(int kind, CGjOp* op);
    // Removes op from kind. 1 when op was the operation of kind; 0 (nothing
    // changed) otherwise.
    static int UnRegistMe(int kind, CGjOp* op);

    // The operation of kind: 1 and op set; 0 with op untouched when none.
    static int GetMe(int kind, CGjOp*& op);
    // Appends the operations of the kinds that hold one, in the order of
    // kinds; the number appended.
    static int GetMe(const AcArray<int>& kinds, AcArray<CGjOp*>& ops);

    // The kinds that hold an operation, ascending.
    static std::vector<int> GetRegisteredKinds();
    // The kind op is registered under, or -1.
    static int GetKindOf(const CGjOp* op);
};
