// The suite's crash handler: what a command guard does with an exception
// that escaped a command body.
//
// ExceptFun reports the exception on the command line ("\n[crash] <what>"),
// then runs the recovery function it is given (the module passes
// CGUtilDb::SaveCurDb, which saves a recovery copy of the drawing), and
// answers how the guard goes on: kHandled, the command ends there and the
// host goes on. Execution never resumes at the fault (there is no such
// disposition here), and an exception from the recovery is reported and
// dropped. One per process; it owns nothing.
#pragma once

#include "mfc/CString.h"

#include <exception>

class CVXTryCatch {
public:
    enum EDisposition_T { kPassOn = 0, kHandled = 1 };

    static CVXTryCatch* Instance();

    int ExceptFun(std::exception_ptr exception, void (*recovery)());

    // What an exception says: a standard exception's what(), an MFC
    // exception's message, else "unknown exception".
    static CString Describe(std::exception_ptr exception);

    // How many exceptions were handled in this process.
    int HandledCount() const { return m_handled; }

private:
    CVXTryCatch() = default;
    int m_handled = 0;
};
