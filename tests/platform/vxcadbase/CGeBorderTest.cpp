// Metrics, intersections and edits of borders, straight and arc.
#include "GeTestUtil.h"

#include "acdb/AcDbPolyline.h"

#include <gtest/gtest.h>

#include <cmath>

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

} // namespace
