// CBorderBreaker / CLineBreaker: end snapping that keeps number and order,
// and splitting at crossings that keeps direction, attributes and order.
#include "vxcadbase/CAreaAnalyseOpr.h"
#include "vxcadbase/CBorderBreaker.h"
#include "vxcadbase/CLineBreaker.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

CGeBorder B(double x0, double y0, double x1, double y1, std::int64_t tag, double bulge = 0.0)
{
    CGeBorder b(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), bulge);
    b.SetTag1(tag);
    b.SetTag2(-tag);
    return b;
}

bool Near(const AcGePoint3d& p, double x, double y, double tol = 1e-9)
{
    return std::hypot(p.x - x, p.y - y) <= tol;
}

struct SnapCase {
    const char* name;
    CGeBorder a, b;
    // expected end of a and begin of b after the correction
    double ax, ay, bx, by;
};

void PrintTo(const SnapCase& c, std::ostream* os) { *os << c.name; }

class CorrectTolCases : public ::testing::TestWithParam<SnapCase> {};

TEST_P(CorrectTolCases, SnapsEndsKeepingCountOrderAndTags)
{
    const SnapCase& c = GetParam();
    for (const double offset : {0.0, 1e7}) {
        CLineBreaker br; // default tolerance 1.0
        CGeBorder a = c.a, b = c.b;
        const AcGeMatrix3d m = AcGeMatrix3d::translation(AcGeVector3d(offset, offset, 0));
        a.TransformBy(m);
        b.TransformBy(m);
        CArray<CGeBorder> in;
        in.Add(a);
        in.Add(b);
        br.AppendToCorrect(in);
        CArray<CGeBorder> out;
        ASSERT_EQ(br.CorrectTol(out), 2);
        ASSERT_EQ(out.GetSize(), 2);
        EXPECT_EQ(out[0].GetTag1(), a.GetTag1());
        EXPECT_EQ(out[1].GetTag1(), b.GetTag1());
        EXPECT_EQ(out[1].GetTag2(), b.GetTag2());
        EXPECT_TRUE(Near(out[0].GetEndPt(), c.ax + offset, c.ay + offset, 1e-8))
            << out[0].GetEndPt().x - offset << "," << out[0].GetEndPt().y - offset;
        EXPECT_TRUE(Near(out[1].GetBeginPt(), c.bx + offset, c.by + offset, 1e-8))
            << out[1].GetBeginPt().x - offset << "," << out[1].GetBeginPt().y - offset;
        // The far ends stay.
        EXPECT_TRUE(Near(out[0].GetBeginPt(), a.GetBeginPt().x, a.GetBeginPt().y));
        EXPECT_TRUE(Near(out[1].GetEndPt(), b.GetEndPt().x, b.GetEndPt().y));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CorrectTolCases,
    ::testing::Values(
        // An open corner: both walls reach their crossing.
        SnapCase{"corner gap", B(0, 0, 1000, 0, 1), B(1000, 0.6, 1000, 1000, 2), 1000, 0, 1000, 0},
        // Ends in line, 0.8 apart: they meet half way.
        SnapCase{"collinear gap", B(0, 0, 1000, 0, 1), B(1000.8, 0, 2000, 0, 2), 1000.4, 0, 1000.4, 0},
        // A wall end short of another wall's face moves onto it; the face
        // itself is not cut or moved.
        SnapCase{"T gap", B(500, 1000, 500, 0.7, 1), B(0, 0, 1000, 0, 2), 500, 0, 0, 0},
        // Farther than the tolerance: nothing moves.
        SnapCase{"gap too wide", B(0, 0, 1000, 0, 1), B(1000, 1.5, 1000, 1000, 2), 1000, 0, 1000, 1.5},
        // An arc end near a line end.
        SnapCase{"arc end", B(0, 0, 1000, 0, 1, 0.3), B(1000.5, 0, 2000, 0, 2), 1000, 0, 1000, 0}),
    [](const ::testing::TestParamInfo<SnapCase>& i) {
        std::string s = i.param.name;
        for (char& ch : s)
            if (ch == ' ')
                ch = '_';
        return s;
    });

TEST(BorderBreaker, CorrectTolGivesBackUnusableBordersUnchanged)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CBorderBreaker br;
    br.AppendToCorrect(B(0, 0, 1000, 0, 1));
    br.AppendToCorrect(B(nan, 0, 5, 5, 2));
    br.AppendToCorrect(B(1000.5, 0, 1000.5, 0, 3)); // null, near the first end
    CArray<CGeBorder> out;
    ASSERT_EQ(br.CorrectTol(out), 3);
    EXPECT_EQ(out[1].GetTag1(), 2);
    EXPECT_TRUE(std::isnan(out[1].GetBeginPt().x));
    EXPECT_TRUE(Near(out[0].GetEndPt(), 1000, 0, 1e-9) || Near(out[0].GetEndPt(), 1000.25, 0, 1e-9));
}

TEST(BorderBreaker, SplitsAtCrossingsAndTouchingEndsInOrder)
{
    CBorderBreaker br(1.0);
    CArray<CGeBorder> in;
    in.Add(B(0, 0, 3000, 0, 1));          // crossed at 1000, touched at 2000
    in.Add(B(1000, -500, 1000, 500, 2));  // crossing
    in.Add(B(2000, 0.4, 2000, 800, 3));   // end within the tolerance of border 1
    in.Add(B(3000, 2000, 0, 2000, 4, 0)); // apart from all
    in[0].SetBeginPt(AcGePoint3d(0, 0, 0));
    in[0].SetEndPt(AcGePoint3d(3000, 0, 30)); // elevation runs along
    CArray<CGeBorder> out;
    ASSERT_EQ(br.SplitByIntersectPt(in, out, 0), 3 + 2 + 1 + 1);
    // Border 1 first, its pieces in order along it.
    const double xs[4] = {0, 1000, 2000, 3000};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(out[i].GetTag1(), 1);
        EXPECT_EQ(out[i].GetTag2(), -1);
        EXPECT_TRUE(Near(out[i].GetBeginPt(), xs[i], 0));
        EXPECT_TRUE(Near(out[i].GetEndPt(), xs[i + 1], 0));
        EXPECT_NEAR(out[i].GetBeginPt().z, xs[i] / 100.0, 1e-9);
    }
    EXPECT_EQ(out[3].GetTag1(), 2);
    EXPECT_TRUE(Near(out[3].GetEndPt(), 1000, 0));
    EXPECT_EQ(out[4].GetTag1(), 2);
    EXPECT_TRUE(Near(out[4].GetBeginPt(), 1000, 0));
    EXPECT_EQ(out[5].GetTag1(), 3);
    EXPECT_TRUE(Near(out[5].GetBeginPt(), 2000, 0)); // snapped onto border 1
    EXPECT_EQ(out[6].GetTag1(), 4);
}

TEST(BorderBreaker, SplitsArcsAndKeepsTheirCurve)
{
    // A semicircle crossed by a line through its centre-top.
    CBorderBreaker br(1.0);
    CArray<CGeBorder> in;
    in.Add(B(1000, 0, -1000, 0, 1, 1.0)); // upper half, counter-clockwise
    in.Add(B(0, -500, 0, 2000, 2));
    CArray<CGeBorder> out;
    ASSERT_EQ(br.SplitByIntersectPt(in, out), 4);
    EXPECT_TRUE(Near(out[0].GetEndPt(), 0, 1000, 1e-9));
    EXPECT_NEAR(out[0].GetBulge(), std::tan(M_PI / 8), 1e-12);
    EXPECT_NEAR(out[0].GetLength() + out[1].GetLength(), M_PI * 1000, 1e-9);
    EXPECT_TRUE(in[0].IsBorderOn(out[0], 1e-9));
    EXPECT_TRUE(in[0].IsBorderOn(out[1], 1e-9));
}

TEST(BorderBreaker, FlagOneDropsCoincidingPiecesOfLaterBorders)
{
    CBorderBreaker br(1.0);
    CArray<CGeBorder> in;
    in.Add(B(0, 0, 2000, 0, 1));
    in.Add(B(3000, 0, 1000, 0, 2)); // overlaps 1000..2000, reversed
    CArray<CGeBorder> all, kept;
    br.SplitByIntersectPt(in, all, 0);
    br.SplitByIntersectPt(in, kept, 1);
    EXPECT_EQ(all.GetSize(), 4);
    ASSERT_EQ(kept.GetSize(), 3);
    EXPECT_EQ(kept[0].GetTag1(), 1);
    EXPECT_EQ(kept[1].GetTag1(), 1);
    EXPECT_EQ(kept[2].GetTag1(), 2);
    // Border 2 keeps its direction.
    EXPECT_TRUE(Near(kept[2].GetBeginPt(), 3000, 0));
    EXPECT_TRUE(Near(kept[2].GetEndPt(), 2000, 0));
}

TEST(BorderBreaker, SplitSkipsAndCountsUnusableBorders)
{
    CBorderBreaker br;
    CArray<CGeBorder> in;
    in.Add(B(0, 0, 1000, 0, 1));
    in.Add(B(0, 0, std::numeric_limits<double>::infinity(), 0, 2));
    in.Add(B(5, 5, 5, 5, 3));
    CArray<CGeBorder> out;
    EXPECT_EQ(br.SplitByIntersectPt(in, out), 1);
    EXPECT_EQ(br.GetSkippedCount(), 2);
    // The output array may be the input array.
    EXPECT_EQ(br.SplitByIntersectPt(in, in), 1);
    EXPECT_EQ(in.GetSize(), 1);
}

} // namespace

namespace {

// The room search's chain: correct the ends, split at the crossings, find
// the region around a point. A room drawn with a corner gap, a short T
// joint and an overshoot comes out closed, and its borders keep their tags.
TEST(BorderBreaker, CorrectSplitAndFindTogether)
{
    CArray<CGeBorder> walls;
    walls.Add(B(0, 0, 6000, 0, 1));
    walls.Add(B(6000, 0.8, 6000, 3000, 2));   // corner gap
    walls.Add(B(6000, 3000, 0, 3000, 3));
    walls.Add(B(0, 3000, 0, -0.6, 4));        // overshoot
    walls.Add(B(2000, 3000, 2000, 0.5, 5));   // short of the bottom wall
    CLineBreaker corrector;
    corrector.AppendToCorrect(walls);
    CArray<CGeBorder> corrected;
    ASSERT_EQ(corrector.CorrectTol(corrected), 5);
    CBorderBreaker splitter;
    splitter.SetTol(1.0);
    CArray<CGeBorder> pieces;
    splitter.SplitByIntersectPt(corrected, pieces, 0);
    CGeArea outer;
    CArray<CGeArea> islands;
    ASSERT_EQ(CAreaAnalyseOpr::GetBoundAreaUnBreak(AcGePoint3d(4000, 1500, 0), pieces, outer, islands, 1.0), 1);
    EXPECT_NEAR(outer.GetArea(), 12e6, 1e-6);
    EXPECT_EQ(islands.GetSize(), 0);
    for (const CGeBorder& e : outer.GetBorders()) {
        EXPECT_GE(e.GetTag1(), 1);
        EXPECT_EQ(e.GetTag2(), -e.GetTag1());
    }
    ASSERT_EQ(CAreaAnalyseOpr::GetBoundAreaUnBreak(AcGePoint3d(1000, 1500, 0), pieces, outer, islands, 1.0), 1);
    EXPECT_NEAR(outer.GetArea(), 6e6, 1e-6);
}

} // namespace
