// Numeric, text and vector helpers.
#include "vxcadbase/vxcommon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(VxCommon, CompareDblAndGetNear)
{
    EXPECT_EQ(vxcommon::CompareDbl(1.0, 1.0 + 5e-7), 0);
    EXPECT_EQ(vxcommon::CompareDbl(1.0, 1.0 + 2e-6), -1);
    EXPECT_EQ(vxcommon::CompareDbl(3.0, 2.0), 1);
    // A difference equal to the tolerance still counts as equal.
    EXPECT_EQ(vxcommon::CompareDbl(3.0, 2.5, 0.5), 0);
    // Every ordered comparison with NaN is false, so a test that falls through to "equal" would
    // wrongly give 0.
    EXPECT_NE(vxcommon::CompareDbl(std::nan(""), 0.0), 0);
    EXPECT_EQ(vxcommon::GetNear(89.6), 90);
    // Halves round away from zero, for both signs.
    EXPECT_EQ(vxcommon::GetNear(2.5), 3);
    EXPECT_EQ(vxcommon::GetNear(-2.5), -3);
    EXPECT_EQ(vxcommon::GetNear(269.4), 269);
}

TEST(VxCommon, IsNumericTable)
{
    const struct {
        const wchar_t* text;
        bool numeric;
    } cases[] = {
        {L"3000", true}, {L"-12.5", true}, {L"+.5", true}, {L" 42 ", true}, {L"1e3", true},
        {L"", false},    {L"abc", false},  {L"12a", false}, {L".", false},   {L"1e", false},
        {L"--1", false}, {L"1 2", false},
    };
    for (const auto& c : cases) {
        // The trace shows the length of the text, not the text itself.
        SCOPED_TRACE(CString(c.text).str().size());
        EXPECT_EQ(vxcommon::IsNumeric(CString(c.text)), c.numeric);
    }
}

TEST(VxCommon, SimpleStrAndSplit)
{
    EXPECT_EQ(vxcommon::SimpleStr(1.0, 3), CString(L"1"));
    EXPECT_EQ(vxcommon::SimpleStr(2.5, 3), CString(L"2.5"));
    EXPECT_EQ(vxcommon::SimpleStr(1.23456, 3), CString(L"1.235"));
    // The value rounds to zero, and the minus sign must go with it.
    EXPECT_EQ(vxcommon::SimpleStr(-0.0001, 3), CString(L"0"));
    EXPECT_EQ(vxcommon::SimpleStr(120, 0), CString(L"120"));
    CStringArray t;
    // The empty field between the two adjacent separators is kept, which makes four fields.
    EXPECT_EQ(vxcommon::Split(CString(L"90|270||90"), CString(L"|"), t), 4);
    EXPECT_EQ(t[1], CString(L"270"));
    EXPECT_EQ(t[2], CString(L""));
}

TEST(VxCommon, VectorTests)
{
    const double deg5 = 0.08726646259971647;
    const AcGeVector3d x(1, 0, 0);
    EXPECT_TRUE(vxcommon::IsParallel(x, AcGeVector3d(-3, 0, 0), deg5));
    EXPECT_TRUE(vxcommon::IsParallel(x, AcGeVector3d(1, std::tan(4.9 * M_PI / 180), 0), deg5));
    EXPECT_FALSE(vxcommon::IsParallel(x, AcGeVector3d(1, std::tan(5.1 * M_PI / 180), 0), deg5));
    // A zero vector has no direction and is parallel to nothing.
    EXPECT_FALSE(vxcommon::IsParallel(x, AcGeVector3d(0, 0, 0), deg5));
    EXPECT_TRUE(vxcommon::IsSameDirc(x, AcGeVector3d(2, 0.01, 0), deg5));
    EXPECT_FALSE(vxcommon::IsSameDirc(x, AcGeVector3d(-2, 0, 0), deg5));
    // The ranges share 2900 to 3000, exactly 100, which is not enough. The next call gives its
    // first range backwards and shares 200, which is.
    EXPECT_EQ(vxcommon::IsRangeInsect(0, 3000, 2900, 5000, 0, 100.0), 0);
    EXPECT_EQ(vxcommon::IsRangeInsect(3000, 0, 2800, 5000, 0, 100.0), 1);
    EXPECT_EQ(vxcommon::IsRangeInsect(0, 0, 0, 0, 0, 100.0), 0);
}

} // namespace
