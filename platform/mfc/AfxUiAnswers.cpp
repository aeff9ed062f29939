/*
 * Holds one process-wide answer provider and sends message boxes to it, falling back to the box's
 * default button when none is installed. It also builds scripted dialog answers: each call appends
 * one action and returns the same answer, so calls chain and the actions keep their order.
 */
#include "AfxUiAnswers.h"

namespace {
// Must be replaced or reset to null before the provider is destroyed, since the next message box
// would call through it.
CUiAnswerProvider* g_provider = nullptr;
}

CDialogAnswer& CDialogAnswer::set(UINT id, const CString& value)
{
    CDialogAction a;
    a.kind = CDialogAction::Set;
    a.id = id;
    a.value = value;
    actions.push_back(std::move(a));
    return *this;
}

CDialogAnswer& CDialogAnswer::click(UINT id)
{
    CDialogAction a;
    a.kind = CDialogAction::Click;
    a.id = id;
    actions.push_back(std::move(a));
    return *this;
}

CDialogAnswer& CDialogAnswer::call(std::function<void(CDialog&)> fn)
{
    CDialogAction a;
    a.kind = CDialogAction::Call;
    a.call = std::move(fn);
    actions.push_back(std::move(a));
    return *this;
}

void AfxSetUiAnswerProvider(CUiAnswerProvider* provider) { g_provider = provider; }

CUiAnswerProvider* AfxGetUiAnswerProvider() { return g_provider; }

int AfxShowMessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    if (!g_provider)
        return AfxMessageBoxDefault(type);
    return g_provider->AnswerMessageBox(CString(text), CString(caption), type);
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT) { return AfxShowMessageBox(text, L"", type); }

std::vector<int> AfxMessageBoxButtons(UINT type)
{
    // The mask drops the icon and default-button flags. MB_OK takes the default branch, so the
    // list is never empty and AfxMessageBoxDefault() can fall back to its front.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE:
        return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default:
        return {IDOK};
    }
}

int AfxMessageBoxDefault(UINT type)
{
    const std::vector<int> buttons = AfxMessageBoxButtons(type);
    // MB_DEFBUTTON2 is 0x100, which shifts to index 1: with MB_YESNO that is IDNO. MB_DEFBUTTON3
    // gives index 2, beyond those two buttons, so IDYES is returned.
    const size_t index = (type & MB_DEFMASK) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

const wchar_t* AfxDialogResultName(int result)
{
    switch (result) {
    case IDOK: return L"OK";
    case IDCANCEL: return L"Cancel";
    case IDABORT: return L"Abort";
    case IDRETRY: return L"Retry";
    case IDIGNORE: return L"Ignore";
    case IDYES: return L"Yes";
    case IDNO: return L"No";
    case IDCLOSE: return L"Close";
    case IDHELP: return L"Help";
    case IDTRYAGAIN: return L"TryAgain";
    case IDCONTINUE: return L"Continue";
    default: return L"?";
    }
}
