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

void AcEdCommandLineLog::append(const std::wstring& text)
{
    m_text += text;
    if (m_echo) {
        const std::string u = WideToUtf8(text);
        std::fwrite(u.data(), 1, u.size(), m_echo);
        std::fflush(m_echo);
    }
}

AcEdDiagnosticLog& AcEdDiagnosticLog::instance()
{
    static AcEdDiagnosticLog log;
    return log;
}

void AcEdDiagnosticLog::append(const std::wstring& text)
{
    m_text += text;
    if (m_echo) {
        const std::string u = WideToUtf8(text);
        std::fwrite(u.data(), 1, u.size(), m_echo);
        std::fflush(m_echo);
    }
}
