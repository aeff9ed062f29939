#include "AcUi.h"

namespace {
bool g_initialised = false;
}

void InitAcUiDLL() { g_initialised = true; }

bool AcUiIsInitialised() { return g_initialised; }
