// Invariants on seeded random inputs: inclusion-exclusion of the area
// booleans (with arcs, rotated, far from the origin), and offsetting a
// convex outline out and back in.
#include "GeTestUtil.h"

#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/CMovePoly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

double Net(const CGeAreaArray& rings)
{
    double s = 0;
    for (const CGeArea& r : rings)
        s += r.GetSignedArea();
    return s;
}

// A rotated rectangle (counter-clockwise), some of its sides bulged out
// (up to 124 degrees) or slightly in; the bounds keep every shape simple:
// an outward arc of at most a half circle stays in the strip over its side,
// and two inward sagittas never reach across the narrowest width.
CGeArea RandomShape(std::mt19937& rng, double ox, double oy)
{
    std::uniform_real_distribution<double> pos(0, 3000), size(500, 3000), ang(0, M_PI), bul(-0.1, 0.6);
    std::uniform_int_distribution<int> coin(0, 2);
    const double cx = ox + pos(rng), cy = oy + pos(rng), w = size(rng), h = size(rng), a = ang(rng);
    const double c = std::cos(a), s = std::sin(a);
    const double lx[4] = {-w / 2, w / 2, w / 2, -w / 2}, ly[4] = {-h / 2, -h / 2, h / 2, h / 2};
    CGeBorderArray bs;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const AcGePoint3d p(cx + c * lx[i] - s * ly[i], cy + s * lx[i] + c * ly[i], 0);
        const AcGePoint3d q(cx + c * lx[j] - s * ly[j], cy + s * lx[j] + c * ly[j], 0);
        bs.Add(CGeBorder(p, q, coin(rng) == 0 ? bul(rng) : 0.0));
    }
    return CGeArea(bs);
}

TEST(GeometryInvariants, InclusionExclusionOfBooleans)
{
    std::mt19937 rng(20240611);
    for (double origin : {0.0, 1.0e7}) {
        for (int k = 0; k < 200; ++k) {
            SCOPED_TRACE(k);
            const CGeArea a = RandomShape(rng, origin, origin), b = RandomShape(rng, origin, origin);
            ASSERT_TRUE(a.CheckLegal(1e-6) && b.CheckLegal(1e-6));
            CGeAreaArray i, u, d;
            ASSERT_EQ(AreaOpr::IntersectArea(a, b, i), 1);
            ASSERT_EQ(AreaOpr::UnionArea(a, b, u), 1);
            ASSERT_EQ(AreaOpr::SubtractArea(a, b, d), 1);
            const double A = a.GetArea(), B = b.GetArea();
            const double scale = A + B;
            EXPECT_NEAR(Net(u) + Net(i), A + B, 1e-9 * scale);
            EXPECT_NEAR(Net(d), A - Net(i), 1e-9 * scale);
            EXPECT_GE(Net(i), -1e-9 * scale);
            for (const CGeArea& r : i)
                EXPECT_TRUE(r.CheckLegal(1e-6));
        }
    }
}

TEST(GeometryInvariants, OffsetOutAndBackRestoresAConvexOutline)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> d(10, 400);
    for (int k = 0; k < 100; ++k) {
        SCOPED_TRACE(k);
        CGeArea a = RandomShape(rng, 5.0e6, -5.0e6);
        a.Reverse(1);
        // Straight sides only: a convex quadrilateral.
        CGeBorderArray bs;
        a.Get(bs);
        for (CGeBorder& b : bs)
            b.SetBulge(0);
        AcDbPolyline pl, grown, back;
        CGeArea(bs).GetPoly(pl);
        AcArray<double> out, in;
        for (int i = 0; i < 4; ++i) {
            const double v = d(rng);
            out.append(v);
            in.append(-v);
        }
        ASSERT_TRUE(CMovePoly::MovePolyClosed(pl, out, grown));
        ASSERT_TRUE(CMovePoly::MovePolyClosed(grown, in, back));
        ASSERT_EQ(back.numVerts(), 4u);
        for (unsigned i = 0; i < 4; ++i) {
            AcGePoint2d p, q;
            pl.getPointAt(i, p);
            back.getPointAt(i, q);
            EXPECT_NEAR(p.distanceTo(q), 0, 1e-6);
        }
    }
}

} // namespace
