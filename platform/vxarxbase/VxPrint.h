// The suite's printing functions.
#pragma once

#include "mfc/CString.h"
#include "mfc/WinDef.h"

// Prints a catch-all failure stamp on the command line (printf-like, wide).
void VxAcutPrintfErrMsg(const wchar_t* fmt, ...);

namespace VxFun::oth {
// Prints a message followed by its place in the format
// "\n %s,<file:%s>,<Line:%d>" (message, source unit, line).
void VxAcutPrintf(const CString& message, const CString& file, int line);
// The build stamp of a module (the date and time texts of its entry unit)
// reported when it attaches and when it detaches; both go to the
// diagnostic log, one line each.
void VxArxVersion(HINSTANCE module, const wchar_t* date, const wchar_t* time);
void VxArxUnloadInfo(HINSTANCE module, const wchar_t* date, const wchar_t* time);
} // namespace VxFun::oth
