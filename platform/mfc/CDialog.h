// MFC's dialog, modal and modeless, over a registered dialog template.
//
// DoModal, as in MFC: finds the template (AfxDialogTemplate.h), creates the
// window with its controls, calls OnInitDialog (the base runs
// UpdateData(FALSE)), then runs the dialog's loop until EndDialog. The loop
// takes its user from the answer provider (AfxUiAnswers.h): the scripted
// actions run in order through the same paths a user's clicks take
// (OnCommand and the message map, so OK reaches OnOK, which runs
// UpdateData(TRUE) and EndDialog(IDOK)). Without an answer, or when the
// actions leave the dialog open (a failed validation, a forgotten OK), the
// dialog is cancelled through OnCancel and the event is noted; a loop never
// waits. The window is destroyed on every way out, an exception included,
// and DoModal returns the EndDialog result, or -1 when no template is found.
//
// Create makes a modeless dialog: the window stays (hidden unless the
// template is visible-on-create) until DestroyWindow or the object goes.
// RunUserActions applies scripted actions to a live modeless dialog.
#pragma once

#include "AfxUiAnswers.h"
#include "CArray.h"
#include "CWnd.h"

class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    virtual INT_PTR DoModal();
    // Modeless; FALSE when the template is missing.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int nResult);

    UINT GetTemplateId() const { return m_nIDTemplate; }
    bool IsModalLoopRunning() const { return m_modalRunning; }

    // A user's actions on this dialog's controls. Each action that cannot be
    // done (a missing, hidden or disabled control, a value that fits no
    // item) is noted and skipped; TRUE when all were done. Actions after the
    // dialog ended are not done.
    BOOL RunUserActions(const std::vector<CDialogAction>& actions);

protected:
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    bool createWindow(UINT idd);
    bool runAction(const CDialogAction& action, CString& why);

    bool m_modalRunning = false;
    bool m_ended = false;
    int m_nModalResult = -1;
};
