// The range option of beam finishes (modeless, template 212 "范围设置"):
// radio 213 "考虑梁顶" (consider the beam top, checked when the dialog
// opens) or radio 212 "不考虑梁顶", each under its picture (bitmaps 218 and
// 217). No command of the module shows it; module load and unload close it.
//
// One module-wide instance, reached only through the functions below.
#pragma once

#include "qvlogikernel/CVxDialogBase.h"

class CDlgLiangDe : public CVxDialogBase {
public:
    explicit CDlgLiangDe(CWnd* pParentWnd = nullptr);
    ~CDlgLiangDe() override;

    int m_considerBeamTop = 1; // the check state of radio 213

    void DoDataExchange(CDataExchange* pDX) override;
};

int ShowDlgLiangDe(int show);
int SetDlgLiangDeVisible(int show);
int CloseDlgLiangDe();
// The consider-beam-top value after taking the controls' values; 1 without
// the dialog.
int GetDlgLiangDeBeamTop();
