/*
 * Keeps one process-wide list of window classes, keyed by name without regard to case.
 * Registration, lookup and removal all search it through Find, and a null name is searched as an
 * empty one. CDialog asks this list about each custom control before it makes a dialog window.
 */
#include "AfxWndClass.h"

#include <algorithm>
#include <vector>

namespace {

struct RegisteredClass {
    CString name;
    WNDCLASSW info; // lpszClassName points at name
};

std::vector<RegisteredClass>& Classes()
{
    // Built on first call, so a registration made while other statics are still being constructed
    // already finds a usable list.
    static std::vector<RegisteredClass> classes;
    return classes;
}

bool g_refused = false;

std::vector<RegisteredClass>::iterator Find(LPCWSTR className)
{
    const CString name(className ? className : L"");
    return std::find_if(Classes().begin(), Classes().end(),
                        [&](const RegisteredClass& c) { return c.name.CompareNoCase(name) == 0; });
}

} // namespace

LRESULT DefWindowProcW(HWND, UINT, WPARAM, LPARAM) { return 0; }

HCURSOR LoadCursorW(HINSTANCE, LPCWSTR)
{
    static int arrow = 0;
    return reinterpret_cast<HCURSOR>(&arrow);
}

BOOL GetClassInfoW(HINSTANCE, LPCWSTR className, WNDCLASSW* info)
{
    const auto it = Find(className);
    if (it == Classes().end())
        return FALSE;
    if (info) {
        *info = it->info;
        // This pointer belongs to the registry's entry, so it must not be used after the class is
        // unregistered.
        info->lpszClassName = it->name.GetString();
    }
    return TRUE;
}

BOOL AfxRegisterClass(WNDCLASSW* wndClass)
{
    if (!wndClass || !wndClass->lpszClassName || !*wndClass->lpszClassName)
        return FALSE;
    const auto it = Find(wndClass->lpszClassName);
    // Tested before g_refused, so a module that repeats its own registration still gets TRUE while
    // new ones are refused. The stored entry stays as it was first registered.
    if (it != Classes().end())
        return it->info.hInstance == wndClass->hInstance ? TRUE : FALSE;
    if (g_refused)
        return FALSE;
    Classes().push_back(RegisteredClass{CString(wndClass->lpszClassName), *wndClass});
    return TRUE;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance)
{
    const auto it = Find(className);
    if (it == Classes().end() || it->info.hInstance != instance)
        return FALSE;
    Classes().erase(it);
    return TRUE;
}

bool AfxIsWindowClassRegistered(const CString& className) { return Find(className.GetString()) != Classes().end(); }

void AfxSetClassRegistrationRefused(bool refused) { g_refused = refused; }
