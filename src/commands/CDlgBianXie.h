// The tilt method (modal, template 203 "变斜方式"): by three points (radio
// 204, preselected) or by a base line and an angle (radio 205). No command
// of the module runs it.
#pragma once

#include "mfc/CDialog.h"

class CDlgBianXie : public CDialog {
public:
    explicit CDlgBianXie(CWnd* pParentWnd = nullptr);
    ~CDlgBianXie() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The chosen method after OK: 0 three points, 1 base line and angle;
    // -1 before.
    int m_method = -1;
};

// Runs the dialog with the module's resources current: 1 and the method on
// OK; 0 and method -1 on any other end (also after an exception, which
// prints the unit's stamp).
int AskBianXieMode(int& method);
