// Parameter lists: number texts, unique names in adding order, info texts.
#include "vxbaseclass/CParms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Each row writes a number through SetParmValue and reads the stored text back. Rounding comes
// before trimming: 1.0 / 3.0 becomes 0.333, 0.0005 rounds up to 0.001, and -0.0001 rounds to zero
// and must lose its minus sign. 1e7 must come out in plain digits, without an exponent.
TEST(CParmTest, NumberTextHasAtMostThreeDecimalsWithoutTrailingZeros)
{
    struct Row {
        double value;
        const wchar_t* text;
    };
    const Row rows[] = {
        {3000.0, L"3000"}, {2999.5, L"2999.5"}, {1.0 / 3.0, L"0.333"}, {-450.0, L"-450"},
        {-0.0001, L"0"}, {0.0005, L"0.001"}, {120.25, L"120.25"}, {1e7, L"10000000"},
    };
    for (const Row& r : rows) {
        CParm p(L"底标高", L"old");
        EXPECT_EQ(1, p.SetParmValue(r.value));
        EXPECT_EQ(CString(r.text), p.GetParmValue()) << r.value;
    }
    CParm p(L"底标高", L"old");
    // A value that is not finite is refused with 0, and the earlier text must survive the refused
    // write.
    EXPECT_EQ(0, p.SetParmValue(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(0, p.SetParmValue(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(CString(L"old"), p.GetParmValue());
}

TEST(CParmTest, NumericReadAcceptsPlainDecimalsOnly)
{
    struct Row {
        const wchar_t* text;
        int ok;
        double value;
    };
    const Row rows[] = {
        {L"120", 1, 120.0}, {L" -37.5 ", 1, -37.5}, {L"1e3", 1, 1000.0}, {L"", 0, 0.0}, {L"墙顶", 0, 0.0},
        {L"12abc", 0, 0.0}, {L"nan", 0, 0.0}, {L"inf", 0, 0.0}, {L"0x10", 0, 0.0},
    };
    for (const Row& r : rows) {
        // The -1.0 start value shows whether a failed read touched the output: for "12abc" v must
        // still be -1.0, so a partly parsed 12 may not leak out.
        double v = -1.0;
        EXPECT_EQ(r.ok, CParm(L"k", r.text).GetParmValue(v)) << CString(r.text);
        EXPECT_EQ(r.ok ? r.value : -1.0, v) << CString(r.text);
    }
}

TEST(CParmsTest, NamesAreUniqueAndKeepTheirPlace)
{
    CParms parms;
    ASSERT_NE(nullptr, parms.AddParm(L"底标高", L"0"));
    ASSERT_NE(nullptr, parms.AddParm(L"顶标高", L"墙顶"));
    ASSERT_NE(nullptr, parms.AddParm(L"厚度", L"20"));
    EXPECT_EQ(nullptr, parms.AddParm(L"", L"x"));

    // Re-adding a name replaces its value in place.
    parms.AddParm(L"底标高", L"-450");
    // Four named adds give three entries, since the second 底标高 overwrites the first and the empty
    // name was refused.
    ASSERT_EQ(3, parms.GetCount());
    EXPECT_EQ(CString(L"底标高"), parms.GetParmAt(0)->GetParmName());
    EXPECT_EQ(CString(L"-450"), parms.GetParmAt(0)->GetParmValue());

    CParm* top = parms.GetParm(L"顶标高");
    ASSERT_NE(nullptr, top);
    // The write goes through the pointer GetParm returned, and a fresh lookup must see it, so the
    // pointer refers to the list's own entry and not to a copy.
    top->SetParmValue(2600.0);
    EXPECT_EQ(CString(L"2600"), parms.GetParm(L"顶标高")->GetParmValue());

    EXPECT_EQ(nullptr, parms.GetParm(L"QunHigh"));
    EXPECT_EQ(nullptr, parms.GetParmAt(-1));
    // With three entries the valid indexes are 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(nullptr, parms.GetParmAt(3));

    EXPECT_EQ(1, parms.RemoveParm(L"顶标高"));
    EXPECT_EQ(0, parms.RemoveParm(L"顶标高"));
    // Removal closes the gap: 厚度 moves from index 2 to index 1, so indexes held across a
    // RemoveParm go stale.
    EXPECT_EQ(CString(L"厚度"), parms.GetParmAt(1)->GetParmName());
}

TEST(CParmsTest, InfoTextByKind)
{
    CParms parms;
    EXPECT_EQ(CString(), parms.GetParmsInfo(0));
    parms.AddParm(L"底标高", L"0");
    parms.AddParm(L"顶标高", L"2600");
    EXPECT_EQ(CString(L"底标高:0\n顶标高:2600"), parms.GetParmsInfo(0));
    EXPECT_EQ(CString(L"底标高=0;顶标高=2600"), parms.GetParmsInfo(1));
    // A kind other than 0 and 1, here 7, falls back to the line-by-line form of kind 0.
    EXPECT_EQ(parms.GetParmsInfo(0), parms.GetParmsInfo(7));
}
