// printf-style formatting of wide strings with the Windows conventions.
//
// On Windows a wide format's "%s" and "%c" take wide arguments, "%S" and "%C"
// narrow ones, and "%I64d" is a 64-bit integer. glibc's wide functions read
// "%s" as narrow, so WideFormat reads every conversion itself: strings and
// characters with the Windows meaning (narrow text taken as UTF-8), numbers
// through swprintf one at a time. "%n" is ignored (its argument skipped).
#pragma once

#include <cstdarg>
#include <string>

// The glibc spelling of a Windows wide format string (for callers that
// hand a format to the C library themselves).
std::wstring TranslateWideFormat(const wchar_t* fmt);

// Formats with Windows wide conventions. A null format gives "".
std::wstring WideFormatV(const wchar_t* fmt, va_list args);
std::wstring WideFormat(const wchar_t* fmt, ...);
