// The offset of dry-hung wall finishes (modeless, template 209, no
// caption): edit 218 "偏移尺寸" in mm, "300.0" when the dialog opens.
//
// Each change of the text is checked at once: a text that is no number
// gives the box "偏移尺寸非数值!请输入数字", a negative number
// "偏移尺寸小于零！请输入大于零的数值。"; the text stays as typed either way
// (0 passes), and the command that reads the offset refuses what is wrong.
//
// One module-wide instance, reached only through the functions below.
#pragma once

#include "qvlogikernel/CVxDialogBase.h"

class CDlgGGZS : public CVxDialogBase {
public:
    explicit CDlgGGZS(CWnd* pParentWnd = nullptr);
    ~CDlgGGZS() override;

    CString m_offset = L"300.0"; // edit 218

    void DoDataExchange(CDataExchange* pDX) override;
    void OnEnChangeOffset();

    DECLARE_MESSAGE_MAP()
};

int ShowDlgGGZS(int show);
int SetDlgGGZSVisible(int show);
int CloseDlgGGZS();
// The offset text as a number after taking the controls' values: its
// leading number, 0.0 for a text without one; 0.0 without the dialog.
double GetDlgGGZSOffset();
// The offset text as it stands ("" without the dialog), for the command's
// own check of what it reads.
CString GetDlgGGZSOffsetText();
