#include "VxPrint.h"

#include "mfc/AfxDialogTemplate.h"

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

namespace {
void ReportStamp(HINSTANCE module, const wchar_t* what, const wchar_t* date, const wchar_t* time)
{
    CString line;
    line.Format(L"module %s %s (built %s %s)\n", AfxModuleName(module).GetString(), what, date ? date : L"",
                time ? time : L"");
    AcEdDiagnosticLog::instance().append(line.GetString());
}
} // namespace

void VxArxVersion(HINSTANCE module, const wchar_t* date, const wchar_t* time)
{
    ReportStamp(module, L"attached", date, time);
}

void VxArxUnloadInfo(HINSTANCE module, const wchar_t* date, const wchar_t* time)
{
    ReportStamp(module, L"detached", date, time);
}
} // namespace VxFun::oth
