// The module's guard of a function body against exceptions: an exception
// prints the function's stamp (the host's error message, VxAcutPrintfErrMsg)
// and the function gives 0.
#pragma once

#include "vxarxbase/VxPrint.h"

namespace DePubFun {

template <class Body>
int Stamped(const wchar_t* stamp, Body body)
{
    try {
        return body();
    } catch (...) {
        VxAcutPrintfErrMsg(stamp);
        return 0;
    }
}

} // namespace DePubFun
