// MFC's extension-module pattern: a module's DLL entry ties the module into
// the host's MFC so that its resources are searched.
//
// AfxInitExtensionModule records the module (TRUE once done; a second call
// for the same record does nothing and gives TRUE). A CDynLinkLibrary made
// on the record puts the module's resources on MFC's search list; MFC keeps
// it (here: the record notes it). AfxTermExtensionModule takes the module
// off again: its dialog templates are no longer found, and the record is
// no longer initialised.
#pragma once

#include "WinDef.h"

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
    BOOL bLinked = FALSE; // a CDynLinkLibrary was made on it
};

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

class CDynLinkLibrary {
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state) { state.bLinked = TRUE; }
};
