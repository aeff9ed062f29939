// Outline clean-up after offsets: spikes and self-intersections.
#include "KernelGeoTestSupport.h"

#include "qvlogikernel/CGeLineOpr.h"

using namespace kgeotest;

TEST(CGeLineOprCleanUp, SpikesAreCutBack)
{
    // A square with a zero-width spike out of its top edge, and one that
    // runs back farther than it went (the top edge itself gets shorter).
    auto pl = Poly({{0, 0}, {1000, 0}, {1000, 1000}, {500, 1000}, {500, 1600}, {500, 1000}, {0, 1000}});
    EXPECT_EQ(1, CGeLineOpr::Instance()->DealSharpCorner(*pl));
    EXPECT_EQ(4u, pl->numVerts() - 1); // the collinear joint at (500, 1000) stays
    EXPECT_NEAR(1e6, pl->signedArea(), 1e-6);

    auto over = Poly({{0, 0}, {1000, 0}, {1000, 1000}, {1200, 1000}, {0, 1000}});
    EXPECT_EQ(1, CGeLineOpr::Instance()->DealSharpCorner(*over));
    EXPECT_EQ(4u, over->numVerts());
    EXPECT_NEAR(1e6, over->signedArea(), 1e-6);

    auto clean = Rect(0, 0, 10, 10);
    EXPECT_EQ(0, CGeLineOpr::Instance()->DealSharpCorner(*clean));
    EXPECT_EQ(4u, clean->numVerts());
}

TEST(CGeLineOprCleanUp, SelfIntersectionKeepsTheLargestPieceInItsOrientation)
{
    // Clockwise square whose last corner overshoots into a small loop.
    auto pl = Poly({{0, 0}, {0, 1000}, {1000, 1000}, {1000, -100}, {-100, -100}, {-100, 100}, {100, 100},
                            {100, 0}});
    ASSERT_EQ(1, CGeLineOpr::Instance()->DealWithSelfIntersect(*pl));
    CGeArea area;
    ASSERT_TRUE(area.ResignFrom(*pl));
    EXPECT_TRUE(area.CheckLegal(1e-6));
    EXPECT_LT(area.GetSignedArea(), 0.0);
    EXPECT_GT(area.GetArea(), 1e6 - 1.0);

    // Three lobes touching at two points: the outer two wind as the whole
    // ring does (clockwise, 40 each); the middle one, larger (60), is turned
    // inside out. The kept loop is a piece of the region, never the
    // inverted lobe, and the other piece is counted.
    auto lobes = Poly({{0, 0}, {5, 4}, {10, 0}, {18, -3.75}, {26, 0}, {31, 4}, {36, 0}, {31, -4}, {26, 0},
                       {18, 3.75}, {10, 0}, {5, -4}});
    int leftOut = -1;
    ASSERT_EQ(1, CGeLineOpr::Instance()->DealWithSelfIntersect(*lobes, &leftOut));
    CGeArea kept;
    ASSERT_TRUE(kept.ResignFrom(*lobes));
    EXPECT_NEAR(-40.0, kept.GetSignedArea(), 1e-6);
    EXPECT_EQ(1, leftOut);

    // A legal outline is left exactly as it was.
    auto square = Rect(0, 0, 10, 10);
    ASSERT_EQ(1, CGeLineOpr::Instance()->DealWithSelfIntersect(*square));
    EXPECT_EQ(4u, square->numVerts());
    AcGePoint3d p;
    EXPECT_TRUE(CGeLineOpr::Instance()->GetPtOnArea(*square, p));
    EXPECT_TRUE(p.x > 0 && p.x < 10 && p.y > 0 && p.y < 10);
}

// The all-pieces form: every piece of the region the outline winds round in
// its own sense, each its own ring, and the holes they enclose.
TEST(CGeLineOprCleanUp, SelfIntersectionGivesEveryPieceAndHole)
{
    // The three lobes: both outer pieces (clockwise, 40 each), not the
    // inverted middle one.
    CGeArea lobes;
    ASSERT_TRUE(lobes.ResignFrom(*Poly({{0, 0}, {5, 4}, {10, 0}, {18, -3.75}, {26, 0}, {31, 4}, {36, 0}, {31, -4},
                                        {26, 0}, {18, 3.75}, {10, 0}, {5, -4}})));
    CArray<CGeArea> pieces, holes;
    ASSERT_EQ(2, CGeLineOpr::Instance()->DealWithSelfIntersect(lobes, pieces, &holes));
    for (const CGeArea& p : pieces) {
        EXPECT_TRUE(p.CheckLegal(1e-6));
        EXPECT_NEAR(-40.0, p.GetSignedArea(), 1e-6);
    }
    EXPECT_EQ(0, holes.GetSize());

    // A square that runs in along a cut, round a smaller square the other
    // way and back out: the frame is the region, the inner square its hole.
    CGeArea keyhole;
    ASSERT_TRUE(keyhole.ResignFrom(*Poly({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 500}, {300, 500}, {300, 700},
                                          {700, 700}, {700, 300}, {300, 300}, {300, 500}, {0, 500}})));
    pieces.RemoveAll();
    ASSERT_EQ(1, CGeLineOpr::Instance()->DealWithSelfIntersect(keyhole, pieces, &holes));
    EXPECT_TRUE(pieces[0].CheckLegal(1e-6));
    EXPECT_NEAR(1e6, pieces[0].GetSignedArea(), 1e-6);
    ASSERT_EQ(1, holes.GetSize());
    EXPECT_TRUE(holes[0].CheckLegal(1e-6));
    EXPECT_NEAR(-160000.0, holes[0].GetSignedArea(), 1e-6);

    // An outline that only doubles back on itself encloses nothing.
    CGeArea flat;
    ASSERT_TRUE(flat.ResignFrom(*Poly({{0, 0}, {1000, 0}, {2000, 0}, {1000, 0}})));
    pieces.RemoveAll();
    EXPECT_EQ(0, CGeLineOpr::Instance()->DealWithSelfIntersect(flat, pieces));
    EXPECT_EQ(0, pieces.GetSize());
}

// A figure of eight whose one crossing, 10^7 mm from the origin, the
// crossing test in drawing coordinates misses by rounding: it must not pass
// as simple there. The clockwise lobe is the region (the outline winds
// clockwise as a whole); the counter-clockwise one is turned inside out.
TEST(CGeLineOprCleanUp, CrossingFarFromTheOriginIsCleaned)
{
    const std::vector<AcGePoint2d> eight = {{-4296.089919632301, 5724.588989786804},
                                            {10737.581460872665, -4269.646185003221},
                                            {10306.319679798558, -10336.012481572106},
                                            {-10638.03705034405, -3634.698198346421},
                                            {10994.321712039411, 2045.0778971146792}};
    for (double base : {0.0, 1e7}) {
        SCOPED_TRACE(base);
        AcDbPolyline pl;
        for (const AcGePoint2d& p : eight)
            pl.addVertexAt(pl.numVerts(), AcGePoint2d(p.x + base, p.y + base));
        pl.setClosed(true);
        CGeArea area;
        ASSERT_TRUE(area.ResignFrom(pl));
        CArray<CGeArea> pieces;
        ASSERT_EQ(1, CGeLineOpr::Instance()->DealWithSelfIntersect(area, pieces));
        EXPECT_NEAR(-110699908.329, pieces[0].GetSignedArea(), 1e-3);

        ASSERT_EQ(1, CGeLineOpr::Instance()->DealWithSelfIntersect(pl));
        EXPECT_NEAR(-110699908.329, pl.signedArea(), 1e-3);
    }
}
