// Overlap subtraction and union of borders (first input wins), joining, and
// the candidate index. No drawing needed: attach objects are plain ids.
#include "qvlogikernel/CGeLineOpr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Checks how borders are subtracted, merged, compared and joined, using values only. Merge takes
// either two lists, cutting the second out of the first, or one list, cutting each border by those
// before it; the chain test nests both to rank owners. B and L build the input, and Total sums
// what is left. The three ids serve only to tell owners apart: their database pointer is a made-up
// address, so nothing called here may open them.
const AcDbObjectId kWall(reinterpret_cast<AcDbDatabase*>(0x10), 11);
const AcDbObjectId kPole(reinterpret_cast<AcDbDatabase*>(0x10), 12);
const AcDbObjectId kBeam(reinterpret_cast<AcDbDatabase*>(0x10), 13);

CGeBorder B(double x0, double y0, double x1, double y1, const AcDbObjectId& id = AcDbObjectId(), double bulge = 0.0,
            std::int64_t tag1 = 0)
{
    CGeBorder b(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), bulge);
    b.SetAttachObj(id);
    b.SetTag1(tag1);
    // Tag2 differs from Tag1 so that a result which drops one tag or swaps the two is noticed.
    b.SetTag2(tag1 + 1);
    return b;
}

CArray<CGeBorder> L(std::initializer_list<CGeBorder> bs)
{
    CArray<CGeBorder> a;
    for (const auto& b : bs)
        a.Add(b);
    return a;
}

double Total(const CArray<CGeBorder>& a)
{
    double s = 0;
    for (const auto& b : a)
        s += b.GetLength();
    return s;
}

CGeLineOpr& Opr() { return *CGeLineOpr::Instance(); }

} // namespace

// Merge(a, b): a less the stretches lying on b within T = 1.
TEST(CGeLineOprMerge, SubtractsCollinearAndCoCircularStretches)
{
    // A bulge is the tangent of a quarter of the arc's angle: 90 degrees gives tan(pi / 8).
    // Positive runs counter-clockwise, so (1000, 0) to (0, 1000) is centred on the origin.
    const double q = std::tan(std::numbers::pi / 8); // quarter circle bulge
    struct Case {
        const char* what;
        CGeBorder a;
        CGeBorder b;
        int pieces;
        double length;
    };
    // With T = 1, a face from 800 to 1200 less a wall from 0 to 1000 leaves 200, though they lie
    // 0.5 apart. T also bounds lengths: an overlap of 0.5 cuts nothing, and a leftover of 0.6 is
    // dropped. In the first arc case b runs clockwise from 90 to 45 degrees and leaves a's first
    // 45, about 785.4.
    const Case cases[] = {
        {"column face overlapping a wall face's end, 0.5 off", B(800, 0.5, 1200, 0.5, kPole), B(0, 0, 1000, 0, kWall),
         1, 200.0},
        {"same, running the other way", B(1200, 0.5, 800, 0.5, kPole), B(0, 0, 1000, 0, kWall), 1, 200.0},
        {"covered in the middle", B(0, 0, 1000, 0, kBeam), B(400, 0, 600, 0, kWall), 2, 800.0},
        {"wholly covered", B(100, 0, 900, 0, kBeam), B(1000, 0, 0, 0, kWall), 0, 0.0},
        {"parallel 5 apart: no overlap", B(0, 5, 1000, 5, kBeam), B(0, 0, 1000, 0, kWall), 1, 1000.0},
        {"overlap of 0.5 is noise", B(0, 0, 1000, 0, kBeam), B(999.5, 0, 2000, 0, kWall), 1, 1000.0},
        {"crossing, not on the carrier", B(500, -500, 500, 500, kBeam), B(0, 0, 1000, 0, kWall), 1, 1000.0},
        {"leftover under T dropped", B(0, 0, 1000.6, 0, kBeam), B(0, 0, 1000, 0, kWall), 0, 0.0},
        {"arc half covered by a co-circular arc", B(1000, 0, 0, 1000, kPole, q),
         B(0, 1000, std::sqrt(0.5) * 1000, std::sqrt(0.5) * 1000, kWall, -std::tan(std::numbers::pi / 16)), 1,
         std::numbers::pi / 4 * 1000},
        {"arc covered across its begin", B(1000, 0, 0, 1000, kPole, q),
         B(std::sqrt(0.5) * 1000, -std::sqrt(0.5) * 1000, std::sqrt(0.5) * 1000, std::sqrt(0.5) * 1000, kWall, q), 1,
         std::numbers::pi / 4 * 1000},
        {"concentric arc of another radius", B(1000, 0, 0, 1000, kPole, q), B(1100, 0, 0, 1100, kWall, q), 1,
         std::numbers::pi / 2 * 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CArray<CGeBorder> out = Opr().Merge(L({c.a}), L({c.b}), 1.0);
        ASSERT_EQ(c.pieces, out.GetSize());
        EXPECT_NEAR(c.length, Total(out), 1e-6);
        for (const auto& p : out) {
            // What is left still belongs to a: b only cuts and never passes on its owner or tags.
            EXPECT_EQ(c.a.GetAttachObj(), p.GetAttachObj());
            EXPECT_EQ(c.a.GetTag1(), p.GetTag1());
            EXPECT_EQ(c.a.GetTag2(), p.GetTag2());
            // Pieces keep a's direction even where b runs the other way, and lie on a itself: the
            // column face stays at y = 0.5 and is not moved onto the wall.
            EXPECT_TRUE(p.IsSameDirc(c.a));
            EXPECT_TRUE(c.a.IsBorderOn(p, 1e-6));
        }
    }
}

// The priority chain of the region search: walls over columns over beams.
TEST(CGeLineOprMerge, PriorityChainKeepsEachStretchOnceWithTheStrongestOwner)
{
    const CArray<CGeBorder> walls = L({B(0, 0, 1000, 0, kWall, 0, 240)});
    const CArray<CGeBorder> poles = L({B(900, 0, 1300, 0, kPole), B(1300, 0, 900, 0, kPole)}); // a duplicate
    const CArray<CGeBorder> beams = L({B(-500, 0, 2000, 0, kBeam)});

    // Each column border loses 900 to 1000 to the wall, leaving two opposite copies of 1000 to
    // 1300. Only the one-list merge then removes the second copy.
    const CArray<CGeBorder> ba = Opr().Merge(Opr().Merge(poles, walls, 1.0), 1.0);
    // The beam from -500 to 2000 loses 0 to 1000 to the wall and then 1000 to 1300 to the columns,
    // leaving 500 and 700. The uncut columns serve here, as their stretch under the wall is
    // already gone from the beam.
    const CArray<CGeBorder> cab = Opr().Merge(Opr().Merge(Opr().Merge(beams, walls, 1.0), poles, 1.0), 1.0);
    ASSERT_EQ(1, ba.GetSize());
    EXPECT_EQ(kPole, ba[0].GetAttachObj());
    EXPECT_NEAR(300.0, ba[0].GetLength(), 1e-9);
    EXPECT_NEAR(1000.0, ba[0].GetBeginPt().x, 1e-9);
    ASSERT_EQ(2, cab.GetSize());
    EXPECT_NEAR(500.0, cab[0].GetLength(), 1e-9);
    EXPECT_NEAR(700.0, cab[1].GetLength(), 1e-9);
}

TEST(CGeLineOprMerge, SelfMergeFirstInputWins)
{
    // The wall comes first and keeps 0 to 1000. The column runs backwards 0.3 off it, is wholly
    // covered and vanishes; the beam keeps only 1000 to 1500, and the border of zero length is
    // dropped.
    const CArray<CGeBorder> out = Opr().Merge(
        L({B(0, 0, 1000, 0, kWall, 0, 240), B(1000, 0.3, 0, 0.3, kPole), B(500, 0, 1500, 0, kBeam),
           B(0, 0, 0, 0, kBeam)}),
        1.0);
    ASSERT_EQ(2, out.GetSize());
    EXPECT_EQ(kWall, out[0].GetAttachObj());
    EXPECT_NEAR(1000.0, out[0].GetLength(), 1e-12);
    EXPECT_EQ(240, out[0].GetTag1());
    EXPECT_EQ(kBeam, out[1].GetAttachObj());
    EXPECT_NEAR(1000.0, out[1].GetBeginPt().x, 1e-9);
    EXPECT_NEAR(1500.0, out[1].GetEndPt().x, 1e-9);
}

TEST(CGeLineOprMerge, SubtractReportsTheOverlap)
{
    CArray<CGeBorder> pieces;
    EXPECT_EQ(1, Opr().Subtract(B(0, 0, 1000, 0, kWall), B(200, 0, 300, 0, kBeam), pieces, 1.0));
    EXPECT_EQ(2, pieces.GetSize());
    pieces.RemoveAll();
    // Without an overlap the result is 0, but the whole border is still put into pieces, so a
    // caller can go on with the list either way.
    EXPECT_EQ(0, Opr().Subtract(B(0, 0, 1000, 0, kWall), B(200, 50, 300, 50, kBeam), pieces, 1.0));
    ASSERT_EQ(1, pieces.GetSize());
    EXPECT_TRUE(pieces[0].IsEqual(B(0, 0, 1000, 0), 0.0, false));
}

TEST(CGeLineOprParallel, LinesByAngleArcsByCentre)
{
    // The limit is an angle in radians, and direction does not count: a rise of 80 in 1000 is
    // about 0.080 and passes, 100 in 1000 is about 0.0997 and fails.
    EXPECT_TRUE(Opr().IsParallel(B(0, 0, 1000, 0), B(1000, 80, 0, 0), 0.087, 1.0));
    EXPECT_FALSE(Opr().IsParallel(B(0, 0, 1000, 0), B(0, 0, 1000, 100), 0.087, 1.0));
    const double q = std::tan(std::numbers::pi / 8);
    // Both arcs are centred on the origin, with radii 1000 and 1200 and opposite senses. Neither
    // the radius nor the sense matters, but an arc and a line are not parallel even when they
    // share end points.
    EXPECT_TRUE(Opr().IsParallel(B(1000, 0, 0, 1000, {}, q), B(0, 1200, 1200, 0, {}, -q), 0.087, 1.0));
    EXPECT_FALSE(Opr().IsParallel(B(1000, 0, 0, 1000, {}, q), B(1000, 0, 0, 1000), 0.087, 1.0));
    // A border of zero length has no direction, so it is not parallel even to itself.
    EXPECT_FALSE(Opr().IsParallel(B(0, 0, 0, 0), B(0, 0, 0, 0), 0.087, 1.0));
    // This form looks only at the end points, so an arc counts by its chord.
    EXPECT_TRUE(Opr().IsParallelByPts(B(1000, 0, 0, 1000, {}, 0.4), B(0, 2000, 2000, 0), 0.087));
}

TEST(CGeLineOprJoin, JoinEntOfSametypeJoinsContiguousAndOverlappingPieces)
{
    CArray<CGeBorder> out;
    // The pieces 0 to 400, 1000 to 400 and 300 to 700 become one of 1000, whatever their direction
    // or overlap. The one at y = 100 has the same owner but another line, so it stays apart.
    EXPECT_EQ(2, Opr().JoinEntOfSametype(L({B(0, 0, 400, 0, kWall), B(1000, 0, 400, 0, kWall),
                                            B(300, 0, 700, 0, kWall), B(0, 100, 500, 100, kWall)}),
                                         out));
    EXPECT_NEAR(1000.0, out[0].GetLength(), 1e-9);
    EXPECT_NEAR(500.0, out[1].GetLength(), 1e-9);
}

TEST(CGeLineOprJoin, JoinEntWithSameAttachJoinsAcrossAColumnAndPutsOthersBack)
{
    // Wall face, column in the wall's line, the same wall face again; then a
    // column between two different hosts; then a column border touching
    // nothing of the chain.
    const CArray<CGeBorder> chain = L({B(0, 0, 1000, 0, kWall), B(1400, 0, 3000, 0, kWall), B(3400, 0, 4000, 0, kBeam)});
    // The first two together bridge 1000 to 1400 between two borders of the same wall and are
    // absorbed, giving one border from 0 to 3000. The third lies between a wall and a beam, so it
    // stays a column border in its place in the chain; the stray one goes to the end.
    const CArray<CGeBorder> poles = L({B(1000, 0, 1200, 0, kPole), B(1400, 0, 1200, 0, kPole),
                                       B(3000, 0, 3400, 0, kPole), B(9000, 9000, 9100, 9000, kPole)});
    CArray<CGeBorder> out;
    ASSERT_EQ(4, Opr().JoinEntWithSameAttach(chain, poles, out));
    EXPECT_EQ(kWall, out[0].GetAttachObj());
    EXPECT_NEAR(3000.0, out[0].GetLength(), 1e-9);
    EXPECT_EQ(kPole, out[1].GetAttachObj());
    EXPECT_NEAR(3000.0, out[1].GetBeginPt().x, 1e-9);
    EXPECT_EQ(kBeam, out[2].GetAttachObj());
    EXPECT_NEAR(9000.0, out[3].GetBeginPt().x, 1e-9);
}

TEST(CGeLineOprCandidates, EveryIndexIsAKey)
{
    std::map<int, AcArray<int>> map;
    EXPECT_EQ(3, Opr().GetBorderInPerhaps(L({B(0, 0, 100, 0), B(100.5, 0, 200, 0), B(5000, 0, 5100, 0)}), map));
    // The size must be checked before the lookups below, because operator[] on a map adds a
    // missing key and would hide that index 2 had no entry. Borders 0 and 1 are 0.5 apart and list
    // each other; border 2 has no neighbour but still has its key.
    ASSERT_EQ(3u, map.size());
    EXPECT_EQ((AcArray<int>{1}), map[0]);
    EXPECT_EQ((AcArray<int>{0}), map[1]);
    EXPECT_TRUE(map[2].isEmpty());
}
