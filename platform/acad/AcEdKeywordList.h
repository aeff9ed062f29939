// The keywords that acedInitGet allows for the next prompt.
//
// The list is words separated by spaces; an "_" word separates the local
// keywords (what the user types) from the global ones returned to the
// program, one for one. A keyword's capital letters are its shortest form:
// for "eXit" the user may type "x", "ex", "exi" or "exit" (case is
// ignored); a keyword without capitals must be typed whole. The first
// keyword in list order that fits wins.
#pragma once

#include "mfc/CString.h"

#include <vector>

class AcEdKeywordList {
public:
    AcEdKeywordList() = default;
    explicit AcEdKeywordList(const wchar_t* list);

    bool isEmpty() const { return m_local.empty(); }
    // The global keyword the typed text stands for, or false.
    bool match(const CString& typed, CString& keyword) const;
    const std::vector<CString>& local() const { return m_local; }

    // Whether typed text selects this one keyword.
    static bool fits(const CString& typed, const CString& keyword);

private:
    std::vector<CString> m_local;
    std::vector<CString> m_global;
};
