// Boolean operations of areas: exact on arcs, first input wins on shared
// edges, holes as clockwise rings, the same far from the origin.
#include "GeTestUtil.h"

#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/CGeAreaSub.h"

#include <gtest/gtest.h>

#include <cmath>

using vxtest::P;
using vxtest::Rect;

namespace {

double SumSigned(const CGeAreaArray& rings)
{
    double s = 0;
    for (const CGeArea& r : rings)
        s += r.GetSignedArea();
    return s;
}

CGeArea Attached(CGeArea a, std::uint64_t id)
{
    CGeBorderArray bs;
    a.Get(bs);
    for (CGeBorder& b : bs) {
        b.SetAttachObj(AcDbObjectId(reinterpret_cast<AcDbDatabase*>(0x1), id));
        b.SetTag1(static_cast<std::int64_t>(id) * 10);
    }
    return CGeArea(bs);
}

struct BoolCase {
    const char* name;
    CGeArea a, b;
    double inter, uni, diff; // expected areas (net of holes)
    int uniRings, diffRings;
};

TEST(AreaOpr, BooleanTable)
{
    const double circle = M_PI * 50 * 50;
    const BoolCase cases[] = {
        {"overlapping squares", Rect(0, 0, 100, 100), Rect(50, 50, 150, 150), 2500, 17500, 7500, 1, 1},
        {"disjoint", Rect(0, 0, 10, 10), Rect(20, 0, 30, 10), 0, 200, 100, 2, 1},
        {"b inside a", Rect(0, 0, 100, 100), Rect(25, 25, 75, 75), 2500, 10000, 7500, 1, 2},
        {"a inside b", Rect(25, 25, 75, 75), Rect(0, 0, 100, 100), 2500, 10000, 0, 1, 0},
        {"identical", Rect(0, 0, 10, 10), Rect(0, 0, 10, 10), 100, 100, 0, 1, 0},
        {"sharing an edge", Rect(0, 0, 10, 10), Rect(10, 0, 20, 10), 0, 200, 100, 1, 1},
        {"sharing part of an edge", Rect(0, 0, 10, 10), Rect(10, 5, 20, 15), 0, 200, 100, 1, 1},
        {"touching at a corner", Rect(0, 0, 10, 10), Rect(10, 10, 20, 20), 0, 200, 100, 2, 1},
        {"cross", Rect(0, 40, 100, 60), Rect(40, 0, 60, 100), 400, 3600, 1600, 1, 2},
        {"circle in square", Rect(-100, -100, 100, 100), vxtest::Circle(0, 0, 50), circle, 40000, 40000 - circle, 1, 2},
        {"half circle over an edge", Rect(-100, 0, 100, 200), vxtest::Circle(0, 0, 50), circle / 2,
         40000 + circle / 2, 40000 - circle / 2, 1, 1},
    };
    for (const BoolCase& c : cases) {
        SCOPED_TRACE(c.name);
        CGeAreaArray i, u, d;
        ASSERT_EQ(AreaOpr::IntersectArea(c.a, c.b, i), 1);
        ASSERT_EQ(AreaOpr::UnionArea(c.a, c.b, u), 1);
        ASSERT_EQ(AreaOpr::SubtractArea(c.a, c.b, d), 1);
        EXPECT_NEAR(SumSigned(i), c.inter, 1e-6);
        EXPECT_NEAR(SumSigned(u), c.uni, 1e-6);
        EXPECT_NEAR(SumSigned(d), c.diff, 1e-6);
        EXPECT_EQ(u.GetSize(), c.uniRings);
        EXPECT_EQ(d.GetSize(), c.diffRings);
        for (const CGeArea& r : i) EXPECT_TRUE(r.CheckLegal(1e-6));
        for (const CGeArea& r : u) EXPECT_TRUE(r.CheckLegal(1e-6));
        // Order and direction of the inputs do not change the result.
        CGeArea ar = c.a, br = c.b;
        ar.Reverse(0);
        br.Reverse(0);
        CGeAreaArray i2, u2;
        AreaOpr::IntersectArea(br, ar, i2);
        AreaOpr::UnionArea(br, ar, u2);
        EXPECT_NEAR(SumSigned(i2), c.inter, 1e-6);
        EXPECT_NEAR(SumSigned(u2), c.uni, 1e-6);
    }
}

TEST(AreaOpr, UnionKeepsArcsAndTheAttachOfUntouchedBorders)
{
    // Round column against a rectangle: the part of the circle outside keeps
    // its centre and radius; the rectangle's far sides come out unchanged.
    const CGeArea rect = Attached(Rect(0, 0, 400, 200), 1);
    const CGeArea round = Attached(vxtest::Circle(400, 100, 100), 2);
    CGeAreaArray u;
    ASSERT_EQ(AreaOpr::UnionArea(rect, round, u), 1);
    ASSERT_EQ(u.GetSize(), 1);
    int arcs = 0, fromRect = 0;
    for (const CGeBorder& b : u[0].GetBorders()) {
        if (b.IsArc()) {
            ++arcs;
            EXPECT_NEAR(b.GetCenter().distanceTo(P(400, 100)), 0, 1e-9);
            EXPECT_NEAR(b.GetRadius(), 100, 1e-9);
            EXPECT_EQ(b.GetTag1(), 20);
        } else {
            EXPECT_EQ(b.GetTag1(), 10);
            ++fromRect;
        }
    }
    EXPECT_GE(arcs, 1);
    // Left side, bottom and top pieces: the left side is the input border.
    bool leftSideExact = false;
    for (const CGeBorder& b : u[0].GetBorders())
        if (b.GetBeginPt().isEqualTo(P(0, 200)) && b.GetEndPt().isEqualTo(P(0, 0)))
            leftSideExact = true;
    EXPECT_TRUE(leftSideExact);
    EXPECT_NEAR(u[0].GetArea(), 80000 + M_PI * 100 * 100 / 2, 1e-6);
}

TEST(AreaOpr, SharedEdgeTakesTheFirstInputsBorder)
{
    const CGeArea a = Attached(Rect(0, 0, 10, 10), 1);
    const CGeArea b = Attached(Rect(0, 0, 10, 20), 2);
    CGeAreaArray i;
    ASSERT_EQ(AreaOpr::IntersectArea(a, b, i), 1);
    ASSERT_EQ(i.GetSize(), 1);
    for (const CGeBorder& e : i[0].GetBorders())
        EXPECT_EQ(e.GetTag1(), 10);
}

TEST(AreaOpr, FarFromOriginGivesTheSameResult)
{
    const AcGeVector3d far(1.0e7 + 0.123, -3.0e7 + 0.456, 0);
    CGeArea a = Rect(0, 0, 1000, 1000), b = vxtest::Circle(1000, 500, 300);
    CGeAreaArray near;
    ASSERT_EQ(AreaOpr::SubtractArea(a, b, near), 1);
    a.Move(far);
    b.Move(far);
    CGeAreaArray farRes;
    ASSERT_EQ(AreaOpr::SubtractArea(a, b, farRes), 1);
    ASSERT_EQ(near.GetSize(), farRes.GetSize());
    EXPECT_NEAR(SumSigned(farRes), SumSigned(near), 1e-4);
    EXPECT_NEAR(SumSigned(near), 1e6 - M_PI * 300 * 300 / 2, 1e-6);
}

// A vertex a hair (half a tolerance to five tolerances) above or below the
// other ring's edge, near the origin and far from it: every operation
// answers, with the right areas and rings. The tip of A over B's edge is a
// sliver: a ring of it is kept where its mean width (2·area / perimeter)
// passes the tolerance and its area the 1e-9 mm² of the legality test, at
// a hundred tolerances. Where the tip's two crossings
// with the edge lie within the tolerance of each other (up to 1.5
// tolerances), they are one node and the tip a spike: A then touches B at
// that node and the union may come out as two rings touching there.
TEST(AreaOpr, NearCoincidentVertexGivesTheAnswer)
{
    const double tol = 1e-6;
    struct Case {
        double tipInTols; // height of A's tip above B's bottom edge, in tolerances
        int interRings;
        int unionRings;   // 0: either 1 or 2 (A touches B at one node)
    } cases[] = {{2.0, 0, 1},  {1.5, 0, 0},  {3.0, 0, 1},   {5.0, 0, 1},  {100.0, 1, 1},
                 {0.5, 0, 0},  {1.0, 0, 0},  {-0.5, 0, 0},  {-1.5, 0, 2}, {-3.0, 0, 2}};
    for (double base : {0.0, 1e7}) {
        const CGeArea b = vxtest::Ring({{base, base}, {base + 1000, base}, {base + 500, base + 800}});
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "tip " << c.tipInTols << " tol, at " << base);
            const double h = c.tipInTols * tol;
            const CGeArea a =
                vxtest::Ring({{base + 500.123, base + h}, {base + 600.123, base - 300}, {base + 400.123, base - 300}});
            // The tip over the edge (h > 0): a triangle of height h.
            const double tip = h > 0 ? h * (200 * h / (300 + h)) / 2 : 0.0;
            const double bound = tol * (a.GetLength() + b.GetLength());
            CGeAreaArray i, u, d, e;
            ASSERT_EQ(AreaOpr::IntersectArea(a, b, i, tol), 1);
            ASSERT_EQ(AreaOpr::UnionArea(a, b, u, tol), 1);
            ASSERT_EQ(AreaOpr::SubtractArea(a, b, d, tol), 1);
            ASSERT_EQ(AreaOpr::SubtractArea(b, a, e, tol), 1);
            EXPECT_NEAR(SumSigned(i), tip, bound);
            EXPECT_NEAR(SumSigned(d), 100 * (300 + h) - tip, bound); // 30000.0002 at 2 tolerances
            EXPECT_NEAR(SumSigned(e), 400000 - tip, bound);
            EXPECT_NEAR(SumSigned(u), 400000 + 100 * (300 + h) - tip, bound);
            EXPECT_EQ(i.GetSize(), c.interRings);
            EXPECT_EQ(d.GetSize(), 1);
            EXPECT_EQ(e.GetSize(), 1);
            if (c.unionRings)
                EXPECT_EQ(u.GetSize(), c.unionRings);
            else
                EXPECT_TRUE(u.GetSize() == 1 || u.GetSize() == 2);
            for (const CGeAreaArray* rings : {&i, &u, &d, &e})
                for (const CGeArea& r : *rings)
                    EXPECT_TRUE(r.CheckLegal(tol));
        }
    }
}

TEST(AreaOpr, BadInputIsRefused)
{
    CGeAreaArray r;
    EXPECT_EQ(AreaOpr::UnionArea(CGeArea(), Rect(0, 0, 1, 1), r), 0);
    const CGeArea flat = vxtest::Ring({{0, 0}, {10, 0}});
    EXPECT_EQ(AreaOpr::IntersectArea(flat, Rect(0, 0, 1, 1), r), 0);
    const CGeArea nan = vxtest::Ring({{0, 0}, {std::nan(""), 0}, {0, 10}});
    EXPECT_EQ(AreaOpr::IntersectArea(nan, Rect(0, 0, 1, 1), r), 0);
    EXPECT_TRUE(r.IsEmpty());
}

TEST(CGeAreaSub, UnionOfOpeningBoundAndHole)
{
    AcDbPolyline bound, hole, result;
    vxtest::Poly(bound, {{0, 0}, {1000, 0}, {1000, 240}, {0, 240}});
    vxtest::Poly(hole, {{200, -100}, {800, -100}, {800, 0}, {200, 0}});
    ASSERT_EQ(CGeAreaSub::Union(bound, hole, result, 1.0), 1);
    double area = 0;
    result.getArea(area);
    EXPECT_NEAR(area, 240000 + 60000, 1e-6);
    EXPECT_TRUE(result.isClosed());
    // Apart: no single outline.
    vxtest::Poly(hole, {{2000, 0}, {2100, 0}, {2100, 100}, {2000, 100}});
    EXPECT_EQ(CGeAreaSub::Union(bound, hole, result, 1.0), 0);
}

} // namespace
