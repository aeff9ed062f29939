#include "CParm.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

int CParm::GetParmValue(double& value) const
{
    const wchar_t* s = m_value.GetString();
    while (*s && std::iswspace(static_cast<wint_t>(*s)))
        ++s;
    if (!*s)
        return 0;
    wchar_t* end = nullptr;
    const double v = std::wcstod(s, &end);
    if (end == s)
        return 0;
    while (*end && std::iswspace(static_cast<wint_t>(*end)))
        ++end;
    // wcstod also reads "inf", "nan" and hexadecimal forms; a parameter
    // value is a plain decimal number.
    if (*end || !std::isfinite(v))
        return 0;
    for (const wchar_t* p = s; p < end; ++p) {
        if (*p == L'x' || *p == L'X')
            return 0;
    }
    value = v;
    return 1;
}

int CParm::SetParmValue(double value)
{
    if (!std::isfinite(value))
        return 0;
    m_value = NumberText(value);
    return 1;
}

CString CParm::NumberText(double value)
{
    CString text;
    text.Format(L"%.3f", value);
    std::wstring& s = text.str();
    while (!s.empty() && s.back() == L'0')
        s.pop_back();
    if (!s.empty() && s.back() == L'.')
        s.pop_back();
    if (s == L"-0")
        s = L"0";
    return text;
}
