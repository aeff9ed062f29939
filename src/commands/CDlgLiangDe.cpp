/*
 * Holds one modeless dialog with a single beam-top option, reached through free functions that
 * share one slot.
 */
#include "CDlgLiangDe.h"

#include "DeModelessDialog.h"
#include "DeResources.h"

#include "mfc/CDataExchange.h"

namespace {

CDeModelessDialog<CDlgLiangDe>& Slot()
{
    // The function-local static is built on the first call and keeps the single instance for all
    // later ones.
    static CDeModelessDialog<CDlgLiangDe> slot(kIddDlgLiangDe, L"Unable to allocate a CDlgLiangDe.");
    return slot;
}

} // namespace

CDlgLiangDe::CDlgLiangDe(CWnd* pParentWnd) : CVxDialogBase(kIddDlgLiangDe, pParentWnd) {}

CDlgLiangDe::~CDlgLiangDe() = default;

void CDlgLiangDe::DoDataExchange(CDataExchange* pDX)
{
    CVxDialogBase::DoDataExchange(pDX);
    DDX_Check(pDX, 213, m_considerBeamTop);
}

int ShowDlgLiangDe(int show) { return Slot().Show(show); }

int SetDlgLiangDeVisible(int show) { return Slot().SetVisible(show); }

int CloseDlgLiangDe() { return Slot().Close(); }

int GetDlgLiangDeBeamTop()
{
    CDlgLiangDe* dlg = Slot().Live();
    if (!dlg)
        return 1;
    // The member holds the state of the last exchange, so the control is read again before
    // answering.
    dlg->UpdateData(TRUE);
    return dlg->m_considerBeamTop;
}
