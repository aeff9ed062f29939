/*
 * Implements the combo box on the item list, selection and text stored in the window state, so
 * wrappers of the same window agree. Methods that change the list also move or clear curSel, which
 * is an index and would otherwise point at another item. Searches share findFrom, and SelectString
 * passes its hit to SetCurSel, which also copies the item's text to the window. No parent
 * notification is sent from here.
 */
#include "CComboBox.h"

#include "AfxWindowState.h"

namespace {

// An empty prefix fits every text, so FindString with an empty string returns the first item it
// tries.
bool startsWithNoCase(const CString& text, const CString& prefix)
{
    if (prefix.GetLength() > text.GetLength())
        return false;
    return text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

template <class Pred>
int findFrom(const HWND__* w, int startAfter, Pred pred)
{
    if (!w)
        return CB_ERR;
    const int n = static_cast<int>(w->items.size());
    if (n == 0)
        return CB_ERR;
    // The search starts after startAfter and wraps, trying that item last. With 4 items and
    // startAfter 2 the order is 3, 0, 1, 2; a startAfter outside the list begins at 0.
    const int first = startAfter < 0 || startAfter >= n ? 0 : startAfter + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        if (pred(w->items[static_cast<size_t>(i)].text))
            return i;
    }
    return CB_ERR;
}

} // namespace

int CComboBox::GetCount() const { return m_hWnd ? static_cast<int>(m_hWnd->items.size()) : CB_ERR; }

int CComboBox::GetCurSel() const { return m_hWnd ? m_hWnd->curSel : CB_ERR; }

int CComboBox::SetCurSel(int index)
{
    if (!m_hWnd)
        return CB_ERR;
    if (index < 0 || index >= GetCount()) {
        m_hWnd->curSel = CB_ERR;
        // A drop-down list can only show an item's text, so losing the selection empties it. An
        // editable combo keeps what was typed.
        if (m_hWnd->dropDownList)
            m_hWnd->text.Empty();
        return CB_ERR;
    }
    m_hWnd->curSel = index;
    m_hWnd->text = m_hWnd->items[static_cast<size_t>(index)].text;
    return index;
}

int CComboBox::AddString(LPCTSTR text)
{
    if (!m_hWnd)
        return CB_ERR;
    int at = GetCount();
    if (m_hWnd->sorted) {
        const CString t(text);
        at = 0;
        // The <= places a new text behind those equal to it: adding "b" to "a", "B", "c" gives
        // index 2. The scan expects the items to be in order already.
        while (at < GetCount() && m_hWnd->items[static_cast<size_t>(at)].text.CompareNoCase(t) <= 0)
            ++at;
    }
    return InsertString(at, text);
}

int CComboBox::InsertString(int index, LPCTSTR text)
{
    if (!m_hWnd)
        return CB_ERR;
    const int n = GetCount();
    if (index == -1)
        index = n;
    if (index < 0 || index > n)
        return CB_ERR;
    m_hWnd->items.insert(m_hWnd->items.begin() + index, AfxComboItem{CString(text), 0});
    // Keeps the same item selected when one is inserted at or before it: selection 2 becomes 3
    // after an insert at 1. With no selection, CB_ERR is below every valid index and stays as it
    // is.
    if (m_hWnd->curSel >= index)
        ++m_hWnd->curSel;
    return index;
}

int CComboBox::DeleteString(UINT index)
{
    if (!m_hWnd || index >= m_hWnd->items.size())
        return CB_ERR;
    m_hWnd->items.erase(m_hWnd->items.begin() + static_cast<long>(index));
    const int i = static_cast<int>(index);
    // Deleting the selected item clears the selection, and deleting an earlier one moves it down
    // by one. The window text is not touched.
    if (m_hWnd->curSel == i)
        m_hWnd->curSel = CB_ERR;
    else if (m_hWnd->curSel > i)
        --m_hWnd->curSel;
    return GetCount();
}

void CComboBox::ResetContent()
{
    if (!m_hWnd)
        return;
    m_hWnd->items.clear();
    m_hWnd->curSel = CB_ERR;
    m_hWnd->text.Empty();
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    // Item data that is itself -1 reads the same as this error value.
    if (!m_hWnd || index < 0 || index >= GetCount())
        return static_cast<DWORD_PTR>(static_cast<std::intptr_t>(CB_ERR));
    return m_hWnd->items[static_cast<size_t>(index)].data;
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    if (!m_hWnd || index < 0 || index >= GetCount())
        return CB_ERR;
    m_hWnd->items[static_cast<size_t>(index)].data = data;
    return CB_OKAY;
}

int CComboBox::GetLBText(int index, CString& text) const
{
    if (!m_hWnd || index < 0 || index >= GetCount())
        return CB_ERR;
    text = m_hWnd->items[static_cast<size_t>(index)].text;
    return text.GetLength();
}

int CComboBox::GetLBTextLen(int index) const
{
    if (!m_hWnd || index < 0 || index >= GetCount())
        return CB_ERR;
    return m_hWnd->items[static_cast<size_t>(index)].text.GetLength();
}

int CComboBox::FindString(int startAfter, LPCTSTR text) const
{
    const CString t(text);
    return findFrom(m_hWnd, startAfter, [&](const CString& s) { return startsWithNoCase(s, t); });
}

int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const
{
    const CString t(text);
    return findFrom(m_hWnd, startAfter, [&](const CString& s) { return s.CompareNoCase(t) == 0; });
}

int CComboBox::SelectString(int startAfter, LPCTSTR text)
{
    // When nothing matches, the current selection and text stay as they were, unlike SetCurSel
    // with a bad index.
    const int i = FindString(startAfter, text);
    if (i == CB_ERR)
        return CB_ERR;
    return SetCurSel(i);
}
