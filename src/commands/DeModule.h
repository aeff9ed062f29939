// The module's load and unload: its DLL entry and its host entry point.
//
// DLL entry (DllMain, attach): the module instance is kept, the module
// joins the host's MFC as an extension module (its dialog templates are
// found under the instance), the host's dialog library is initialised and
// the build stamp reported. Detach: the extension module is taken off again
// (only when it was attached) and the unload reported with the same stamp.
//
// Host entry (acrxEntryPoint): the init message tells the dynamic linker
// that the module may be unloaded and is MDI-aware, then InitDecorateApp
// runs the module's registration table in order; the unload message runs
// UnloadDecorateApp, which withdraws the same steps in the same order and
// then lets the module's state go (the touching-line finder, the logic
// object). Every message is answered with kRetOK; messages other than init
// and unload do nothing.
//
// The registration table (kDeRegistrations in DeEntryPoint.cpp) keeps each
// registration next to its withdrawal, one row per step, in load order:
//   commands "VX"       AddDecorateCommands / RemoveDecorateCommands
//   window class        RegisterVectorViewClass / UnregisterVectorViewClass
//   operations          the eight Get...Op / Release...Op
//   dialogs             the modeless dialogs closed at load and at unload
//   generic commands    the kernel's command objects under GJOP_GDTZ,
//                       GJOP_SBTG, GJOP_AREASBTG and Area3D, and the finish
//                       selector (DeGenCommands.h)
//   beam-side question  the dialog installed as the common layer's hook
//   elevation callback  SubCallBack::g_pGetDingbgFromAttachEnt set / cleared
// A piece that the host or the kernel must reach adds its row at its place
// in the load order (the kernel's command objects and the property
// transports after the dialogs, the double-click editor before the
// elevation callback). A row's registration must be idempotent, so that a
// second init registers nothing twice, and its withdrawal must leave no
// pointer into the module behind, so that load, unload and load again work.
#pragma once

#include "acad/AcRxEntryPoint.h"
#include "mfc/WinDef.h"

// The module instance of the DLL entry; null before the attach and after
// the detach.
HINSTANCE GetDeModuleInstance();
// True between an init and the next unload.
bool IsDecorateAppLoaded();

void InitDecorateApp();
void UnloadDecorateApp();

// The build stamp of the entry unit (the compiler's date and time texts).
const wchar_t* GetDeBuildDate();
const wchar_t* GetDeBuildTime();
