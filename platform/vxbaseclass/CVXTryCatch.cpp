#include "CVXTryCatch.h"

#include "acad/AcEdCommandLine.h"
#include "mfc/MfcExceptions.h"

#include <stdexcept>

CVXTryCatch* CVXTryCatch::Instance()
{
    static CVXTryCatch handler;
    return &handler;
}

CString CVXTryCatch::Describe(std::exception_ptr exception)
{
    if (!exception)
        return L"no exception";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return CString(std::string(e.what()));
    } catch (const CException* e) {
        return e ? CString(e->GetErrorMessage()) : CString(L"MFC exception");
    } catch (...) {
        return L"unknown exception";
    }
}

int CVXTryCatch::ExceptFun(std::exception_ptr exception, void (*recovery)())
{
    ++m_handled;
    acutPrintf(L"\n[crash] %s", Describe(exception).GetString());
    if (recovery) {
        try {
            recovery();
        } catch (...) {
            acutPrintf(L"\n[crash] the recovery failed: %s", Describe(std::current_exception()).GetString());
        }
    }
    return kHandled;
}
