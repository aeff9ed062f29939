/*
 * Shows a small modal dialog for one named value and returns the text the user confirmed. The
 * entry function registers the template, which must exist before the dialog is constructed from
 * it, then runs the dialog and copies its value out on OK. The value type token is reduced to one
 * flag that switches the number check on.
 */
#include "ZQPropertyDlg.h"

#include "mfc/AfxDialogTemplate.h"
#include "mfc/CDataExchange.h"
#include "mfc/CDialog.h"

#include <climits>

namespace {

constexpr UINT kIddPropertyDlg = 30101;
constexpr UINT kIdcName = 30102;
constexpr UINT kIdcValue = 30103;

// The kernel's templates live under its own module handle, found by every
// dialog lookup after the current resource module's.
void RegisterTemplate()
{
    // A function-local static runs the lambda on the first call only, so the template is
    // registered once.
    static const bool registered = [] {
        CDialogTemplate t(kIddPropertyDlg, L"属性");
        t.label(kIdcName, L"").edit(kIdcValue).button(IDOK, L"确定", true).button(IDCANCEL, L"取消");
        return AfxRegisterDialogTemplate(AfxNewModuleHandle(L"QVLogiKernel"), t);
    }();
    (void)registered;
}

class CPropertyDlg : public CDialog {
public:
    CPropertyDlg(const CString& name, const CString& value, bool positiveInteger)
        : CDialog(kIddPropertyDlg), m_name(name), m_value(value), m_positiveInteger(positiveInteger)
    {
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetDlgItemText(kIdcName, m_name);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        // Checked only on the way from the edit to the members; on the way in, n would write 0
        // into the edit. A failed check leaves by exception, so m_value keeps its old text and the
        // dialog stays open.
        if (m_positiveInteger && pDX->m_bSaveAndValidate) {
            int n = 0;
            DDX_Text(pDX, kIdcValue, n);
            DDV_MinMaxInt(pDX, n, 1, INT_MAX);
        }
        // The text is stored as typed, not as the parsed number: "007" passes the check and comes
        // back as "007".
        DDX_Text(pDX, kIdcValue, m_value);
    }
    CString m_name;
    CString m_value;
    bool m_positiveInteger;
};

} // namespace

namespace ZQPubFun {

int ShowPropertyDlg(const CString& name, const CString& value, const CString& typeToken,
                    const CString& /*typeDescription: shown by the real dialog's tip*/, CString& out)
{
    RegisterTemplate();
    CPropertyDlg dlg(name, value, typeToken == L"$zhengzs$");
    if (dlg.DoModal() != IDOK)
        return 0;
    out = dlg.m_value;
    return 1;
}

} // namespace ZQPubFun
