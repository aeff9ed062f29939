#include "CWnd.h"

#include "AfxUiAnswers.h"
#include "AfxWindowState.h"
#include "CButton.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "CStatic.h"

#include <algorithm>

namespace {

std::vector<std::unique_ptr<HWND__>>& topLevels()
{
    static std::vector<std::unique_ptr<HWND__>> windows;
    return windows;
}

std::unique_ptr<CWnd> makeTemporary(const HWND__& w)
{
    if (w.kind != AfxWndKind::Control)
        return std::make_unique<CWnd>();
    switch (w.ctlKind) {
    case AfxCtlKind::ComboBox:
        return std::make_unique<CComboBox>();
    case AfxCtlKind::PushButton:
    case AfxCtlKind::CheckBox:
    case AfxCtlKind::RadioButton:
        return std::make_unique<CButton>();
    case AfxCtlKind::Edit:
        return std::make_unique<CEdit>();
    case AfxCtlKind::Static:
    case AfxCtlKind::GroupBox:
        return std::make_unique<CStatic>();
    case AfxCtlKind::Custom:
        break;
    }
    return std::make_unique<CWnd>();
}

} // namespace

HWND__::~HWND__()
{
    children.clear();
    if (permanent)
        permanent->m_hWnd = nullptr;
    if (temporary)
        temporary->m_hWnd = nullptr;
}

HWND__* HWND__::child(UINT childId) const
{
    for (const auto& c : children)
        if (c->id == childId)
            return c.get();
    return nullptr;
}

CWnd::~CWnd()
{
    if (!m_hWnd)
        return;
    HWND h = m_hWnd;
    if (h->permanent == this) {
        if (!h->parent && h->kind != AfxWndKind::Control) {
            AfxDestroyWindowState(h);
            return;
        }
        h->permanent = nullptr;
    }
    m_hWnd = nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    if (hWnd->permanent)
        return hWnd->permanent;
    if (!hWnd->temporary) {
        hWnd->temporary = makeTemporary(*hWnd);
        hWnd->temporary->m_hWnd = hWnd;
    }
    return hWnd->temporary.get();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return hWnd ? hWnd->permanent : nullptr; }

BOOL CWnd::Attach(HWND hWnd)
{
    if (m_hWnd || !hWnd || hWnd->permanent)
        return FALSE;
    m_hWnd = hWnd;
    hWnd->permanent = this;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND h = m_hWnd;
    if (h && h->permanent == this)
        h->permanent = nullptr;
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    if (!parent || !parent->m_hWnd)
        return FALSE;
    return Attach(parent->m_hWnd->child(id));
}

int CWnd::GetDlgCtrlID() const { return m_hWnd ? static_cast<int>(m_hWnd->id) : 0; }

CWnd* CWnd::GetParent() const { return m_hWnd ? FromHandle(m_hWnd->parent) : nullptr; }

CWnd* CWnd::GetDlgItem(int id) const
{
    if (!m_hWnd)
        return nullptr;
    return FromHandle(m_hWnd->child(static_cast<UINT>(id)));
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_hWnd)
        return FALSE;
    const BOOL was = m_hWnd->visible ? TRUE : FALSE;
    m_hWnd->visible = nCmdShow != SW_HIDE && nCmdShow != SW_MINIMIZE;
    return was;
}

BOOL CWnd::IsWindowVisible() const
{
    for (const HWND__* w = m_hWnd; w; w = w->parent)
        if (!w->visible)
            return FALSE;
    return m_hWnd ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!m_hWnd)
        return FALSE;
    const BOOL wasDisabled = m_hWnd->enabled ? FALSE : TRUE;
    m_hWnd->enabled = enable != FALSE;
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd && m_hWnd->enabled ? TRUE : FALSE; }

void CWnd::SetWindowText(LPCTSTR text)
{
    if (!m_hWnd)
        return;
    m_hWnd->text = text;
    if (m_hWnd->kind == AfxWndKind::Control && m_hWnd->ctlKind == AfxCtlKind::Edit)
        AfxSendCommandToParent(m_hWnd, EN_CHANGE);
}

void CWnd::GetWindowText(CString& text) const { text = m_hWnd ? m_hWnd->text : CString(); }

int CWnd::GetWindowTextLength() const { return m_hWnd ? m_hWnd->text.GetLength() : 0; }

void CWnd::SetDlgItemText(int id, LPCTSTR text)
{
    if (CWnd* w = GetDlgItem(id))
        w->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    text.Empty();
    if (CWnd* w = GetDlgItem(id))
        w->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    CString s;
    if (isSigned)
        s.Format(L"%d", static_cast<int>(value));
    else
        s.Format(L"%u", value);
    SetDlgItemText(id, s);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    CString s;
    GetDlgItemText(id, s);
    s.Trim();
    const std::wstring& w = s.str();
    size_t used = 0;
    long long v = 0;
    bool ok = !w.empty();
    if (ok) {
        try {
            v = std::stoll(w, &used, 10);
        } catch (...) {
            ok = false;
        }
    }
    ok = ok && used == w.size() && (isSigned || v >= 0);
    if (translated)
        *translated = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(v) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    if (m_hWnd)
        if (HWND__* c = m_hWnd->child(static_cast<UINT>(id)))
            c->check = static_cast<int>(check);
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    if (m_hWnd)
        if (HWND__* c = m_hWnd->child(static_cast<UINT>(id)))
            return static_cast<UINT>(c->check);
    return 0;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    if (!m_hWnd)
        return;
    for (const auto& c : m_hWnd->children)
        if (c->kind == AfxWndKind::Control && c->ctlKind == AfxCtlKind::RadioButton &&
            static_cast<int>(c->id) >= firstId && static_cast<int>(c->id) <= lastId)
            c->check = static_cast<int>(c->id) == checkId ? BST_CHECKED : BST_UNCHECKED;
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const
{
    if (!m_hWnd)
        return 0;
    for (const auto& c : m_hWnd->children)
        if (c->ctlKind == AfxCtlKind::RadioButton && static_cast<int>(c->id) >= firstId &&
            static_cast<int>(c->id) <= lastId && c->check == BST_CHECKED)
            return static_cast<int>(c->id);
    return 0;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    const bool wasPermanent = m_hWnd->permanent == this;
    AfxDestroyWindowState(m_hWnd);
    if (wasPermanent)
        PostNcDestroy();
    return TRUE;
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException*) {
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    return AfxShowMessageBox(text, caption ? caption : L"", type);
}

const AFX_MSGMAP* CWnd::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->message; ++e) {
            if (e->message == WM_COMMAND && e->code == code && id >= e->idFirst && id <= e->idLast && e->pfn) {
                (this->*(e->pfn))();
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (!hdr)
        return FALSE;
    const UINT id = static_cast<UINT>(hdr->idFrom);
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->message; ++e) {
            if (e->message == WM_NOTIFY && e->code == hdr->code && id >= e->idFirst && id <= e->idLast &&
                e->pfnNotify) {
                (this->*(e->pfnNotify))(hdr, pResult);
                return TRUE;
            }
        }
    }
    return FALSE;
}

HWND AfxCreateDialogWindow(const CDialogTemplate& tmpl)
{
    auto w = std::make_unique<HWND__>();
    w->kind = AfxWndKind::Dialog;
    w->id = tmpl.idd();
    w->text = tmpl.caption();
    for (const AfxControlTemplate& ct : tmpl.controls()) {
        auto c = std::make_unique<HWND__>();
        c->kind = AfxWndKind::Control;
        c->ctlKind = ct.kind;
        c->id = ct.id;
        c->className = ct.className;
        c->text = ct.kind == AfxCtlKind::ComboBox || ct.kind == AfxCtlKind::Edit ? CString() : ct.caption;
        c->visible = ct.visible;
        c->enabled = ct.enabled;
        c->sorted = ct.sorted;
        c->dropDownList = ct.dropDownList;
        c->groupStart = ct.groupStart;
        c->defaultButton = ct.defaultButton;
        c->parent = w.get();
        w->children.push_back(std::move(c));
    }
    HWND h = w.get();
    topLevels().push_back(std::move(w));
    return h;
}

void AfxDestroyWindowState(HWND hWnd)
{
    if (!hWnd)
        return;
    std::unique_ptr<HWND__> doomed;
    if (HWND__* parent = hWnd->parent) {
        auto& kids = parent->children;
        auto it = std::find_if(kids.begin(), kids.end(), [&](const auto& p) { return p.get() == hWnd; });
        if (it == kids.end())
            return;
        doomed = std::move(*it);
        kids.erase(it);
    } else {
        auto& tops = topLevels();
        auto it = std::find_if(tops.begin(), tops.end(), [&](const auto& p) { return p.get() == hWnd; });
        if (it == tops.end())
            return;
        doomed = std::move(*it);
        tops.erase(it);
    }
    doomed.reset();
}

CWnd* AfxFindLiveDialog(UINT idd)
{
    auto& tops = topLevels();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if ((*it)->kind == AfxWndKind::Dialog && (*it)->id == idd)
            return CWnd::FromHandle(it->get());
    return nullptr;
}

int AfxLiveTopLevelWindowCount()
{
    int n = 0;
    for (const auto& w : topLevels())
        if (w->kind == AfxWndKind::Dialog)
            ++n;
    return n;
}

CWnd* AfxGetMainWnd()
{
    static CWnd frame;
    if (!frame.m_hWnd) {
        auto w = std::make_unique<HWND__>();
        w->kind = AfxWndKind::Frame;
        w->text = L"vxhost";
        w->visible = true;
        frame.Attach(w.get());
        topLevels().push_back(std::move(w));
    }
    return &frame;
}

void AfxSendCommandToParent(HWND control, UINT code)
{
    if (!control || !control->parent)
        return;
    if (CWnd* parent = control->parent->permanent)
        parent->OnCommand(MAKEWPARAM(control->id, code), reinterpret_cast<LPARAM>(control));
}

LRESULT AfxSendNotifyToParent(HWND control, NMHDR& hdr)
{
    LRESULT result = 0;
    if (!control || !control->parent)
        return result;
    hdr.hwndFrom = control;
    hdr.idFrom = control->id;
    if (CWnd* parent = control->parent->permanent)
        parent->OnNotify(control->id, reinterpret_cast<LPARAM>(&hdr), &result);
    return result;
}
