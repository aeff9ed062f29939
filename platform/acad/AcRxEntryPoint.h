// The host's application messages and the entry point a module exports.
//
// The host loads a module by calling its acrxEntryPoint with kInitAppMsg and
// the module's application id, and unloads it with kUnloadAppMsg. A module
// answers every message with kRetOK; messages it does not know it ignores.
// The modules of this host are linked in statically; the host's module
// table (HostModuleTable) lists them.
#pragma once

#include "mfc/WinDef.h"

namespace AcRx {

enum AppMsgCode : int {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
};

enum AppRetCode : int {
    kRetOK = 0,
    kRetError = 3,
};

} // namespace AcRx

// Signature of a module's DLL entry (reasons DLL_PROCESS_ATTACH and
// DLL_PROCESS_DETACH of mfc/WinDef.h): the host calls it with the module's
// instance before the first init message and after the last unload.
using DllMainFn = BOOL (*)(HINSTANCE instance, DWORD reason, void* reserved);

// Signature of a module's entry point.
using AcRxEntryPointFn = AcRx::AppRetCode (*)(AcRx::AppMsgCode message, void* appId);

// The entry point of the module linked into the host (one per module
// library). The host declares it weak, see HostModuleTable.
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId);
extern "C" BOOL DllMain(HINSTANCE instance, DWORD reason, void* reserved);
