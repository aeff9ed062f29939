// MFC's window wrapper over this host's window state.
//
// A CWnd wraps an HWND (AfxWindowState.h). Text, visibility, enabled state
// and the control data live in the window, so every wrapper of one window
// sees the same values. The wrapper does not own the window, except that a
// top-level window whose permanent wrapper is destroyed goes with it (a
// dialog object on the stack takes its window along when it leaves scope).
//
// Command and notification handlers are found through the message map
// (AfxMsgMap.h). Painting, focus and layout are not modelled: Invalidate,
// UpdateWindow and SetFocus do nothing.
#pragma once

#include "AfxMsgMap.h"
#include "CString.h"
#include "WinDef.h"

class CDataExchange;
class CDialogTemplate;

class CWnd {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    HWND m_hWnd = nullptr;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The permanent wrapper of a window, or a temporary one of the control's
    // class (CComboBox, CButton, CEdit, CStatic) owned by the window. Null
    // for a null handle.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd);
    BOOL Attach(HWND hWnd);
    HWND Detach();
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    // A direct child control by id, or null.
    CWnd* GetDlgItem(int id) const;

    // Returns whether the window was visible before.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    // Returns whether the window was disabled before.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;

    // Setting an edit control's text notifies its parent (EN_CHANGE), as on
    // Windows.
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;

    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;

    // Destroys the window and its children; then PostNcDestroy.
    virtual BOOL DestroyWindow();

    // Runs DoDataExchange; FALSE when a value failed validation.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

    void Invalidate(BOOL erase = TRUE) { (void)erase; }
    void UpdateWindow() {}
    CWnd* SetFocus() { return nullptr; }

    // Dispatch through the message map; TRUE when a handler ran.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    virtual void DoDataExchange(CDataExchange* pDX);

protected:
    // Called after the window is gone (not from the destructor).
    virtual void PostNcDestroy() {}

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    friend void AfxDestroyWindowState(HWND hWnd);
};

// ---- window registry (host side) ----

// Creates a top-level dialog window with the template's controls (hidden).
HWND AfxCreateDialogWindow(const CDialogTemplate& tmpl);
// Destroys a window: a top-level one leaves the registry, a control leaves
// its parent. Wrappers are detached; PostNcDestroy is not called.
void AfxDestroyWindowState(HWND hWnd);
// The most recently created live dialog window with this template id.
CWnd* AfxFindLiveDialog(UINT idd);
int AfxLiveTopLevelWindowCount();
// The host's main frame window (created on first use, visible).
CWnd* AfxGetMainWnd();

// A control tells its parent about a change (WM_COMMAND) or sends a
// notification (WM_NOTIFY; hwndFrom and idFrom are filled in).
void AfxSendCommandToParent(HWND control, UINT code);
LRESULT AfxSendNotifyToParent(HWND control, NMHDR& hdr);
