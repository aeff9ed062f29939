// The host's command line as seen by a module: acutPrintf and the logs.
//
// Everything a module prints with acutPrintf is appended to the command-line
// log, which the host echoes to its terminal and tests read back. Reports
// that are not meant for the user (failed opens with their source place, for
// instance) go to the diagnostic log instead.
#pragma once

#include "mfc/CString.h"

#include <cstdio>
#include <string>

// Prints on the command line; Windows wide format conventions ("%s" wide).
int acutPrintf(const wchar_t* fmt, ...);

class AcEdCommandLineLog {
public:
    static AcEdCommandLineLog& instance();

    void append(const std::wstring& text);
    // Everything printed since the last clear.
    const std::wstring& text() const { return m_text; }
    CString textAsCString() const { return CString(m_text); }
    void clear() { m_text.clear(); }
    // Echo each print to a stream as UTF-8 (null: no echo).
    void setEcho(std::FILE* stream) { m_echo = stream; }

private:
    std::wstring m_text;
    std::FILE* m_echo = nullptr;
};

class AcEdDiagnosticLog {
public:
    static AcEdDiagnosticLog& instance();

    void append(const std::wstring& text);
    const std::wstring& text() const { return m_text; }
    void clear() { m_text.clear(); }
    void setEcho(std::FILE* stream) { m_echo = stream; }

private:
    std::wstring m_text;
    std::FILE* m_echo = nullptr;
};
