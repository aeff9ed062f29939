// The module's objects for the kernel's generic commands and its finish
// selector: made once, registered at the module's load and withdrawn at its
// unload.
//
//  - GJOP_GDTZ: CGenCommandGDTZForLineType, CGenCommandGDTZForAreaType;
//  - GJOP_SBTG and GJOP_AREASBTG: one CGenCommandSBTGForShortLineTypeDe and
//    one CGenCommandSBTGForAreaType under each name;
//  - Area3D: CCommandSelectForDe;
//  - the finish selector CAutoSelectDe (GetDeSelector), the data-transport
//    manager's selector of module 5.
#pragma once

class CSelect;

namespace DeOp {

// Makes the objects (once) and registers them with the kernel's command
// manager. Idempotent. 1.
int RegisterDeGenCommands();
// Withdraws them and deletes them. Idempotent. 1.
int UnregisterDeGenCommands();
// The module's selector while the commands are registered, else null.
CSelect* GetDeSelector();

} // namespace DeOp
