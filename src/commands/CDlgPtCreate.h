// The point-creation options of floors, ceilings and roofs (modeless,
// template 210 "生成设置"): the outline mode of the floor and ceiling
// picks, and whether all boundaries are visible.
//
// Mode list 207 (item data): 0 "按墙内边线生成", 2 "按墙中线生成", mode 0
// selected when the dialog opens; check box 221 "是否边界都可见" checked.
// The mode row (label 225 and list 207) is shown for floors and ceilings
// and hidden for roofs (ShowDlgPtCreateModeRow). The values the user sets
// last as long as the dialog.
//
// One module-wide instance, reached only through the functions below
// (the shared working of CDeModelessDialog.h).
#pragma once

#include "qvlogikernel/CVxDialogBase.h"
#include "mfc/CComboBox.h"

class CDlgPtCreate : public CVxDialogBase {
public:
    explicit CDlgPtCreate(CWnd* pParentWnd = nullptr);
    ~CDlgPtCreate() override;

    CComboBox m_mode;      // 207
    int m_boundVisible = 1; // check box 221

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// 1 show, anything else hide; creates the dialog on first use. 1, or 0 when
// it could not be made.
int ShowDlgPtCreate(int show);
// Shows or hides an existing dialog (1); 0 when there is none.
int SetDlgPtCreateVisible(int show);
// Destroys the dialog; 1, also when there was none.
int CloseDlgPtCreate();
// Applies a window show command (SW_SHOW / SW_HIDE) to the mode row;
// nothing when there is no dialog.
void ShowDlgPtCreateModeRow(int showCommand);
// The item data of the selected mode; 0 without the dialog or without a
// selection.
int GetDlgPtCreateMode();
// The check box after taking the controls' values; 0 without the dialog.
int GetDlgPtCreateBoundVisible();
