#include "CAcUiDialog.h"

#include "mfc/AfxUiAnswers.h"

namespace {
void Note(UINT idd, const wchar_t* what)
{
    if (CUiAnswerProvider* p = AfxGetUiAnswerProvider()) {
        CString line;
        line.Format(L"dialog %u: %s", idd, what);
        p->NoteDialogEvent(line);
    }
}
} // namespace

void CAdUiBaseDialog::BeginEditorCommand()
{
    m_editorCommand = true;
    if (GetSafeHwnd())
        ShowWindow(SW_HIDE);
    Note(GetTemplateId(), L"hands control to the editor");
}

void CAdUiBaseDialog::CompleteEditorCommand(BOOL restoreDialogs)
{
    m_editorCommand = false;
    if (restoreDialogs && GetSafeHwnd())
        ShowWindow(SW_SHOW);
    Note(GetTemplateId(), L"takes control back from the editor");
}
