// The MFC exception objects the module meets.
//
// MFC throws exceptions by pointer. AfxThrowInvalidArgException throws a
// pointer to one process-wide object, so a handler that catches it with
// catch (...) leaks nothing and Delete() is harmless.
#pragma once

class CException {
public:
    virtual ~CException() = default;
    // Frees a heap exception; the shared static ones stay.
    void Delete() {}
    virtual const wchar_t* GetErrorMessage() const { return L"MFC exception"; }
};

class CInvalidArgException : public CException {
public:
    const wchar_t* GetErrorMessage() const override { return L"invalid argument"; }
};

[[noreturn]] void AfxThrowInvalidArgException();

// A resource could not be had (e.g. a window class was not registered).
class CResourceException : public CException {
public:
    const wchar_t* GetErrorMessage() const override { return L"resource not available"; }
};

[[noreturn]] void AfxThrowResourceException();
