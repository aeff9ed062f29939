// The noder's passes: a node moved by snapping onto a curve it was not on
// needs a further pass; when the passes run out first the noder says so,
// and its options are the same for every call.
#include "vxcadbase/GeNoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using vxgeo::GeCurve;
using vxgeo::GeNoder;

GeCurve Line(double x0, double y0, double x1, double y1)
{
    return GeCurve(AcGePoint2d(x0, y0), AcGePoint2d(x1, y1), 0.0);
}

// Two lines stop 0.8 short of their corner at the origin (closed there by
// the first pass); only then does the corner lie within the tolerance of
// the body of a third line 0.99 above it, which the second pass snaps it
// towards; a third pass changes nothing.
std::vector<GeCurve> CornerNearALine()
{
    return {Line(-10, 0, -0.8, 0), Line(0, -10, 0, -0.8), Line(-0.2, 0.99, 10, 0.99)};
}

TEST(GeNoderTest, AResultStillChangingWhenThePassesRunOutIsReported)
{
    struct Case {
        int maxPasses;
        bool converged;
        int passes;
    } cases[] = {{2, false, 2}, {4, true, 3}, {1, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxPasses);
        GeNoder::Options opt;
        opt.tol = 1.0;
        opt.maxPasses = c.maxPasses;
        GeNoder noder(opt);
        noder.Node(CornerNearALine());
        EXPECT_EQ(c.converged, noder.IsConverged());
        EXPECT_EQ(c.passes, noder.GetPassCount());
    }
}

TEST(GeNoderTest, EveryCallRunsWithTheGivenOptions)
{
    // Far from the origin the tolerance of a call widens to what the
    // doubles there can resolve; the next call near the origin must run
    // with the given tolerance again: ends 1e-7 apart stay apart.
    GeNoder::Options opt;
    opt.tol = 1e-9;
    GeNoder noder(opt);
    noder.Node({Line(1e8, 0, 1e8 + 10, 0), Line(1e8 + 10, 1e-7, 1e8 + 20, 0)});
    EXPECT_EQ(3u, noder.GetNodes().size()); // 1e-7 within 1e8 * 1e-12 * 1e3: joined
    noder.Node({Line(0, 0, 10, 0), Line(10, 1e-7, 20, 0)});
    EXPECT_EQ(4u, noder.GetNodes().size());
}

} // namespace
