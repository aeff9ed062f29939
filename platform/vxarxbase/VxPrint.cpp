#include "VxPrint.h"

#include "acad/AcEdCommandLine.h"
#include "mfc/WideFormat.h"

#include <cstdarg>

void VxAcutPrintfErrMsg(const wchar_t* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const std::wstring s = WideFormatV(fmt, args);
    va_end(args);
    AcEdCommandLineLog::instance().append(s);
}

namespace VxFun::oth {
void VxAcutPrintf(const CString& message, const CString& file, int line)
{
    acutPrintf(L"\n %s,<file:%s>,<Line:%d>", static_cast<const wchar_t*>(message),
               static_cast<const wchar_t*>(file), line);
}
} // namespace VxFun::oth
