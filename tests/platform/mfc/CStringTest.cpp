// CString: Windows wide formatting, UTF-8 conversion, the edit helpers.
#include "mfc/CString.h"
#include "mfc/MfcExceptions.h"
#include "mfc/WideFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The arguments are taken by value, so string literals arrive in Format as plain pointers.
CString Fmt(const wchar_t* fmt, auto... args)
{
    CString s;
    s.Format(fmt, args...);
    return s;
}

// One row per convention the module's stamps and messages rely on.
TEST(CStringFormat, WindowsWideConventions)
{
    // 600 characters each: one long narrow argument below, and two wide ones that give 600 + 1 +
    // 600 = 1201 characters.
    const std::string bigName(600, 'x');
    const std::wstring bigWide(600, L'y');
    struct Case {
        CString got;
        const wchar_t* want;
    };
    const Case cases[] = {
        {Fmt(L"%s", L"wide"), L"wide"},
        {Fmt(L"[%s]", L"中文"), L"[中文]"},
        {Fmt(L"%ls|%ws", L"a", L"b"), L"a|b"},
        {Fmt(L"%S", "narrow"), L"narrow"},
        {Fmt(L"%hs", "narrow"), L"narrow"},
        // Narrow text is UTF-8, also outside ASCII.
        {Fmt(L"%S|%hs", "\xE4\xB8\xAD", "\xE6\x96\x87"), L"中|文"},
        {Fmt(L"%d %i %u", -5, 7, 9u), L"-5 7 9"},
        {Fmt(L"%.2f", 3.14159), L"3.14"},
        {Fmt(L"%8.3f|%-6d|%06d", 2.5, 42, 42), L"   2.500|42    |000042"},
        {Fmt(L"%I64d %I64u %lld", -(1LL << 40), 1ULL << 40, 5LL), L"-1099511627776 1099511627776 5"},
        {Fmt(L"%x %X %o", 255, 255, 8), L"ff FF 10"},
        {Fmt(L"%c%c|%C", L'中', L'a', 'n'), L"中a|n"},
        {Fmt(L"%5s|%-5s|%.2s", L"ab", L"ab", L"abcd"), L"   ab|ab   |ab"},
        {Fmt(L"%*d|%.*f", 4, 7, 1, 2.25), L"   7|2.2"},
        {Fmt(L"100%% %s", L"done"), L"100% done"},
        // The module's place format.
        {Fmt(L"\n %s,<file:%s>,<Line:%d>", L"失败", L".\\DecorateLogic", 120),
         L"\n 失败,<file:.\\DecorateLogic>,<Line:120>"},
        {Fmt(L"no args"), L"no args"},
    };
    // The formatting has already happened while the table was built. This loop only compares, and
    // the row index identifies a failing convention.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].want, cases[i].got.str()) << "case " << i;

    // Longer than any first guess of the buffer.
    EXPECT_EQ(std::wstring(L"<") + std::wstring(bigName.begin(), bigName.end()) + L">",
              Fmt(L"<%S>", bigName.c_str()).str());
    EXPECT_EQ(bigWide + L"|" + bigWide, Fmt(L"%s|%s", bigWide.c_str(), bigWide.c_str()).str());
}

TEST(CStringFormat, AppendFormatAndNullFormat)
{
    CString s(L"a");
    // The text already in s stays in front of the formatted part.
    s.AppendFormat(L"-%d-%s", 1, L"二");
    EXPECT_EQ(L"a-1-二", s.str());
    EXPECT_EQ(L"", WideFormat(nullptr));
}

TEST(CStringUtf8, RoundTripOfChineseAndOutsideTheBmp)
{
    // The last four bytes encode U+1F3E0, which takes a surrogate pair where wchar_t has 16 bits
    // and one unit where it has 32. The expected wide literal adapts to either.
    const char* utf8 = "VX_面装饰 按墙内边线生成(含保温层) \xF0\x9F\x8F\xA0";
    const CString s(utf8);
    EXPECT_EQ(L"VX_面装饰 按墙内边线生成(含保温层) \U0001F3E0", s.str());
    EXPECT_EQ(utf8, s.ToUtf8());
    // Broken input bytes become replacement characters, never a crash.
    const std::wstring broken = CString("a\xFF" "b\xE4\xB8").str();
    // The literal above is split before the b because the compiler would otherwise read that
    // letter as part of the hex escape. The lone FF byte gives one replacement character, so b
    // sits at index 2.
    EXPECT_EQ(L"a\uFFFDb", broken.substr(0, 3));
    // E4 B8 starts a three-byte sequence that never ends. How many replacement characters it
    // yields is left open; only other characters in the tail are refused.
    EXPECT_EQ(std::wstring::npos, broken.find_first_not_of(L'\uFFFD', 3));
}

TEST(CString, EditHelpers)
{
    CString s(L"  $sjswdp,墙,柱  ");
    s.Trim();
    EXPECT_EQ(L"$sjswdp,墙,柱", s.str());
    EXPECT_TRUE(s.Left(7) == L"$sjswdp");
    EXPECT_FALSE(s.Left(7) == L"$SJSWDP"); // comparison is case-sensitive
    EXPECT_EQ(0, s.Left(7).CompareNoCase(L"$SJSWDP"));
    EXPECT_EQ(L"柱", s.Right(1).str());
    // $sjswdp fills indexes 0 to 6 and the comma is at 7, so index 8 is the first character of the
    // second field.
    EXPECT_EQ(L"墙", s.Mid(8, 1).str());
    // A start beyond the end gives an empty string instead of an exception, unlike GetAt.
    EXPECT_EQ(L"", s.Mid(50).str());

    int pos = 0;
    std::vector<std::wstring> tokens;
    // pos turns negative only on the call that finds no further token, so it is tested after each
    // call and before the token is stored. The last field still arrives with a non-negative pos.
    for (CString t = s.Tokenize(L",", pos); pos >= 0; t = s.Tokenize(L",", pos))
        tokens.push_back(t.str());
    EXPECT_EQ((std::vector<std::wstring>{L"$sjswdp", L"墙", L"柱"}), tokens);

    // Returns the number of replacements and changes s itself, so it must come after the split on
    // commas.
    EXPECT_EQ(2, s.Replace(L",", L";"));
    EXPECT_EQ(L"$sjswdp;墙;柱", s.str());
    // The length itself is already out of range: the last readable index is one less.
    EXPECT_THROW(s.GetAt(s.GetLength()), CInvalidArgException*);
    EXPECT_THROW(s.GetAt(-1), CInvalidArgException*);
}

} // namespace
