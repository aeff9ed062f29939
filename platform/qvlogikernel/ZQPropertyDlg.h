// The kernel's one-value property dialog (ZQPubFun::ShowPropertyDlg):
// template 30101 "属性", the property's name (label 30102) and its value
// (edit 30103). The value type token says what the edit accepts;
// "$zhengzs$" (正整数) takes a whole number of 1 or more, and OK keeps the
// dialog open for anything else; other tokens take any text.
#pragma once

#include "mfc/CString.h"

namespace ZQPubFun {

// Shows the dialog with value in the edit; 1 with the entered text in out
// when the user confirmed, else 0 (out untouched).
int ShowPropertyDlg(const CString& name, const CString& value, const CString& typeToken,
                    const CString& typeDescription, CString& out);

} // namespace ZQPubFun
