// The room options dialog (modeless, template 204 "选项"): how a room's
// floor, ceiling and wall finishes follow the walls, and whether all
// boundaries are visible.
//
// Mode lists (item data of each item):
//   floor 207, ceiling 208: 0 "按墙内边线生成", 2 "按墙中线生成"
//   wall finish 209:        0 "按墙内边线生成", 1 "按墙内边线生成(含保温层)"
// Each list shows its first item when the dialog opens; the check box 221
// "是否边界都可见" starts checked. The values the user sets live in the
// dialog's controls and last as long as the dialog.
//
// One module-wide instance is shown, hidden and read through the functions
// of DlgCreateFjFun.h; commands never hold the dialog themselves.
#pragma once

#include "mfc/CComboBox.h"
#include "mfc/CDialog.h"

class CDlgCreateFj : public CDialog {
public:
    explicit CDlgCreateFj(CWnd* pParentWnd = nullptr);
    ~CDlgCreateFj() override;

    // The mode combo boxes (bound to the controls while the window exists).
    CComboBox m_floorMode;   // 207
    CComboBox m_ceilingMode; // 208
    CComboBox m_wallDeMode;  // 209
    // Check box 221: 1 checked.
    int m_boundVisible = 1;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
