/*
 * Reads and writes the window's check state; without a window, or on a push button, writes are
 * ignored.
 */
#include "CButton.h"

#include "AfxWindowState.h"

int CButton::GetCheck() const
{
    if (!m_hWnd || m_hWnd->ctlKind == AfxCtlKind::PushButton)
        return BST_UNCHECKED;
    return m_hWnd->check;
}

void CButton::SetCheck(int check)
{
    if (!m_hWnd || m_hWnd->ctlKind == AfxCtlKind::PushButton)
        return;
    m_hWnd->check = check;
}
