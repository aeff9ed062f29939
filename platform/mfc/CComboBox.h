// MFC's combo box: a list of texts with item data and a current selection.
//
// A sorted combo box (CBS_SORT in its template) places added strings in
// case-insensitive order; InsertString never sorts. For a drop-down list the
// window text is the selected item's text; a drop-down combo's text is what
// was typed or selected. Indices out of range give CB_ERR, as on Windows;
// GetItemData of a bad index gives CB_ERR converted to DWORD_PTR, so a
// caller that casts it to int reads -1.
#pragma once

#include "CWnd.h"

class CComboBox : public CWnd {
public:
    int GetCount() const;
    int GetCurSel() const;
    // CB_ERR (and no selection) for an index out of range, -1 included.
    int SetCurSel(int index);
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text); // -1: at the end
    int DeleteString(UINT index);              // the count left, or CB_ERR
    void ResetContent();
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    int GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    // First item after start (-1: from the top, wrapping) whose text begins
    // with text, case-insensitive; CB_ERR when none.
    int FindString(int startAfter, LPCTSTR text) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    // FindString, then SetCurSel; the index or CB_ERR.
    int SelectString(int startAfter, LPCTSTR text);
};
