// The host's dialog library (acui): a module that shows the host's dialog
// bases initialises it once from its DLL entry. Headless, the library has
// nothing to set up; the call is kept so that a module's entry reads as on
// the host, and AcUiIsInitialised tells whether it was made.
#pragma once

void InitAcUiDLL();
bool AcUiIsInitialised();
