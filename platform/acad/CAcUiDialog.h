// The host's dialog bases (adui, acui): CAdUiBaseDialog and CAcUiDialog.
//
// Over MFC's dialog they add the hand-over to the editor while a modal
// dialog is up: BeginEditorCommand hides the dialog so that the user can
// work in the drawing (pick, or use another window of the suite), and
// CompleteEditorCommand(TRUE) shows it again; both are noted in the host's
// dialog log. Modeless creation is MFC's Create with the main frame as
// owner.
#pragma once

#include "mfc/CDialog.h"

class CAdUiBaseDialog : public CDialog {
public:
    explicit CAdUiBaseDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CDialog(nIDTemplate, pParentWnd) {}

    void BeginEditorCommand();
    void CompleteEditorCommand(BOOL restoreDialogs = TRUE);
    // True between BeginEditorCommand and CompleteEditorCommand.
    bool IsEditorCommandRunning() const { return m_editorCommand; }

private:
    bool m_editorCommand = false;
};

class CAcUiDialog : public CAdUiBaseDialog {
public:
    explicit CAcUiDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CAdUiBaseDialog(nIDTemplate, pParentWnd) {}
};
