// Column finish (component type 707): a line finish along a column face.
// Its tie to the column is the kernel's column relation, not kept here.
#pragma once

#include "CVxAcOneLineEnt.h"

class CVxAcPoleDerocate : public CVxAcOneLineEnt {
    ACRX_DECLARE_MEMBERS(CVxAcPoleDerocate)
public:
    CVxAcPoleDerocate() = default;
    static CString GetFilterForPoleDerocate();
};
