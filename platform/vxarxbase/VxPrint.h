// The suite's printing functions.
#pragma once

#include "mfc/CString.h"

// Prints a catch-all failure stamp on the command line (printf-like, wide).
void VxAcutPrintfErrMsg(const wchar_t* fmt, ...);

namespace VxFun::oth {
// Prints a message followed by its place in the format
// "\n %s,<file:%s>,<Line:%d>" (message, source unit, line).
void VxAcutPrintf(const CString& message, const CString& file, int line);
} // namespace VxFun::oth
