// Offset wall finishes fitted against the offset finishes of the walls
// meeting their host, and the sideways move of a border chain.
#include "LogicTestSupport.h"

#include "ops/DeOpSingletons.h"

#include "modelwall/CWallReDe.h"
#include "vxacentbase/CVxAcWallDerocate.h"

#include <cmath>
#include <vector>

namespace logictest {
namespace {

class OffsetFitTest : public LogicTest {
protected:
    void SetUp() override
    {
        LogicTest::SetUp();
        ASSERT_NE(nullptr, GetWallDeOp());
        // An L of two walls 240 thick: A along x to the corner, B up from it.
        m_a = AddWall(0, 3000);
        m_b = AddLineEnt<CVxAcWall>({3000, 0, 0}, {3000, 3000, 0}, 240.0, 302);
    }
    void TearDown() override
    {
        ReleaseWallDeOp();
        LogicTest::TearDown();
    }
    // An offset wall finish from a to b hosted by host.
    AcDbObjectId AddOffsetDe(AcGePoint3d a, AcGePoint3d b, const AcDbObjectId& host, int offset = 50)
    {
        auto* de = new CVxAcWallDerocate();
        de->setStartPoint(a);
        de->setEndPoint(b);
        de->SetOffsetWall(offset);
        const AcDbObjectId id = Append(de);
        EXPECT_EQ(1, CWallReDe::SetZxIdFromWallDe(id, host));
        return id;
    }
    static CGeBorder Line(const AcDbObjectId& id)
    {
        return vxtest::Read<CVxAcWallDerocate>(id, [](const CVxAcWallDerocate& d) { return d.GetBorder(); });
    }
    static void ExpectLine(const AcDbObjectId& id, AcGePoint3d a, AcGePoint3d b)
    {
        const CGeBorder l = Line(id);
        EXPECT_TRUE(l.GetBeginPt().isEqualTo(a, AcGeTol(1e-6, 1e-6))) << l.GetBeginPt().x << "," << l.GetBeginPt().y;
        EXPECT_TRUE(l.GetEndPt().isEqualTo(b, AcGeTol(1e-6, 1e-6))) << l.GetEndPt().x << "," << l.GetEndPt().y;
    }
    AcDbObjectId m_a, m_b;
};

TEST_F(OffsetFitTest, OuterCornerFinishesAreExtendedToMeet)
{
    const AcDbObjectId fa = AddOffsetDe({0, -170, 0}, {2800, -170, 0}, m_a);
    const AcDbObjectId fb = AddOffsetDe({3170, 200, 0}, {3170, 3000, 0}, m_b);
    EXPECT_EQ(1, Logic().RefitWallDeToHost(fa));
    ExpectLine(fa, {0, -170, 0}, {3170, -170, 0});
    ExpectLine(fb, {3170, -170, 0}, {3170, 3000, 0});
}

TEST_F(OffsetFitTest, InnerCornerFinishesAreCutAtTheirCrossing)
{
    const AcDbObjectId fa = AddOffsetDe({0, 170, 0}, {3100, 170, 0}, m_a);
    const AcDbObjectId fb = AddOffsetDe({2830, 100, 0}, {2830, 3000, 0}, m_b);
    // A finish on the host wall itself crosses too, but is no neighbour.
    const AcDbObjectId same = AddOffsetDe({1000, 0, 0}, {1000, 400, 0}, m_a);
    EXPECT_EQ(1, Logic().FitWallDeToWall(fa, m_a));
    ExpectLine(fa, {0, 170, 0}, {2830, 170, 0});
    // The crossing lies 70 from fb's begin: its begin moves there.
    ExpectLine(fb, {2830, 170, 0}, {2830, 3000, 0});
    ExpectLine(same, {1000, 0, 0}, {1000, 400, 0});
}

TEST_F(OffsetFitTest, NoHostOrNoWallChangesNothing)
{
    const AcDbObjectId loose = AddLineEnt<CVxAcWallDerocate>({0, -170, 0}, {2800, -170, 0}, 0.0, 41);
    EXPECT_EQ(0, Logic().RefitWallDeToHost(loose));
    EXPECT_EQ(0, Logic().FitWallDeToWall(loose, loose));
    ExpectLine(loose, {0, -170, 0}, {2800, -170, 0});
}

TEST_F(OffsetFitTest, TrimKeepsTheLongerPieceOrTheMiddle)
{
    struct TrimCase {
        const char* name;
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> neighbours;
        int result, flags;
        double begin, end; // x of the finish after the trim
        int left;          // neighbours left in the list
    };
    const std::vector<TrimCase> cases = {
        {"one crossing, the first piece longer", {{{700, -100, 0}, {700, 100, 0}}}, 1, 2, 0, 700, 0},
        {"one crossing, the second piece longer", {{{300, -100, 0}, {300, 100, 0}}}, 1, 1, 300, 1000, 0},
        {"equal pieces keep the second", {{{500, -100, 0}, {500, 100, 0}}}, 1, 1, 500, 1000, 0},
        {"two crossings keep the middle", {{{200, -100, 0}, {200, 100, 0}}, {{800, -100, 0}, {800, 100, 0}}}, 1, 3,
            200, 800, 0},
        {"three crossings change nothing",
            {{{200, -100, 0}, {200, 100, 0}}, {{500, -100, 0}, {500, 100, 0}}, {{800, -100, 0}, {800, 100, 0}}}, 0,
            0, 0, 1000, 3},
        {"no crossing", {{{200, 100, 0}, {200, 300, 0}}}, 0, 0, 0, 1000, 1},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.name);
        AcArray<AcDbObjectId> neighbours;
        for (const auto& [a, b] : c.neighbours)
            neighbours.append(AddLineEnt<CVxAcWallDerocate>(a, b, 0.0, 41));
        CGeBorder border(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
        int flags = 0;
        EXPECT_EQ(c.result, Logic().TrimWallDeByNeighbours(neighbours, border, flags));
        EXPECT_EQ(c.flags, flags);
        EXPECT_DOUBLE_EQ(c.begin, border.GetBeginPt().x);
        EXPECT_DOUBLE_EQ(c.end, border.GetEndPt().x);
        EXPECT_EQ(c.left, neighbours.length());
    }
    // A neighbour crossed exactly at its middle moves its begin.
    AcArray<AcDbObjectId> one;
    one.append(AddLineEnt<CVxAcWallDerocate>({600, -100, 0}, {600, 100, 0}, 0.0, 41));
    const AcDbObjectId mid = one[0];
    CGeBorder border(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
    int flags = 0;
    EXPECT_EQ(1, Logic().TrimWallDeByNeighbours(one, border, flags));
    ExpectLine(mid, {600, 0, 0}, {600, 100, 0});
}

TEST_F(OffsetFitTest, ExtensionOnlyTowardsTheNearestEndAndNotThroughWalls)
{
    // The neighbour's nearest end faces the finish's end: the begin is
    // never extended to it.
    AcArray<AcDbObjectId> neighbours;
    neighbours.append(AddLineEnt<CVxAcWallDerocate>({1200, 100, 0}, {1200, 900, 0}, 0.0, 41));
    CArray<CGeBorder> lines;
    CGeBorder border(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
    EXPECT_EQ(1, Logic().ExtendWallDeToNeighbours(neighbours, lines, 0, border));
    EXPECT_DOUBLE_EQ(0.0, border.GetBeginPt().x);
    EXPECT_DOUBLE_EQ(1200.0, border.GetEndPt().x);

    // A wall line across the way refuses the extension.
    border = CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
    lines.Add(CGeBorder(AcGePoint3d(1100, -500, 0), AcGePoint3d(1100, 500, 0)));
    EXPECT_EQ(0, Logic().ExtendWallDeToNeighbours(neighbours, lines, 0, border));
    EXPECT_DOUBLE_EQ(1000.0, border.GetEndPt().x);
    // An end the trim cut is not extended.
    lines.RemoveAll();
    EXPECT_EQ(1, Logic().ExtendWallDeToNeighbours(neighbours, lines, 2, border));
    EXPECT_DOUBLE_EQ(1000.0, border.GetEndPt().x);
}

TEST_F(OffsetFitTest, ChainOffsetRecutsTheJunctions)
{
    struct ChainCase {
        const char* name;
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> chain;
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> expected;
    };
    const double rise = 1000 * std::tan(0.05); // within 0.087 of parallel
    const std::vector<ChainCase> cases = {
        {"one border is only moved", {{{0, 0, 0}, {1000, 0, 0}}}, {{{0, -100, 0}, {1000, -100, 0}}}},
        {"an open L gets one junction", {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {1000, 1000, 0}}},
            {{{0, -100, 0}, {1100, -100, 0}}, {{1100, -100, 0}, {1100, 1000, 0}}}},
        {"a closed square gets all of them",
            {{{0, 0, 0}, {1000, 0, 0}}, {{1000, 0, 0}, {1000, 1000, 0}}, {{1000, 1000, 0}, {0, 1000, 0}},
                {{0, 1000, 0}, {0, 0, 0}}},
            {{{-100, -100, 0}, {1100, -100, 0}}, {{1100, -100, 0}, {1100, 1100, 0}},
                {{1100, 1100, 0}, {-100, 1100, 0}}, {{-100, 1100, 0}, {-100, -100, 0}}}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        CArray<CGeBorder> chain;
        for (const auto& [a, b] : c.chain)
            chain.Add(CGeBorder(a, b));
        EXPECT_EQ(1, Logic().OffsetBorderChain(chain, 100.0));
        ASSERT_EQ(static_cast<INT_PTR>(c.expected.size()), chain.GetSize());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_TRUE(chain[static_cast<int>(i)].GetBeginPt().isEqualTo(c.expected[i].first, AcGeTol(1e-6, 1e-6))) << i;
            EXPECT_TRUE(chain[static_cast<int>(i)].GetEndPt().isEqualTo(c.expected[i].second, AcGeTol(1e-6, 1e-6))) << i;
        }
    }
    // Nearly parallel neighbours keep their moved ends.
    CArray<CGeBorder> chain;
    chain.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
    chain.Add(CGeBorder(AcGePoint3d(1000, 0, 0), AcGePoint3d(2000, rise, 0)));
    EXPECT_EQ(1, Logic().OffsetBorderChain(chain, 100.0));
    EXPECT_DOUBLE_EQ(1000.0, chain[0].GetEndPt().x);
    EXPECT_GT(chain[1].GetBeginPt().x, 1000.0);
    CArray<CGeBorder> empty;
    EXPECT_EQ(0, Logic().OffsetBorderChain(empty, 100.0));
}

TEST_F(OffsetFitTest, SmallHelpers)
{
    AcArray<AcGePoint3d> pts;
    pts.append(AcGePoint3d(0, 0, 0));
    pts.append(AcGePoint3d(10, 0, 0));
    pts.append(AcGePoint3d(10.5, 0, 0));
    EXPECT_EQ(1, CDecorateLogic::FindNearPointIndex(pts, AcGePoint3d(10.9, 0, 0), 1.0));
    EXPECT_EQ(-1, CDecorateLogic::FindNearPointIndex(pts, AcGePoint3d(5, 0, 0), 1.0));
    CArray<CGeBorder> list;
    list.Add(CGeBorder(AcGePoint3d(0, -10, 0), AcGePoint3d(0, 10, 0)));
    EXPECT_EQ(1, CDecorateLogic::IsBorderCrossingAny(list, CGeBorder(AcGePoint3d(-5, 0, 0), AcGePoint3d(5, 0, 0))));
    EXPECT_EQ(0, CDecorateLogic::IsBorderCrossingAny(list, CGeBorder(AcGePoint3d(2, 0, 0), AcGePoint3d(5, 0, 0))));

    const AcDbObjectId de = AddLineEnt<CVxAcWallDerocate>({100, 170, 0}, {900, 170, 0}, 0.0, 41);
    EXPECT_EQ(1, Logic().IsSameSideOfHost(de, AcGePoint3d(500, 1000, 0), m_a));
    EXPECT_EQ(0, Logic().IsSameSideOfHost(de, AcGePoint3d(500, -1000, 0), m_a));
}

} // namespace
} // namespace logictest
