#include "DlgCreateFjFun.h"
#include "common/Stamped.h"

#include "CDlgCreateFj.h"
#include "DeResources.h"

#include "acad/AcApDocManager.h"
#include "mfc/CComboBox.h"
#include "vxarxbase/VxPrint.h"

#include <new>

namespace {

const wchar_t kShowStamp[] = L"19/9/2008 14:29";
const wchar_t kModesStamp[] = L"\n FILE:DlgCreateFj 31/3/2008 11:13";
const wchar_t kModesReadStamp[] = L"\n FILE:DlgCreateFj 31/3/2008 11:15";
const wchar_t kComboStamp[] = L"\n FILE:DlgCreateFj 31/3/2008 11:19";

// The module-wide dialog; null until the first show and after a close.
// Owned here: deleted by CloseDlgCreateFj.
CDlgCreateFj* g_pDlgCreateFj = nullptr;

// The dialog with its window, or null.
CDlgCreateFj* LiveDialog()
{
    return g_pDlgCreateFj && g_pDlgCreateFj->GetSafeHwnd() ? g_pDlgCreateFj : nullptr;
}

void ShowOrHide(CDlgCreateFj& dlg, int show) { dlg.ShowWindow(show == 1 ? SW_SHOW : SW_HIDE); }

// Makes the dialog object and its window with the module's resources
// current. 1 when the window exists afterwards.
int CreateDialogWindow(int show)
{
    acDocManagerPtr()->pushResourceHandle(GetDeResourceHandle());
    struct Pop {
        ~Pop() { PopResourceHandle(); }
    } pop;
    CWnd* frame = acedGetAcadFrame();
    if (!g_pDlgCreateFj) {
        g_pDlgCreateFj = new (std::nothrow) CDlgCreateFj(nullptr);
        if (!g_pDlgCreateFj) {
            VxAcutPrintfErrMsg(L"\n%s\n", L"Unable to allocate a CDlgCreateFj.");
            return 0;
        }
    }
    if (!g_pDlgCreateFj->Create(kIddDlgCreateFj, frame)) {
        VxAcutPrintfErrMsg(L"\n%s\n", L"不能创建对话框.");
        return 0;
    }
    ShowOrHide(*g_pDlgCreateFj, show);
    return 1;
}

// The three reads, in order; stops at the first that fails.
int ReadModes(CDlgCreateFj& dlg, int& floorMode, int& ceilingMode, int& wallDeMode)
{
    return DePubFun::Stamped(kModesReadStamp, [&]() -> int {
        return GetComboSelData(dlg.m_floorMode, floorMode) && GetComboSelData(dlg.m_ceilingMode, ceilingMode)
                && GetComboSelData(dlg.m_wallDeMode, wallDeMode)
            ? 1
            : 0;
    });
}

} // namespace

int ShowDlgCreateFj(int show)
{
    return DePubFun::Stamped(kShowStamp, [&]() -> int {
        if (CDlgCreateFj* dlg = LiveDialog()) {
            ShowOrHide(*dlg, show);
            return 1;
        }
        return CreateDialogWindow(show);
    });
}

int SetDlgCreateFjVisible(int show)
{
    return DePubFun::Stamped(kShowStamp, [&]() -> int {
        CDlgCreateFj* dlg = LiveDialog();
        if (!dlg)
            return 0;
        ShowOrHide(*dlg, show);
        return 1;
    });
}

int CloseDlgCreateFj()
{
    return DePubFun::Stamped(kShowStamp, [&]() -> int {
        if (g_pDlgCreateFj) {
            if (g_pDlgCreateFj->GetSafeHwnd())
                g_pDlgCreateFj->DestroyWindow();
            delete g_pDlgCreateFj;
            g_pDlgCreateFj = nullptr;
        }
        return 1;
    });
}

int GetComboSelData(CComboBox& combo, int& data)
{
    return DePubFun::Stamped(kComboStamp, [&]() -> int {
        const int sel = combo.GetCurSel();
        if (sel < 0)
            return 0; // no item chosen: no mode to hand out
        data = static_cast<int>(combo.GetItemData(sel));
        return 1;
    });
}

int GetDlgCreateFjModes(int& floorMode, int& ceilingMode, int& wallDeMode)
{
    return DePubFun::Stamped(kModesStamp, [&]() -> int {
        CDlgCreateFj* dlg = LiveDialog();
        if (!dlg)
            return 0;
        return ReadModes(*dlg, floorMode, ceilingMode, wallDeMode);
    });
}

int GetDlgCreateFjBoundVisible()
{
    CDlgCreateFj* dlg = LiveDialog();
    if (!dlg)
        return 0;
    dlg->UpdateData(TRUE);
    return dlg->m_boundVisible;
}
