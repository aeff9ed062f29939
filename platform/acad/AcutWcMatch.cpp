#include "AcutWcMatch.h"

#include <cwctype>
#include <string>
#include <vector>

namespace {

wchar_t fold(wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); }

// Matches s[si..] against p[pi..] (one alternative, without the leading ~).
bool matchHere(const std::wstring& s, size_t si, const std::wstring& p, size_t pi)
{
    while (pi < p.size()) {
        const wchar_t pc = p[pi];
        if (pc == L'*') {
            for (size_t k = si; k <= s.size(); ++k)
                if (matchHere(s, k, p, pi + 1))
                    return true;
            return false;
        }
        if (si >= s.size())
            return false;
        const wchar_t sc = s[si];
        if (pc == L'?') {
        } else if (pc == L'#') {
            if (!std::iswdigit(static_cast<wint_t>(sc)))
                return false;
        } else if (pc == L'@') {
            if (!std::iswalpha(static_cast<wint_t>(sc)))
                return false;
        } else if (pc == L'.') {
            if (std::iswalnum(static_cast<wint_t>(sc)))
                return false;
        } else if (pc == L'[') {
            size_t q = pi + 1;
            bool negate = q < p.size() && p[q] == L'~';
            if (negate)
                ++q;
            bool hit = false;
            bool closed = false;
            for (bool first = true; q < p.size(); first = false) {
                if (p[q] == L']' && !first) {
                    closed = true;
                    break;
                }
                if (q + 2 < p.size() && p[q + 1] == L'-' && p[q + 2] != L']') {
                    if (fold(sc) >= fold(p[q]) && fold(sc) <= fold(p[q + 2]))
                        hit = true;
                    q += 3;
                } else {
                    if (fold(sc) == fold(p[q]))
                        hit = true;
                    ++q;
                }
            }
            if (!closed || hit == negate)
                return false;
            pi = q;
        } else if (pc == L'`') {
            if (pi + 1 >= p.size() || fold(sc) != fold(p[pi + 1]))
                return false;
            ++pi;
        } else if (fold(pc) != fold(sc)) {
            return false;
        }
        ++si;
        ++pi;
    }
    return si == s.size();
}

std::vector<std::wstring> alternatives(const std::wstring& pattern)
{
    std::vector<std::wstring> out(1);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const wchar_t c = pattern[i];
        if (c == L'`' && i + 1 < pattern.size()) {
            out.back() += c;
            out.back() += pattern[++i];
        } else if (c == L',') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

} // namespace

bool AcutWcMatches(const wchar_t* string, const wchar_t* pattern)
{
    const std::wstring s = string ? string : L"";
    for (const std::wstring& alt : alternatives(pattern ? pattern : L"")) {
        if (!alt.empty() && alt[0] == L'~') {
            if (!matchHere(s, 0, alt, 1))
                return true;
        } else if (matchHere(s, 0, alt, 0)) {
            return true;
        }
    }
    return false;
}

int acutWcMatch(const wchar_t* string, const wchar_t* pattern)
{
    return AcutWcMatches(string, pattern) ? RTNORM : RTERROR;
}
