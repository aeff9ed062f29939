// The suite's common base of modal dialogs.
//
// Stands in for the suite's dialog base of its common UI library: a plain
// modal dialog over a template of the current resources. Derived dialogs
// add their controls, data exchange and message maps.
#pragma once

#include "mfc/CDialog.h"

class CDialog_Common : public CDialog {
public:
    explicit CDialog_Common(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog_Common() override;
};
