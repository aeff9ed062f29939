/*
 * Keeps one modeless offset dialog behind free functions and warns about bad input while the user
 * types. The getters pull the edit text into m_offset before reading it, and both cope with a
 * dialog that is not there.
 */
#include "CDlgGGZS.h"

#include "DeModelessDialog.h"
#include "DeResources.h"

#include "acad/VXMessageBox.h"
#include "mfc/CDataExchange.h"
#include "vxcadbase/vxcommon.h"

#include <cwchar>

namespace {

CDeModelessDialog<CDlgGGZS>& Slot()
{
    // Created on first use and then shared, so every function below acts on the same dialog.
    static CDeModelessDialog<CDlgGGZS> slot(kIddDlgGGZS, L"Unable to allocate a CDlgGGZS.");
    return slot;
}

// The leading number of a text, 0.0 without one (the C run-time's _wtof).
double LeadingNumber(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

} // namespace

BEGIN_MESSAGE_MAP(CDlgGGZS, CVxDialogBase)
    ON_EN_CHANGE(218, &CDlgGGZS::OnEnChangeOffset)
END_MESSAGE_MAP()

CDlgGGZS::CDlgGGZS(CWnd* pParentWnd) : CVxDialogBase(kIddDlgGGZS, pParentWnd) {}

CDlgGGZS::~CDlgGGZS() = default;

void CDlgGGZS::DoDataExchange(CDataExchange* pDX)
{
    CVxDialogBase::DoDataExchange(pDX);
    DDX_Text(pDX, 218, m_offset);
}

void CDlgGGZS::OnEnChangeOffset()
{
    UpdateData(TRUE);
    // The numeric test comes first because LeadingNumber turns "abc" into 0.0, which would pass
    // the sign test unnoticed.
    if (!vxcommon::IsNumeric(m_offset))
        UIFunction::VXMessageBox(L"偏移尺寸非数值!请输入数字", L"", MB_OK);
    else if (LeadingNumber(m_offset) < 0.0)
        UIFunction::VXMessageBox(L"偏移尺寸小于零！请输入大于零的数值。", L"", MB_OK);
}

int ShowDlgGGZS(int show) { return Slot().Show(show); }

int SetDlgGGZSVisible(int show) { return Slot().SetVisible(show); }

int CloseDlgGGZS() { return Slot().Close(); }

double GetDlgGGZSOffset()
{
    CDlgGGZS* dlg = Slot().Live();
    if (!dlg)
        return 0.0;
    dlg->UpdateData(TRUE);
    // Trailing text is ignored: "12abc" reads as 12.0.
    return LeadingNumber(dlg->m_offset);
}

CString GetDlgGGZSOffsetText()
{
    CDlgGGZS* dlg = Slot().Live();
    if (!dlg)
        return CString();
    dlg->UpdateData(TRUE);
    return dlg->m_offset;
}
