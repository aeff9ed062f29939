// The module's resources: its resource handle and the dialog templates
// registered under it, and the pop that ends a dialog's resource override.
//
// A dialog of the module is created or run with the module's resource
// handle pushed on the host's document manager
// (acDocManagerPtr()->pushResourceHandle(GetDeResourceHandle())), so that
// its template is found among the module's own; every push is matched by
// exactly one PopResourceHandle, on the normal path and on unwinding.
#pragma once

#include "mfc/WinDef.h"

// Dialog template ids of the module.
enum EDeDialogId_T : UINT {
    kIddDlgBianXie = 203,      // tilt method (modal)
    kIddDlgCreateFj = 204,     // room options (modeless)
    kIddDlgAutoWallDe = 207,   // exterior wall finishes (modal)
    kIddDlgLean = 208,         // tilt of a ceiling or roof (modal)
    kIddDlgGGZS = 209,         // dry-hung offset (modeless)
    kIddDlgPtCreate = 210,     // point-creation options (modeless)
    kIddDlgLiangDe = 212,      // beam-finish range (modeless)
    kIddDlgLiangVect = 219,    // beam sides (modal)
};

// The module's resource handle: the module instance its DLL entry was given
// (SetDeResourceHandle), else one made on first use; the module's dialog
// templates are registered under it.
HINSTANCE GetDeResourceHandle();
// Makes module the module's resource handle and registers the templates
// under it (DLL entry, attach); null forgets the handle (detach).
void SetDeResourceHandle(HINSTANCE module);
// (Re)registers the module's dialog templates under its resource handle.
void RegisterDeDialogTemplates();

// Pops from the host's document manager the module resource handle pushed
// before a dialog was constructed or run.
void PopResourceHandle();

// Registers the window class "CVectorView" of the beam-side dialog's
// section preview under the module's resource handle unless it is
// registered (module load); throws the framework's resource exception when
// the registration fails. Without it the beam-side dialog cannot be made.
void RegisterVectorViewClass();
// Removes it again (module unload).
void UnregisterVectorViewClass();
