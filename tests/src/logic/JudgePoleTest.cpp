// Column shape recognition: one table of column outlines, each checked as
// drawn, mirrored, started at another vertex and rotated by 30 degrees
// (alone and together): shape code, number of leg ends, the leg axes with
// their extension and joining border, and the clipped axes with their
// widths.
#include "logic/JudgePole.h"

#include "acge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Vertex {
    double x, y, bulge = 0.0;
};
// An expected axis: its two ends (either way round) and its width.
struct Axis {
    double x0, y0, x1, y1;
    long long width;
};

struct ShapeCase {
    const char* name;
    std::vector<Vertex> outline; // a closed ring, counter-clockwise as drawn
    int code;
    int legEnds; // for the recognised shapes; the others are never tagged

    // The axes GetLegAxes gives (extended, plus a joining border), in any
    // order; not checked when empty and the shape has no legs.
    std::vector<Axis> legAxes;
    // The clipped axes GetPoleAxisBorders gives, in any order.
    std::vector<Axis> clipped;
    // The leg axes depend on the start vertex: only their number is stable.
    bool onlyCounts = false;
};

const std::vector<ShapeCase>& Shapes()
{
    static const std::vector<ShapeCase> cases = {
        {"rectangle", {{0, 0}, {600, 0}, {600, 400}, {0, 400}}, 0, 0, {}, {}},
        {"circle of two arcs", {{0, 0, 1.0}, {600, 0, 1.0}}, 0, 0, {}, {}},
        {"circle of three arcs", {{300, 0, 0.5773502691896257}, {-150, 259.8076211353316, 0.5773502691896257},
            {-150, -259.8076211353316, 0.5773502691896257}}, 0, 0, {}, {}},
        {"rectangle with a collinear vertex", {{0, 0}, {300, 0}, {600, 0}, {600, 400}, {0, 400}}, 0, 0, {}, {}},
        {"chamfered rectangle", {{100, 0}, {600, 0}, {600, 400}, {0, 400}, {0, 100}}, 0, 0, {}, {}},
        {"chamfered L", {{100, 0}, {1000, 0}, {1000, 300}, {300, 300}, {300, 1000}, {0, 1000}, {0, 100}}, 8, 0, {}, {}},
        // Arms 300 (along x) and 200 (along y) wide; the axes meet in the
        // corner square and are neither extended nor joined.
        {"L", {{0, 0}, {1000, 0}, {1000, 300}, {200, 300}, {200, 1000}, {0, 1000}}, 2, 2,
            {{1000, 150, 100, 150, 300}, {100, 1000, 100, 150, 200}},
            {{1000, 150, 0, 150, 300}, {100, 1000, 100, 0, 200}}},
        // Bar 300 wide along y 600..900, stem 200 wide: all three axes end
        // where the stem's line meets the bar's; the two bar axes clip to one.
        {"T", {{350, 0}, {550, 0}, {550, 600}, {900, 600}, {900, 900}, {0, 900}, {0, 600}, {350, 600}}, 1, 3,
            {{450, 0, 450, 750, 200}, {900, 750, 450, 750, 300}, {0, 750, 450, 750, 300}},
            {{450, 0, 450, 900, 200}, {900, 750, 0, 750, 300}}},
        {"cross", {{350, 0}, {550, 0}, {550, 300}, {900, 300}, {900, 600}, {550, 600}, {550, 900}, {350, 900},
                      {350, 600}, {0, 600}, {0, 300}, {350, 300}},
            3, 4,
            {{450, 0, 450, 450, 200}, {900, 450, 450, 450, 300}, {450, 900, 450, 450, 200},
                {0, 450, 450, 450, 300}},
            {{450, 0, 450, 900, 200}, {900, 450, 0, 450, 300}}},
        // A stem 300 wide, an arm 200 wide in its middle and one 300 wide at
        // its top.
        {"F", {{0, 0}, {300, 0}, {300, 600}, {700, 600}, {700, 800}, {300, 800}, {300, 1200}, {900, 1200},
                  {900, 1500}, {0, 1500}},
            4, 3, {{150, 0, 150, 1350, 300}, {700, 700, 150, 700, 200}, {900, 1350, 150, 1350, 300}},
            {{150, 0, 150, 1500, 300}, {700, 700, 0, 700, 200}, {900, 1350, 0, 1350, 300}}},
        // Arms 300 wide, base 250 thick: the joining border runs along the
        // middle of the base and carries the base's thickness.
        {"U long arms", {{0, 0}, {900, 0}, {900, 1000}, {600, 1000}, {600, 250}, {300, 250}, {300, 1000}, {0, 1000}},
            5, 2, {{750, 1000, 750, 125, 300}, {150, 1000, 150, 125, 300}, {750, 125, 150, 125, 250}},
            {{750, 1000, 750, 0, 300}, {150, 1000, 150, 0, 300}, {900, 125, 0, 125, 250}}},
        // Arms 300 wide standing out by 200 only: one arm's inner side is a
        // leg end, its axis line crosses the outline four times and is left
        // out; the other arm keeps its axis.
        {"U short arms", {{0, 0}, {1000, 0}, {1000, 450}, {700, 450}, {700, 250}, {300, 250}, {300, 450}, {0, 450}},
            5, 2, {}, {}, true},
        // Bottom bar 300 high, top bar 400 high, overlapping on x 300..600:
        // the joining border crosses the overlap in its middle and carries
        // the overlap's width.
        {"Z", {{0, 0}, {600, 0}, {600, 300}, {900, 300}, {900, 700}, {300, 700}, {300, 300}, {0, 300}}, 6, 2,
            {{900, 500, 450, 500, 400}, {0, 150, 450, 150, 300}, {450, 500, 450, 150, 300}},
            {{900, 500, 300, 500, 400}, {0, 150, 600, 150, 300}, {450, 700, 450, 0, 300}}},
        {"E", {{0, 0}, {900, 0}, {900, 300}, {300, 300}, {300, 600}, {900, 600}, {900, 900}, {300, 900},
                  {300, 1200}, {900, 1200}, {900, 1500}, {0, 1500}},
            8, 0, {}, {}},
    };
    return cases;
}

struct Variant {
    const char* name;
    bool mirror;
    int restart; // the ring starts at this vertex
    bool rotate;
};
const Variant kVariants[] = {
    {"as drawn", false, 0, false},
    {"mirrored", true, 0, false},
    {"restarted", false, 3, false},
    {"rotated 30", false, 0, true},
    {"mirrored, restarted, rotated", true, 5, true},
};

AcGeMatrix3d TransformOf(const Variant& v)
{
    AcGeMatrix3d m = AcGeMatrix3d::kIdentity;
    if (v.mirror)
        m = AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0));
    if (v.rotate)
        m = AcGeMatrix3d::translation(AcGeVector3d(52000.0, -7300.0, 0))
            * AcGeMatrix3d::rotation(M_PI / 6.0, AcGeVector3d::kZAxis, AcGePoint3d(0, 0, 0)) * m;
    return m;
}

// The outline of the variant. Every edge comes with tag2 2, as if an
// earlier step had marked it: the shape code must not care and the leg
// tagging must replace it.
CGeArea MakeOutline(const ShapeCase& c, const Variant& v)
{
    const int n = static_cast<int>(c.outline.size());
    const AcGeMatrix3d m = TransformOf(v);
    CArray<CGeBorder> edges;
    for (int k = 0; k < n; ++k) {
        const int i = (k + v.restart) % n;
        const Vertex& a = c.outline[static_cast<size_t>(i)];
        const Vertex& b = c.outline[static_cast<size_t>((i + 1) % n)];
        CGeBorder e(AcGePoint3d(a.x, a.y, 0), AcGePoint3d(b.x, b.y, 0), a.bulge);
        e.TransformBy(m);
        e.SetTag2(2);
        edges.Add(e);
    }
    return CGeArea(edges);
}

std::string Describe(const CArray<CGeBorder>& axes)
{
    std::ostringstream out;
    for (INT_PTR i = 0; i < axes.GetSize(); ++i)
        out << "\n  (" << axes[i].GetBeginPt().x << "," << axes[i].GetBeginPt().y << ")-(" << axes[i].GetEndPt().x
            << "," << axes[i].GetEndPt().y << ") w" << axes[i].GetTag1();
    return out.str();
}

// The axes match the expected ones one to one (transformed, either way
// round, within 0.01), widths included.
void ExpectAxes(const CArray<CGeBorder>& got, const std::vector<Axis>& want, const AcGeMatrix3d& m)
{
    ASSERT_EQ(static_cast<INT_PTR>(want.size()), got.GetSize()) << Describe(got);
    std::vector<bool> used(want.size(), false);
    for (INT_PTR i = 0; i < got.GetSize(); ++i) {
        bool found = false;
        for (size_t k = 0; k < want.size() && !found; ++k) {
            const CGeBorder expected(m * AcGePoint3d(want[k].x0, want[k].y0, 0), m * AcGePoint3d(want[k].x1, want[k].y1, 0));
            if (!used[k] && got[i].IsEqual(expected, 0.01) && got[i].GetTag1() == want[k].width) {
                used[k] = found = true;
            }
        }
        EXPECT_TRUE(found) << "unexpected axis #" << i << Describe(got);
    }
}

int CountLegEnds(const CArray<CGeBorder>& edges)
{
    int n = 0;
    for (INT_PTR i = 0; i < edges.GetSize(); ++i) {
        EXPECT_TRUE(edges[i].GetTag2() == 1 || edges[i].GetTag2() == 2) << "edge " << i;
        n += edges[i].GetTag2() == 2;
    }
    return n;
}

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class JudgePoleShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(JudgePoleShapes, SameResultMirroredRestartedAndRotated)
{
    const ShapeCase& c = GetParam();
    const CJudgePole judge;
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.name);
        const CGeArea outline = MakeOutline(c, v);
        const AcGeMatrix3d m = TransformOf(v);

        EXPECT_EQ(c.code, judge.JudgePoleShape(outline));

        CArray<CGeBorder> edges, legAxes;
        judge.GetLegAxes(outline, edges, legAxes);
        ASSERT_EQ(outline.GetCount(), edges.GetSize());
        const bool recognised = c.code != 0 && c.code != 8;
        if (recognised) {
            EXPECT_EQ(c.legEnds, CountLegEnds(edges));
        }
        if (!c.onlyCounts && !c.legAxes.empty())
            ExpectAxes(legAxes, c.legAxes, m);

        CArray<CGeBorder> clipped;
        const int result = judge.GetPoleAxisBorders(outline, clipped);
        EXPECT_EQ(recognised ? 1 : 0, result);
        if (!recognised) {
            EXPECT_EQ(0, clipped.GetSize());
        } else if (!c.onlyCounts) {
            ExpectAxes(clipped, c.clipped, m);
        }
        // Clipped axes run from face to face, and take no attach object.
        for (INT_PTR i = 0; i < clipped.GetSize(); ++i) {
            EXPECT_GE(outline.GetPtOn(clipped[i].GetBeginPt(), 0.01), 0);
            EXPECT_GE(outline.GetPtOn(clipped[i].GetEndPt(), 0.01), 0);
            EXPECT_TRUE(clipped[i].GetAttachObj().isNull());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(F8, JudgePoleShapes, ::testing::ValuesIn(Shapes()),
    [](const ::testing::TestParamInfo<ShapeCase>& info) {
        std::string s = info.param.name;
        for (char& ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return s;
    });

// Short arms: whichever arm keeps its axis depends on where the ring
// starts, but exactly one axis, 300 wide and running the column's whole
// height, comes out, and no joining border.
TEST(JudgePole, ShortArmedUKeepsOneFullHeightAxis)
{
    const ShapeCase& c = Shapes()[11];
    ASSERT_STREQ("U short arms", c.name);
    const CJudgePole judge;
    for (const Variant& v : kVariants) {
        for (int restart = 0; restart < 8; ++restart) {
            SCOPED_TRACE(std::string(v.name) + " from vertex " + std::to_string(restart));
            Variant w = v;
            w.restart = restart;
            CArray<CGeBorder> edges, legAxes, clipped;
            const CGeArea outline = MakeOutline(c, w);
            EXPECT_EQ(2, judge.GetLegAxes(outline, edges, legAxes));
            ASSERT_EQ(1, judge.GetPoleAxisBorders(outline, clipped));
            ASSERT_EQ(1, clipped.GetSize()) << Describe(clipped);
            EXPECT_EQ(300, clipped[0].GetTag1());
            EXPECT_NEAR(450.0, clipped[0].GetLength(), 1e-6);
        }
    }
}

// Duplicates are removed over the caller's whole array, entries it already
// held included; other entries stay.
TEST(JudgePole, AxisBordersAppendAndRemoveDuplicatesOverTheWholeArray)
{
    const ShapeCase& t = Shapes()[7];
    ASSERT_STREQ("T", t.name);
    const CGeArea outline = MakeOutline(t, kVariants[0]);
    CArray<CGeBorder> axes;
    CGeBorder earlier(AcGePoint3d(0, 750.4, 0), AcGePoint3d(900, 750.4, 0)); // the bar's axis, within 1.0
    earlier.SetTag1(77);
    const CGeBorder unrelated(AcGePoint3d(5000, 0, 0), AcGePoint3d(6000, 0, 0));
    axes.Add(earlier);
    axes.Add(unrelated);

    ASSERT_EQ(1, CJudgePole().GetPoleAxisBorders(outline, axes));
    ASSERT_EQ(3, axes.GetSize()) << Describe(axes);
    EXPECT_EQ(77, axes[0].GetTag1());
    EXPECT_TRUE(axes[1].IsEqual(unrelated));
    EXPECT_TRUE(axes[2].IsEqual(CGeBorder(AcGePoint3d(450, 0, 0), AcGePoint3d(450, 900, 0)), 1e-6));
}

TEST(JudgePole, PatternsParseFromTheirText)
{
    const CJudgePole judge;
    const int lengths[] = {0, 8, 6, 12, 10, 8, 8, 0, 0};
    for (int code = 0; code <= 8; ++code) {
        CArray<int> pattern;
        EXPECT_EQ(lengths[code], judge.GetPoleAnglePattern(code, pattern)) << code;
        EXPECT_EQ(lengths[code], pattern.GetSize()) << code;
    }
    CArray<int> z;
    judge.GetPoleAnglePattern(6, z);
    const int expected[] = {90, 270, 90, 90, 90, 270, 90, 90};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(expected[k], z[k]);
}

TEST(JudgePole, CrossDistIsTheSignedDistanceFromTheBordersLine)
{
    const CJudgePole judge;
    const CGeBorder east(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    struct Row {
        AcGePoint3d p1, p2;
        double dist;
    } rows[] = {
        {{0, 0, 0}, {0, -5, 0}, 5.0},    // right of the line
        {{0, 0, 0}, {3, 4, 0}, -4.0},    // left of it
        {{2, 1, 0}, {9, 1, 0}, 0.0},     // along it
        {{2, 1, 0}, {2, 1, 0}, 0.0},     // one point
    };
    for (const Row& r : rows)
        EXPECT_NEAR(r.dist, judge.GetCrossDist(r.p1, r.p2, east), 1e-9);
}

} // namespace
