#include "CEdit.h"

#include "AfxWindowState.h"

void CEdit::SetLimitText(UINT max)
{
    if (m_hWnd)
        m_hWnd->limitText = static_cast<int>(max);
}

UINT CEdit::GetLimitText() const { return m_hWnd ? static_cast<UINT>(m_hWnd->limitText) : 0; }

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    if (!m_hWnd)
        return FALSE;
    m_hWnd->readOnly = readOnly != FALSE;
    return TRUE;
}

BOOL CEdit::IsReadOnly() const { return m_hWnd && m_hWnd->readOnly ? TRUE : FALSE; }
