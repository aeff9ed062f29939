/*
 * Asks for one of two tilt methods and returns the choice through an out parameter beside a
 * success flag.
 */
#include "CDlgBianXie.h"

#include "DeResources.h"

#include "acad/AcApResourceHandleScope.h"
#include "common/Stamped.h"
#include "mfc/CDataExchange.h"

CDlgBianXie::CDlgBianXie(CWnd* pParentWnd) : CDialog(kIddDlgBianXie, pParentWnd) {}

CDlgBianXie::~CDlgBianXie() = default;

BOOL CDlgBianXie::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The base exchange ran with m_method at -1, which checks neither radio, so the default is set
    // after it.
    CheckRadioButton(204, 205, 204);
    return TRUE;
}

void CDlgBianXie::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, 204, m_method);
}

int AskBianXieMode(int& method)
{
    // Set before anything can throw, so a failed run still leaves -1.
    method = -1;
    return DePubFun::Stamped(L"\n FILE:DlgBianXie 26/3/2008 16:30", [&]() -> int {
        const AcApResourceHandleScope resources(GetDeResourceHandle());
        CDlgBianXie dlg(nullptr);
        if (dlg.DoModal() != IDOK)
            return 0;
        method = dlg.m_method;
        return 1;
    });
}
