// The suite's message box (UIFunction::VXMessageBox): a Windows message box
// with the suite's text conventions, answered here by the host's input
// service like every message box (a queued "msgbox" answer, else the
// default button). Flags are the Windows MB_* flags; the result is the
// button (IDOK, IDYES, IDNO, ...).
#pragma once

#include "mfc/CString.h"
#include "mfc/WinDef.h"

namespace UIFunction {
int VXMessageBox(const CString& text, const CString& caption, UINT flags);
} // namespace UIFunction
