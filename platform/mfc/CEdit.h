// MFC's edit control: the text is the window text (CWnd::SetWindowText,
// which notifies the parent with EN_CHANGE). A limit of 0 means none; a
// user's typing beyond the limit, or into a read-only edit, is refused.
#pragma once

#include "CWnd.h"

class CEdit : public CWnd {
public:
    void SetLimitText(UINT max);
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    BOOL IsReadOnly() const;
};
