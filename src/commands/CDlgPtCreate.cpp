/*
 * Runs one modeless dialog with a boundary mode list and a visibility check, both read through
 * free functions. The shared slot supplies the live dialog, and each reader has a fallback for
 * when there is none. The mode row can be shown or hidden separately from the dialog.
 */
#include "CDlgPtCreate.h"

#include "DeModelessDialog.h"
#include "DeResources.h"
#include "DlgCreateFjFun.h"

#include "common/DeConstants.h"
#include "mfc/CDataExchange.h"

namespace {

CDeModelessDialog<CDlgPtCreate>& Slot()
{
    static CDeModelessDialog<CDlgPtCreate> slot(kIddDlgPtCreate, L"Unable to allocate a CDlgPtCreate.");
    return slot;
}

} // namespace

CDlgPtCreate::CDlgPtCreate(CWnd* pParentWnd) : CVxDialogBase(kIddDlgPtCreate, pParentWnd) {}

CDlgPtCreate::~CDlgPtCreate() = default;

BOOL CDlgPtCreate::OnInitDialog()
{
    // The combo box is bound during this call, so the rows can be added only after it.
    CVxDialogBase::OnInitDialog();
    AddComboItem(m_mode, DeConst::kWallLineModeInner, DeConst::kWallLineInner);
    AddComboItem(m_mode, DeConst::kWallLineModeCentre, DeConst::kWallLineCentre);
    SelectComboItemOfData(m_mode, DeConst::kWallLineInner);
    return TRUE;
}

void CDlgPtCreate::DoDataExchange(CDataExchange* pDX)
{
    CVxDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, 207, m_mode);
    DDX_Check(pDX, 221, m_boundVisible);
}

int ShowDlgPtCreate(int show) { return Slot().Show(show); }

int SetDlgPtCreateVisible(int show) { return Slot().SetVisible(show); }

int CloseDlgPtCreate() { return Slot().Close(); }

void ShowDlgPtCreateModeRow(int showCommand)
{
    CDlgPtCreate* dlg = Slot().Live();
    if (!dlg)
        return;
    // Controls 225 and 207 change together; an id without a control is skipped. The argument is a
    // ShowWindow command such as SW_HIDE or SW_SHOW.
    for (int id : {225, 207})
        if (CWnd* control = dlg->GetDlgItem(id))
            control->ShowWindow(showCommand);
}

int GetDlgPtCreateMode()
{
    CDlgPtCreate* dlg = Slot().Live();
    int mode = 0;
    // Mode 0 is the answer both without a dialog and without a readable selection; the reset
    // discards whatever a failed read left in mode.
    if (dlg && !GetComboSelData(dlg->m_mode, mode))
        mode = 0;
    return mode;
}

int GetDlgPtCreateBoundVisible()
{
    CDlgPtCreate* dlg = Slot().Live();
    // Without a dialog the answer is 0, although a newly opened one starts with the box checked.
    if (!dlg)
        return 0;
    dlg->UpdateData(TRUE);
    return dlg->m_boundVisible;
}
