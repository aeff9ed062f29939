/*
 * Holds one lazily made operation per finish kind in file-wide pointers. Templates pair creation
 * with registration, and withdrawal with deletion, for all but the room operation. That one goes
 * through its own slot functions, which leave the registries alone, so its accessor and release
 * add those steps themselves.
 */
#include "DeOpSingletons.h"

#include "CGjBwcOp.h"
#include "CGjCeilingOp.h"
#include "CGjFloorOp.h"
#include "CGjLiangDeOp.h"
#include "CGjPoleDeOp.h"
#include "CGjRoofOp.h"
#include "CGjRoomOp.h"
#include "CGjWallDeOp.h"

#include "qvlogikernel/CRegisterForCmd.h"
#include "qvlogikernel/CRegistOpSingle.h"

namespace {

// The module-wide operations; null until made. Owned here.
CGjOp* g_floorOp = nullptr;
CGjOp* g_ceilingOp = nullptr;
CGjOp* g_roofOp = nullptr;
CGjOp* g_roomOp = nullptr;
CGjOp* g_bwcOp = nullptr;
CGjOp* g_wallDeOp = nullptr;
CGjOp* g_poleDeOp = nullptr;
CGjOp* g_liangDeOp = nullptr;

void Register(int kind, CGjOp* op)
{
    CRegistOpSingle::RegistMe(kind, op);
    CRegisterForCmd::RegistForDeletCmd(op);
}

// Undoes Register in reverse order; op must still be alive here, so callers delete it afterwards.
void Unregister(int kind, CGjOp* op)
{
    CRegisterForCmd::UnRegistForDeleteCmd(op);
    CRegistOpSingle::UnRegistMe(kind, op);
}

// Op must supply kOpKind and a default constructor. The slot is a reference, so the new object
// lands in the module's pointer, where later calls find it.
template <class Op>
CGjOp* GetOp(CGjOp*& slot)
{
    if (!slot) {
        slot = new Op();
        Register(Op::kOpKind, slot);
    }
    return slot;
}

// Op must be the class the slot was filled with, because the kind to withdraw comes from Op and
// not from the object.
template <class Op>
void ReleaseOp(CGjOp*& slot)
{
    Unregister(Op::kOpKind, slot);
    delete slot;
    slot = nullptr;
}

} // namespace

CGjOp* GetFloorOp() { return GetOp<CGjFloorOp>(g_floorOp); }
CGjOp* GetCeilingOp() { return GetOp<CGjCeilingOp>(g_ceilingOp); }
CGjOp* GetRoofOp() { return GetOp<CGjRoofOp>(g_roofOp); }
CGjOp* GetBwcOp() { return GetOp<CGjBwcOp>(g_bwcOp); }
CGjOp* GetWallDeOp() { return GetOp<CGjWallDeOp>(g_wallDeOp); }
CGjOp* GetPoleDeOp() { return GetOp<CGjPoleDeOp>(g_poleDeOp); }
CGjOp* GetLiangDeOp() { return GetOp<CGjLiangDeOp>(g_liangDeOp); }

CGjOp* GetRoomOp()
{
    if (!g_roomOp) {
        CreateRoomOpSingleton(g_roomOp);
        Register(CGjRoomOp::kOpKind, g_roomOp);
    }
    return g_roomOp;
}

void ReleaseFloorOp() { ReleaseOp<CGjFloorOp>(g_floorOp); }
void ReleaseCeilingOp() { ReleaseOp<CGjCeilingOp>(g_ceilingOp); }
void ReleaseRoofOp() { ReleaseOp<CGjRoofOp>(g_roofOp); }
void ReleaseBwcOp() { ReleaseOp<CGjBwcOp>(g_bwcOp); }
void ReleaseWallDeOp() { ReleaseOp<CGjWallDeOp>(g_wallDeOp); }
void ReleasePoleDeOp() { ReleaseOp<CGjPoleDeOp>(g_poleDeOp); }
void ReleaseLiangDeOp() { ReleaseOp<CGjLiangDeOp>(g_liangDeOp); }

void ReleaseRoomOp()
{
    Unregister(CGjRoomOp::kOpKind, g_roomOp);
    DeleteRoomOpSingleton(g_roomOp);
}

// The returned pointers are dropped: the calls are made for the creation and registration they
// cause.
void CreateDeOps()
{
    GetFloorOp();
    GetCeilingOp();
    GetRoofOp();
    GetRoomOp();
    GetBwcOp();
    GetWallDeOp();
    GetPoleDeOp();
    GetLiangDeOp();
}

void ReleaseDeOps()
{
    ReleaseFloorOp();
    ReleaseCeilingOp();
    ReleaseRoofOp();
    ReleaseRoomOp();
    ReleaseBwcOp();
    ReleaseWallDeOp();
    ReleasePoleDeOp();
    ReleaseLiangDeOp();
}

void CreateRoomOpSingleton(CGjOp*& slot)
{
    if (!slot)
        slot = new CGjRoomOp();
}

void DeleteRoomOpSingleton(CGjOp*& slot)
{
    delete slot;
    slot = nullptr;
}
