// One module-wide modeless option dialog of the module: the shared working
// of the Show / Set...Visible / Close functions of each option dialog.
//
// The dialog is made on its first Show, with the module's resources current
// while it is made (pushed and popped on every way out) and the host's main
// frame as its owner; Show and SetVisible show it (1) or hide it (anything
// else); Close destroys the window and the object (module load and unload).
// A dialog whose object or window could not be made is reported on the
// command line and is absent: the object is deleted, the next Show tries
// again, and the read functions give their neutral values. Every function
// catches all exceptions with the stamp "19/9/2008 14:29" and gives 0.
//
// The holder owns the dialog object (Close deletes it); commands never hold
// the dialog.
#pragma once

#include "DeResources.h"

#include "acad/AcApDocManager.h"
#include "acad/AcApResourceHandleScope.h"
#include "common/Stamped.h"
#include "vxarxbase/VxPrint.h"

#include <new>

template <class Dlg>
class CDeModelessDialog {
public:
    // idd: the template; allocFailText: "Unable to allocate a <class>."
    CDeModelessDialog(UINT idd, const wchar_t* allocFailText) : m_idd(idd), m_allocFailText(allocFailText) {}
    CDeModelessDialog(const CDeModelessDialog&) = delete;
    CDeModelessDialog& operator=(const CDeModelessDialog&) = delete;

    // The dialog with its window, or null.
    Dlg* Live() const { return m_dlg && m_dlg->GetSafeHwnd() ? m_dlg : nullptr; }

    // 1, or 0 when the dialog object or its window could not be made.
    int Show(int show)
    {
        return DePubFun::Stamped(kStamp, [&]() -> int {
            if (Dlg* dlg = Live()) {
                ShowOrHide(*dlg, show);
                return 1;
            }
            return Create(show);
        });
    }
    // 1 when the dialog exists (shown or hidden now), else 0.
    int SetVisible(int show)
    {
        return DePubFun::Stamped(kStamp, [&]() -> int {
            Dlg* dlg = Live();
            if (!dlg)
                return 0;
            ShowOrHide(*dlg, show);
            return 1;
        });
    }
    // 1, also when there was no dialog.
    int Close()
    {
        return DePubFun::Stamped(kStamp, [&]() -> int {
            Discard();
            return 1;
        });
    }

private:
    static constexpr const wchar_t* kStamp = L"19/9/2008 14:29";

    static void ShowOrHide(Dlg& dlg, int show) { dlg.ShowWindow(show == 1 ? SW_SHOW : SW_HIDE); }

    void Discard()
    {
        if (!m_dlg)
            return;
        if (m_dlg->GetSafeHwnd())
            m_dlg->DestroyWindow();
        delete m_dlg;
        m_dlg = nullptr;
    }

    int Create(int show)
    {
        const AcApResourceHandleScope resources(GetDeResourceHandle());
        CWnd* frame = acedGetAcadFrame();
        Discard(); // an object left without its window is absent
        m_dlg = new (std::nothrow) Dlg(nullptr);
        if (!m_dlg) {
            VxAcutPrintfErrMsg(L"\n%s\n", m_allocFailText);
            return 0;
        }
        if (!m_dlg->Create(m_idd, frame)) {
            VxAcutPrintfErrMsg(L"\n%s\n", L"不能创建对话框.");
            Discard();
            return 0;
        }
        ShowOrHide(*m_dlg, show);
        return 1;
    }

    UINT m_idd;
    const wchar_t* m_allocFailText;
    Dlg* m_dlg = nullptr;
};
