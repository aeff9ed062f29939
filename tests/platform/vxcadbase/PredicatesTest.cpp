// Degenerate-case tables of the plane predicates and the border predicates.
#include "GeTestUtil.h"

#include "vxcadbase/GePredicates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using vxtest::P;

namespace {

// The expected value is the side of c seen along a to b: 1 for left, -1 for right, 0 for collinear
// or when points coincide.
struct OrientCase {
    const char* name;
    AcGePoint2d a, b, c;
    int expected;
};

TEST(Orient2d, DegenerateTable)
{
    // Doubles near 1e7 are about 1.9e-9 apart, so an offset of 1e-6 is still some 500 steps and
    // must give a definite side.
    const double big = 1e7;
    const double ulp = std::nextafter(0.5, 1.0) - 0.5;
    const OrientCase cases[] = {
        {"left", {0, 0}, {1, 0}, {0, 1}, 1},
        {"right", {0, 0}, {1, 0}, {0, -1}, -1},
        {"collinear inside", {0, 0}, {2, 2}, {1, 1}, 0},
        {"collinear beyond", {0, 0}, {1, 1}, {5, 5}, 0},
        {"all equal", {3, 3}, {3, 3}, {3, 3}, 0},
        {"a equals b", {1, 2}, {1, 2}, {7, -4}, 0},
        // Points that naive evaluation gets wrong: c off the line by one ulp.
        {"one ulp left", {0.5, 0.5}, {12, 12}, {24, 24 + 2 * 24 * std::numeric_limits<double>::epsilon()}, 1},
        {"half ulp grid", {0.5, 0.5}, {0.5 + ulp, 0.5 + ulp}, {0.5 + 2 * ulp, 0.5 + 2 * ulp}, 0},
        {"far collinear", {big, big}, {big + 1, big + 1}, {big + 3, big + 3}, 0},
        {"far left by 1e-6", {big, big}, {big + 1000, big}, {big + 500, big + 1e-6}, 1},
        {"far right by 1e-6", {big, big}, {big + 1000, big}, {big + 500, big - 1e-6}, -1},
    };
    for (const OrientCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vxgeo::Orient2d(c.a, c.b, c.c), c.expected);
        // Cyclic shifts keep the sign, a swap flips it.
        EXPECT_EQ(vxgeo::Orient2d(c.b, c.c, c.a), c.expected);
        // Collinear rows expect 0 here as well, since negating 0 changes nothing.
        EXPECT_EQ(vxgeo::Orient2d(c.b, c.a, c.c), -c.expected);
    }
}

TEST(Orient2d, ConsistentAlongNearlyCollinearLine)
{
    // Walking c across the line y = x in ulp steps gives a sign sequence
    // -, 0, + with no flicker (the classic failure of the plain formula).
    const AcGePoint2d a(0.5, 0.5), b(12.0, 12.0);
    // No sign equals -2, so the first sample always counts as a change. The clean sequence -, 0, +
    // thus makes exactly 3.
    int last = -2;
    int changes = 0;
    double y = 24.0;
    // Starts 64 representable steps below 24. The 128 samples that follow then cover both sides of
    // the line and the exact hit at y = 24.
    for (int k = 0; k < 64; ++k) y = std::nextafter(y, 0.0);
    for (int k = 0; k < 128; ++k) {
        const int s = vxgeo::Orient2d(a, b, AcGePoint2d(24.0, y));
        if (s != last) ++changes;
        last = s;
        y = std::nextafter(y, 100.0);
    }
    // A flicker such as -, 0, -, 0, + would count 5. Going straight from - to + counts 2 and is
    // accepted.
    EXPECT_LE(changes, 3);
}

// intersect includes touching and overlapping; proper asks for a crossing in the interior of both
// segments.
struct SegCase {
    const char* name;
    AcGePoint2d a, b, c, d;
    bool intersect, proper;
};

TEST(SegmentsIntersect, DegenerateTable)
{
    // These predicates take no tolerance: a gap of 1e-12 is already a miss. Rows with c equal to d
    // use a segment of zero length as a point.
    const SegCase cases[] = {
        {"cross", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, true},
        {"T touch", {0, 0}, {2, 0}, {1, 0}, {1, 5}, true, false},
        {"shared end", {0, 0}, {1, 0}, {1, 0}, {1, 1}, true, false},
        {"collinear overlap", {0, 0}, {3, 0}, {1, 0}, {5, 0}, true, false},
        {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false, false},
        {"parallel", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false, false},
        {"point on segment", {0, 0}, {4, 4}, {2, 2}, {2, 2}, true, false},
        {"point off segment", {0, 0}, {4, 4}, {2, 2.0000001}, {2, 2.0000001}, false, false},
        {"near miss", {0, 0}, {1, 0}, {0.5, 1e-12}, {0.5, 1}, false, false},
    };
    for (const SegCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vxgeo::SegmentsIntersect(c.a, c.b, c.c, c.d), c.intersect);
        // Swapping the two segments must not change the answer.
        EXPECT_EQ(vxgeo::SegmentsIntersect(c.c, c.d, c.a, c.b), c.intersect);
        EXPECT_EQ(vxgeo::SegmentsCrossProperly(c.a, c.b, c.c, c.d), c.proper);
    }
}

struct OnCase {
    const char* name;
    CGeBorder border;
    AcGePoint3d pt;
    double tol;
    bool on;
};

TEST(CGeBorderPredicates, IsPtOnTable)
{
    const CGeBorder line(P(0, 0), P(10, 0));
    const CGeBorder semi(P(10, 0), P(-10, 0), 1.0); // upper half of r = 10 (CCW)
    // The tolerance is inclusive, as y = 1.0 passes and 1.001 does not, and it also reaches past
    // the ends: x = 10.5 passes, 11.5 does not. For the arc, lying on the full circle is not
    // enough; (0, -10) has the right radius but is on the missing half.
    const OnCase cases[] = {
        {"line interior", line, P(5, 0), 1e-6, true},
        {"line end", line, P(10, 0), 1e-6, true},
        {"line beyond end within tol", line, P(10.5, 0), 1.0, true},
        {"line beyond end", line, P(11.5, 0), 1.0, false},
        {"line extension far", line, P(100, 0), 1.0, false},
        {"line off by tol", line, P(5, 1.0), 1.0, true},
        {"line off beyond tol", line, P(5, 1.001), 1.0, false},
        {"arc top", semi, P(0, 10), 1e-6, true},
        {"arc other half", semi, P(0, -10), 1.0, false},
        {"arc centre", semi, P(0, 0), 1.0, false},
        {"arc radial within tol", semi, P(0, 10.9), 1.0, true},
    };
    for (const OnCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.border.IsPtOn(c.pt, c.tol), c.on);
    }
}

TEST(CGeBorderPredicates, IsLeftTable)
{
    const CGeBorder line(P(0, 0), P(10, 0));
    EXPECT_TRUE(line.IsLeft(P(5, 1)));
    EXPECT_FALSE(line.IsLeft(P(5, -1)));
    EXPECT_FALSE(line.IsLeft(P(5, 0))); // on the line: not left
    // The point lies far before the begin point, so the side is taken from the unbounded line, and
    // without a tolerance.
    EXPECT_TRUE(line.IsLeft(P(-50, 1e-9)));
    // A counter-clockwise arc has its centre on the left, a clockwise arc on
    // the right.
    const CGeBorder ccw(P(10, 0), P(-10, 0), 1.0);
    EXPECT_TRUE(ccw.IsLeft(P(0, 0)));
    // For an arc the side is decided by the circle: inside is left when it runs counter-clockwise,
    // outside is left when clockwise. Reversing the border therefore swaps both answers.
    EXPECT_FALSE(ccw.IsLeft(P(0, 20)));
    CGeBorder cw = ccw;
    cw.Reverse();
    EXPECT_FALSE(cw.IsLeft(P(0, 0)));
    EXPECT_TRUE(cw.IsLeft(P(0, 20)));
}

TEST(CGeBorderPredicates, ParallelEqualJoinTable)
{
    const CGeBorder a(P(0, 0), P(100, 0));
    // Expected answers for the border a against b. join only needs an end of one near an end of
    // the other, whatever the angle, so even the perpendicular and the null border join.
    struct Case {
        const char* name;
        CGeBorder b;
        bool parallel, equal, join;
    } cases[] = {
        {"same", a, true, true, true},
        {"reversed", CGeBorder(P(100, 0), P(0, 0)), true, true, true},
        {"shifted along", CGeBorder(P(100, 0), P(200, 0)), true, false, true},
        {"offset parallel", CGeBorder(P(0, 50), P(100, 50)), true, false, false},
        {"within 0.087 rad", CGeBorder(P(0, 0), P(100, 8.5)), true, false, true},
        {"beyond 0.087 rad", CGeBorder(P(0, 0), P(100, 9.5)), false, false, true},
        {"perpendicular", CGeBorder(P(0, 0), P(0, 100)), false, false, true},
        {"ends within 1.0", CGeBorder(P(0.5, 0.5), P(100.5, -0.5)), true, true, true},
        {"arc on chord", CGeBorder(P(0, 0), P(100, 0), 0.5), false, false, true},
        {"null", CGeBorder(P(0, 0), P(0, 0)), false, false, true},
    };
    // The angle limit of 0.087 rad is just under 5 degrees. A rise of 8.5 over 100 is about 0.085
    // rad and passes, 9.5 is about 0.095 and fails. The offset parallel row fails join because its
    // ends are 50 away.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(a.IsParallelTo(c.b, 0.087, 1.0), c.parallel);
        EXPECT_EQ(a.IsEqual(c.b, 1.0), c.equal);
        EXPECT_EQ(a.IsJoinWith(c.b, 1.0), c.join);
    }
    // Concentric arcs are parallel, non-concentric ones are not.
    const CGeBorder arc1(P(10, 0), P(-10, 0), 1.0), arc2(P(20, 0), P(-20, 0), 1.0);
    // Its centre is (2, 0), 2 away from that of arc1, with a distance tolerance of 1.0.
    const CGeBorder arc3(P(12, 0), P(-8, 0), 1.0);
    EXPECT_TRUE(arc1.IsParallelTo(arc2, 0.087, 1.0));
    EXPECT_FALSE(arc1.IsParallelTo(arc3, 0.087, 1.0));
    // Direction-insensitive equality also for arcs, but not with the other
    // half of the circle.
    CGeBorder arc1r = arc1;
    arc1r.Reverse();
    EXPECT_TRUE(arc1.IsEqual(arc1r, 1e-6));
    // Both ends coincide with those of arc1, so comparing ends alone could not tell the two halves
    // apart.
    EXPECT_FALSE(arc1.IsEqual(CGeBorder(P(10, 0), P(-10, 0), -1.0), 1.0));
    // Passing false as the last argument makes the direction count, and the reversed arc is no
    // longer equal.
    EXPECT_FALSE(arc1.IsEqual(arc1r, 1e-6, false));
}

} // namespace
