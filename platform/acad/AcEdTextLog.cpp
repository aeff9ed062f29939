#include "AcEdTextLog.h"

#include "mfc/CString.h"

void AcEdTextLog::append(const std::wstring& text)
{
    m_text += text;
    if (m_echo) {
        const std::string u = WideToUtf8(text);
        std::fwrite(u.data(), 1, u.size(), m_echo);
        std::fflush(m_echo);
    }
}
