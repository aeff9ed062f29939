// Wide string class with the interface of the MFC Unicode CString.
//
// The module is written against MFC's CString; this class keeps its names and
// behaviour on top of std::wstring. Formatting follows the Windows wide
// convention: in Format, "%s" takes a wide string and "%S" a narrow one (see
// WideFormat.h), so format strings written for the original platform work
// unchanged.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <functional>
#include <ostream>
#include <compare>
#include <string>
#include <string_view>

using TCHAR = wchar_t;
using LPCTSTR = const wchar_t*;
using LPCWSTR = const wchar_t*;
using LPCSTR = const char*;

class CString {
public:
    CString() = default;
    CString(const wchar_t* s) : m_s(s ? s : L"") {}
    CString(const wchar_t* s, int length) : m_s(s ? std::wstring(s, static_cast<size_t>(length)) : std::wstring()) {}
    CString(std::wstring s) : m_s(std::move(s)) {}
    CString(std::wstring_view s) : m_s(s) {}
    CString(wchar_t ch, int repeat = 1) : m_s(static_cast<size_t>(repeat < 0 ? 0 : repeat), ch) {}
    // Narrow text is taken as UTF-8.
    explicit CString(const char* utf8);
    explicit CString(const std::string& utf8);

    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }

    operator LPCTSTR() const { return m_s.c_str(); }
    LPCTSTR GetString() const { return m_s.c_str(); }
    const std::wstring& str() const { return m_s; }
    std::wstring& str() { return m_s; }
    // UTF-8 form, for output to files and the terminal.
    std::string ToUtf8() const;

    wchar_t GetAt(int i) const;
    void SetAt(int i, wchar_t ch);
    wchar_t operator[](int i) const { return GetAt(i); }

    CString& operator=(const wchar_t* s) { m_s = s ? s : L""; return *this; }
    CString& operator=(wchar_t ch) { m_s.assign(1, ch); return *this; }
    CString& operator+=(const CString& s) { m_s += s.m_s; return *this; }
    CString& operator+=(const wchar_t* s) { if (s) m_s += s; return *this; }
    CString& operator+=(wchar_t ch) { m_s += ch; return *this; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const wchar_t* b) { return CString(a.m_s + (b ? b : L"")); }
    friend CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.m_s); }
    friend CString operator+(const CString& a, wchar_t b) { return CString(a.m_s + b); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.m_s == (b ? b : L""); }
    friend bool operator==(const wchar_t* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
    friend bool operator!=(const wchar_t* a, const CString& b) { return !(b == a); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }
    // Three-way order by text, so that std::pair, std::tuple and defaulted
    // comparisons order CStrings by their characters, not by the pointer the
    // implicit LPCTSTR conversion would give.
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_s <=> b.m_s; }

    int Compare(const wchar_t* s) const;
    int CompareNoCase(const wchar_t* s) const;

    // printf-style formatting with Windows wide semantics ("%s" is wide).
    void Format(const wchar_t* fmt, ...);
    void FormatV(const wchar_t* fmt, va_list args);
    void AppendFormat(const wchar_t* fmt, ...);

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    int Find(wchar_t ch, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int ReverseFind(wchar_t ch) const;
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Replace(wchar_t oldCh, wchar_t newCh);
    int Remove(wchar_t ch);
    int Insert(int index, const wchar_t* text);
    int Delete(int index, int count = 1);

    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim(wchar_t ch);
    CString& TrimLeft(wchar_t ch);
    CString& TrimRight(wchar_t ch);
    CString& MakeUpper();
    CString& MakeLower();

    // Next token delimited by any of the characters in delims, starting at
    // start; start is moved past the token, or set to -1 at the end.
    CString Tokenize(const wchar_t* delims, int& start) const;

private:
    std::wstring m_s;
};

std::ostream& operator<<(std::ostream& os, const CString& s);

template <>
struct std::hash<CString> {
    size_t operator()(const CString& s) const noexcept { return std::hash<std::wstring>()(s.str()); }
};

// UTF-8 <-> wide conversion used wherever text leaves or enters the process.
std::string WideToUtf8(std::wstring_view s);
std::wstring Utf8ToWide(std::string_view s);
