/*
 * Runs dialogs without a person at the screen: the window is built from a template and scripted
 * actions stand in for the user. DoModal creates the window, calls OnInitDialog, takes an answer
 * from the provider and replays its actions through RunUserActions. These send the same commands
 * to the dialog that clicks and edits would, and OnOK or OnCancel then reach EndDialog. EndDialog
 * only records the result in m_ended and m_nModalResult; DoModal reads them and destroys the
 * window on leaving. Failures and outcomes are reported to the provider as text lines.
 */
#include "CDialog.h"

#include "AfxWndClass.h"

#include "AfxDialogTemplate.h"
#include "AfxWindowState.h"
#include "CButton.h"
#include "CComboBox.h"

#include <cwchar>

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

namespace {

void note(const CString& line)
{
    // Without a provider the line is dropped.
    if (CUiAnswerProvider* p = AfxGetUiAnswerProvider())
        p->NoteDialogEvent(line);
}

CString dialogName(UINT idd)
{
    CString s;
    s.Format(L"dialog %u", idd);
    return s;
}

// Checks one radio button and unchecks the others of its group.
void clickRadio(HWND__* radio)
{
    auto& kids = radio->parent->children;
    size_t at = 0;
    // The button must be among its parent's children, since nothing else ends this loop.
    while (kids[at].get() != radio)
        ++at;
    size_t first = at;
    // Steps back to the group's first button, stopping at groupStart or at a child that is no
    // radio button. With a label followed by R1 (groupStart), R2 and R3, a click on R3 goes from
    // position 3 back to 1.
    while (first > 0 && !kids[first]->groupStart && kids[first - 1]->ctlKind == AfxCtlKind::RadioButton)
        --first;
    for (size_t i = first; i < kids.size(); ++i) {
        HWND__* w = kids[i].get();
        if (w->ctlKind != AfxCtlKind::RadioButton || (i != first && w->groupStart))
            break;
        w->check = w == radio ? BST_CHECKED : BST_UNCHECKED;
    }
}

// The whole text must be a number, so "12x" and an empty text fail. Negative numbers pass, which
// leaves range checks to the callers.
bool parseIndex(const CString& s, long long& out)
{
    if (s.IsEmpty())
        return false;
    wchar_t* end = nullptr;
    out = std::wcstoll(s.GetString(), &end, 10);
    return *end == L'\0';
}

} // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

bool CDialog::createWindow(UINT idd)
{
    const CDialogTemplate* tmpl = AfxFindDialogTemplate(idd);
    if (!tmpl) {
        note(dialogName(idd) + L": no dialog template in the loaded resources");
        return false;
    }
    // As on Windows, a dialog whose custom control names an unregistered
    // window class cannot be made.
    for (const AfxControlTemplate& c : tmpl->controls()) {
        if (c.kind == AfxCtlKind::Custom && !AfxIsWindowClassRegistered(c.className)) {
            CString why;
            why.Format(L": control %u of window class \"%s\", which is not registered", c.id,
                       c.className.GetString());
            note(dialogName(idd) + why);
            return false;
        }
    }
    // Reached only after the template and its custom controls have been checked, so a failed
    // creation leaves the dialog without a window and its template id unchanged.
    Attach(AfxCreateDialogWindow(*tmpl));
    m_nIDTemplate = idd;
    return true;
}

INT_PTR CDialog::DoModal()
{
    // -1 means the dialog never ran: it already has a window, or none could be made.
    if (m_hWnd || !createWindow(m_nIDTemplate))
        return -1;
    // The window goes on every way out, exceptions included.
    struct WindowGuard {
        CDialog& dlg;
        ~WindowGuard()
        {
            dlg.m_modalRunning = false;
            if (dlg.m_hWnd)
                AfxDestroyWindowState(dlg.m_hWnd);
        }
    } guard{*this};

    // Set before OnInitDialog, which may itself call EndDialog. That call must find the modal flag
    // set to record its result, and resetting m_ended later would lose it.
    m_modalRunning = true;
    m_ended = false;
    m_nModalResult = -1;
    m_hWnd->visible = true;
    OnInitDialog();

    // A dialog that ended during initialisation takes no answer, which leaves the provider's
    // answer for a later dialog.
    if (!m_ended) {
        CString caption;
        // Read after OnInitDialog, so a caption set there is the one the provider is asked about.
        GetWindowText(caption);
        CDialogAnswer answer;
        CUiAnswerProvider* provider = AfxGetUiAnswerProvider();
        if (provider && provider->TakeDialogAnswer(m_nIDTemplate, caption, answer)) {
            RunUserActions(answer.actions);
            if (!m_ended)
                note(dialogName(m_nIDTemplate) + L": still open after its answer; cancelled");
        } else {
            note(dialogName(m_nIDTemplate) + L": no answer; cancelled");
        }
    }
    if (!m_ended)
        OnCancel();
    // Ends the dialog even when the OnCancel that ran did not call EndDialog, so DoModal cannot
    // return with it still open.
    if (!m_ended)
        EndDialog(IDCANCEL);
    CString line = dialogName(m_nIDTemplate) + L": ended with ";
    line += AfxDialogResultName(m_nModalResult);
    note(line);
    return m_nModalResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    if (m_hWnd)
        return FALSE;
    m_pParentWnd = pParentWnd;
    if (!createWindow(nIDTemplate))
        return FALSE;
    const CDialogTemplate* tmpl = AfxFindDialogTemplate(nIDTemplate);
    m_ended = false;
    OnInitDialog();
    // OnInitDialog may have destroyed the window, so the handle is tested again here and for the
    // return value.
    if (m_hWnd && tmpl && tmpl->visibleOnCreate())
        m_hWnd->visible = true;
    return m_hWnd ? TRUE : FALSE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // When the exchange is refused the dialog stays open, and later actions can still correct the
    // field and press OK again.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// For a modal dialog this hides the window but keeps it, so its controls can still be read until
// DoModal returns. If called twice, the later result counts. A modeless dialog is only hidden; its
// window is not destroyed here.
void CDialog::EndDialog(int nResult)
{
    if (m_modalRunning) {
        m_ended = true;
        m_nModalResult = nResult;
        if (m_hWnd)
            m_hWnd->visible = false;
    } else {
        ShowWindow(SW_HIDE);
    }
}

BOOL CDialog::RunUserActions(const std::vector<CDialogAction>& actions)
{
    BOOL allDone = TRUE;
    for (const CDialogAction& a : actions) {
        // Tested before each action because the previous one may have closed the dialog. Whatever
        // remains is skipped and the result is FALSE.
        if (!m_hWnd || (m_modalRunning && m_ended)) {
            note(dialogName(m_nIDTemplate) + L": actions after the dialog ended were not done");
            return FALSE;
        }
        CString why;
        // A failed action is noted and the next one still runs, so one wrong id does not stop the
        // script.
        if (!runAction(a, why)) {
            CString line;
            line.Format(L"%ls: control %u: %ls", dialogName(m_nIDTemplate).GetString(), a.id, why.GetString());
            note(line);
            allDone = FALSE;
        }
    }
    return allDone;
}

// Performs one action under the limits a user has: the control must exist, be visible and be
// enabled. False means the action was refused, with the reason in why. The state is changed before
// the parent is notified, so a handler already sees the new value.
bool CDialog::runAction(const CDialogAction& action, CString& why)
{
    // Runs code on the dialog directly, with no control involved; an empty call counts as done.
    if (action.kind == CDialogAction::Call) {
        if (action.call)
            action.call(*this);
        return true;
    }
    HWND__* c = m_hWnd->child(action.id);
    if (!c && action.kind == CDialogAction::Click && (action.id == IDOK || action.id == IDCANCEL)) {
        // Enter and Esc reach OK and Cancel also in templates without those buttons.
        OnCommand(MAKEWPARAM(action.id, BN_CLICKED), 0);
        return true;
    }
    if (!c) {
        why = L"no such control";
        return false;
    }
    if (!CWnd::FromHandle(c)->IsWindowVisible()) {
        why = L"the control is hidden";
        return false;
    }
    if (!c->enabled) {
        why = L"the control is disabled";
        return false;
    }
    if (action.kind == CDialogAction::Click) {
        switch (c->ctlKind) {
        case AfxCtlKind::CheckBox:
            // Any state other than checked, the indeterminate one included, becomes checked.
            c->check = c->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
            break;
        case AfxCtlKind::RadioButton:
            clickRadio(c);
            break;
        case AfxCtlKind::PushButton:
            break;
        default:
            why = L"the control cannot be clicked";
            return false;
        }
        AfxSendCommandToParent(c, BN_CLICKED);
        return true;
    }

    const CString& v = action.value;
    switch (c->ctlKind) {
    case AfxCtlKind::CheckBox: {
        long long state = 0;
        if (!parseIndex(v, state) || state < 0 || state > 2) {
            why = L"a check box takes 0, 1 or 2";
            return false;
        }
        // Setting the state it already has counts as success but sends no BN_CLICKED, as nothing
        // was clicked.
        if (c->check == static_cast<int>(state))
            return true;
        c->check = static_cast<int>(state);
        AfxSendCommandToParent(c, BN_CLICKED);
        return true;
    }
    case AfxCtlKind::RadioButton:
        // A radio button is cleared only by choosing another one in its group, so no value exists
        // for unchecking it. Unlike a check box, one that is already checked still sends
        // BN_CLICKED.
        if (v != L"1") {
            why = L"a radio button can only be set to 1";
            return false;
        }
        clickRadio(c);
        AfxSendCommandToParent(c, BN_CLICKED);
        return true;
    case AfxCtlKind::Edit:
        if (c->readOnly) {
            why = L"the edit is read-only";
            return false;
        }
        // With a limit of 5, five characters pass and six are refused whole; the text is not cut.
        if (c->limitText > 0 && v.GetLength() > c->limitText) {
            why = L"the text is longer than the edit's limit";
            return false;
        }
        CWnd::FromHandle(c)->SetWindowText(v); // sends EN_CHANGE
        return true;
    case AfxCtlKind::ComboBox: {
        auto* cb = static_cast<CComboBox*>(CWnd::FromHandle(c));
        int index = CB_ERR;
        long long n = 0;
        // "#2" chooses the item at index 2. A lone "#", or "#abc", is no index and is looked up as
        // ordinary text.
        if (v.GetLength() > 1 && v[0] == L'#' && parseIndex(v.Mid(1), n)) {
            index = n >= 0 && n < cb->GetCount() ? static_cast<int>(n) : CB_ERR;
        } else if (v.GetLength() > 1 && v[0] == L'@' && parseIndex(v.Mid(1), n)) {
            // "@7" chooses the first item whose data is 7. The data is compared as a signed
            // number, so "@-1" finds an item stored with -1.
            for (int i = 0; i < cb->GetCount() && index == CB_ERR; ++i)
                if (static_cast<long long>(static_cast<std::intptr_t>(cb->GetItemData(i))) == n)
                    index = i;
        } else {
            index = cb->FindStringExact(-1, v);
            if (index == CB_ERR && !c->dropDownList) {
                // Typed text that is no item: the list has no selection.
                c->text = v;
                c->curSel = CB_ERR;
                AfxSendCommandToParent(c, CBN_EDITCHANGE);
                return true;
            }
        }
        // Reached by a bad index, by unknown item data, and by text that a drop-down list does not
        // contain.
        if (index == CB_ERR) {
            why = CString(L"no item fits \"") + v + L"\"";
            return false;
        }
        // SetCurSel sends nothing itself, so the notification follows here, even when the item was
        // already selected.
        cb->SetCurSel(index);
        AfxSendCommandToParent(c, CBN_SELCHANGE);
        return true;
    }
    default:
        why = L"the control takes no value";
        return false;
    }
}
