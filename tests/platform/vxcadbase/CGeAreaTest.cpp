// Rings of borders: polyline exchange, orientation, area, point and border
// classification, legality and intersections, arcs included.
#include "GeTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using vxtest::P;
using vxtest::Rect;
using vxtest::Ring;

namespace {

TEST(CGeArea, PolylineRoundTripKeepsBulgesAndOrder)
{
    AcDbPolyline pl;
    vxtest::Poly(pl, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {0, 0.5, 0, -0.25});
    CGeArea a;
    ASSERT_TRUE(a.ResignFrom(pl));
    ASSERT_EQ(a.GetCount(), 4);
    EXPECT_DOUBLE_EQ(a.GetBorderAt(1).GetBulge(), 0.5);
    EXPECT_TRUE(a.GetBorderAt(3).GetEndPt().isEqualTo(P(0, 0)));
    AcDbPolyline back;
    a.GetPoly(back);
    ASSERT_EQ(back.numVerts(), 4u);
    EXPECT_TRUE(back.isClosed());
    double bulge = 0;
    back.getBulgeAt(3, bulge);
    EXPECT_DOUBLE_EQ(bulge, -0.25);
    double plArea = 0;
    back.getArea(plArea);
    EXPECT_NEAR(a.GetArea(), plArea, 1e-6);
}

TEST(CGeArea, AreaIncludesArcsExactly)
{
    EXPECT_NEAR(vxtest::Circle(0, 0, 1000).GetArea(), M_PI * 1e6, 1e-6);
    // A counter-clockwise square with its bottom side bulged out (bulge +1:
    // to the right of the direction of travel) and pushed in (bulge -1).
    const CGeArea out = Ring({{0, 0}, {200, 0}, {200, 200}, {0, 200}}, {1.0, 0, 0, 0});
    EXPECT_NEAR(out.GetArea(), 40000 + M_PI * 100 * 100 / 2, 1e-6);
    const CGeArea in = Ring({{0, 0}, {200, 0}, {200, 200}, {0, 200}}, {-1.0, 0, 0, 0});
    // The centre of a half circle lies on its chord: inside the bulged-out
    // square, outside the pushed-in one.
    EXPECT_TRUE(out.IsPtIn(P(100, 0), 1e-6));
    EXPECT_EQ(out.WindingNumber(P(100, -50)), 1);
    EXPECT_EQ(in.WindingNumber(P(100, 50)), 0);
    EXPECT_EQ(vxtest::Circle(0, 0, 10).WindingNumber(P(0, 0)), 1);
    EXPECT_NEAR(in.GetArea(), 40000 - M_PI * 100 * 100 / 2, 1e-6);
    // Far from the origin the value is the same.
    CGeArea far = out;
    far.Move(AcGeVector3d(1.23e7, -4.56e7, 0));
    EXPECT_NEAR(far.GetArea(), out.GetArea(), 1e-6);
}

TEST(CGeArea, ReverseSetsOrientationAndPlaneNormalFollowsWinding)
{
    CGeArea a = Rect(0, 0, 10, 10);
    a.Reverse(1);
    EXPECT_GT(a.GetSignedArea(), 0);
    EXPECT_NEAR(a.GetPlaneVct().z, 1, 0);
    a.Reverse(1); // sets, does not toggle
    EXPECT_GT(a.GetSignedArea(), 0);
    a.Reverse(0);
    EXPECT_LT(a.GetSignedArea(), 0);
    EXPECT_NEAR(a.GetPlaneVct().z, -1, 0);
    // A counter-clockwise outline measures +90 at a convex corner about its
    // normal, as the column-shape code expects.
    a.Adjust(1);
    const AcGeVector3d n = a.GetPlaneVct();
    const double ang = a.GetBorderAt(0).GetVectorEnd().angleTo(a.GetBorderAt(1).GetVectorBegin(), n);
    EXPECT_NEAR(ang * 180 / M_PI, 90, 1e-9);
    // Adjust drops null borders.
    CGeArea withNull = Ring({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}});
    withNull.Adjust(1);
    EXPECT_EQ(withNull.GetCount(), 4);
    // Borders keep attach object and tags when the ring is turned round.
    CGeBorderArray bs;
    a.Get(bs);
    bs[0].SetTag1(99);
    a.Set(bs);
    a.Reverse(0);
    int tagged = 0;
    for (const CGeBorder& b : a.GetBorders())
        tagged += b.GetTag1() == 99;
    EXPECT_EQ(tagged, 1);
}

struct PtCase {
    const char* name;
    AcGePoint3d pt;
    double tol;
    bool in, on;
};

TEST(CGeArea, PointTable)
{
    // Square 0..100 with its top side an outward half circle (centre (50,100)).
    const CGeArea a = Ring({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {0, 0, 1.0, 0});
    const PtCase cases[] = {
        {"centre", P(50, 50), 1e-6, true, false},
        {"in the arc cap", P(50, 140), 1e-6, true, false},
        {"beyond the arc", P(50, 151), 1e-6, false, false},
        {"on the arc", P(50, 150), 1e-6, true, true},
        {"near the arc within 1", P(50, 150.9), 1.0, true, true},
        {"vertex", P(0, 0), 1e-6, true, true},
        {"on a side", P(0, 37), 1e-6, true, true},
        {"just outside a side", P(-1e-3, 37), 1e-6, false, false},
        {"just outside within tol", P(-0.5, 37), 1.0, true, true},
        {"outside below", P(50, -5), 1.0, false, false},
        {"on the chord line outside the arc", P(120, 100), 1.0, false, false},
    };
    for (const PtCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(a.IsPtIn(c.pt, c.tol), c.in);
        EXPECT_EQ(a.IsPtOn(c.pt, c.tol), c.on);
        EXPECT_EQ(a.IsPtOut(c.pt, c.tol), !c.in);
    }
    // Orientation does not matter.
    CGeArea cw = a;
    cw.Reverse(0);
    EXPECT_TRUE(cw.IsPtIn(P(50, 140)));
    EXPECT_FALSE(cw.IsPtIn(P(50, 151)));
}

TEST(CGeArea, BorderRelationTable)
{
    const CGeArea a = Rect(0, 0, 100, 100);
    struct Case {
        const char* name;
        CGeBorder b;
        double tol;
        int rel;
    } cases[] = {
        {"inside", CGeBorder(P(10, 10), P(90, 90)), 1.0, 0},
        {"on a side", CGeBorder(P(10, 0), P(90, 0)), 1.0, 1},
        {"along the side within tol", CGeBorder(P(10, 0.5), P(90, -0.5)), 1.0, 1},
        {"round a corner is not one border", CGeBorder(P(0, 0), P(100, 0)), 1.0, 1},
        {"inside touching a side", CGeBorder(P(0, 50), P(50, 50)), 1.0, 0},
        {"chord across", CGeBorder(P(0, 0), P(100, 100)), 1.0, 0},
        {"crossing out", CGeBorder(P(50, 50), P(150, 50)), 1.0, 2},
        {"outside", CGeBorder(P(150, 0), P(150, 100)), 1.0, 2},
        {"out by less than tol", CGeBorder(P(50, 50), P(100.5, 50)), 1.0, 0},
        {"arc bulging out", CGeBorder(P(10, 50), P(90, 50), 2.0), 1.0, 2},
        {"arc inside", CGeBorder(P(10, 50), P(90, 50), 0.5), 1.0, 0},
        {"null inside", CGeBorder(P(5, 5), P(5, 5)), 1.0, 0},
        {"null outside", CGeBorder(P(-5, 5), P(-5, 5)), 1.0, 2},
        {"tolerance 10 keeps a near column face", CGeBorder(P(50, 50), P(108, 50)), 10.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(a.GetBorderRelation(c.b, c.tol), c.rel);
        EXPECT_EQ(a.IsBorderIn(c.b, c.tol), c.rel != 2);
    }
}

TEST(CGeArea, CheckLegalTable)
{
    struct Case {
        const char* name;
        CGeArea a;
        bool legal;
    } cases[] = {
        {"square", Rect(0, 0, 10, 10), true},
        {"circle of two arcs", vxtest::Circle(0, 0, 5), true},
        {"bow tie", Ring({{0, 0}, {10, 10}, {10, 0}, {0, 10}}), false},
        {"zero area", Ring({{0, 0}, {10, 0}, {20, 0}}), false},
        {"null border", Ring({{0, 0}, {10, 0}, {10, 0}, {10, 10}}), false},
        {"touching itself", Ring({{0, 0}, {20, 0}, {20, 20}, {10, 0}, {0, 20}}), false},
        {"one border", CGeArea(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.CheckLegal(1e-6), c.legal);
    }
    // Gap between consecutive borders.
    CGeBorderArray bs;
    bs.Add(CGeBorder(P(0, 0), P(10, 0)));
    bs.Add(CGeBorder(P(10, 0.5), P(10, 10)));
    bs.Add(CGeBorder(P(10, 10), P(0, 0)));
    EXPECT_TRUE(CGeArea(bs).CheckLegal(1.0));
    EXPECT_FALSE(CGeArea(bs).CheckLegal(0.1));
}

TEST(CGeArea, SameAndCover)
{
    const CGeArea a = Rect(0, 0, 100, 100);
    CGeArea shifted = Ring({{100, 0}, {100, 100}, {0, 100}, {0, 0}});
    EXPECT_TRUE(a.IsSame(shifted, 1e-6));
    shifted.Reverse(0);
    EXPECT_TRUE(a.IsSame(shifted, 1e-6));
    EXPECT_FALSE(a.IsSame(shifted, 1e-6, true));
    EXPECT_FALSE(a.IsSame(Rect(0, 0, 100, 101), 0.5));
    EXPECT_TRUE(a.IsSame(Rect(0, 0, 100, 100.5), 1.0));

    EXPECT_TRUE(a.IsCover(a, 1e-6));
    EXPECT_TRUE(a.IsCover(Rect(10, 10, 20, 20), 1e-6));
    EXPECT_TRUE(a.IsCover(Rect(0, 0, 50, 50), 1e-6));
    EXPECT_FALSE(a.IsCover(Rect(50, 50, 150, 60), 1e-6));
    EXPECT_FALSE(Rect(10, 10, 20, 20).IsCover(a, 1e-6));
}

TEST(CGeArea, IntersectWithUnboundedLineGivesExactlyTwoPointsThroughAColumn)
{
    const CGeArea col = Rect(0, 0, 400, 400);
    AcGePoint3dArray pts;
    EXPECT_EQ(col.IntersectWith(P(-1000, 200), P(-900, 200), pts), 2);
    EXPECT_NEAR(pts[0].x, 0, 1e-9);
    EXPECT_NEAR(pts[1].x, 400, 1e-9);
    // Along a side: the side's ends, once each.
    pts.removeAll();
    EXPECT_EQ(col.IntersectWith(P(-10, 0), P(10, 0), pts), 2);
    // Through a vertex diagonally: the vertex once.
    pts.removeAll();
    EXPECT_EQ(col.IntersectWith(P(0, 0), P(400, 400), pts), 2);
    // A round column.
    pts.removeAll();
    EXPECT_EQ(vxtest::Circle(0, 0, 300).IntersectWith(P(-1000, 0), P(1000, 0), pts), 2);
    // Border form.
    pts.removeAll();
    EXPECT_EQ(col.IntersectWith(CGeBorder(P(200, 200), P(900, 200)), pts, 1e-6), 1);
}

TEST(CGeArea, ClosestPointAndEdgeIndex)
{
    const CGeArea a = Rect(0, 0, 100, 100);
    AcGePoint3d c;
    int idx = -2;
    ASSERT_TRUE(a.GetClosestPoint(P(50, -20), c, idx));
    EXPECT_EQ(idx, 0);
    EXPECT_NEAR(c.y, 0, 1e-12);
    EXPECT_EQ(a.GetPtOn(P(100, 50), 1e-6), 1);
    EXPECT_EQ(a.GetPtOn(P(50, 50), 1.0), -1);
    EXPECT_FALSE(CGeArea().GetClosestPoint(P(0, 0), c, idx));
    EXPECT_EQ(idx, -1);
    AcGePoint3d inner;
    const CGeArea l = Ring({{0, 0}, {100, 0}, {100, 10}, {10, 10}, {10, 100}, {0, 100}});
    ASSERT_TRUE(l.GetInnerPoint(inner));
    EXPECT_TRUE(l.IsPtIn(inner));
    EXPECT_FALSE(l.IsPtOn(inner, 1e-6));
}

} // namespace

// Legality against the rule it states, pair by pair through IntersectWith:
// rings on a coarse lattice (so that vertices, spikes folding back, borders
// along each other and touching corners come up often), some of them with
// arcs and some moved by hairs around the tolerance.
// A ring that crosses itself stays illegal wherever it lies: figures of
// eight (a bow tie of lines, and one whose crossing borders are arcs) of random
// size and shape, placed about 10^6 .. 10^9 mm from the origin, where a
// computed crossing point is rounded by more than the touch tolerance.
TEST(CGeArea, CheckLegalRefusesFiguresOfEightFarFromTheOrigin)
{
    std::mt19937 rng(8);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (double scale : {0.0, 1e6, 1e7, 1e8, 1e9}) {
        SCOPED_TRACE(scale);
        int passed = 0;
        for (int i = 0; i < 1000; ++i) {
            const double ang = 2 * M_PI * unit(rng);
            const double ox = scale * (0.5 + unit(rng)) * std::cos(ang), oy = scale * (0.5 + unit(rng)) * std::sin(ang);
            const double w = std::pow(10.0, 4.0 * unit(rng) - 1.0), h = w * (0.2 + 2 * unit(rng));
            const double sx = w * 0.3 * (unit(rng) - 0.5), sy = h * 0.3 * (unit(rng) - 0.5);
            // (0,0) -> (w,h) -> (w,0) -> (0,h): the first and third borders
            // cross inside; skewed by (sx, sy) at one corner.
            const double xs[4] = {ox, ox + w + sx, ox + w, ox}, ys[4] = {oy, oy + h + sy, oy, oy + h};
            const bool arcs = i % 2 == 1;
            CGeBorderArray bs;
            for (int k = 0; k < 4; ++k)
                bs.Add(CGeBorder(P(xs[k], ys[k]), P(xs[(k + 1) % 4], ys[(k + 1) % 4]), arcs && k % 2 == 0 ? 0.15 : 0.0));
            const CGeArea a(bs);
            for (double tol : {1e-6, 1.0})
                if (a.CheckLegal(tol))
                    ++passed;
        }
        EXPECT_EQ(passed, 0);
    }
}

// The rule CheckLegal states, tested pair by pair through IntersectWith.
static bool PairwiseLegal(const CGeArea& a, double tol)
{
    const int n = a.GetCount();
    if (n < 2)
        return false;
    for (int i = 0; i < n; ++i) {
        const CGeBorder& b = a.GetBorderAt(i);
        const CGeBorder& c = a.GetBorderAt((i + 1) % n);
        if (b.IsNull() || std::hypot(b.GetEndPt().x - c.GetBeginPt().x, b.GetEndPt().y - c.GetBeginPt().y) > tol)
            return false;
    }
    if (!(a.GetArea() > GePrecision::kMinTol))
        return false;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            AcGePoint3dArray pts;
            a.GetBorderAt(i).IntersectWith(a.GetBorderAt(j), pts, GePrecision::kMinTol);
            const bool nextTo = j == i + 1, prevTo = i == 0 && j == n - 1;
            if (!nextTo && !prevTo) {
                if (pts.length() > 0 && n > 2)
                    return false;
                continue;
            }
            for (const AcGePoint3d& p : pts) {
                const AcGePoint3d& e = a.GetBorderAt(i).GetEndPt();
                const AcGePoint3d& s = a.GetBorderAt(i).GetBeginPt();
                if (!((nextTo && std::hypot(p.x - e.x, p.y - e.y) <= tol) || (prevTo && std::hypot(p.x - s.x, p.y - s.y) <= tol)))
                    return false;
            }
        }
    return true;
}

TEST(CGeArea, CheckLegalAgreesWithThePairwiseRuleOnRandomRings)
{
    auto reference = PairwiseLegal;
    std::mt19937 rng(4242);
    std::uniform_int_distribution<int> lattice(0, 4), count(3, 7), kind(0, 9);
    std::uniform_real_distribution<double> hair(-2e-6, 2e-6);
    int legal = 0, illegal = 0;
    for (int seed = 0; seed < 4000; ++seed) {
        const int n = count(rng);
        const int k = kind(rng);
        std::vector<AcGePoint3d> v;
        for (int i = 0; i < n; ++i) {
            double x = 10.0 * lattice(rng), y = 10.0 * lattice(rng);
            if (k == 1) {
                x += hair(rng);
                y += hair(rng);
            }
            v.emplace_back(x + (k == 2 ? 1e6 : 0.0), y, 0.0);
        }
        CGeBorderArray bs;
        for (int i = 0; i < n; ++i)
            bs.Add(CGeBorder(v[static_cast<size_t>(i)], v[static_cast<size_t>((i + 1) % n)], k == 3 && i % 2 ? 0.3 : 0.0));
        if (k == 4 && n > 3)
            bs[1].SetEndPt(AcGePoint3d(bs[1].GetEndPt().x + 0.5, bs[1].GetEndPt().y, 0.0)); // a gap at one joint
        const CGeArea a(bs);
        for (double tol : {1e-6, 1.0}) {
            const bool want = reference(a, tol);
            ASSERT_EQ(want, a.CheckLegal(tol)) << "seed " << seed << ", tol " << tol;
            (want ? legal : illegal)++;
        }
    }
    EXPECT_GT(legal, 200);
    EXPECT_GT(illegal, 200);
}

// Long rings (the pairs of borders are found by a sweep along x from 32
// borders on) give the verdict of the pairwise rule: star-shaped rings of
// 30 to 90 borders, simple by construction, some with arcs or far from the
// origin, and the same rings with one vertex moved onto a non-adjacent one
// (touching), two vertices swapped (crossing) or a spike folded back.
TEST(CGeArea, CheckLegalOfLongRingsAgreesWithThePairwiseRule)
{
    std::mt19937 rng(977);
    std::uniform_int_distribution<int> count(30, 90), kind(0, 5);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int legal = 0, illegal = 0;
    for (int seed = 0; seed < 300; ++seed) {
        const int n = count(rng);
        const int k = kind(rng);
        const double ox = k == 5 ? 3e6 : 0.0;
        std::vector<AcGePoint3d> v;
        for (int i = 0; i < n; ++i) {
            const double ang = 2 * M_PI * (i + 0.2 + 0.6 * unit(rng)) / n;
            const double r = 1000.0 * (0.5 + unit(rng));
            v.emplace_back(ox + std::round(r * std::cos(ang)), std::round(r * std::sin(ang)), 0.0);
        }
        const size_t m = static_cast<size_t>(n);
        const size_t at = static_cast<size_t>(n / 3);
        if (k == 1)
            v[at] = v[(at + m / 2) % m]; // touches a far vertex
        else if (k == 2)
            std::swap(v[at], v[(at + m / 3) % m]); // crossing borders
        else if (k == 3)
            v[at] = AcGePoint3d(v[at - 1].x + 0.4 * (v[at - 2].x - v[at - 1].x),
                                v[at - 1].y + 0.4 * (v[at - 2].y - v[at - 1].y), 0.0); // folds back
        CGeBorderArray bs;
        for (size_t i = 0; i < m; ++i)
            bs.Add(CGeBorder(v[i], v[(i + 1) % m], k == 4 && i % 3 == 0 ? 0.05 : 0.0));
        const CGeArea a(bs);
        for (double tol : {1e-6, 1.0}) {
            const bool want = PairwiseLegal(a, tol);
            ASSERT_EQ(want, a.CheckLegal(tol)) << "seed " << seed << ", kind " << k << ", tol " << tol;
            (want ? legal : illegal)++;
        }
    }
    EXPECT_GT(legal, 150);
    EXPECT_GT(illegal, 150);
}
