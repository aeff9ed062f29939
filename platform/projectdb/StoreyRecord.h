// One storey of a project, as the project database keeps it.
#pragma once

#include "mfc/CString.h"

struct CStoreyRecord {
    int id = -1;
    CString name;
    double bottomElevation = 0.0; // project elevation of the storey's base, mm
    int height = 0;               // storey height, mm; the default top of finishes
    bool shown = true;            // whether entities of the storey take part in commands
    int order = 0;                // position in the storey list (bottom to top)
};
