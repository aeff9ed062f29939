// The state of one window, what an HWND points at.
//
// Windows keeps a window's text, visibility, check state and combo items in
// the window itself, not in the C++ object that wraps it; several wrappers
// (a dialog's DDX_Control member, a GetDlgItem result) see the same state.
// This struct is that window. A top-level window (a dialog, the main frame)
// is owned by the window registry in CWnd.cpp; a control is owned by its
// parent's children. The wrapper that attached itself (Attach,
// DDX_Control, SubclassDlgItem) is the permanent one; FromHandle otherwise
// makes a temporary wrapper of the control's class, owned by the state.
#pragma once

#include "AfxDialogTemplate.h"
#include "CString.h"
#include "WinDef.h"

#include <memory>
#include <vector>

class CWnd;

struct AfxComboItem {
    CString text;
    DWORD_PTR data = 0;
};

enum class AfxWndKind { Frame, Dialog, Control };

struct HWND__ {
    AfxWndKind kind = AfxWndKind::Control;
    AfxCtlKind ctlKind = AfxCtlKind::Static; // controls only
    UINT id = 0;                             // control id, or the dialog's template id
    CString className;
    CString text;
    bool visible = false;
    bool enabled = true;
    HWND__* parent = nullptr;
    std::vector<std::unique_ptr<HWND__>> children;

    // Combo box.
    std::vector<AfxComboItem> items;
    int curSel = CB_ERR;
    bool sorted = false;
    bool dropDownList = true;
    // Buttons.
    int check = BST_UNCHECKED;
    bool groupStart = false;
    bool defaultButton = false;
    // Edit.
    int limitText = 0; // 0: no limit
    bool readOnly = false;

    CWnd* permanent = nullptr;
    std::unique_ptr<CWnd> temporary;

    ~HWND__();
    HWND__* child(UINT childId) const;
};
