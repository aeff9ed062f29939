// One named parameter of a component's parameter list: a name and its value
// as text. Numbers are kept as their decimal text, so that a list can be
// shown as it stands.
#pragma once

#include "mfc/CString.h"

class CParm {
public:
    CParm() = default;
    CParm(const CString& name, const CString& value) : m_name(name), m_value(value) {}

    const CString& GetParmName() const { return m_name; }
    void SetParmName(const CString& name) { m_name = name; }

    const CString& GetParmValue() const { return m_value; }
    // The value as a number: 1 when the text is a plain decimal number.
    int GetParmValue(double& value) const;

    // Sets the value to the number's text with at most three decimals,
    // trailing zeros dropped ("3000", "2999.5"). A value that is not finite
    // is refused (0) and the old value stays.
    int SetParmValue(double value);
    void SetParmValue(const CString& text) { m_value = text; }

    // Text of a number as SetParmValue writes it.
    static CString NumberText(double value);

private:
    CString m_name;
    CString m_value;
};
