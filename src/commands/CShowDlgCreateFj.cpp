/*
 * Ties the dialog's show and hide calls to an object's lifetime.
 */
#include "CShowDlgCreateFj.h"

#include "DlgCreateFjFun.h"

CShowDlgCreateFj::CShowDlgCreateFj() { ShowDlgCreateFj(1); }

CShowDlgCreateFj::~CShowDlgCreateFj() { SetDlgCreateFjVisible(0); }
