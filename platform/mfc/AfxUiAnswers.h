// Who answers message boxes and modal dialogs in a headless run.
//
// A message box or a modal dialog asks the installed answer provider (the
// host's input service installs itself; see acad/AcEdInputService.h). The
// provider gives a message box's button, or a dialog's scripted answer: a
// list of user actions (set a control's value, click a control, or run test
// code on the dialog) ending, normally, with a click of OK or Cancel.
//
// Without a provider a message box takes its default button and a modal
// dialog is cancelled.
#pragma once

#include "CString.h"
#include "WinDef.h"

#include <functional>
#include <vector>

class CDialog;

// One thing a user does in a dialog.
struct CDialogAction {
    enum Kind { Set, Click, Call };
    Kind kind = Click;
    UINT id = 0;
    // Set: check box "0"/"1"/"2"; radio "1"; edit: the text; combo box:
    // "#n" (item index), "@d" (first item with data d) or a text (an item's
    // text; a drop-down combo also takes any typed text).
    CString value;
    std::function<void(CDialog&)> call; // Call: runs in the dialog's loop
};

struct CDialogAnswer {
    UINT idd = 0; // the dialog it is meant for; 0: any
    std::vector<CDialogAction> actions;
    CString text; // how it was written, for the logs

    CDialogAnswer& set(UINT id, const CString& value);
    CDialogAnswer& click(UINT id);
    CDialogAnswer& call(std::function<void(CDialog&)> fn);
    CDialogAnswer& ok() { return click(IDOK); }
    CDialogAnswer& cancel() { return click(IDCANCEL); }
};

class CUiAnswerProvider {
public:
    virtual ~CUiAnswerProvider() = default;
    // The button chosen (IDOK, IDYES, ...); it must be one the box shows.
    virtual int AnswerMessageBox(const CString& text, const CString& caption, UINT type) = 0;
    // The answer for a modal dialog that starts now, or false (cancel).
    virtual bool TakeDialogAnswer(UINT idd, const CString& caption, CDialogAnswer& answer) = 0;
    // A line about what happened in a dialog, for the host's logs.
    virtual void NoteDialogEvent(const CString& line) = 0;
};

// The provider is not owned; null removes it.
void AfxSetUiAnswerProvider(CUiAnswerProvider* provider);
CUiAnswerProvider* AfxGetUiAnswerProvider();

// A message box; the answer comes from the provider.
int AfxShowMessageBox(LPCTSTR text, LPCTSTR caption, UINT type);
// MFC's message box with an empty caption.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);

// The buttons a message box of these flags shows, in order.
std::vector<int> AfxMessageBoxButtons(UINT type);
// The answer of its default button (MB_DEFBUTTONn, else the first).
int AfxMessageBoxDefault(UINT type);
// "OK", "Cancel", "Yes", ... for an answer code; "?" for others.
const wchar_t* AfxDialogResultName(int result);
