// Window classes: the registry that a custom control's class must be in
// before a dialog holding such a control can be created.
//
// On Windows a dialog template's custom control names a window class; the
// dialog cannot be made while no module has registered that class. Here the
// registry keeps the classes by name (case-insensitive, as Windows does)
// with the module that registered them. A registration is refused for an
// empty name, a name another registration holds, or while the system
// refuses registrations (AfxSetClassRegistrationRefused: what a Windows
// host does when it runs out of window-manager resources; tests use it).
// The registry copies what it needs; the caller's WNDCLASSW may go.
#pragma once

#include "CString.h"
#include "WinDef.h"

struct HICON__;
using HICON = HICON__*;
struct HCURSOR__;
using HCURSOR = HCURSOR__*;
struct HBRUSH__;
using HBRUSH = HBRUSH__*;
using LPCWSTR = const wchar_t*;
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// Class styles.
#define CS_VREDRAW 0x0001u
#define CS_HREDRAW 0x0002u
#define CS_DBLCLKS 0x0008u
// System colours (a brush is a colour index + 1).
#define COLOR_MENU 4
// A cursor resource of the system (MAKEINTRESOURCE).
#define IDC_ARROW (reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(32512)))

struct WNDCLASSW {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    LPCWSTR lpszMenuName = nullptr;
    LPCWSTR lpszClassName = nullptr;
};

// The default window procedure (does nothing here: no messages flow).
LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// A system cursor (instance null); an opaque non-null handle.
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);

// TRUE, and *info filled when given, when the class is registered.
BOOL GetClassInfoW(HINSTANCE instance, LPCWSTR className, WNDCLASSW* info);
// MFC's registration: TRUE when the class is registered afterwards (also
// when it was already, by the same module); FALSE when refused.
BOOL AfxRegisterClass(WNDCLASSW* wndClass);
// TRUE when the class was registered by that module and is gone now.
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance);

// True when some module has registered a class of that name.
bool AfxIsWindowClassRegistered(const CString& className);
// While true every new registration is refused.
void AfxSetClassRegistrationRefused(bool refused);
