/*
 * Moves values between a dialog's members and its controls, in the direction given by
 * m_bSaveAndValidate. The DDX functions find their control through PrepareCtrl and then read or
 * write it; the DDV functions check a value only while saving. A refused value shows a message and
 * throws through Fail, which skips the rest of the exchange. A DDV call therefore belongs right
 * after the DDX call that fills its value. A missing control is reported differently, as
 * std::logic_error.
 */
#include "CDataExchange.h"

#include "AfxUiAnswers.h"
#include "AfxWindowState.h"
#include "CButton.h"
#include "CComboBox.h"
#include "CWnd.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <stdexcept>
#include <string>

void AfxThrowUserException()
{
    static CUserException shared;
    throw &shared;
}

CWnd* CDataExchange::PrepareCtrl(int id)
{
    // Recorded before the lookup, so it names the control in question even when the lookup throws.
    m_idLastControl = id;
    CWnd* c = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    if (!c)
        throw std::logic_error("dialog data exchange: the dialog has no control " + std::to_string(id));
    return c;
}

void CDataExchange::Fail() { AfxThrowUserException(); }

namespace {

// Accepts a decimal integer with blanks around it and leaves out unchanged on failure. The whole
// text must be used up, so "12a" is refused.
bool parseInt(const CString& text, int& out)
{
    CString t(text);
    t.Trim();
    const std::wstring& s = t.str();
    if (s.empty())
        return false;
    wchar_t* end = nullptr;
    // wcstoll sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure.
    errno = 0;
    const long long v = std::wcstoll(s.c_str(), &end, 10);
    // Parsing in long long lets the int range be tested afterwards: "3000000000" parses but
    // exceeds INT32_MAX and is refused.
    if (errno != 0 || *end != L'\0' || v < INT32_MIN || v > INT32_MAX)
        return false;
    out = static_cast<int>(v);
    return true;
}

bool parseDouble(const CString& text, double& out)
{
    CString t(text);
    t.Trim();
    const std::wstring& s = t.str();
    if (s.empty())
        return false;
    wchar_t* end = nullptr;
    // A number too large for a double, such as "1e999", comes back as infinity and is refused by
    // the isfinite test.
    const double v = std::wcstod(s.c_str(), &end);
    // "inf" and "nan" are no numbers a user can mean in a dialog field.
    if (*end != L'\0' || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

// MFC's refusal of a value: the message box, then Fail() ends the exchange.
[[noreturn]] void refuse(CDataExchange* pDX, const CString& message)
{
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}

// A number in an edit control: written with format, read back with parse;
// text that does not parse is refused with the message.
template <class T>
void exchangeNumber(CDataExchange* pDX, int id, T& value, bool (*parse)(const CString&, T&), const wchar_t* format,
                    const wchar_t* refusal)
{
    CWnd* c = pDX->PrepareEditCtrl(id);
    CString text;
    if (pDX->m_bSaveAndValidate) {
        c->GetWindowText(text);
        // Parsed into a local first, so refused text leaves the member with its old value; refuse
        // does not return.
        T v{};
        if (!parse(text, v))
            refuse(pDX, refusal);
        value = v;
    } else {
        text.Format(format, value);
        c->SetWindowText(text);
    }
}

} // namespace

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    // The exchange runs again on each UpdateData; a control that is already attached must be
    // skipped, not subclassed a second time.
    if (control.m_hWnd)
        return;
    pDX->m_idLastControl = id;
    if (!control.SubclassDlgItem(static_cast<UINT>(id), pDX->m_pDlgWnd))
        throw std::logic_error("DDX_Control: the dialog has no free control " + std::to_string(id));
}

void DDX_Text(CDataExchange* pDX, int id, CString& value)
{
    CWnd* c = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate)
        c->GetWindowText(value);
    else
        c->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int id, int& value)
{
    exchangeNumber(pDX, id, value, parseInt, L"%d", L"Please enter an integer.");
}

void DDX_Text(CDataExchange* pDX, int id, double& value)
{
    // Fifteen digits show 0.1 as "0.1" but cannot restore every double exactly. One third is
    // written as 0.333333333333333, so saving an untouched field can change the last bits.
    exchangeNumber(pDX, id, value, parseDouble, L"%.15g", L"Please enter a number.");
}

void DDX_Check(CDataExchange* pDX, int id, int& value)
{
    // The cast is unchecked, so id must name a control whose wrapper is a CButton.
    auto* b = static_cast<CButton*>(pDX->PrepareCtrl(id));
    if (pDX->m_bSaveAndValidate)
        value = b->GetCheck();
    else
        b->SetCheck(value);
}

// Walks the dialog's children in order from the radio button with this id to the end of its group.
// The result depends on the order of the children, not on the ids of the other buttons.
void DDX_Radio(CDataExchange* pDX, int id, int& value)
{
    CWnd* first = pDX->PrepareCtrl(id);
    HWND__* dlg = first->m_hWnd->parent;
    size_t start = 0;
    while (start < dlg->children.size() && dlg->children[start].get() != first->m_hWnd)
        ++start;
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (size_t i = start; i < dlg->children.size(); ++i) {
        HWND__* w = dlg->children[i].get();
        // The group ends at the first child that is no radio button or that starts another group.
        // The first button is exempt because it normally carries groupStart itself.
        if (w->ctlKind != AfxCtlKind::RadioButton || (i != start && w->groupStart))
            break;
        if (pDX->m_bSaveAndValidate) {
            // The first checked button wins: with only the third of the group checked, value
            // becomes 2.
            if (w->check == BST_CHECKED && value == -1)
                value = index;
        } else {
            // Written straight to the state, so no click is reported. A value of -1 matches no
            // index and clears the whole group.
            w->check = index == value ? BST_CHECKED : BST_UNCHECKED;
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index)
{
    auto* cb = static_cast<CComboBox*>(pDX->PrepareCtrl(id));
    if (pDX->m_bSaveAndValidate)
        index = cb->GetCurSel();
    else
        cb->SetCurSel(index);
}

// Loading selects by prefix: the value "Ab" picks an item "Abc", and the window then shows "Abc".
// Use DDX_CBStringExact where items share beginnings. A value that fits no item becomes the text
// of an editable combo, while a drop-down list keeps its selection.
void DDX_CBString(CDataExchange* pDX, int id, CString& value)
{
    auto* cb = static_cast<CComboBox*>(pDX->PrepareCtrl(id));
    if (pDX->m_bSaveAndValidate) {
        cb->GetWindowText(value);
    } else if (cb->SelectString(-1, value) == CB_ERR && !cb->m_hWnd->dropDownList) {
        cb->m_hWnd->text = value;
    }
}

void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value)
{
    auto* cb = static_cast<CComboBox*>(pDX->PrepareCtrl(id));
    if (pDX->m_bSaveAndValidate) {
        cb->GetWindowText(value);
        return;
    }
    // The whole text must match, though case is still ignored.
    const int i = cb->FindStringExact(-1, value);
    if (i != CB_ERR)
        cb->SetCurSel(i);
    else if (!cb->m_hWnd->dropDownList)
        cb->m_hWnd->text = value;
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    // Both limits are allowed values. On refusal the member already holds the rejected number,
    // because the DDX call before stored it.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString msg;
    msg.Format(L"Please enter an integer between %d and %d.", minVal, maxVal);
    refuse(pDX, msg);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString msg;
    msg.Format(L"Please enter a number between %.15g and %.15g.", minVal, maxVal);
    refuse(pDX, msg);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars)
{
    // A text of exactly maxChars characters passes.
    if (!pDX->m_bSaveAndValidate || value.GetLength() <= maxChars)
        return;
    CString msg;
    msg.Format(L"Enter no more than %d characters.", maxChars);
    refuse(pDX, msg);
}
