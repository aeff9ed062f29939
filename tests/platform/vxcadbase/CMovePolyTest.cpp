// Per-edge offset of closed outlines: direction convention, joints, arcs,
// collapse, far-off coordinates.
#include "GeTestUtil.h"

#include "vxcadbase/CMovePoly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using vxtest::P;

namespace {

AcArray<double> Offsets(std::initializer_list<double> v)
{
    AcArray<double> a;
    for (double d : v)
        a.append(d);
    return a;
}

double PolyArea(const AcDbPolyline& pl)
{
    double a = 0;
    pl.getArea(a);
    return a;
}

TEST(CMovePoly, PositiveOffsetMovesEdgesRightOutwardOnACounterClockwiseRing)
{
    AcDbPolyline pl, out;
    vxtest::Poly(pl, {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}); // CCW
    ASSERT_TRUE(CMovePoly::MovePolyClosed(pl, Offsets({100, 100, 100, 100}), out, 1, 0.087, 1.0));
    EXPECT_NEAR(PolyArea(out), 4200.0 * 3200.0, 1e-6);
    AcGePoint2d p0;
    out.getPointAt(0, p0);
    EXPECT_NEAR(p0.x, -100, 1e-9);
    EXPECT_NEAR(p0.y, -100, 1e-9);
    // Negative: inward (room on the centre lines to its inner faces).
    ASSERT_TRUE(CMovePoly::MovePolyClosed(pl, Offsets({-120, -120, -120, -120}), out, 1, 0.087, 1.0));
    EXPECT_NEAR(PolyArea(out), 3760.0 * 2760.0, 1e-6);
    // A clockwise ring moves the other way for the same sign; side 0 flips.
    AcDbPolyline cw;
    vxtest::Poly(cw, {{0, 3000}, {4000, 3000}, {4000, 0}, {0, 0}});
    ASSERT_TRUE(CMovePoly::MovePolyClosed(cw, Offsets({100, 100, 100, 100}), out, 1, 0.087, 1.0));
    EXPECT_NEAR(PolyArea(out), 3800.0 * 2800.0, 1e-6);
    ASSERT_TRUE(CMovePoly::MovePolyClosed(cw, Offsets({100, 100, 100, 100}), out, 0, 0.087, 1.0));
    EXPECT_NEAR(PolyArea(out), 4200.0 * 2800.0 + 4200.0 * 400.0, 1e-6);
}

TEST(CMovePoly, EachEdgeMovesByItsOwnOffset)
{
    AcDbPolyline pl, out;
    vxtest::Poly(pl, {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    // Only the bottom edge moves; a column edge (0) stays put.
    ASSERT_TRUE(CMovePoly::MovePolyClosed(pl, Offsets({100, 0, 0, 0}), out, 1, 0.087, 1.0));
    EXPECT_NEAR(PolyArea(out), 4000.0 * 3100.0, 1e-6);
    EXPECT_EQ(out.numVerts(), 4u);
}

TEST(CMovePoly, CollinearNeighboursWithDifferentOffsetsGetAConnectingEdge)
{
    // The bottom is two collinear edges: a wall face (moves 100) and a
    // column face (stays).
    AcDbPolyline pl, out;
    vxtest::Poly(pl, {{0, 0}, {2000, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    ASSERT_TRUE(CMovePoly::MovePolyClosed(pl, Offsets({100, 0, 0, 0, 0}), out, 1, 0.087, 1.0));
    EXPECT_EQ(out.numVerts(), 6u);
    EXPECT_NEAR(PolyArea(out), 4000.0 * 3000.0 + 2000.0 * 100.0, 1e-6);
}

TEST(CMovePoly, ArcsBecomeConcentric)
{
    // A room with a half-round end: the arc grows by the offset.
    AcDbPolyline pl, out;
    vxtest::Poly(pl, {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}}, {0, 1.0, 0, 0});
    ASSERT_TRUE(CMovePoly::MovePolyClosed(pl, Offsets({100, 100, 100, 100}), out, 1, 0.087, 1.0));
    CGeArea moved;
    ASSERT_TRUE(moved.ResignFrom(out));
    int arcs = 0;
    for (const CGeBorder& b : moved.GetBorders())
        if (b.IsArc()) {
            ++arcs;
            EXPECT_NEAR(b.GetRadius(), 1100, 1e-6);
            EXPECT_NEAR(b.GetCenter().distanceTo(P(2000, 1000)), 0, 1e-6);
        }
    EXPECT_EQ(arcs, 1);
    EXPECT_NEAR(moved.GetArea(), 2100.0 * 2200.0 + M_PI * 1100 * 1100 / 2, 1e-3);
    // Shrinking an arc to nothing fails; the caller keeps the input.
    AcDbPolyline untouched;
    EXPECT_FALSE(CMovePoly::MovePolyClosed(pl, Offsets({0, -1000, 0, 0}), untouched, 1, 0.087, 1.0));
    EXPECT_EQ(untouched.numVerts(), 0u);
}

TEST(CMovePoly, EdgesThatCollapseAreDropped)
{
    // A notch 100 wide: shrinking by 60 closes it, the notch's edges vanish.
    AcDbPolyline pl, out;
    vxtest::Poly(pl, {{0, 0}, {1000, 0}, {1000, 1000}, {550, 1000}, {550, 900}, {450, 900}, {450, 1000}, {0, 1000}});
    ASSERT_TRUE(CMovePoly::MovePolyClosed(pl, Offsets({-60, -60, -60, -60, -60, -60, -60, -60}), out, 1, 0.087, 1.0));
    CGeArea a;
    a.ResignFrom(out);
    EXPECT_GT(a.GetArea(), 0);
    // The whole ring shrunk below nothing fails.
    EXPECT_FALSE(CMovePoly::MovePolyClosed(pl, Offsets({-600, -600, -600, -600, -600, -600, -600, -600}), out, 1,
                                           0.087, 1.0));
}

// Two half-round lobes joined by a 200 mm neck. Moved inward by 120 the
// neck turns inside out: the moved region is the two lobes, each a half
// stadium with its arc concentric (radius 500 - 120), never the inverted
// neck; by 50 the neck stays and the region is one ring.
TEST(CMovePoly, MovedRegionKeepsEveryPieceAndItsArcs)
{
    AcDbPolyline pl;
    vxtest::Poly(pl, {{0, 0}, {1000, 0}, {1000, 400}, {1500, 400}, {1500, 0}, {2500, 0}, {2500, 1000}, {1500, 1000},
                      {1500, 600}, {1000, 600}, {1000, 1000}, {0, 1000}},
                 {0, 0, 0, 0, 0, 1.0, 0, 0, 0, 0, 0, 1.0});
    const auto all = [](double d) {
        AcArray<double> a;
        for (int i = 0; i < 12; ++i)
            a.append(d);
        return a;
    };
    CArray<CGeArea> pieces, holes;
    ASSERT_TRUE(CMovePoly::MovePolyClosed(pl, all(-120), pieces, &holes));
    ASSERT_EQ(2, pieces.GetSize());
    EXPECT_EQ(0, holes.GetSize());
    for (const CGeArea& piece : pieces) {
        EXPECT_TRUE(piece.CheckLegal(1e-6));
        EXPECT_GT(piece.GetSignedArea(), 0.0);
        EXPECT_NEAR(880.0 * 760.0 + M_PI * 380 * 380 / 2, piece.GetArea(), 1e-3);
        int arcs = 0;
        for (const CGeBorder& b : piece.GetBorders())
            if (b.IsArc()) {
                ++arcs;
                EXPECT_NEAR(380.0, b.GetRadius(), 1e-6);
            }
        EXPECT_EQ(1, arcs);
    }
    // The two halves lie on either side of the neck.
    AcGePoint3d a, b;
    ASSERT_TRUE(pieces[0].GetInnerPoint(a));
    ASSERT_TRUE(pieces[1].GetInnerPoint(b));
    EXPECT_TRUE((a.x < 1000) != (b.x < 1000));

    pieces.RemoveAll();
    ASSERT_TRUE(CMovePoly::MovePolyClosed(pl, all(-50), pieces, &holes));
    ASSERT_EQ(1, pieces.GetSize());
    EXPECT_TRUE(pieces[0].CheckLegal(1e-6));
    // Nothing is left of a region moved in beyond its half width.
    pieces.RemoveAll();
    EXPECT_FALSE(CMovePoly::MovePolyClosed(pl, all(-600), pieces, &holes));
    EXPECT_EQ(0, pieces.GetSize());
}

// Edges moved in by distances of their own (walls of different thickness):
// where the raw moved outline is simple it is the region, the one piece.
// A triangle whose short edge moves less than its neighbours, and a room
// with a thin wall on its short side.
TEST(CMovePoly, MovedRegionOfDifferentDistancesIsTheSimpleRawOutline)
{
    struct Case {
        std::vector<AcGePoint2d> ring;
        std::vector<double> moves;
    } cases[] = {
        {{{1746.970788, -2526.673294}, {389.971317, 236.642131}, {-48.588745, -13.418214}}, {-362, -362, -121}},
        {{{0, 0}, {4000, 0}, {4000, 600}, {0, 600}}, {-120, -60, -120, -120}},
        {{{0, 0}, {4000, 0}, {4000, 3000}, {2000, 3000}, {2000, 1200}, {0, 1200}}, {-120, -120, -60, -120, -60, -120}},
    };
    for (const Case& c : cases) {
        AcDbPolyline pl;
        for (size_t k = 0; k < c.ring.size(); ++k)
            pl.addVertexAt(static_cast<unsigned>(k), c.ring[k]);
        pl.setClosed(true);
        AcArray<double> moves;
        for (double d : c.moves)
            moves.append(d);
        AcDbPolyline raw;
        ASSERT_TRUE(CMovePoly::MovePolyClosed(pl, moves, raw));
        CGeArea rawArea;
        ASSERT_TRUE(rawArea.ResignFrom(raw));
        ASSERT_TRUE(rawArea.CheckLegal(1e-6));
        CArray<CGeArea> pieces, holes;
        ASSERT_TRUE(CMovePoly::MovePolyClosed(pl, moves, pieces, &holes));
        ASSERT_EQ(1, pieces.GetSize());
        EXPECT_EQ(0, holes.GetSize());
        EXPECT_NEAR(rawArea.GetArea(), pieces[0].GetArea(), 1e-6 * rawArea.GetArea());
    }
}

TEST(CMovePoly, BadInputFails)
{
    AcDbPolyline pl, out;
    vxtest::Poly(pl, {{0, 0}, {10, 0}, {10, 10}});
    EXPECT_FALSE(CMovePoly::MovePolyClosed(pl, Offsets({1, 1}), out));
    EXPECT_FALSE(CMovePoly::MovePolyClosed(pl, Offsets({1, std::nan(""), 1}), out));
}

TEST(CMovePoly, FarFromOriginSameResult)
{
    AcDbPolyline pl, far, out1, out2;
    vxtest::Poly(pl, {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}}, {0, 0.3, 0, 0});
    const double X = 1.0e7, Y = 2.0e7;
    vxtest::Poly(far, {{X, Y}, {X + 3000, Y}, {X + 3000, Y + 3000}, {X, Y + 3000}}, {0, 0.3, 0, 0});
    const AcArray<double> d = Offsets({-120, 100, -57, 0});
    ASSERT_TRUE(CMovePoly::MovePolyClosed(pl, d, out1));
    ASSERT_TRUE(CMovePoly::MovePolyClosed(far, d, out2));
    ASSERT_EQ(out1.numVerts(), out2.numVerts());
    for (unsigned i = 0; i < out1.numVerts(); ++i) {
        AcGePoint2d a, b;
        out1.getPointAt(i, a);
        out2.getPointAt(i, b);
        EXPECT_NEAR(b.x - X, a.x, 1e-6);
        EXPECT_NEAR(b.y - Y, a.y, 1e-6);
    }
}

TEST(CMovePoly, BorderFormKeepsAttachAndTags)
{
    CGeArea a = vxtest::Rect(0, 0, 100, 100);
    CGeBorderArray bs;
    a.Get(bs);
    for (INT_PTR i = 0; i < bs.GetSize(); ++i)
        bs[i].SetTag1(200 + i);
    CGeBorderArray out;
    ASSERT_TRUE(CMovePoly::MoveBordersClosed(bs, {10, 10, 10, 10}, out));
    ASSERT_EQ(out.GetSize(), 4);
    for (INT_PTR i = 0; i < 4; ++i)
        EXPECT_EQ(out[i].GetTag1(), 200 + i);
}

} // namespace
