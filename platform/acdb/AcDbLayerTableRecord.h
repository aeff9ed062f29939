// One layer of a drawing.
#pragma once

#include "mfc/CString.h"

struct AcDbLayerTableRecord {
    CString name;
    int colorIndex = 7;
    CString linetype = L"CONTINUOUS";
    bool isOff = false;
    bool isFrozen = false;
};
