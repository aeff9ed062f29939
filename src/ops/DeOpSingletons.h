// The module's eight operation singletons, one per finish operation kind:
// floor 9, ceiling 8, roof 7, room 10, insulation 11, wall finish 5, column
// finish 6, beam finish 87.
//
// An accessor makes its operation on first call, registers it with the
// kernel's operation registry under its kind and with the kernel's
// delete-command registry, and returns it; later calls return the same
// object. A release unregisters it from both and deletes it; the accessor
// then makes a new one. The module owns the objects (held in module-wide
// pointers); the kernel holds them only while they are registered. Module
// load calls the accessors in the order floor, ceiling, roof, room,
// insulation, wall finish, column finish, beam finish; unload the releases
// in the same order.
#pragma once

class CGjOp;

CGjOp* GetFloorOp();
CGjOp* GetCeilingOp();
CGjOp* GetRoofOp();
CGjOp* GetRoomOp();
CGjOp* GetBwcOp();
CGjOp* GetWallDeOp();
CGjOp* GetPoleDeOp();
CGjOp* GetLiangDeOp();

void ReleaseFloorOp();
void ReleaseCeilingOp();
void ReleaseRoofOp();
void ReleaseRoomOp();
void ReleaseBwcOp();
void ReleaseWallDeOp();
void ReleasePoleDeOp();
void ReleaseLiangDeOp();

// Module load and unload: all eight accessors, then all eight releases, in
// the order floor, ceiling, roof, room, insulation, wall finish, column
// finish, beam finish. Loading twice registers nothing twice (the
// accessors return the objects made); unloading twice does nothing more.
void CreateDeOps();
void ReleaseDeOps();

// The room operation made into / deleted from a pointer slot (null
// afterwards); neither registers nor unregisters. Creating into a set slot
// keeps what it holds.
void CreateRoomOpSingleton(CGjOp*& slot);
void DeleteRoomOpSingleton(CGjOp*& slot);
