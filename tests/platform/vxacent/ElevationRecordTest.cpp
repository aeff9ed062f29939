// Elevation records: mode bits, reset, whole-record copies and the plane of
// an area record.
#include "VxAcEntTestSupport.h"

#include "vxacentdata/OdBGArea.h"
#include "vxacentdata/OdBGLine.h"

#include <memory>

TEST(OdBGLine, ModeBitsGuardTheValuesAndResetThreeForgetsBoth)
{
    OdBGLine rec;
    EXPECT_EQ(0, rec.GetBGMode());
    // The two mode bits add up: the bottom bit is 1 and the top bit is 2, which gives the 3
    // checked below. Appending one must not clear the other.
    rec.AppendBGMode(OdBGData::kBottomUserSet);
    rec.SetDiBG(100.0, 120.0);
    rec.AppendBGMode(OdBGData::kTopUserSet);
    rec.SetDingBG(2900.0, 3000.0);
    EXPECT_EQ(3, rec.GetBGMode());
    EXPECT_DOUBLE_EQ(120.0, rec.GetEndDiBG());
    EXPECT_DOUBLE_EQ(2900.0, rec.GetStartDingBG());

    // Reset of the top only keeps the user-set bottom.
    OdBGLine topReset = rec;
    // Works on a copy, so `rec` still has both bits for the full reset further down.
    topReset.Reset(OdBGData::kTopUserSet);
    EXPECT_EQ(OdBGData::kBottomUserSet, topReset.GetBGMode());
    EXPECT_DOUBLE_EQ(100.0, topReset.GetStartDiBG());

    rec.Reset(OdBGData::kResetAll);
    EXPECT_EQ(0, rec.GetBGMode());
    EXPECT_FALSE(rec.IsBGModeSet(OdBGData::kBottomUserSet));
    EXPECT_FALSE(rec.IsBGModeSet(OdBGData::kTopUserSet));
}

TEST(OdBGLine, AssignmentAndCloneCarryValuesAndBits)
{
    OdBGLine src;
    src.AppendBGMode(2);
    src.SetDingBG(1.5, 2.5);
    src.SetDiBG(-1.0, -2.0);
    // The target starts with the other bit set. Assignment must replace the mode, giving 2;
    // merging the two would give 3.
    OdBGLine dst;
    dst.AppendBGMode(1);
    dst = src;
    EXPECT_TRUE(dst.IsEqual(src));
    EXPECT_EQ(2, dst.GetBGMode());

    // Clone() hands back a new record through the base pointer and the caller must delete it.
    std::unique_ptr<OdBGData> copy(src.Clone());
    EXPECT_TRUE(copy->IsKindOf(OdBGLine::GetThisClass()));
    EXPECT_TRUE(copy->IsEqual(src));
    // A record of another class is never equal, even with the same bits.
    OdBGArea area;
    area.AppendBGMode(2);
    EXPECT_FALSE(area.IsEqual(src));
}

TEST(OdBGArea, DefaultUntilAPlaneIsSetAndLeanOnlyForATiltedPlane)
{
    OdBGArea rec;
    EXPECT_EQ(1, rec.IsDefault());
    EXPECT_EQ(0, rec.IsLean());

    rec.SetPtOn(AcGePoint3d(0, 0, 3000), AcGePoint3d(1000, 0, 3000), AcGePoint3d(0, 1000, 3000));
    EXPECT_EQ(0, rec.IsDefault());
    EXPECT_EQ(0, rec.IsLean());
    vxacenttest::ExpectPoint(AcGePoint3d(1000, 0, 3000), rec.GetPtOn2());

    // The second point is 500 higher than the others over a run of 1000, so the plane is no longer
    // level. Equal heights, as in the call before, are not a lean even at z = 3000.
    rec.SetPtOn(AcGePoint3d(0, 0, 3000), AcGePoint3d(1000, 0, 3500), AcGePoint3d(0, 1000, 3000));
    EXPECT_EQ(1, rec.IsLean());

    // Sets a mode bit first, so that the reset has both a plane and a bit to clear.
    rec.AppendBGMode(OdBGData::kTopUserSet);
    rec.Reset(OdBGData::kResetAll);
    EXPECT_EQ(1, rec.IsDefault());
    EXPECT_EQ(0, rec.IsLean());
    EXPECT_EQ(0, rec.GetBGMode());
}
