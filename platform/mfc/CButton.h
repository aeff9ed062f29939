// MFC's button: push buttons, check boxes and radio buttons.
//
// The check state lives in the window. SetCheck does not notify the parent
// (as on Windows); a user's click does (see CDialog::RunUserActions).
#pragma once

#include "CWnd.h"

class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int check);
};
