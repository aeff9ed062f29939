// Drawing parameters of a layer: its colour and its linetype name. A new
// record has colour index 7 and the linetype "CONTINUOUS".
#pragma once

#include "acdb/AcCmColor.h"
#include "mfc/CString.h"

namespace VxCls::cad {

struct LayerParam_T {
    AcCmColor colour{7};
    CString linetype{L"CONTINUOUS"};
};

} // namespace VxCls::cad
