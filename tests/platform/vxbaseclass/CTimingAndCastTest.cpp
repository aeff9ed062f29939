// Timing scopes record without printing; checked casts refuse what does not
// fit an int.
#include "vxbaseclass/CTiming.h"
#include "vxbaseclass/VxCast.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

TEST(CTimingTest, ScopesAddUpPerLabelAndSection)
{
    // Totals are static and shared by the whole process, so entries left by earlier code would
    // upset the exact counts below.
    CTiming::ResetTotals();
    {
        CTiming a(L"CDecorateLogic::DrawRoomAround", L"DrawRoomAround2");
    }
    {
        CTiming b(L"CDecorateLogic::DrawRoomAround", L"DrawRoomAround2");
        b.Stop();
        // Read after the first Stop, this value must stay frozen; the second Stop may neither
        // restart the clock nor extend the time.
        const double stopped = b.ElapsedMs();
        b.Stop(); // a second stop records nothing more
        EXPECT_EQ(stopped, b.ElapsedMs());
    } // the destructor after Stop records nothing more either
    {
        CTiming c(L"VxDe::CreateRoom", L"CreateRoom");
        // Elapsed time can be read while the scope is still running; the scope is recorded when c
        // is destroyed at the closing brace.
        EXPECT_GE(c.ElapsedMs(), 0.0);
    }
    // Scope a counts once through its destructor and b once through Stop, which makes 2; a count
    // of 3 or 4 would mean b was recorded again.
    EXPECT_EQ(2, CTiming::GetCount(L"CDecorateLogic::DrawRoomAround", L"DrawRoomAround2"));
    EXPECT_EQ(1, CTiming::GetCount(L"VxDe::CreateRoom", L"CreateRoom"));
    // The section is part of the key: asking for the label alone does not sum up its sections.
    EXPECT_EQ(0, CTiming::GetCount(L"VxDe::CreateRoom"));
    EXPECT_GE(CTiming::GetTotal(L"CDecorateLogic::DrawRoomAround", L"DrawRoomAround2"), 0.0);

    const CString report = CTiming::ReportText();
    EXPECT_NE(-1, report.Find(L"CDecorateLogic::DrawRoomAround[DrawRoomAround2]: 2 x"));
    EXPECT_NE(-1, report.Find(L"VxDe::CreateRoom[CreateRoom]: 1 x"));

    CTiming::ResetTotals();
    EXPECT_EQ(0, CTiming::GetCount(L"VxDe::CreateRoom", L"CreateRoom"));
    EXPECT_EQ(CString(), CTiming::ReportText());
}

TEST(VxCastTest, ToIntKeepsValuesThatFitAndThrowsOtherwise)
{
    EXPECT_EQ(0, VxCast::ToInt(std::size_t{0}));
    EXPECT_EQ(INT_MAX, VxCast::ToInt(static_cast<std::size_t>(INT_MAX)));
    EXPECT_EQ(INT_MIN, VxCast::ToInt(static_cast<long long>(INT_MIN)));
    EXPECT_EQ(-5, VxCast::ToInt(static_cast<short>(-5)));
    // The addition is done in size_t, so it gives one more than INT_MAX without signed overflow.
    EXPECT_THROW(VxCast::ToInt(static_cast<std::size_t>(INT_MAX) + 1), std::out_of_range);
    EXPECT_THROW(VxCast::ToInt(static_cast<long long>(INT_MIN) - 1), std::out_of_range);
    // Converted to a signed type, this value would turn into -1 and seem to fit, so the range
    // check has to respect the unsigned source type.
    EXPECT_THROW(VxCast::ToInt(UINT64_MAX), std::out_of_range);
}
