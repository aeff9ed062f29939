// Polyline helpers, border joining and projection, candidate search by box.
#include "GeTestUtil.h"

#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/BoundInOpr.h"
#include "vxcadbase/VxPoly.h"

#include <gtest/gtest.h>

#include <cmath>

using vxtest::P;

namespace {

// One row for RemoveVertexNotNeed. The bulge at index i belongs to the segment that starts at
// vertex i, and missing bulges mean straight segments. The name only labels failures.
struct CleanCase {
    const char* name;
    std::vector<std::pair<double, double>> pts;
    std::vector<double> bulges;
    int mode;
    unsigned vertsLeft;
};

TEST(VxPoly, RemoveVertexNotNeedTable)
{
    // The offsets sit on either side of the 1.0 tolerance used below. The vertex (5, 0.8) lies 0.8
    // off the chord from (0, 0) to (10, 0) and goes, while (5, 1.5) lies 1.5 off and stays. Mode 1
    // drops only the repeated vertices here; the collinear ones need mode 3.
    const CleanCase cases[] = {
        {"nothing to do", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, 3, 4},
        {"repeated vertex mode 1", {{0, 0}, {10, 0}, {10.5, 0}, {10, 10}, {0, 10}}, {}, 1, 4},
        {"closing vertex repeats the first", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.2}}, {}, 1, 4},
        {"collinear kept in mode 1", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, 1, 5},
        {"collinear dropped in mode 3", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, 3, 4},
        {"nearly collinear within tol", {{0, 0}, {5, 0.8}, {10, 0}, {10, 10}, {0, 10}}, {}, 3, 4},
        {"corner beyond tol stays", {{0, 0}, {5, 1.5}, {10, 0}, {10, 10}, {0, 10}}, {}, 3, 5},
        // (10,0) lies on the straight run to the spike's tip and goes; the tip stays.
        {"spike stays", {{0, 0}, {10, 0}, {15, 0}, {10, 0.0001}, {10, 10}, {0, 10}}, {}, 3, 5},
        {"collinear across the start", {{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, {}, 3, 4},
        {"two arcs of one circle become one", {{10, 0}, {0, 10}, {-10, 0}}, {std::tan(M_PI / 8), std::tan(M_PI / 8), 0}, 3, 2},
        {"arc next to a line stays", {{10, 0}, {0, 10}, {-10, 0}}, {std::tan(M_PI / 8), 0, 0}, 3, 3},
    };
    for (const CleanCase& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbPolyline pl;
        unsigned i = 0;
        for (const auto& p : c.pts) {
            pl.addVertexAt(i, AcGePoint2d(p.first, p.second), i < c.bulges.size() ? c.bulges[i] : 0.0);
            ++i;
        }
        pl.setClosed(true);
        double before = 0;
        pl.getArea(before);
        VxPoly::RemoveVertexNotNeed(pl, 1.0, c.mode);
        EXPECT_EQ(pl.numVerts(), c.vertsLeft);
        double after = 0;
        pl.getArea(after);
        // The largest change comes from dropping (5, 0.8): the notch it made has area 10 * 0.8 / 2
        // = 4, so 10 leaves some room.
        EXPECT_NEAR(after, before, 10.0); // shape kept within the tolerance
    }
    // The merged arc is exact.
    AcDbPolyline arc;
    // A bulge is the tangent of a quarter of the arc's angle. Two 90 degree arcs of tan(22.5°)
    // therefore merge into one of 180 degrees, with bulge tan(45°) = 1.
    vxtest::Poly(arc, {{10, 0}, {0, 10}, {-10, 0}}, {std::tan(M_PI / 8), std::tan(M_PI / 8), 0});
    VxPoly::RemoveVertexNotNeed(arc, AcGeTol(1.0, 1e-12), 3);
    double b = 0;
    arc.getBulgeAt(0, b);
    EXPECT_NEAR(b, 1.0, 1e-12);
}

TEST(VxPoly, IsPointPolyAndAssign)
{
    AcDbPolyline pl, copy;
    // The two vertices farthest apart are about 0.707 from each other, which is under 1.0 but over
    // 0.1.
    vxtest::Poly(pl, {{5, 5}, {5.5, 5}, {5, 5.5}});
    EXPECT_TRUE(VxPoly::IsPointPoly(pl, 1.0));
    EXPECT_FALSE(VxPoly::IsPointPoly(pl, 0.1));
    // An arc that goes out and back is no point.
    vxtest::Poly(pl, {{0, 0}, {0.5, 0}}, {10.0, 10.0});
    // The vertices are only 0.5 apart, but a bulge of 10 lifts the arc 10 * 0.5 / 2 = 2.5 off its
    // chord. Testing vertices alone would wrongly give a point.
    EXPECT_FALSE(VxPoly::IsPointPoly(pl, 1.0));
    // A polyline without vertices counts as a point.
    EXPECT_TRUE(VxPoly::IsPointPoly(AcDbPolyline(), 1.0));
    EXPECT_EQ(VxPoly::AssignPoly(pl, copy), 1);
    EXPECT_EQ(copy.numVerts(), 2u);
    EXPECT_TRUE(copy.isClosed());
}

TEST(VxPoly, BandAroundABorder)
{
    AcDbPolyline band;
    // The first distance goes to the left of the border's direction and the second to the right,
    // so the band runs from y = -30 to y = 20. The signed area is positive, hence the outline is
    // counter-clockwise.
    ASSERT_EQ(VxPoly::GenByBorderMove(CGeBorder(P(0, 0), P(1000, 0)), 20, 30, band), 1);
    CGeArea a;
    a.ResignFrom(band);
    EXPECT_NEAR(a.GetSignedArea(), 1000.0 * 50, 1e-6);
    EXPECT_TRUE(a.IsPtIn(P(500, 19)));
    EXPECT_TRUE(a.IsPtIn(P(500, -29)));
    EXPECT_FALSE(a.IsPtIn(P(500, 21)));
    // Around an arc: an annulus sector.
    ASSERT_EQ(VxPoly::GenByBorderMove(CGeBorder(P(1000, 0), P(-1000, 0), 1.0), 20, 20, band), 1);
    a.ResignFrom(band);
    EXPECT_NEAR(a.GetArea(), M_PI / 2 * (1020.0 * 1020 - 980.0 * 980), 1e-6);
    // A border of zero length has no direction to move along, and the result is 0.
    EXPECT_EQ(VxPoly::GenByBorderMove(CGeBorder(P(0, 0), P(0, 0)), 20, 20, band), 0);
}

TEST(AreaOpr, GetBorderFromGivesOneBorderPerSegment)
{
    AcDbPolyline pl;
    vxtest::Poly(pl, {{0, 0}, {10, 0}, {10, 0}, {10, 10}}, {0, 0, 0.5, 0});
    CGeBorderArray bs;
    // The repeated (10, 0) still yields a border, a null one, so border i always matches segment i
    // and the bulge 0.5 stays at index 2. The fourth border closes the ring, and an open polyline
    // lacks it.
    EXPECT_EQ(AreaOpr::GetBorderFrom(pl, bs), 4);
    EXPECT_TRUE(bs[1].IsNull());
    EXPECT_DOUBLE_EQ(bs[2].GetBulge(), 0.5);
    EXPECT_TRUE(bs[3].GetEndPt().isEqualTo(P(0, 0)));
    pl.setClosed(false);
    EXPECT_EQ(AreaOpr::GetBorderFrom(pl, bs), 3);
}

TEST(AreaOpr, JoinBorderJoinsPiecesOnOneTrack)
{
    CGeBorderArray pieces, out;
    CGeBorder a(P(0, 0), P(10, 0)), b(P(20, 0), P(10, 0)), c(P(20, 0), P(30, 0));
    a.SetTag1(1);
    b.SetTag1(2);
    pieces.Add(b); // reversed, first in the list
    pieces.Add(c);
    pieces.Add(a);
    pieces.Add(CGeBorder(P(30, 0), P(30, 10))); // a corner: not joined
    // Two quarter arcs of one circle.
    pieces.Add(CGeBorder(P(100, 0), P(0, 100), std::tan(M_PI / 8)));
    pieces.Add(CGeBorder(P(0, 100), P(-100, 0), std::tan(M_PI / 8)));
    // Six pieces become three: the straight run from 0 to 30, the corner piece and the half
    // circle. The pieces of the run are neither in order nor all in one direction.
    ASSERT_EQ(AreaOpr::JoinBorder(pieces, out), 3);
    EXPECT_NEAR(out[0].GetLength(), 30, 1e-12);
    EXPECT_EQ(out[0].GetTag1(), 2); // the first piece in list order wins
    EXPECT_NEAR(out[2].GetBulge(), 1.0, 1e-12);
    EXPECT_NEAR(out[2].GetRadius(), 100, 1e-9);
}

TEST(AreaOpr, ProjectBorder)
{
    const CGeBorder base(P(0, 0), P(1000, 0));
    CGeBorder k(P(100, 50), P(400, 80));
    k.SetTag1(7);
    CGeBorder s;
    // With a last argument of 1 the result is cut to the extent of the base, with 0 it may run
    // past it: 1000 against 1300 below. The tag comes from the projected border, not from the
    // base.
    ASSERT_EQ(AreaOpr::ProjectBorder(base, k, s, 1), 1);
    EXPECT_TRUE(s.GetBeginPt().isEqualTo(P(100, 0)));
    EXPECT_TRUE(s.GetEndPt().isEqualTo(P(400, 0)));
    EXPECT_EQ(s.GetTag1(), 7);
    CGeBorder longer(P(-100, 5), P(1200, 5));
    ASSERT_EQ(AreaOpr::ProjectBorder(base, longer, s, 1), 1);
    EXPECT_NEAR(s.GetLength(), 1000, 1e-9);
    ASSERT_EQ(AreaOpr::ProjectBorder(base, longer, s, 0), 1);
    EXPECT_NEAR(s.GetLength(), 1300, 1e-9);
    // Onto an arc, running against it.
    const CGeBorder arc(P(1000, 0), P(-1000, 0), 1.0);
    // The arc runs towards negative x at its top and the projected border towards positive x. The
    // result keeps the direction of the latter, hence the negative bulge.
    ASSERT_EQ(AreaOpr::ProjectBorder(arc, CGeBorder(P(-10, 2000), P(10, 2000)), s, 1), 1);
    EXPECT_NEAR(s.GetRadius(), 1000, 1e-9);
    EXPECT_LT(s.GetBulge(), 0);
    EXPECT_LT(s.GetLength(), 30);
    // A border perpendicular to the base shrinks to the single point (5, 0), which is no
    // projection.
    EXPECT_EQ(AreaOpr::ProjectBorder(base, CGeBorder(P(5, 10), P(5, 90)), s, 1), 0);
}

TEST(BoundInOpr, CandidatesByBoxOverlapWithPad)
{
    CGeBorderArray borders;
    borders.Add(CGeBorder(P(0, 0), P(100, 0)));
    borders.Add(CGeBorder(P(0, 500), P(100, 500)));
    borders.Add(CGeBorder(P(1000, 1000), P(1100, 1000)));
    AcDbPolyline b0, b1;
    vxtest::Poly(b0, {{50, 5}, {60, 5}, {60, 400}, {50, 400}});       // 5 above border 0
    vxtest::Poly(b1, {{-50, 480}, {200, 480}, {200, 520}, {-50, 520}}); // around border 1
    AcArray<AcDbPolyline*> bounds;
    bounds.append(&b0);
    bounds.append(nullptr);
    bounds.append(&b1);
    std::map<int, AcArray<int>> map;
    EXPECT_EQ(BoundInOpr::GetBorderInPerhapsAA(borders, bounds, 10, map), 2);
    // The size is checked before the lookups because operator[] on a map inserts missing keys.
    // Border 2 has an entry too, although its list is empty.
    ASSERT_EQ(map.size(), 3u);
    ASSERT_EQ(map[0].length(), 1);
    EXPECT_EQ(map[0][0], 0);
    ASSERT_EQ(map[1].length(), 1);
    // The null entry is skipped but keeps its place, so the second real bound is still index 2.
    EXPECT_EQ(map[1][0], 2);
    EXPECT_EQ(map[2].length(), 0);
    // Without the pad the 5 gap separates border 0 from bound 0.
    BoundInOpr::GetBorderInPerhapsAA(borders, bounds, 0, map);
    // The same map is passed again, so this also shows that the candidates of the first call are
    // not kept.
    EXPECT_EQ(map[0].length(), 0);
}

} // namespace
