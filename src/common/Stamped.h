// The module's guard of a function body against exceptions, the one place
// where a catch-all is written: an exception of any kind prints the
// function's stamp (the host's error message, VxAcutPrintfErrMsg) and the
// function gives its failure value (0 for the usual int results).
//
//   int Foo(...) { return DePubFun::Stamped(L"\n FILE:Foo 1/2/2008 9:00", [&]() -> int { ... }); }
//
// The stamp is printed as it stands (it is no format).
#pragma once

#include "vxarxbase/VxPrint.h"

namespace DePubFun {

template <class R, class Body>
R StampedOr(R failed, const wchar_t* stamp, Body body)
{
    try {
        return body();
    } catch (...) {
        VxAcutPrintfErrMsg(L"%s", stamp);
        return failed;
    }
}

template <class Body>
int Stamped(const wchar_t* stamp, Body body)
{
    return StampedOr(0, stamp, body);
}

} // namespace DePubFun
