/*
 * Splits a keyword list into parallel local and global words, then resolves typed text to the
 * global word at the same index. The whole-word comparison runs before the abbreviation rule in
 * fits.
 */
#include "AcEdKeywordList.h"

#include <cwctype>

AcEdKeywordList::AcEdKeywordList(const wchar_t* list)
{
    std::vector<CString> words;
    CString all(list ? list : L"");
    int pos = 0;
    for (;;) {
        CString w = all.Tokenize(L" \t", pos);
        // Tokenize makes pos negative only when no word is left, so the last word is still stored.
        if (pos < 0)
            break;
        words.push_back(w);
    }
    std::vector<CString>* target = &m_local;
    for (const CString& w : words) {
        if (w == L"_") {
            target = &m_global;
            continue;
        }
        target->push_back(w);
    }
    // match uses an index found in m_local to read m_global, so the lengths must agree. "Yes No _
    // Y" gives 2 and 1, and the local words are returned instead.
    if (m_global.size() != m_local.size())
        m_global = m_local;
}

bool AcEdKeywordList::fits(const CString& typed, const CString& keyword)
{
    if (typed.IsEmpty() || typed.GetLength() > keyword.GetLength())
        return false;
    if (keyword.Left(typed.GetLength()).CompareNoCase(typed) != 0) {
        // The capitals alone ("LT" for "LType", "X" for "eXit").
        CString caps;
        for (int i = 0; i < keyword.GetLength(); ++i)
            if (std::iswupper(static_cast<wint_t>(keyword[i])))
                caps += keyword[i];
        return !caps.IsEmpty() && caps.CompareNoCase(typed) == 0;
    }
    int lastCapital = -1;
    for (int i = 0; i < keyword.GetLength(); ++i)
        if (std::iswupper(static_cast<wint_t>(keyword[i])))
            lastCapital = i;
    // For "eXit" the last capital is at index 1, so shortest is 2: "ex" fits, "e" does not.
    const int shortest = lastCapital < 0 ? keyword.GetLength() : lastCapital + 1;
    return typed.GetLength() >= shortest;
}

bool AcEdKeywordList::match(const CString& typed, CString& keyword) const
{
    // A whole word beats an earlier abbreviation: with "LIne LI", "li" selects LI although it also
    // fits LIne.
    for (size_t i = 0; i < m_local.size(); ++i) {
        if (m_local[i].CompareNoCase(typed) == 0) {
            keyword = m_global[i];
            return true;
        }
    }
    for (size_t i = 0; i < m_local.size(); ++i) {
        if (fits(typed, m_local[i])) {
            keyword = m_global[i];
            return true;
        }
    }
    return false;
}
