// Degenerate joints for the order of edges around a node: edges leaving in
// the same direction (tangent arcs and lines) must be told apart by their
// curvature, also where that direction is exactly 0, 90, 180 or 270 degrees
// (where rounding of an arc's tangent used to flip it across the boundary
// of the angle range). Each configuration is turned to every such angle.
#include "RegionPlanFile.h"

#include "vxcadbase/CAreaAnalyseOpr.h"
#include "vxcadbase/GePlanarGraph.h"
#include "vxcadbase/GePrecision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Points rotated exactly by multiples of 90 degrees, or by any angle.
struct Turn {
    int quarter; // 0..3
    double extra; // radians added after the quarter turns
    AcGePoint3d operator()(double x, double y) const
    {
        for (int q = 0; q < quarter; ++q) {
            const double t = x;
            x = -y;
            y = t;
        }
        if (extra != 0.0) {
            const double c = std::cos(extra), s = std::sin(extra);
            const double t = x * c - y * s;
            y = x * s + y * c;
            x = t;
        }
        return AcGePoint3d(x, y, 0);
    }
};

struct Config {
    const char* name;
    // Adds the borders, turned.
    void (*build)(const Turn&, CArray<CGeBorder>&);
    std::vector<double> areas;
};

void Add(CArray<CGeBorder>& b, const AcGePoint3d& p, const AcGePoint3d& q, double bulge = 0.0)
{
    b.Add(CGeBorder(p, q, bulge));
}

// A small circle inside a big one, touching it at the top; both split so
// that the touching point lies inside arcs (a computed tangency). The big
// circle's face comes out as the whole circle with the small one as an
// island touching it.
void InnerTangentCircles(const Turn& t, CArray<CGeBorder>& b)
{
    Add(b, t(-1000, 0), t(1000, 0), 1);
    Add(b, t(1000, 0), t(-1000, 0), 1);
    Add(b, t(-400, 600), t(400, 600), 1);
    Add(b, t(400, 600), t(-400, 600), 1);
}

// The same with the touching point a node of both circles.
void InnerTangentCirclesAtNode(const Turn& t, CArray<CGeBorder>& b)
{
    Add(b, t(0, 1000), t(0, -1000), 1);
    Add(b, t(0, -1000), t(0, 1000), 1);
    Add(b, t(0, 1000), t(0, 200), 1);
    Add(b, t(0, 200), t(0, 1000), 1);
}

// A straight wall tangent to a circle at a node, both ways.
void LineTangentAtNode(const Turn& t, CArray<CGeBorder>& b)
{
    Add(b, t(-2000, 1000), t(2000, 1000));
    Add(b, t(2000, 1000), t(2000, -1000));
    Add(b, t(2000, -1000), t(-2000, -1000));
    Add(b, t(-2000, -1000), t(-2000, 1000));
    Add(b, t(0, 1000), t(0, -1000), 1);
    Add(b, t(0, -1000), t(0, 1000), 1);
}

// A lens of two arcs and the chord between them: three edges between the
// same two nodes.
void LensWithChord(const Turn& t, CArray<CGeBorder>& b)
{
    Add(b, t(0, 0), t(2000, 0), 0.5);
    Add(b, t(0, 0), t(2000, 0), -0.5);
    Add(b, t(2000, 0), t(0, 0));
}

double CircleArea(double r) { return M_PI * r * r; }
double Segment(double chord, double bulge)
{
    const double th = 4 * std::atan(std::fabs(bulge));
    const double r = chord / 2 * (1 + bulge * bulge) / (2 * std::fabs(bulge));
    return r * r * (th - std::sin(th)) / 2;
}

std::vector<Config> Configs()
{
    return {
        {"inner tangent circles", InnerTangentCircles, {CircleArea(400), CircleArea(1000)}},
        {"inner tangent circles at a node", InnerTangentCirclesAtNode, {CircleArea(400), CircleArea(1000)}},
        {"line tangent at a node",
         LineTangentAtNode,
         {CircleArea(1000), (8e6 - CircleArea(1000)) / 2, (8e6 - CircleArea(1000)) / 2}},
        {"lens with chord", LensWithChord, {Segment(2000, 0.5), Segment(2000, 0.5)}},
    };
}

TEST(GraphOrder, SameTangentJointsAtEveryAngle)
{
    for (const Config& c : Configs())
        for (int q = 0; q < 4; ++q)
            for (const double extra : {0.0, 1e-13, -1e-13, 0.3}) {
                SCOPED_TRACE(std::string(c.name) + " quarter " + std::to_string(q) + " extra " + std::to_string(extra));
                CArray<CGeBorder> b;
                c.build(Turn{q, extra}, b);
                CArray<CGeArea> areas;
                ASSERT_EQ(CAreaAnalyseOpr::AnalyseAreas(b, areas), 1);
                std::vector<double> want = c.areas;
                std::sort(want.begin(), want.end());
                std::string why;
                EXPECT_TRUE(regiontest::SameAreas(regiontest::SortedAreas(areas), want, 1e-9, 1e-6, &why)) << why;
                EXPECT_TRUE(regiontest::RingsWellFormed(areas, 1e-9, &why)) << why;
            }
}

} // namespace

// The angle of a direction leaving a node is the one atan2 gives, moved
// into [0, 2pi) with the directions just below a full turn taken as 0:
// also for the axis-parallel directions it answers without atan2, whatever
// their length or the sign of their zero part.
TEST(GraphOrder, DirectionAngleIsTheAngleOfAtan2)
{
    auto reference = [](double x, double y) {
        double a = std::atan2(y, x);
        if (a < 0)
            a += 2.0 * M_PI;
        if (a > 2.0 * M_PI - GePrecision::kSameAngle)
            a -= 2.0 * M_PI;
        return a;
    };
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double big = std::numeric_limits<double>::max();
    std::vector<AcGeVector2d> dirs;
    for (double len : {tiny, 1e-300, 1e-9, 0.5, 1.0, 3.0, 4000.0, 1e300, big})
        for (double zero : {0.0, -0.0}) {
            dirs.emplace_back(len, zero);
            dirs.emplace_back(-len, zero);
            dirs.emplace_back(zero, len);
            dirs.emplace_back(zero, -len);
            dirs.emplace_back(len, len);
            dirs.emplace_back(-len, len * 1e-12);
            dirs.emplace_back(len, -len * 1e-12); // just below a full turn
            dirs.emplace_back(-len, -3.0 * len);
        }
    for (const AcGeVector2d& d : dirs) {
        const double want = reference(d.x, d.y);
        const double got = vxgeo::GePlanarGraph::DirectionAngle(d);
        EXPECT_TRUE(got == want) << d.x << ", " << d.y << ": " << got << " != " << want;
    }
}

// Tracing marks the cycles that reach a node twice, as PassesNodeTwice
// tells them: two squares touching at a corner (the outer boundary reaches
// the common corner twice), beside a plain square.
TEST(GraphOrder, TracingMarksTheCyclesThatReachANodeTwice)
{
    const std::vector<AcGePoint2d> nodes = {{0, 0},    {10, 0},  {10, 10}, {0, 10},  {20, 10},
                                            {20, 20},  {10, 20}, {40, 0},  {50, 0},  {50, 10},
                                            {40, 10}};
    const int loops[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {2, 4}, {4, 5}, {5, 6}, {6, 2},
                            {7, 8}, {8, 9}, {9, 10}, {10, 7}};
    std::vector<vxgeo::GeNodedEdge> edges;
    for (const auto& l : loops) {
        vxgeo::GeNodedEdge e;
        e.from = l[0];
        e.to = l[1];
        e.curve = vxgeo::GeCurve(nodes[static_cast<size_t>(l[0])], nodes[static_cast<size_t>(l[1])], 0.0);
        e.source = static_cast<int>(edges.size());
        edges.push_back(e);
    }
    vxgeo::GePlanarGraph g(nodes, edges);
    g.TraceCycles();
    ASSERT_EQ(g.GetCycles().size(), 5u); // three squares inside, two outer boundaries
    int repeating = 0;
    for (const auto& c : g.GetCycles()) {
        EXPECT_EQ(c.repeatsNode, g.PassesNodeTwice(c));
        repeating += c.repeatsNode ? 1 : 0;
    }
    EXPECT_EQ(repeating, 1);
}
