/*
 * Keeps one modeless room options dialog behind free functions, so that commands can show, hide
 * and read it without holding a pointer. They share a single slot, and the readers ask it for a
 * live dialog on each call. Mode reading goes from the dialog to its three combo boxes and hands
 * out item data, not list positions. The combo helpers work on any combo box.
 */
#include "DlgCreateFjFun.h"

#include "CDlgCreateFj.h"
#include "DeModelessDialog.h"

#include "common/Stamped.h"
#include "mfc/CComboBox.h"

namespace {

const wchar_t kModesStamp[] = L"\n FILE:DlgCreateFj 31/3/2008 11:13";
const wchar_t kModesReadStamp[] = L"\n FILE:DlgCreateFj 31/3/2008 11:15";
const wchar_t kComboStamp[] = L"\n FILE:DlgCreateFj 31/3/2008 11:19";

// The module-wide dialog.
CDeModelessDialog<CDlgCreateFj>& Slot()
{
    // A local static, built at the first call of Slot; the dialog itself is made later, by Show.
    static CDeModelessDialog<CDlgCreateFj> slot(kIddDlgCreateFj, L"Unable to allocate a CDlgCreateFj.");
    return slot;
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

int ShowDlgCreateFj(int show) { return Slot().Show(show); }

int SetDlgCreateFjVisible(int show) { return Slot().SetVisible(show); }

int CloseDlgCreateFj() { return Slot().Close(); }

void AddComboItem(CComboBox& combo, const CString& text, int data)
{
    // The returned index is where the text landed after sorting, so the data must be attached
    // there. A negative result means that nothing was added.
    const int at = combo.AddString(text.GetString());
    if (at >= 0)
        combo.SetItemData(at, static_cast<DWORD_PTR>(data));
}

int SelectComboItemOfData(CComboBox& combo, int data)
{
    for (int i = 0; i < combo.GetCount(); ++i) {
        if (static_cast<int>(combo.GetItemData(i)) == data) {
            combo.SetCurSel(i);
            return 1;
        }
    }
    return 0;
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
        CDlgCreateFj* dlg = Slot().Live();
        if (!dlg)
            return 0;
        return ReadModes(*dlg, floorMode, ceilingMode, wallDeMode);
    });
}

int GetDlgCreateFjBoundVisible()
{
    CDlgCreateFj* dlg = Slot().Live();
    if (!dlg)
        return 0;
    // Moves the state of the controls into the members; without it the answer would be that of the
    // last transfer.
    dlg->UpdateData(TRUE);
    return dlg->m_boundVisible;
}
