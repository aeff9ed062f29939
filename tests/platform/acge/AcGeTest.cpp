// Host geometry: transformations, planes, angles and the global tolerance.
#include "acge/AcGeLineSeg2d.h"
#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePlane.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Checks the geometry classes against results that can be worked out by hand: matrices applied to
// one point, angles between axes, planes through points, and segment intersections and distances.
// Most comparisons carry their own tolerance. The plain == operators instead use the shared
// AcGeContext::gTol, which one test changes and has to put back.
constexpr double kPi = std::numbers::pi;

// Compares the coordinates one by one, so a failure shows which axis is off; the text names the
// table row.
void ExpectNear(const AcGePoint3d& want, const AcGePoint3d& got, const char* what)
{
    EXPECT_NEAR(want.x, got.x, 1e-9) << what;
    EXPECT_NEAR(want.y, got.y, 1e-9) << what;
    EXPECT_NEAR(want.z, got.z, 1e-9) << what;
}

TEST(AcGeMatrix3d, TransformsMapPointsAsTheHostDoes)
{
    // Three different coordinates, so a result with swapped axes cannot pass unnoticed.
    const AcGePoint3d p(2, 1, 3);
    struct Case {
        const char* what;
        AcGeMatrix3d m;
        AcGePoint3d want;
    };
    // Worked from p = (2,1,3). About (1,1) the offset (1,0) turns to (0,1), giving (1,2). About X
    // the pair (y,z) = (1,3) turns to (-3,1). Scaling about (1,1,1) doubles the offsets (1,0,2),
    // giving (3,1,5). In the composition, scaling first gives (4,2,6) and then x = 14; the other
    // order would give x = 24.
    const Case cases[] = {
        {"translation", AcGeMatrix3d::translation(AcGeVector3d(1, -2, 5)), {3, -1, 8}},
        // Right-hand rule: a quarter turn about +Z takes +X to +Y.
        {"rotation about Z through origin", AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis), {-1, 2, 3}},
        {"rotation about Z through (1,1)", AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, {1, 1, 0}),
         {1, 2, 3}},
        {"rotation about an unnormalised X axis", AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d(5, 0, 0)),
         {2, -3, 1}},
        {"scaling about (1,1,1)", AcGeMatrix3d::scaling(2, {1, 1, 1}), {3, 1, 5}},
        {"mirror in x = 1", AcGeMatrix3d::mirroring({1, 0, 0}, AcGeVector3d(3, 0, 0)), {0, 1, 3}},
        {"composition applies the right factor first",
         AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)) * AcGeMatrix3d::scaling(2), {14, 2, 6}},
    };
    for (const auto& c : cases) {
        ExpectNear(c.want, c.m * p, c.what);
        // The inverse undoes every one of them.
        ExpectNear(p, c.m.inverse() * (c.m * p), c.what);
        // The point check above covers a single point; the product compares the whole matrix,
        // translation included.
        EXPECT_TRUE((c.m * c.m.inverse()).isEqualTo(AcGeMatrix3d::kIdentity, AcGeTol(1e-9, 1e-9))) << c.what;
    }
    // Vectors ignore the translation part; mirroring turns the orientation.
    EXPECT_TRUE((AcGeMatrix3d::translation(AcGeVector3d(9, 9, 9)) * AcGeVector3d::kXAxis)
                    .isEqualTo(AcGeVector3d::kXAxis));
    // A negative determinant marks a transformation that turns a right-handed frame into a
    // left-handed one.
    EXPECT_LT(AcGeMatrix3d::mirroring({0, 0, 0}, AcGeVector3d::kYAxis).det(), 0);
    EXPECT_NEAR(2.0, AcGeMatrix3d::scaling(2).scale(), 1e-12);
}

TEST(AcGeVector3d, AngleToAboutAReferenceIsCounterClockwise)
{
    const AcGeVector3d x = AcGeVector3d::kXAxis, y = AcGeVector3d::kYAxis, z = AcGeVector3d::kZAxis;
    EXPECT_NEAR(kPi / 2, x.angleTo(y, z), 1e-12);
    // Turning the reference axis round reverses the sense of counting: the quarter turn from x to
    // y becomes three quarters, since the result is not negative.
    EXPECT_NEAR(3 * kPi / 2, x.angleTo(y, -z), 1e-12);
    EXPECT_NEAR(3 * kPi / 2, y.angleTo(x, z), 1e-12);
    EXPECT_NEAR(kPi, x.angleTo(-x, z), 1e-12);
    EXPECT_NEAR(0.0, x.angleTo(x * 3, z), 1e-12);
    EXPECT_NEAR(kPi / 2, x.angleTo(-y), 1e-12); // the unsigned form
    EXPECT_TRUE(x.perpVector().isEqualTo(y));   // left normal in plan
    // Parallel accepts the opposite direction and any length; codirectional also needs the same
    // sense.
    EXPECT_TRUE(x.isParallelTo(-x * 2));
    EXPECT_FALSE(x.isCodirectionalTo(-x));
    EXPECT_FALSE(AcGeVector3d().isParallelTo(x)); // a zero vector is parallel to nothing
}

TEST(AcGePlane, ThroughThreePointsGivesElevationsAndDistances)
{
    // A plane rising 0.1 per unit of x, at height 100 over the origin.
    const AcGePlane plane(AcGePoint3d(0, 0, 100), AcGePoint3d(10, 0, 101), AcGePoint3d(0, 10, 100));
    ASSERT_TRUE(plane.isValid());
    double z = 0;
    ASSERT_TRUE(plane.elevationAt(50, 7, z));
    EXPECT_NEAR(105.0, z, 1e-9);
    EXPECT_TRUE(plane.isOn(AcGePoint3d(-20, 3, 98)));
    EXPECT_GT(plane.normal().z, 0); // counter-clockwise points: normal up
    const AcGePoint3d above(5, 5, 110);
    EXPECT_NEAR(0.0, plane.distanceTo(above.orthoProject(plane)), 1e-9);
    // Takes the point to plane parameters and back, which loses its height off the plane; adding
    // the unit normal times the signed distance restores it.
    ExpectNear(above, AcGePoint3d(plane, plane.paramOf(above)).orthoProject(plane) +
                          plane.normal() * plane.signedDistanceTo(above), "param round trip");

    // The three points lie on one line, so their cross product is zero and there is no normal.
    const AcGePlane degenerate(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0));
    EXPECT_FALSE(degenerate.isValid());
    const AcGePlane wall(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis);
    EXPECT_FALSE(wall.elevationAt(1, 1, z)); // vertical plane has no elevation
}

TEST(AcGeTol, GlobalToleranceDecidesEquality)
{
    // gTol is shared by the whole process, so it is saved here and restored at the end. The checks
    // between are EXPECT, which do not leave the function on failure, so the restore is still
    // reached.
    const AcGeTol saved = AcGeContext::gTol;
    const AcGePoint3d a(1, 1, 1), b(1, 1, 1 + 1e-11), c(1, 1, 1.001);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    AcGeContext::gTol.setEqualPoint(0.01);
    EXPECT_TRUE(a == c);
    // An explicit tolerance replaces the global one: a gap of 0.001 passes at 0.01 but not at
    // 1e-6.
    EXPECT_FALSE(a.isEqualTo(c, AcGeTol(1e-6, 1e-6)));
    AcGeContext::gTol = saved;
}

TEST(AcGeLineSeg2d, IntersectionWithinTheSegmentsOnly)
{
    const AcGeLineSeg2d s({0, 0}, {10, 0});
    AcGePoint2d at;
    ASSERT_TRUE(s.intersectWith(AcGeLineSeg2d({4, -1}, {4, 1}), at));
    EXPECT_NEAR(4.0, at.x, 1e-12);
    EXPECT_TRUE(s.intersectWith(AcGeLineSeg2d({10, 0}, {10, 5}), at)); // touching at an end
    // The infinite lines would cross at (11,0), but that is past the end of s.
    EXPECT_FALSE(s.intersectWith(AcGeLineSeg2d({11, -1}, {11, 1}), at));
    EXPECT_FALSE(s.intersectWith(AcGeLineSeg2d({0, 1}, {10, 1}), at)); // parallel
    // The nearest point is the end (10,0), so the distance is 3, although the point lies on the
    // infinite line.
    EXPECT_NEAR(3.0, s.distanceTo(AcGePoint2d(13, 0)), 1e-12);
    EXPECT_NEAR(2.0, s.distanceTo(AcGePoint2d(5, -2)), 1e-12);
}

} // namespace
