/*
 * Answers questions about one component's attributes by querying the current project's database on
 * each call, with no state kept here. The integer lookup reads translated text, while the host
 * test reads raw text, since a token can be recognised only before it is resolved. The two
 * parameter-name functions first find the component's type, because the project maps attribute
 * names to parameter names per type.
 */
#include "ZQPubFunData.h"

#include "projectdb/ComParmsSet_ParmName.h"
#include "projectdb/ProjectDatabase.h"

#include <cerrno>
#include <climits>
#include <cwchar>
#include <cwctype>
#include <utility>
#include <vector>

namespace {

constexpr int kParmSet = CComParmsSet_ParmName::ZQ_ParmType;

// Stops at the terminator at the latest, so a zero character at the result means that only blanks
// were left.
const wchar_t* SkipBlanks(const wchar_t* s)
{
    while (*s && std::iswspace(static_cast<wint_t>(*s)))
        ++s;
    return s;
}

// A whole integer: optional blanks, sign, digits, optional blanks.
bool ParseWholeInt(const CString& text, int& value)
{
    const wchar_t* s = SkipBlanks(text.GetString());
    if (!*s)
        return false;
    wchar_t* end = nullptr;
    // wcstoll sets errno on overflow but never clears it, so a stale value would reject a good
    // number.
    errno = 0;
    const long long v = std::wcstoll(s, &end, 10);
    // "12.5" stops at the point and fails the last test; "3000000000" fits long long but fails the
    // INT_MAX test.
    if (end == s || errno != 0 || v < INT_MIN || v > INT_MAX || *SkipBlanks(end))
        return false;
    value = static_cast<int>(v);
    return true;
}

// A plain decimal number: optional sign, digits with at most one point (at
// least one digit), optional exponent; blanks around it allowed.
bool IsPlainNumber(const CString& text)
{
    const wchar_t* s = SkipBlanks(text.GetString());
    if (*s == L'+' || *s == L'-')
        ++s;
    // Counted on both sides of the point, so "5." and ".5" pass while "." fails.
    int digits = 0;
    while (std::iswdigit(static_cast<wint_t>(*s))) {
        ++s;
        ++digits;
    }
    if (*s == L'.') {
        ++s;
        while (std::iswdigit(static_cast<wint_t>(*s))) {
            ++s;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (*s == L'e' || *s == L'E') {
        ++s;
        if (*s == L'+' || *s == L'-')
            ++s;
        // An exponent without digits, as in "1e", makes the whole text not a number.
        if (!std::iswdigit(static_cast<wint_t>(*s)))
            return false;
        while (std::iswdigit(static_cast<wint_t>(*s)))
            ++s;
    }
    return *SkipBlanks(s) == 0;
}

// Does an attribute text say that the value comes from the attached entity?
bool RefersToHost(const CString& raw)
{
    CString text = raw;
    text.Trim();
    return !text.IsEmpty() && !IsPlainNumber(text) && !CProjectDatabase::IsToken(text);
}

// The current project and the type of a known component.
CProjectDatabase* ProjectAndType(int comId, int& comType)
{
    CProjectDatabase* db = CProjectDatabase::Current();
    CComponentRecord component;
    if (!db || comId <= 0 || !db->FindComponent(comId, component))
        return nullptr;
    comType = component.type;
    return db;
}

} // namespace

namespace ZQPubFun::Data {

int GetDataFromDataServe(int comId, const CString& attr, int& value)
{
    CProjectDatabase* db = CProjectDatabase::Current();
    if (!db || comId <= 0 || attr.IsEmpty())
        return 0;
    CString text;
    if (!db->GetTranslatedAttribute(comId, kParmSet, attr, text))
        return 0;
    int v = 0;
    if (!ParseWholeInt(text, v))
        return 0;
    value = v;
    return 1;
}

int GetParamNameFromDataServe(int comId, const CString& attr, CString& name)
{
    int comType = -1;
    CProjectDatabase* db = ProjectAndType(comId, comType);
    if (!db || attr.IsEmpty())
        return 0;
    CString raw;
    // The text itself is not used; the read only proves that the component has the attribute.
    if (!db->GetAttribute(comId, kParmSet, attr, raw))
        return 0;
    CString parmName;
    if (!db->GetParameterName(comType, attr, parmName))
        return 0;
    name = parmName;
    return 1;
}

int HasBeTrans(int comId, const CString& parm)
{
    int comType = -1;
    CProjectDatabase* db = ProjectAndType(comId, comType);
    if (!db || parm.IsEmpty())
        return 0;
    std::vector<std::pair<CString, CString>> attributes;
    if (!db->GetAttributes(comId, kParmSet, attributes))
        return 0;
    for (const auto& [key, raw] : attributes) {
        CString parmName;
        // The first attribute that maps to parm decides the result; later ones are not looked at.
        if (db->GetParameterName(comType, key, parmName) && parmName == parm)
            return RefersToHost(raw) ? 1 : 0;
    }
    return 0;
}

} // namespace ZQPubFun::Data
