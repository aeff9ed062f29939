// Dialog data exchange (DDX/DDV): members <-> controls.
//
// UpdateData(FALSE) runs DoDataExchange with m_bSaveAndValidate false and
// the DDX functions write members into the controls; UpdateData(TRUE) reads
// and checks them. A value that does not parse shows MFC's message box
// ("Please enter an integer.", "Please enter a number.") and Fail() ends the
// exchange: UpdateData returns FALSE and the members read so far keep their
// new values, the rest their old ones.
//
// DDX_Control binds a member control object to the dialog's control with
// that id; a template without that control is a programming error and
// throws std::logic_error.
#pragma once

#include "CString.h"
#include "MfcExceptions.h"
#include "WinDef.h"

class CWnd;
class CComboBox;
class CButton;

class CUserException : public CException {
public:
    const wchar_t* GetErrorMessage() const override { return L"user input refused"; }
};

// Throws a pointer to one shared CUserException (nothing to free).
[[noreturn]] void AfxThrowUserException();

class CDataExchange {
public:
    CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;

    // The control with this id (a temporary or permanent wrapper); throws
    // std::logic_error when the dialog has none.
    CWnd* PrepareCtrl(int id);
    CWnd* PrepareEditCtrl(int id) { return PrepareCtrl(id); }
    [[noreturn]] void Fail();
};

void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
void DDX_Text(CDataExchange* pDX, int id, CString& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
void DDX_Check(CDataExchange* pDX, int id, int& value);
// id is the group's first radio button; value the index of the checked one
// (-1: none).
void DDX_Radio(CDataExchange* pDX, int id, int& value);
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
void DDX_CBString(CDataExchange* pDX, int id, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value);

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);
