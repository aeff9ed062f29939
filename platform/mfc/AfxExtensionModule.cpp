/*
 * Takes a caller's record from uninitialised to initialised and back, dropping the module's dialog
 * templates on the way out only if the record was linked.
 */
#include "AfxExtensionModule.h"

#include "AfxDialogTemplate.h"

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module)
{
    if (state.bInitialized)
        return TRUE;
    if (!module)
        return FALSE;
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL)
{
    if (!state.bInitialized)
        return;
    if (state.bLinked && state.hResource)
        AfxUnregisterDialogTemplates(state.hResource);
    state.bLinked = FALSE;
    state.bInitialized = FALSE;
}
