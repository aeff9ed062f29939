#include "AcEdTypedText.h"

#include <cerrno>
#include <cmath>
#include <cwchar>
#include <cwctype>

namespace AcEdTypedText {

bool SplitWords(const CString& line, Escapes escapes, std::vector<CString>& words)
{
    const std::wstring& s = line.str();
    size_t i = 0;
    bool quoted = false;
    while (i < s.size()) {
        while (i < s.size() && std::iswspace(static_cast<wint_t>(s[i])))
            ++i;
        if (i >= s.size())
            break;
        std::wstring word;
        while (i < s.size() && (quoted || !std::iswspace(static_cast<wint_t>(s[i])))) {
            const wchar_t c = s[i++];
            if (c == L'"') {
                quoted = !quoted;
            } else if (escapes == Escapes::Read && quoted && c == L'\\' && i < s.size() &&
                       (s[i] == L'"' || s[i] == L'\\')) {
                word += s[i++];
            } else {
                word += c;
            }
        }
        words.emplace_back(word);
    }
    return !quoted;
}

bool ParseInteger(const CString& text, long long& v, int base)
{
    if (text.IsEmpty())
        return false;
    wchar_t* end = nullptr;
    errno = 0;
    v = std::wcstoll(text.GetString(), &end, base);
    return *end == L'\0' && errno == 0;
}

bool ParseReal(const CString& text, double& v)
{
    if (text.IsEmpty())
        return false;
    wchar_t* end = nullptr;
    v = std::wcstod(text.GetString(), &end);
    return *end == L'\0' && std::isfinite(v);
}

} // namespace AcEdTypedText
