#include "WideFormat.h"

#include "CString.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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
            while (*p && std::wcschr(L"hlLqjztw", *p))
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
            out += (len == L"w" ? std::wstring(L"l") : len);
            out += conv;
        }
    }
    return out;
}

namespace {
// Bound on a field width or precision taken from a format, so that a broken
// format cannot ask for gigabytes.
constexpr int kMaxField = 4096;

enum class Length { None, Char, Short, Long, LongLong, Size, Max, LongDouble };

// Reads a length modifier in the C and the Windows spellings ("I64",
// "I32", "I", "w").
Length readLength(const wchar_t*& p)
{
    if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
        p += 3;
        return Length::LongLong;
    }
    if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') {
        p += 3;
        return Length::None;
    }
    switch (*p) {
    case L'I':
    case L'z':
    case L't':
        ++p;
        return Length::Size;
    case L'j':
        ++p;
        return Length::Max;
    case L'q':
        ++p;
        return Length::LongLong;
    case L'L':
        ++p;
        return Length::LongDouble;
    case L'w':
        ++p;
        return Length::Long;
    case L'h':
        ++p;
        if (*p == L'h') {
            ++p;
            return Length::Char;
        }
        return Length::Short;
    case L'l':
        ++p;
        if (*p == L'l') {
            ++p;
            return Length::LongLong;
        }
        return Length::Long;
    default:
        return Length::None;
    }
}

std::wstring pad(const std::wstring& text, int width, bool left)
{
    if (width < 0 || text.size() >= static_cast<size_t>(width))
        return text;
    const std::wstring fill(static_cast<size_t>(width) - text.size(), L' ');
    return left ? text + fill : fill + text;
}

// Width and precision as written into a one-conversion format.
std::wstring field(int width, int precision)
{
    std::wstring f;
    if (width >= 0)
        f += std::to_wstring(width);
    if (precision >= 0)
        f += L"." + std::to_wstring(precision);
    return f;
}

// One number through swprintf; the buffer is sized for the field.
template <class T>
std::wstring formatOne(const std::wstring& conversionText, int width, int precision, T value)
{
    // swprintf tells neither the size it needs nor why it failed: retry
    // larger a few times (a long double can have thousands of digits).
    std::vector<wchar_t> buf(static_cast<size_t>(std::max(width, 0) + std::max(precision, 0)) + 400);
    for (int attempt = 0; attempt < 3; ++attempt, buf.resize(buf.size() * 4)) {
        const int n = std::swprintf(buf.data(), buf.size(), conversionText.c_str(), value);
        if (n >= 0)
            return std::wstring(buf.data(), static_cast<size_t>(n));
    }
    return std::wstring();
}
} // namespace

std::wstring WideFormatV(const wchar_t* fmt, va_list args)
{
    // Each conversion is read and formatted on its own: strings and
    // characters here (narrow text is UTF-8, whatever the C locale), numbers
    // through swprintf with a one-conversion format. Formatting the whole
    // string in one vswprintf would let glibc convert narrow text with the C
    // locale, which fails on any non-ASCII byte and loses the whole message.
    std::wstring out;
    if (!fmt)
        return out;
    va_list ap;
    va_copy(ap, args);
    for (const wchar_t* p = fmt; *p;) {
        if (*p != L'%') {
            out += *p++;
            continue;
        }
        const wchar_t* specStart = p++;
        if (*p == L'%') {
            out += L'%';
            ++p;
            continue;
        }
        std::wstring flags;
        while (*p && std::wcschr(L"-+ #0'", *p))
            flags += *p++;
        int width = -1;
        if (*p == L'*') {
            width = va_arg(ap, int);
            if (width < 0) {
                flags += L'-';
                width = -width;
            }
            ++p;
        } else if (*p >= L'0' && *p <= L'9') {
            width = 0;
            while (*p >= L'0' && *p <= L'9')
                width = std::min(width * 10 + (*p++ - L'0'), kMaxField);
        }
        int precision = -1;
        if (*p == L'.') {
            ++p;
            precision = 0;
            if (*p == L'*') {
                precision = va_arg(ap, int);
                ++p;
            } else {
                while (*p >= L'0' && *p <= L'9')
                    precision = std::min(precision * 10 + (*p++ - L'0'), kMaxField);
            }
        }
        width = std::min(width, kMaxField);
        precision = std::min(precision, kMaxField);
        const Length len = readLength(p);
        const wchar_t conv = *p;
        if (!conv) {
            out.append(specStart);
            break;
        }
        ++p;
        const bool left = flags.find(L'-') != std::wstring::npos;
        switch (conv) {
        case L's':
        case L'S': {
            // Windows: "%s" is wide and "%S" narrow; "h" forces narrow and
            // "l"/"w" wide.
            const bool wide = len == Length::Long || (len != Length::Short && conv == L's');
            std::wstring text;
            if (wide) {
                const wchar_t* s = va_arg(ap, const wchar_t*);
                text = s ? s : L"(null)";
            } else {
                const char* s = va_arg(ap, const char*);
                text = s ? Utf8ToWide(s) : L"(null)";
            }
            if (precision >= 0 && text.size() > static_cast<size_t>(precision))
                text.resize(static_cast<size_t>(precision));
            out += pad(text, width, left);
            break;
        }
        case L'c':
        case L'C': {
            // Both travel as int; "%c" is a wide character, "%C" narrow.
            const int c = va_arg(ap, int);
            const bool wide = len == Length::Long || (len != Length::Short && conv == L'c');
            const wchar_t ch = wide ? static_cast<wchar_t>(c) : static_cast<wchar_t>(static_cast<unsigned char>(c));
            out += pad(std::wstring(1, ch), width, left);
            break;
        }
        case L'd':
        case L'i':
        case L'u':
        case L'o':
        case L'x':
        case L'X': {
            const bool isSigned = conv == L'd' || conv == L'i';
            std::wstring conversionText = L"%" + flags + field(width, precision) + L"ll" + conv;
            if (isSigned) {
                long long v = 0;
                switch (len) {
                case Length::LongLong: v = va_arg(ap, long long); break;
                case Length::Long: v = va_arg(ap, long); break;
                case Length::Size: v = static_cast<long long>(va_arg(ap, std::ptrdiff_t)); break;
                case Length::Max: v = static_cast<long long>(va_arg(ap, std::intmax_t)); break;
                case Length::Char: v = static_cast<signed char>(va_arg(ap, int)); break;
                case Length::Short: v = static_cast<short>(va_arg(ap, int)); break;
                default: v = va_arg(ap, int);
                }
                out += formatOne(conversionText, width, precision, v);
            } else {
                unsigned long long v = 0;
                switch (len) {
                case Length::LongLong: v = va_arg(ap, unsigned long long); break;
                case Length::Long: v = va_arg(ap, unsigned long); break;
                case Length::Size: v = va_arg(ap, std::size_t); break;
                case Length::Max: v = static_cast<unsigned long long>(va_arg(ap, std::uintmax_t)); break;
                case Length::Char: v = static_cast<unsigned char>(va_arg(ap, unsigned int)); break;
                case Length::Short: v = static_cast<unsigned short>(va_arg(ap, unsigned int)); break;
                default: v = va_arg(ap, unsigned int);
                }
                out += formatOne(conversionText, width, precision, v);
            }
            break;
        }
        case L'f':
        case L'F':
        case L'e':
        case L'E':
        case L'g':
        case L'G':
        case L'a':
        case L'A': {
            const std::wstring conversionText = L"%" + flags + field(width, precision);
            if (len == Length::LongDouble)
                out += formatOne(conversionText + L'L' + conv, width, precision, va_arg(ap, long double));
            else
                out += formatOne(conversionText + conv, width, precision, va_arg(ap, double));
            break;
        }
        case L'p':
            out += formatOne(L"%" + flags + field(width, -1) + L'p', width, -1, va_arg(ap, void*));
            break;
        case L'n':
            // Writing through a pointer taken from the argument list is never
            // wanted from a message format: the argument is skipped.
            (void)va_arg(ap, void*);
            break;
        default:
            // Not a conversion: shown as written, no argument taken.
            out.append(specStart, p);
        }
    }
    va_end(ap);
    return out;
}

std::wstring WideFormat(const wchar_t* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::wstring s = WideFormatV(fmt, args);
    va_end(args);
    return s;
}
