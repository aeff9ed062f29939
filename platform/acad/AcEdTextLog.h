// Text that is appended piece by piece, kept whole for whoever reads it back
// and echoed as it comes, as UTF-8, to a stream when one is set.
//
// The command line, the diagnostic log and the input service's log of
// message boxes and dialogs are such logs. The echo stream is not owned.
#pragma once

#include <cstdio>
#include <string>

class AcEdTextLog {
public:
    void append(const std::wstring& text);
    // Everything appended since the last clear.
    const std::wstring& text() const { return m_text; }
    void clear() { m_text.clear(); }
    // Echo each append to a stream as UTF-8 (null: no echo).
    void setEcho(std::FILE* stream) { m_echo = stream; }

private:
    std::wstring m_text;
    std::FILE* m_echo = nullptr;
};
