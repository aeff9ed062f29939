#include "AcEdCommandLine.h"

#include "mfc/WideFormat.h"

#include <cstdarg>

int acutPrintf(const wchar_t* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const std::wstring s = WideFormatV(fmt, args);
    va_end(args);
    AcEdCommandLineLog::instance().append(s);
    return static_cast<int>(s.size());
}

AcEdCommandLineLog& AcEdCommandLineLog::instance()
{
    static AcEdCommandLineLog log;
    return log;
}

AcEdDiagnosticLog& AcEdDiagnosticLog::instance()
{
    static AcEdDiagnosticLog log;
    return log;
}
