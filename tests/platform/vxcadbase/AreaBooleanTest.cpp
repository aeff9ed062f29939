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

// A vertex a hair (1.5 to 3 tolerances) off the other ring: the answer is
// right or a failure, never success with rings missing.
TEST(AreaOpr, NearCoincidentVertexGivesTheAnswerOrFailure)
{
    auto ring = [](std::initializer_list<AcGePoint3d> pts) {
        CGeBorderArray bs;
        const std::vector<AcGePoint3d> v(pts);
        for (size_t k = 0; k < v.size(); ++k)
            bs.Add(CGeBorder(v[k], v[(k + 1) % v.size()]));
        return CGeArea(bs);
    };
    const CGeArea b = ring({P(0, 0), P(1000, 0), P(500, 800)});
    for (double tipY : {2e-6, 1.5e-6}) {
        SCOPED_TRACE(tipY);
        const CGeArea a = ring({P(500.123, tipY), P(600.123, -300), P(400.123, -300)});
        CGeAreaArray i, u, d, e;
        const int ri = AreaOpr::IntersectArea(a, b, i, 1e-6);
        const int ru = AreaOpr::UnionArea(a, b, u, 1e-6);
        const int rd = AreaOpr::SubtractArea(a, b, d, 1e-6);
        const int re = AreaOpr::SubtractArea(b, a, e, 1e-6);
        if (rd == 1) {
            EXPECT_NEAR(SumSigned(d), a.GetArea(), 1e-2); // A lies outside B but for its tip
        } else {
            EXPECT_TRUE(d.IsEmpty());
        }
        if (ri == 1 && rd == 1) { // area(A∩B) + area(A−B) = area(A)
            EXPECT_NEAR(SumSigned(i) + SumSigned(d), a.GetArea(), 1e-2);
        }
        if (ru == 1) {
            EXPECT_NEAR(SumSigned(u), a.GetArea() + b.GetArea() - (ri == 1 ? SumSigned(i) : 0.0), 1e-2);
        } else {
            EXPECT_TRUE(u.IsEmpty());
        }
        if (re == 1) {
            EXPECT_NEAR(SumSigned(e), b.GetArea() - (ri == 1 ? SumSigned(i) : 0.0), 1e-2);
        } else {
            EXPECT_TRUE(e.IsEmpty());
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
