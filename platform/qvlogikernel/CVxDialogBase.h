// The suite's dialog base (kernel UI): the host's CAcUiDialog as the
// suite's dialogs use it. It adds nothing headless; derived dialogs add
// their controls, data exchange and message maps.
#pragma once

#include "acad/CAcUiDialog.h"

class CVxDialogBase : public CAcUiDialog {
public:
    explicit CVxDialogBase(UINT nIDTemplate, CWnd* pParentWnd = nullptr) : CAcUiDialog(nIDTemplate, pParentWnd) {}
};
