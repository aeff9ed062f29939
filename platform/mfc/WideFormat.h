// printf-style formatting of wide strings with the Windows conventions.
//
// On Windows a wide format's "%s" and "%c" take wide arguments, "%S" and "%C"
// narrow ones, and "%I64d" is a 64-bit integer. glibc's wide functions read
// "%s" as narrow, so format strings written for the original platform are
// translated to the glibc spelling before they are handed to vswprintf.
#pragma once

#include <cstdarg>
#include <string>

// The glibc spelling of a Windows wide format string.
std::wstring TranslateWideFormat(const wchar_t* fmt);

// Formats with Windows wide conventions. A null format gives "".
std::wstring WideFormatV(const wchar_t* fmt, va_list args);
std::wstring WideFormat(const wchar_t* fmt, ...);
