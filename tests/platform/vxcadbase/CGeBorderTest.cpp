// Metrics, intersections and edits of borders, straight and arc.
#include "GeTestUtil.h"

#include "acdb/AcDbPolyline.h"

#include <gtest/gtest.h>

#include "vxcadbase/GeCurve.h"
#include "vxcadbase/GePredicates.h"

#include <cmath>
#include <limits>
#include <random>

using vxtest::P;

namespace {

CGeBorder Tagged(CGeBorder b)
{
    b.SetAttachObj(AcDbObjectId(reinterpret_cast<AcDbDatabase*>(0x1), 42));
    b.SetTag1(240);
    b.SetTag2(-7);
    return b;
}

void ExpectSameAttr(const CGeBorder& a, const CGeBorder& b)
{
    EXPECT_EQ(a.GetAttachObj(), b.GetAttachObj());
    EXPECT_EQ(a.GetTag1(), b.GetTag1());
    EXPECT_EQ(a.GetTag2(), b.GetTag2());
}

TEST(CGeBorder, NewBorderHasNoAttachAndZeroTags)
{
    const CGeBorder b(P(0, 0), P(1, 0));
    EXPECT_TRUE(b.GetAttachObj().isNull());
    EXPECT_EQ(b.GetTag1(), 0);
    EXPECT_EQ(b.GetTag2(), 0);
}

TEST(CGeBorder, ArcMetricsFollowTheBulgeConvention)
{
    // bulge 1 from (10,0) to (-10,0): counter-clockwise half circle through
    // (0,10)... and bulge -1 the other half.
    const CGeBorder upper(P(10, 0), P(-10, 0), 1.0);
    EXPECT_NEAR(upper.GetLength(), M_PI * 10, 1e-9);
    EXPECT_NEAR(upper.GetPointLCent().x, 0, 1e-9);
    EXPECT_NEAR(upper.GetPointLCent().y, 10, 1e-9);
    EXPECT_NEAR(upper.GetVectorBegin().y, 1, 1e-12);
    EXPECT_NEAR(upper.GetVectorEnd().y, -1, 1e-12);
    EXPECT_NEAR(upper.GetVectorLCent().x, -1, 1e-12);
    const CGeBorder lower(P(10, 0), P(-10, 0), -1.0);
    EXPECT_NEAR(lower.GetPointLCent().y, -10, 1e-9);
    // Quarter arc: bulge tan(pi/8).
    const CGeBorder quarter(P(10, 0), P(0, 10), std::tan(M_PI / 8));
    EXPECT_NEAR(quarter.GetRadius(), 10, 1e-9);
    EXPECT_NEAR(quarter.GetPointAtDist(quarter.GetLength() / 2).x, 10 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(quarter.GetParamAtPoint(P(10 / std::sqrt(2.0), 10 / std::sqrt(2.0))), 0.5, 1e-9);
    // Closest point on the arc and on its whole circle.
    const AcGePoint3d beyond = quarter.GetClosestPoint(P(0, -20));
    EXPECT_NEAR(beyond.distanceTo(P(10, 0)), 0, 1e-9);
    const AcGePoint3d onCircle = quarter.GetClosestPoint(P(0, -20), 1);
    EXPECT_NEAR(onCircle.y, -10, 1e-9);
    // Greater than a half circle.
    const CGeBorder big(P(10, 0), P(0, -10), std::tan(3 * M_PI / 8));
    EXPECT_NEAR(big.GetLength(), 1.5 * M_PI * 10, 1e-9);
    const AcDbExtents e = big.GetGeomExtents();
    EXPECT_NEAR(e.minPoint().x, -10, 1e-9);
    EXPECT_NEAR(e.maxPoint().y, 10, 1e-9);
}

struct XCase {
    const char* name;
    CGeBorder a, b;
    double tol;
    int count;
};

TEST(CGeBorder, IntersectWithTable)
{
    const XCase cases[] = {
        {"lines cross", CGeBorder(P(0, 0), P(10, 10)), CGeBorder(P(0, 10), P(10, 0)), 1e-6, 1},
        {"lines apart", CGeBorder(P(0, 0), P(1, 0)), CGeBorder(P(5, 5), P(6, 6)), 1e-6, 0},
        {"lines cross at a hair's angle, ends clear of each other", CGeBorder(P(0, 0), P(1e6, 0)),
         CGeBorder(P(0, -2e-9), P(1e6, 2e-9)), 1e-9, 1},
        {"T within tol", CGeBorder(P(0, 0), P(10, 0)), CGeBorder(P(5, 0.8), P(5, 10)), 1.0, 1},
        {"T beyond tol", CGeBorder(P(0, 0), P(10, 0)), CGeBorder(P(5, 1.2), P(5, 10)), 1.0, 0},
        {"collinear overlap gives its ends", CGeBorder(P(0, 0), P(10, 0)), CGeBorder(P(5, 0), P(20, 0)), 1e-6, 2},
        {"line through circle", CGeBorder(P(-20, 0), P(20, 0)), CGeBorder(P(0, 10), P(0, -10), 1.0), 1e-6, 1},
        {"line through three-quarter arc", CGeBorder(P(-20, 5), P(20, 5)),
         CGeBorder(P(10, 0), P(0, -10), std::tan(3 * M_PI / 8)), 1e-6, 2},
        {"line misses the open quarter", CGeBorder(P(-20, -5), P(20, -5)),
         CGeBorder(P(10, 0), P(0, -10), std::tan(3 * M_PI / 8)), 1e-6, 1},
        {"line tangent to arc", CGeBorder(P(-20, 10), P(20, 10)), CGeBorder(P(10, 0), P(-10, 0), 1.0), 1e-6, 1},
        {"arcs cross once on the upper halves", CGeBorder(P(10, 0), P(-10, 0), 1.0), CGeBorder(P(15, 0), P(-5, 0), 1.0), 1e-6, 1},
        {"circles tangent outside", CGeBorder(P(10, 0), P(-10, 0), 1.0), CGeBorder(P(30, 0), P(10, 0), 1.0), 1e-6, 1},
        {"concentric arcs", CGeBorder(P(10, 0), P(-10, 0), 1.0), CGeBorder(P(20, 0), P(-20, 0), 1.0), 1e-6, 0},
        {"co-circular overlap", CGeBorder(P(10, 0), P(-10, 0), 1.0), CGeBorder(P(0, 10), P(0, -10), 1.0), 1e-6, 2},
    };
    for (const XCase& c : cases) {
        SCOPED_TRACE(c.name);
        AcGePoint3dArray p1, p2;
        EXPECT_EQ(c.a.IntersectWith(c.b, p1, c.tol), c.count);
        EXPECT_EQ(c.b.IntersectWith(c.a, p2, c.tol), c.count);
        EXPECT_EQ(c.a.IsMeetWith(c.b, c.tol), c.count > 0);
        EXPECT_EQ(c.b.IsMeetWith(c.a, c.tol), c.count > 0);
        for (const AcGePoint3d& p : p1) {
            EXPECT_TRUE(c.a.IsPtOn(p, c.tol + 1e-9));
            EXPECT_TRUE(c.b.IsPtOn(p, c.tol + 1e-9));
        }
    }
}

TEST(CGeBorder, IntersectSidesExtendsOnlyTheNamedEnds)
{
    const CGeBorder a(P(0, 0), P(10, 0));
    const CGeBorder b(P(20, -5), P(20, 5)); // crosses a's line beyond a's end
    AcGePoint3dArray pts;
    EXPECT_EQ(a.IntersectSides(b, CGeBorder::kExtendNone, CGeBorder::kExtendNone, pts), 0);
    EXPECT_EQ(a.IntersectSides(b, CGeBorder::kExtendBegin, CGeBorder::kExtendNone, pts), 0);
    EXPECT_EQ(a.IntersectSides(b, CGeBorder::kExtendEnd, CGeBorder::kExtendNone, pts), 1);
    EXPECT_NEAR(pts[0].x, 20, 1e-12);
    pts.removeAll();
    EXPECT_EQ(a.IntersectSides(b, CGeBorder::kExtendBoth, CGeBorder::kExtendNone, pts), 1);
    // b must be extended too when the crossing lies beyond b.
    const CGeBorder c(P(20, 1), P(20, 5));
    pts.removeAll();
    EXPECT_EQ(a.IntersectSides(c, CGeBorder::kExtendEnd, CGeBorder::kExtendEnd, pts), 0);
    EXPECT_EQ(a.IntersectSides(c, CGeBorder::kExtendEnd, CGeBorder::kExtendBegin, pts), 1);
    // An arc extends along its circle: a quarter arc in the first quadrant
    // meets the x axis line beyond its begin only on the circle.
    const CGeBorder arc(P(0, 10), P(-10, 0), std::tan(M_PI / 8));
    const CGeBorder axis(P(5, -30), P(5, -20)); // x = 5, far below
    pts.removeAll();
    EXPECT_EQ(axis.IntersectSides(arc, CGeBorder::kExtendBoth, CGeBorder::kExtendNone, pts), 0);
    EXPECT_EQ(axis.IntersectSides(arc, CGeBorder::kExtendBoth, CGeBorder::kExtendBoth, pts), 2);
    // 2D form, as the column-axis code uses it.
    AcGePoint2dArray p2;
    EXPECT_EQ(a.IntersectSides(b, 2, 0, p2), 1);
}

TEST(CGeBorder, EditsKeepAttachObjectAndTags)
{
    const CGeBorder line = Tagged(CGeBorder(P(0, 0), P(10, 0)));
    const CGeBorder arc = Tagged(CGeBorder(P(10, 0), P(-10, 0), 1.0));

    CGeBorder l = line;
    ASSERT_TRUE(l.Extend(0, P(15, 0))); // lengthen the end
    EXPECT_NEAR(l.GetLength(), 15, 1e-12);
    ASSERT_TRUE(l.Extend(1, P(5, 0))); // shorten the begin
    EXPECT_NEAR(l.GetLength(), 10, 1e-12);
    ExpectSameAttr(l, line);

    CGeBorder a = arc;
    ASSERT_TRUE(a.Extend(0, P(0, 10))); // shorten to a quarter, same circle
    EXPECT_NEAR(a.GetRadius(), 10, 1e-9);
    EXPECT_NEAR(a.GetLength(), M_PI * 5, 1e-9);
    const double a200 = 200.0 * M_PI / 180.0;
    ASSERT_TRUE(a.Extend(0, P(10 * std::cos(a200), 10 * std::sin(a200)))); // lengthen to 200 degrees
    EXPECT_NEAR(a.GetLength(), 10 * a200, 1e-9);
    EXPECT_NEAR(a.GetCenter().distanceTo(P(0, 0)), 0, 1e-9);
    ExpectSameAttr(a, arc);

    CGeBorder r = arc;
    ASSERT_TRUE(r.ResignInTrack(P(0, 10), P(-10, 0)));
    EXPECT_NEAR(r.GetCenter().distanceTo(P(0, 0)), 0, 1e-9);
    EXPECT_GT(r.GetBulge(), 0);
    ExpectSameAttr(r, arc);

    CGeBorderArray pieces;
    AcGePoint3dArray cuts;
    cuts.append(P(0, 10));
    cuts.append(P(-10 / std::sqrt(2.0), 10 / std::sqrt(2.0)));
    cuts.append(P(10, 0));   // at an end: ignored
    cuts.append(P(50, 50));  // off the border: ignored
    ASSERT_EQ(arc.Split(cuts, pieces, 1e-6), 3);
    double total = 0;
    for (const CGeBorder& p : pieces) {
        ExpectSameAttr(p, arc);
        EXPECT_NEAR(p.GetRadius(), 10, 1e-9);
        total += p.GetLength();
    }
    EXPECT_NEAR(total, arc.GetLength(), 1e-9);
    EXPECT_TRUE(pieces[0].GetBeginPt().isEqualTo(arc.GetBeginPt()));
    EXPECT_TRUE(pieces[2].GetEndPt().isEqualTo(arc.GetEndPt()));
    EXPECT_NEAR(pieces[0].GetEndPt().distanceTo(pieces[1].GetBeginPt()), 0, 1e-12);

    // No inner point: the whole border is the one piece.
    pieces.RemoveAll();
    EXPECT_EQ(line.Split(AcGePoint3dArray(), pieces), 1);
    ExpectSameAttr(pieces[0], line);

    CGeBorder rev = arc;
    rev.Reverse();
    EXPECT_TRUE(rev.GetBeginPt().isEqualTo(arc.GetEndPt()));
    EXPECT_DOUBLE_EQ(rev.GetBulge(), -1.0);
    EXPECT_NEAR(rev.GetPointLCent().y, 10, 1e-9);
    ExpectSameAttr(rev, arc);

    CGeBorder m = line;
    ASSERT_TRUE(m.MoveByZoom(AcGeVector3d(0, 5, 0), 100)); // vector length ignored
    EXPECT_NEAR(m.GetBeginPt().y, 100, 1e-12);
    ExpectSameAttr(m, line);
    CGeBorder ma = arc;
    ASSERT_TRUE(ma.MoveByZoom(AcGeVector3d(0, 1, 0), 5)); // radial at the midpoint: offset
    EXPECT_NEAR(ma.GetRadius(), 15, 1e-9);
    EXPECT_NEAR(ma.GetCenter().distanceTo(P(0, 0)), 0, 1e-9);

    CGeBorder t = line;
    ASSERT_TRUE(t.TrimBy(CGeBorder(P(20, -1), P(20, 1)), 0)); // lengthens
    EXPECT_NEAR(t.GetEndPt().x, 20, 1e-12);
    ASSERT_TRUE(t.TrimBy(CGeBorder(P(4, -1), P(4, 1)), 1)); // shortens at the begin
    EXPECT_NEAR(t.GetBeginPt().x, 4, 1e-12);
    ExpectSameAttr(t, line);
}

TEST(CGeBorder, ExtendRefusesToCollapseOrWrap)
{
    CGeBorder l(P(0, 0), P(10, 0));
    EXPECT_FALSE(l.Extend(0, P(0, 0)));
    EXPECT_NEAR(l.GetLength(), 10, 0);
    CGeBorder a(P(10, 0), P(0, 10), std::tan(M_PI / 8));
    EXPECT_FALSE(a.Extend(0, P(10, 0)));
    EXPECT_NEAR(a.GetLength(), M_PI * 5, 1e-9);
}

TEST(CGeBorder, FacingEnds)
{
    const CGeBorder a(P(0, 0), P(10, 0));
    const CGeBorder b(P(30, 0), P(12, 0));
    int sa = 0, sb = 0;
    a.GetCloseSide(b, sa, sb);
    EXPECT_EQ(sa, 2);
    EXPECT_EQ(sb, 2);
    EXPECT_EQ(a.GetClosestSide(P(1, 5)), 1);
    EXPECT_EQ(a.GetClosestSide(P(9, 5)), 2);
}

TEST(CGeBorder, IntersectWithPolyline)
{
    AcDbPolyline pl;
    vxtest::Poly(pl, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const CGeBorder b(P(-5, 5), P(15, 5));
    AcGePoint3dArray pts;
    int count = 0;
    EXPECT_EQ(b.IntersectWith(pl, count, pts, 1.0), 1);
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(pts[0].x, 0, 1e-12);
    EXPECT_NEAR(pts[1].x, 10, 1e-12);
    // Through a vertex: reported once.
    const CGeBorder diag(P(-5, -5), P(5, 5));
    pts.removeAll();
    b.IntersectWith(pl, count, pts, 1e-6);
    diag.IntersectWith(pl, count, pts, 1e-6);
    EXPECT_EQ(count, 1);
}

// Crossings far from the origin: the computed crossing point is rounded to
// the spacing of doubles there (1.9e-9 mm at 10^7, 1.2e-7 at 10^9), more
// than the tolerance of 1e-9; a proper crossing must still be found, and a
// pair that stays clear of the other by more than the tolerance must not
// be made to meet. 10^6 is the control scale.
TEST(CGeBorder, IntersectWithFarFromTheOriginFindsEveryCrossingAndNoMiss)
{
    const double tol = GePrecision::kMinTol;
    std::mt19937 rng(19);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double kPi = M_PI;
    auto dir = [](double ang) { return AcGeVector2d(std::cos(ang), std::sin(ang)); };
    auto meets = [tol](const CGeBorder& a, const CGeBorder& b, int& count) {
        AcGePoint3dArray p1, p2;
        count = a.IntersectWith(b, p1, tol);
        const int back = b.IntersectWith(a, p2, tol);
        return std::make_pair(count > 0 && back > 0 && a.IsMeetWith(b, tol) && b.IsMeetWith(a, tol),
                              count > 0 || back > 0 || a.IsMeetWith(b, tol) || b.IsMeetWith(a, tol));
    };
    for (double scale : {1e6, 1e7, 1e8, 1e9}) {
        SCOPED_TRACE(scale);
        int lineMiss = 0, arcMiss = 0, falseMeet = 0, arcPairs = 0;
        for (int i = 0; i < 3000; ++i) {
            // A crossing point about `scale` from the origin, in any direction.
            const AcGePoint2d x = AcGePoint2d(0, 0) + dir(2 * kPi * unit(rng)) * (scale * (0.5 + unit(rng)));
            const double angA = 2 * kPi * unit(rng);
            const double angB = angA + 0.05 + (kPi - 0.1) * unit(rng); // at least 0.05 rad apart
            auto len = [&] { return std::pow(10.0, 3.0 * unit(rng)); }; // 1 .. 1000 mm
            auto through = [&](double ang) {
                const AcGePoint2d p = x - dir(ang) * len(), q = x + dir(ang) * len();
                return CGeBorder(P(p.x, p.y), P(q.x, q.y));
            };
            const CGeBorder a = through(angA), b = through(angB);
            const AcGePoint2d a0(a.GetBeginPt().x, a.GetBeginPt().y), a1(a.GetEndPt().x, a.GetEndPt().y);
            const AcGePoint2d b0(b.GetBeginPt().x, b.GetBeginPt().y), b1(b.GetEndPt().x, b.GetEndPt().y);
            ASSERT_TRUE(vxgeo::SegmentsCrossProperly(a0, a1, b0, b1));
            int count = 0;
            const auto [both, any] = meets(a, b, count);
            if (!both || count != 1)
                ++lineMiss;
            (void)any;

            // An arc through x, crossing the line a there (the circle's
            // tangent at x is at least 0.2 rad off a), its ends 0.1 .. 1 rad
            // of sweep away from x.
            const double r = std::pow(10.0, 1.0 + 3.0 * unit(rng));
            const double tangent = angA + 0.2 + (kPi - 0.4) * unit(rng);
            const AcGePoint2d c = x + dir(tangent + kPi / 2) * r;
            const double ax = tangent - kPi / 2; // angle of x seen from c
            const double s0 = 0.1 + 0.9 * unit(rng), s1 = 0.1 + 0.9 * unit(rng);
            const AcGePoint2d e0 = c + dir(ax - s0) * r, e1 = c + dir(ax + s1) * r;
            const CGeBorder arc(P(e0.x, e0.y), P(e1.x, e1.y), std::tan((s0 + s1) / 4));
            ++arcPairs;
            const auto [arcBoth, arcAny] = meets(arc, a, count);
            (void)arcAny;
            if (!arcBoth)
                ++arcMiss;
            // A line along the circle's tangent at x, pushed off the circle
            // outwards by the gap below: it touches nothing.
            {
                const double gap = tol * std::pow(10.0, std::log10(2.0) + 2.7 * unit(rng)) + 8e-16 * scale;
                const AcGePoint2d t = x + dir(ax) * gap;
                const AcGePoint2d t0 = t - dir(tangent) * len(), t1 = t + dir(tangent) * len();
                const CGeBorder off(P(t0.x, t0.y), P(t1.x, t1.y));
                const vxgeo::GeCurve circle = arc.Curve();
                const AcGePoint2d q0(off.GetBeginPt().x, off.GetBeginPt().y), q1(off.GetEndPt().x, off.GetEndPt().y);
                const long double ux = q1.x - q0.x, uy = q1.y - q0.y;
                const long double wx = circle.center.x - q0.x, wy = circle.center.y - q0.y;
                const long double h = std::fabs(ux * wy - uy * wx) / std::sqrt(ux * ux + uy * uy);
                if (h - circle.radius > 2 * tol && meets(arc, off, count).second)
                    ++falseMeet;
            }

            // b shortened so that its end stops short of a, on b's own
            // side, by 2 .. 1000 times the tolerance plus the spacing of
            // doubles there: no point within the tolerance, so no meeting.
            const AcGeVector2d na(-std::sin(angA), std::cos(angA));
            const double side = dir(angB).dotProduct(na) > 0 ? 1.0 : -1.0; // b runs from -na to +na
            const double gap = tol * std::pow(10.0, std::log10(2.0) + 2.7 * unit(rng)) + 8e-16 * scale;
            // End of the short b: gap beyond a's line towards +side*na.
            const AcGePoint2d end = x + na * (side * gap) + dir(angA) * (unit(rng) - 0.5);
            const AcGePoint2d far = end + dir(angB) * len();
            const CGeBorder shortB(P(end.x, end.y), P(far.x, far.y));
            const AcGePoint2d sb0(shortB.GetBeginPt().x, shortB.GetBeginPt().y);
            const AcGePoint2d sb1(shortB.GetEndPt().x, shortB.GetEndPt().y);
            // The clearance as stored, in long double (differences exact).
            const long double ux = a1.x - a0.x, uy = a1.y - a0.y;
            const long double wx = sb0.x - a0.x, wy = sb0.y - a0.y;
            const long double clear = std::fabs(ux * wy - uy * wx) / std::sqrt(ux * ux + uy * uy);
            if (clear > 2 * tol && vxgeo::Orient2d(a0, a1, sb0) == vxgeo::Orient2d(a0, a1, sb1) &&
                vxgeo::Orient2d(a0, a1, sb0) != 0 && meets(a, shortB, count).second)
                ++falseMeet;
        }
        EXPECT_EQ(lineMiss, 0);
        EXPECT_EQ(arcMiss, 0) << "of " << arcPairs;
        EXPECT_EQ(falseMeet, 0);
    }
}

// IsNull is the length at or below tol, whatever the border: lengths a
// rounding either side of tol, long and null borders far from the origin,
// arcs, and coordinates or tolerances that are not finite.
TEST(CGeBorder, IsNullIsTheLengthAtOrBelowTol)
{
    auto expectDefinition = [](const CGeBorder& b, double tol) {
        const double len = b.GetLength();
        EXPECT_EQ(b.IsNull(tol), !(len > tol)) << "length " << len << " tol " << tol;
        if (b.GetBulge() == 0.0) {
            const AcGePoint2d p(b.GetBeginPt().x, b.GetBeginPt().y), q(b.GetEndPt().x, b.GetEndPt().y);
            EXPECT_EQ(CGeBorder::IsNullChord(p, q, tol), !(len > tol)) << "length " << len << " tol " << tol;
        }
    };
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const double tols[] = {CGeBorder::kNullTol, 1.0, 0.0, -1.0, inf, nan, 1e-300};
    const CGeBorder odd[] = {
        CGeBorder(P(0, 0), P(0, 0)),         CGeBorder(P(0, 0), P(inf, 0)),   CGeBorder(P(nan, 0), P(0, 5)),
        CGeBorder(P(0, 0), P(5, nan)),       CGeBorder(P(inf, nan), P(0, 0)), CGeBorder(P(1e308, -1e308), P(-1e308, 1e308)),
        CGeBorder(P(0, 0), P(1e-310, 0)),    CGeBorder(P(10, 0), P(-10, 0), 1.0), CGeBorder(P(0, 0), P(1e-7, 0), 1.0),
        CGeBorder(P(0, 0), P(3, 4), nan),
    };
    for (const CGeBorder& b : odd)
        for (const double tol : tols)
            expectDefinition(b, tol);
    // Chords a few roundings either side of the tolerance, along an axis
    // and at every angle, near the origin and at 10^9.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        const double tol = i % 2 ? 1.0 : CGeBorder::kNullTol;
        const double ang = i % 3 == 0 ? 0.0 : 2 * M_PI * unit(rng);
        const double len = tol * (1.0 + (unit(rng) - 0.5) * 1e-14 * (i % 5 == 0 ? 1e6 : 1.0));
        const double far = i % 4 == 0 ? 1e9 * unit(rng) : 0.0;
        const AcGePoint3d p(far, -far, 0.0), q(far + len * std::cos(ang), -far + len * std::sin(ang), 0.0);
        expectDefinition(CGeBorder(p, q), tol);
    }
}

// IsMeetWith is IntersectWith finding a point, on pairs built the way
// drawings have them: ends on ends, ends on the other's inside (T joints),
// a hair short of or past the other, crossings, collinear runs, arcs.
TEST(CGeBorder, IsMeetWithAnswersAsIntersectWithOnSnappedPairs)
{
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> grid(0, 4);
    std::uniform_int_distribution<int> pick(0, 5);
    const double offsets[] = {0.0, 0.0, 1e-7, -1e-7, 0.9, 1.1};
    auto coord = [&] { return 1000.0 * grid(rng) + offsets[pick(rng)]; };
    auto border = [&] {
        const double bulges[] = {0.0, 0.0, 0.0, 0.0, 0.4, -1.0};
        AcGePoint3d p(coord(), coord(), 0.0), q(coord(), coord(), 0.0);
        return CGeBorder(p, q, bulges[pick(rng)]);
    };
    int meet = 0, apart = 0;
    for (int i = 0; i < 20000; ++i) {
        const CGeBorder a = border(), b = border();
        if (a.IsNull() || b.IsNull())
            continue;
        for (const double tol : {CGeBorder::kNullTol, 1.0}) {
            AcGePoint3dArray pts;
            const bool found = a.IntersectWith(b, pts, tol) > 0;
            EXPECT_EQ(a.IsMeetWith(b, tol), found) << i << " at " << tol;
            (found ? meet : apart)++;
        }
    }
    // Both answers are common in the set.
    EXPECT_GT(meet, 5000);
    EXPECT_GT(apart, 5000);
}

} // namespace
