// Sides, caps and outlines of walls, straight and arc, with and without
// trimmed ends.
#include "VxAcEntTestSupport.h"

#include "vxacentbase/CVxAcWall.h"

#include <numbers>

using vxacenttest::ExpectPoint;

namespace {
constexpr double kPi = std::numbers::pi;

// Sets the centre line, bulge and full thickness; the sides then lie half the thickness to the
// left and right of that line.
void MakeWall(CVxAcWall& w, const AcGePoint3d& b, const AcGePoint3d& e, double bulge, double thickness)
{
    w.setStartPoint(b);
    w.setEndPoint(e);
    w.SetBulge(bulge);
    w.SetQH(thickness);
}
} // namespace

TEST(VxAcWallGeometry, StraightWallSidesRunWithTheCentreLineAndTheOutlineIsCounterClockwise)
{
    CVxAcWall w;
    MakeWall(w, AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0.0, 200.0);

    CGeBorder left, right, beginCap, endCap;
    ASSERT_EQ(1, w.GetLeftBorder(left));
    ASSERT_EQ(1, w.GetRightBorder(right));
    // Half of 200 on either side of a line along +X: left is y = 100 and right is y = -100. Both
    // sides run in the direction of the centre line, not around the outline.
    ExpectPoint(AcGePoint3d(0, 100, 0), left.GetBeginPt());
    ExpectPoint(AcGePoint3d(1000, 100, 0), left.GetEndPt());
    ExpectPoint(AcGePoint3d(0, -100, 0), right.GetBeginPt());
    ExpectPoint(AcGePoint3d(1000, -100, 0), right.GetEndPt());
    EXPECT_TRUE(left.GetAttachObj().isNull());
    EXPECT_EQ(0, left.GetTag1());

    ASSERT_EQ(1, w.GetBeginBorder(beginCap));
    ASSERT_EQ(1, w.GetEndBorder(endCap));
    // The begin cap goes from left to right and the end cap from right to left. With the right
    // side between them and the left side taken backwards, they form one counter-clockwise loop.
    ExpectPoint(left.GetBeginPt(), beginCap.GetBeginPt());
    ExpectPoint(right.GetBeginPt(), beginCap.GetEndPt());
    ExpectPoint(right.GetEndPt(), endCap.GetBeginPt());
    ExpectPoint(left.GetEndPt(), endCap.GetEndPt());

    AcDbPolyline actual, rect;
    ASSERT_EQ(1, w.GetBoundActual(actual));
    ASSERT_EQ(1, w.GetBoundRect(rect));
    EXPECT_TRUE(actual.isClosed());
    // 1000 x 200. The positive sign is part of the check, since a clockwise outline would give
    // -200000.
    EXPECT_NEAR(200000.0, actual.signedArea(), 1e-6);
    EXPECT_NEAR(200000.0, rect.signedArea(), 1e-6);

    CArray<CGeBorder> edges;
    ASSERT_EQ(1, w.GetBorderActual(edges));
    EXPECT_EQ(4, edges.GetSize());
}

TEST(VxAcWallGeometry, ArcWallSidesAreConcentricWithTheInnerSideOnTheLeftOfACounterClockwiseArc)
{
    // Quarter circle of radius 1000 about the origin, counter-clockwise.
    CVxAcWall w;
    MakeWall(w, AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, 0), vxacenttest::BulgeOf(kPi / 2), 200.0);

    CGeBorder left, right;
    ASSERT_EQ(1, w.GetLeftBorder(left));
    ASSERT_EQ(1, w.GetRightBorder(right));
    // Half the thickness comes off the radius on the inner side and is added on the outer: 1000 -
    // 100 and 1000 + 100.
    EXPECT_NEAR(900.0, left.GetRadius(), 1e-6);
    EXPECT_NEAR(1100.0, right.GetRadius(), 1e-6);
    ExpectPoint(AcGePoint3d(0, 0, 0), left.GetCenter());
    ExpectPoint(AcGePoint3d(900, 0, 0), left.GetBeginPt());
    ExpectPoint(AcGePoint3d(0, 1100, 0), right.GetEndPt());
    // Both sides sweep the same angle as the centre line, and a bulge depends only on the angle,
    // not on the radius.
    EXPECT_NEAR(w.GetBulge(), left.GetBulge(), 1e-12);
    EXPECT_NEAR(w.GetBulge(), right.GetBulge(), 1e-12);

    AcDbPolyline actual;
    ASSERT_EQ(1, w.GetBoundActual(actual));
    // Annular sector: sweep/2 * (R^2 - r^2).
    EXPECT_NEAR(kPi / 4 * (1100.0 * 1100.0 - 900.0 * 900.0), actual.signedArea(), 1e-3);
}

TEST(VxAcWallGeometry, ArcWallThickerThanItsDiameterHasNoInnerSide)
{
    CVxAcWall w;
    // Radius 100 with half the thickness at 150: the inner radius would be 100 - 150 = -50, so
    // that side cannot exist, while the outer one has radius 250.
    MakeWall(w, AcGePoint3d(100, 0, 0), AcGePoint3d(0, 100, 0), vxacenttest::BulgeOf(kPi / 2), 300.0);
    CGeBorder left, right;
    EXPECT_EQ(0, w.GetLeftBorder(left));
    EXPECT_EQ(1, w.GetRightBorder(right));
    AcDbPolyline outline;
    // The outline needs both sides, so it fails as well and leaves the polyline without vertices.
    EXPECT_EQ(0, w.GetBoundActual(outline));
    EXPECT_EQ(0u, outline.numVerts());
}

TEST(VxAcWallGeometry, TrimmedEndsMoveTheActualSidesButNotThePlainBand)
{
    // An L joint at the end: the left (inner) side stops short, the right
    // (outer) side runs on to the neighbour's outer face; the end is open.
    CVxAcWall w;
    MakeWall(w, AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 0.0, 200.0);
    // The 0 selects the end of the side rather than its beginning, as the checks on GetEndPt()
    // below show.
    w.SetSideEnd(CVxAcTrimableEnt::ESide_Left, 0, AcGePoint3d(900, 100, 0));
    w.SetSideEnd(CVxAcTrimableEnt::ESide_Right, 0, AcGePoint3d(1100, -100, 0));
    w.SetEndClose(0);

    CGeBorder left, right, cap;
    ASSERT_EQ(1, w.GetLeftBorder(left));
    ASSERT_EQ(1, w.GetRightBorder(right));
    ExpectPoint(AcGePoint3d(900, 100, 0), left.GetEndPt());
    ExpectPoint(AcGePoint3d(1100, -100, 0), right.GetEndPt());
    ExpectPoint(AcGePoint3d(0, 100, 0), left.GetBeginPt());
    // An open end has no cap. The begin cap is unaffected, as each end has its own flag.
    EXPECT_EQ(0, w.GetEndBorder(cap));
    EXPECT_EQ(1, w.GetBeginBorder(cap));

    AcDbPolyline actual, rect;
    ASSERT_EQ(1, w.GetBoundActual(actual));
    ASSERT_EQ(1, w.GetBoundRect(rect));
    // The sides are now 900 and 1100 long, average 1000, so the area alone cannot tell this
    // outline from the untrimmed one; the end points above do that.
    EXPECT_NEAR(200000.0, actual.signedArea(), 1e-6); // trapezoid 1000 x 200 on average
    EXPECT_NEAR(200000.0, rect.signedArea(), 1e-6);
    AcGePoint2d p;
    rect.getPointAt(1, p);
    // The plain band ignores the trims, so its corner stays at 1000 and not at 1100.
    EXPECT_NEAR(1000.0, p.x, 1e-9);

    // A mirror in plan swaps the sides, trims included.
    w.transformBy(AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0)));
    ASSERT_EQ(1, w.GetLeftBorder(left));
    // The mirror turns y into -y, so the right end (1100, -100) lands at (1100, 100), which is now
    // on the left. Had the trims stayed with their sides, x would be 900.
    ExpectPoint(AcGePoint3d(1100, 100, 0), left.GetEndPt());

    w.ClearTrim();
    // Clearing the trims also closes the end again, so no separate SetEndClose(1) is needed.
    EXPECT_EQ(1, w.IsEndClose());
    EXPECT_FALSE(w.HasSideEnd(CVxAcTrimableEnt::ESide_Left, 0));
}
