#include "WideFormat.h"

#include <cwchar>
#include <vector>

std::wstring TranslateWideFormat(const wchar_t* fmt)
{
    std::wstring out;
    if (!fmt)
        return out;
    for (const wchar_t* p = fmt; *p; ++p) {
        if (*p != L'%') {
            out += *p;
            continue;
        }
        out += *p++;
        if (*p == L'%') {
            out += L'%';
            continue;
        }
        // flags, width, precision
        while (*p && std::wcschr(L"-+ #0'", *p))
            out += *p++;
        while (*p && ((*p >= L'0' && *p <= L'9') || *p == L'*' || *p == L'.'))
            out += *p++;
        // length modifiers
        std::wstring len;
        if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
            len = L"ll";
            p += 3;
        } else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') {
            p += 3;
        } else if (*p == L'I') {
            len = L"z";
            ++p;
        } else {
            while (*p && std::wcschr(L"hlLqjzt", *p))
                len += *p++;
        }
        if (!*p)
            break;
        wchar_t conv = *p;
        switch (conv) {
        case L's':
        case L'c':
            // Windows: plain and "l"/"w" forms are wide, "h" is narrow.
            if (len == L"h")
                out += conv;
            else
                out += std::wstring(L"l") + conv;
            break;
        case L'S':
        case L'C':
            // Windows: the capital forms are narrow, unless "l"/"w" says wide.
            if (len == L"l" || len == L"w")
                out += std::wstring(L"l") + static_cast<wchar_t>(conv == L'S' ? L's' : L'c');
            else
                out += (conv == L'S' ? L's' : L'c');
            break;
        default:
            out += len;
            out += conv;
        }
    }
    return out;
}

std::wstring WideFormatV(const wchar_t* fmt, va_list args)
{
    if (!fmt)
        return std::wstring();
    const std::wstring glibcFmt = TranslateWideFormat(fmt);
    std::vector<wchar_t> buf(256);
    for (;;) {
        va_list copy;
        va_copy(copy, args);
        const int n = std::vswprintf(buf.data(), buf.size(), glibcFmt.c_str(), copy);
        va_end(copy);
        if (n >= 0 && static_cast<size_t>(n) < buf.size())
            return std::wstring(buf.data(), static_cast<size_t>(n));
        // vswprintf reports neither the needed size nor the reason of a
        // failure; grow until it fits, with a bound against a broken format.
        if (buf.size() > (1u << 24))
            return glibcFmt;
        buf.resize(buf.size() * 4);
    }
}

std::wstring WideFormat(const wchar_t* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::wstring s = WideFormatV(fmt, args);
    va_end(args);
    return s;
}
