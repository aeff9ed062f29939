// The noder's passes: a node moved by snapping onto a curve it was not on
// needs a further pass; when the passes run out first the noder says so,
// and its options are the same for every call.
#include "vxcadbase/GeNoder.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(GeNoderTest, ACutClampedOntoAnEndMakesNoPiece)
{
    // Two rings far out, one edge of the second a hair off one edge of the
    // first and nearly parallel to it: a carrier crossing just beyond the
    // end of a piece snaps to the next node along. It must not make a piece
    // of no length there, which came back at every pass (never converging)
    // and broke the chain of the input's pieces.
    const double o = 100000069.11103469;
    const std::vector<AcGePoint2d> a = {{o, o},
                                        {100000431.77070211, 100003466.7933763},
                                        {99995637.50357358, 100003978.52082682},
                                        {99995274.84390616, 100000580.83848521}};
    const std::vector<AcGePoint2d> b = {{100000048.08245794, 99999872.09874254},
                                        {100000531.63707368, 100004402.42041773},
                                        {99995522.53063557, 100004937.0792505},
                                        {99995038.9760277, 100000406.75757448}};
    std::vector<GeCurve> curves;
    for (const auto* ring : {&a, &b})
        for (size_t k = 0; k < ring->size(); ++k) {
            const AcGePoint2d& p = (*ring)[k];
            const AcGePoint2d& q = (*ring)[(k + 1) % ring->size()];
            curves.push_back(Line(p.x - o, p.y - o, q.x - o, q.y - o));
        }
    GeNoder::Options opt;
    opt.tol = 1e-6;
    opt.dedupe = false;
    opt.maxPasses = 8;
    GeNoder noder(opt);
    noder.Node(curves);
    EXPECT_TRUE(noder.IsConverged());
    // Each input's pieces, in order along it, run from node to node without
    // a gap and have length along it.
    for (int i = 0; i < static_cast<int>(curves.size()); ++i) {
        SCOPED_TRACE(i);
        std::vector<vxgeo::GeNodedEdge> pieces;
        for (const vxgeo::GeNodedEdge& e : noder.GetEdges())
            if (e.source == i)
                pieces.push_back(e);
        std::sort(pieces.begin(), pieces.end(), [](const auto& p, const auto& q) { return p.t0 < q.t0; });
        ASSERT_FALSE(pieces.empty());
        for (size_t k = 0; k < pieces.size(); ++k) {
            EXPECT_LT(pieces[k].t0, pieces[k].t1);
            if (k > 0) {
                EXPECT_EQ(pieces[k - 1].to, pieces[k].from);
            }
        }
        EXPECT_EQ(pieces.front().t0, 0.0);
        EXPECT_EQ(pieces.back().t1, 1.0);
    }
}

} // namespace
