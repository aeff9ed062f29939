// The quantity side's data error: a message and a code, thrown as a pointer
// to an object made with new. Whoever catches it deletes it (delete e).
#pragma once

#include "mfc/CString.h"
#include "mfc/MfcExceptions.h"

class CPropException : public CException {
public:
    explicit CPropException(const CString& message, int code = 0) : m_message(message), m_code(code) {}

    const wchar_t* GetErrorMessage() const override { return m_message.GetString(); }
    const CString& GetMessage() const { return m_message; }
    int GetCode() const { return m_code; }

private:
    CString m_message;
    int m_code;
};
