// The closing steps of the room search: nearest ends, bridges of parallel
// borders, borders extended to their crossing, two walls inside one column,
// walls carried through shaped columns, the closing of a room outline
// across a column, and the check of a room area.
#include "RoomSearchSupport.h"

#include "logic/JudgePole.h"
#include "qvlogikernel/VxFunGeo.h"
#include "vxcadbase/VxPoly.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using logictest::IsBorder;
using logictest::Near;

CGeBorder B(double x0, double y0, double x1, double y1) { return CGeBorder(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)); }

class JoinPolesTest : public logictest::RoomSearchTest {};

// ---- pure border steps ------------------------------------------------------------

TEST_F(JoinPolesTest, NearestEndsTakeTheFirstSmallestDistance)
{
    struct Case {
        const char* name;
        CGeBorder a, b;
        int aBegin, bBegin;
    } cases[] = {
        {"all four equal: e11", B(-1, 0, 1, 0), B(0, -1, 0, 1), 1, 1},
        {"A end, B begin", B(0, 0, 10, 0), B(20, 0, 30, 0), 0, 1},
        {"A end, B end", B(0, 0, 10, 0), B(30, 0, 20, 0), 0, 0},
        {"A begin, B begin", B(0, 0, 10, 0), B(-5, 0, -20, 0), 1, 1},
        {"A begin, B end", B(0, 0, 10, 0), B(-20, 0, -5, 0), 1, 0},
    };
    for (const Case& c : cases) {
        int a = -1;
        int b = -1;
        Logic().GetNearestEnds(c.a, c.b, a, b);
        EXPECT_EQ(c.aBegin, a) << c.name;
        EXPECT_EQ(c.bBegin, b) << c.name;
    }
}

TEST_F(JoinPolesTest, BridgeRunsFromTheNearestEndTiesToTheEarlier)
{
    struct Case {
        const char* name;
        CGeBorder a, b;
        double fx, fy, tx, ty;
    } cases[] = {
        {"d2 and d3 tie: d2", B(0, 0, 10, 0), B(20, 0, 30, 0), 10, 0, 20, 0},
        {"240 and 120 walls, one face flush", B(0, 0, 3000, 0), B(3000, 60, 6000, 60), 3000, 0, 3000, 60},
        {"d1 and d3 tie: d1", B(0, 0, 10, 0), B(-5, 5, -20, 5), 0, 0, -5, 5},
        {"d3 and d4 tie: d3", B(0, 0, 100, 0), B(80, 50, 50, 50), 80, 0, 80, 50},
        {"d4", B(0, 0, 100, 0), B(80, 51, 50, 50), 50, 0, 50, 50},
    };
    for (const Case& c : cases) {
        AcGePoint3d from;
        AcGePoint3d to;
        Logic().GetBridgeBorder(c.a, c.b, from, to);
        EXPECT_TRUE(Near(from, c.fx, c.fy)) << c.name << ": from " << from.x << "," << from.y;
        EXPECT_TRUE(Near(to, c.tx, c.ty)) << c.name << ": to " << to.x << "," << to.y;
    }
}

TEST_F(JoinPolesTest, JoinBorderEndsExtendsToTheCrossingOrLeavesParallelOnesAlone)
{
    // Right angle whose centre lines stop 120 short of their crossing.
    CGeBorder a = B(0, 0, 2880, 0);
    CGeBorder b = B(3000, 120, 3000, 3000);
    EXPECT_EQ(1, Logic().JoinBorderEnds(a, b));
    EXPECT_TRUE(IsBorder(a, 0, 0, 3000, 0));
    EXPECT_TRUE(IsBorder(b, 3000, 0, 3000, 3000));

    // T: the stem ending at the bar's face reaches the bar's centre line;
    // the bar, which passes through the crossing, stays.
    a = B(0, 0, 6000, 0);
    b = B(3000, 120, 3000, 3880);
    EXPECT_EQ(1, Logic().JoinBorderEnds(a, b));
    EXPECT_TRUE(IsBorder(a, 0, 0, 6000, 0));
    EXPECT_TRUE(IsBorder(b, 3000, 0, 3000, 3880));

    // Within 0.087 radians of parallel: nothing changes.
    a = B(0, 0, 1000, 0);
    b = B(1200, 10, 2200, 10 + 1000 * std::tan(0.08));
    const CGeBorder b0 = b;
    EXPECT_EQ(0, Logic().JoinBorderEnds(a, b));
    EXPECT_TRUE(IsBorder(a, 0, 0, 1000, 0));
    EXPECT_TRUE(b.IsEqual(b0, 1e-9, false));
}

// ---- two walls in one column ------------------------------------------------------

TEST_F(JoinPolesTest, CloseBorderGapInPoleJoinsBridgesOrRefuses)
{
    const AcDbObjectId pole = RectPole(0, 0, 500, 500);

    // On one line from opposite sides: B comes onto A, no bridge.
    CGeBorder a = B(-1000, 250, 0, 250);
    CGeBorder b = B(500, 250, 1500, 250);
    CArray<CGeBorder> out;
    EXPECT_EQ(1, Logic().CloseBorderGapInPole(a, b, pole, out));
    EXPECT_EQ(0, out.GetSize());
    EXPECT_TRUE(IsBorder(a, -1000, 250, 0, 250));
    EXPECT_TRUE(IsBorder(b, 0, 250, 1500, 250));

    // Parallel, 60 apart: B comes square across from A's end, with a bridge.
    a = B(-1000, 250, 0, 250);
    b = B(500, 310, 1500, 310);
    EXPECT_EQ(1, Logic().CloseBorderGapInPole(a, b, pole, out));
    ASSERT_EQ(1, out.GetSize());
    EXPECT_TRUE(IsBorder(out[0], 0, 250, 0, 310));
    EXPECT_TRUE(IsBorder(b, 0, 310, 1500, 310));

    // Crossing inside the column: both nearer ends move there.
    out.RemoveAll();
    a = B(-1000, 250, 0, 250);
    b = B(250, 500, 250, 1500);
    EXPECT_EQ(1, Logic().CloseBorderGapInPole(a, b, pole, out));
    EXPECT_EQ(0, out.GetSize());
    EXPECT_TRUE(IsBorder(a, -1000, 250, 250, 250));
    EXPECT_TRUE(IsBorder(b, 250, 250, 250, 1500));

    // Crossing outside the column: 0 and nothing changed.
    a = B(-1000, 250, 0, 250);
    b = B(1000, -200, 1000, -600);
    EXPECT_EQ(0, Logic().CloseBorderGapInPole(a, b, pole, out));
    EXPECT_EQ(0, out.GetSize());
    EXPECT_TRUE(IsBorder(a, -1000, 250, 0, 250));
    EXPECT_TRUE(IsBorder(b, 1000, -200, 1000, -600));
}

// ---- walls carried through columns ------------------------------------------------

TEST_F(JoinPolesTest, RectangularColumnHasNoAxesItsCollinearWallsJoin)
{
    const AcDbObjectId west = Wall(0, 0, 2750, 0);
    const AcDbObjectId east = Wall(3250, 0, 6000, 0);
    const AcDbObjectId pole = RectPole(2750, -250, 3250, 250);
    AcArray<AcDbObjectId> walls;
    walls.append(west);
    walls.append(east);
    CDecorateLogic::BorderMap map;
    Logic().BuildBorderMap(walls, map);
    CArray<CGeBorder> joints;
    EXPECT_EQ(0, Logic().JoinWallsAtPole(pole, walls, map, joints));
    EXPECT_EQ(0, joints.GetSize());
    EXPECT_TRUE(IsBorder(map[west], 0, 0, 2750, 0));
    EXPECT_TRUE(IsBorder(map[east], 2750, 0, 6000, 0));
    EXPECT_EQ(240, map[east].GetTag1());
}

TEST_F(JoinPolesTest, LColumnAlongBothWallsReLaysThemAndAddsNoAxis)
{
    AcArray<AcDbObjectId> walls;
    walls.append(Wall(0, 4000, 6000, 4000));
    walls.append(Wall(6000, 0, 6000, 4000));
    const AcDbObjectId pole = CornerLPole();
    JoinWalls();
    CDecorateLogic::BorderMap map;
    Logic().BuildBorderMap(walls, map);
    CArray<CGeBorder> joints;
    EXPECT_EQ(1, Logic().JoinWallsAtPole(pole, walls, map, joints));
    EXPECT_EQ(0, joints.GetSize());
    EXPECT_TRUE(IsBorder(map[walls[0]], 0, 4000, 6250, 4000));
    EXPECT_TRUE(IsBorder(map[walls[1]], 6000, 0, 6000, 4250));
    EXPECT_EQ(walls[0], map[walls[0]].GetAttachObj());
    EXPECT_EQ(240, map[walls[0]].GetTag1());

    // The same through the collection of all columns.
    map.clear();
    Logic().BuildBorderMap(walls, map);
    AcArray<AcDbObjectId> poles;
    poles.append(pole);
    EXPECT_EQ(1, Logic().JoinWallsAtPoles(walls, poles, map, joints));
    EXPECT_EQ(0, joints.GetSize());
    EXPECT_TRUE(IsBorder(map[walls[1]], 6000, 0, 6000, 4250));
}

TEST_F(JoinPolesTest, LColumnWhoseLegsNoWallContinuesKeepsItsAxes)
{
    // The walls stop at the ends of the legs: the axes close the legs, and
    // the two walls are extended to their crossing inside the column.
    AcArray<AcDbObjectId> walls;
    walls.append(Wall(0, 4000, 5400, 4000));
    walls.append(Wall(6000, 0, 6000, 3400));
    const AcDbObjectId pole = CornerLPole();
    CDecorateLogic::BorderMap map;
    Logic().BuildBorderMap(walls, map);
    CArray<CGeBorder> joints;
    EXPECT_EQ(1, Logic().JoinWallsAtPole(pole, walls, map, joints));
    ASSERT_EQ(2, joints.GetSize());
    int found = 0;
    for (INT_PTR i = 0; i < joints.GetSize(); ++i) {
        EXPECT_EQ(500, joints[i].GetTag1());
        found += IsBorder(joints[i], 5400, 4000, 6250, 4000, true) || IsBorder(joints[i], 6000, 3400, 6000, 4250, true);
    }
    EXPECT_EQ(2, found);
    EXPECT_TRUE(IsBorder(map[walls[0]], 0, 4000, 6000, 4000));
    EXPECT_TRUE(IsBorder(map[walls[1]], 6000, 0, 6000, 4000));
}

TEST_F(JoinPolesTest, ColumnsWithoutLegsCloseAsTheGeneralStepsDo)
{
    // A wall from the west and one from the south reach towards the joint
    // (3000, 0) inside a column. Whatever way the column step finds that a
    // column has no legs, its walls close as the general steps close them:
    // the outline cleaned up and classified, then the gaps closed inside it.
    struct Case {
        const char* name;
        std::vector<std::array<double, 3>> pts; // x, y, bulge; relative to the joint
    };
    const double r = 300.0;
    std::vector<std::array<double, 3>> star;
    for (int k = 0; k < 5; ++k) {
        const double a = M_PI / 2 + k * 4 * M_PI / 5;
        star.push_back({r * std::cos(a), r * std::sin(a), 0.0});
    }
    const Case cases[] = {
        {"square", {{-200, -200, 0}, {200, -200, 0}, {200, 200, 0}, {-200, 200, 0}}},
        {"square, clockwise", {{-200, -200, 0}, {-200, 200, 0}, {200, 200, 0}, {200, -200, 0}}},
        {"a vertex 1.5 out: kept", {{-200, -200, 0}, {0, -201.5, 0}, {200, -200, 0}, {200, 200, 0}, {-200, 200, 0}}},
        {"a vertex 0.5 out: cleaned away", {{-200, -200, 0}, {0, -200.5, 0}, {200, -200, 0}, {200, 200, 0}, {-200, 200, 0}}},
        {"a vertex 0.5 in: cleaned away", {{-200, -200, 0}, {0, -199.5, 0}, {200, -200, 0}, {200, 200, 0}, {-200, 200, 0}}},
        {"a dent of 3: reflex", {{-200, -200, 0}, {0, -197, 0}, {200, -200, 0}, {200, 200, 0}, {-200, 200, 0}}},
        {"triangle", {{-300, -200, 0}, {300, -200, 0}, {0, 300, 0}}},
        {"star", star},
        {"joint 0.5 inside the east side", {{-400, -200, 0}, {0.5, -200, 0}, {0.5, 200, 0}, {-400, 200, 0}}},
        {"joint 0.5 outside the east side", {{-400, -200, 0}, {-0.5, -200, 0}, {-0.5, 200, 0}, {-400, 200, 0}}},
        {"joint 5 outside the east side", {{-400, -200, 0}, {-5, -200, 0}, {-5, 200, 0}, {-400, 200, 0}}},
        {"joint on a corner", {{0, 0, 0}, {400, 0, 0}, {400, 400, 0}, {0, 400, 0}}},
        {"sides under the clean-up tolerance", {{-0.4, -0.4, 0}, {0.4, -0.4, 0}, {0.4, 0.4, 0}, {-0.4, 0.4, 0}}},
        {"cleaned up to one vertex", {{-0.3, -0.2, 0}, {0.3, -0.2, 0}, {0, 0.3, 0}}},
        {"an arc side", {{-200, -200, 0}, {200, -200, 0.2}, {200, 200, 0}, {-200, 200, 0}}},
        {"closing vertex repeated", {{-200, -200, 0}, {200, -200, 0}, {200, 200, 0}, {-200, 200, 0}, {-200, -200, 0}}},
    };
    auto same = [](const CGeBorder& a, const CGeBorder& b) {
        return a.GetBeginPt() == b.GetBeginPt() && a.GetEndPt() == b.GetEndPt() && a.GetBulge() == b.GetBulge() &&
            a.GetAttachObj() == b.GetAttachObj() && a.GetTag1() == b.GetTag1() && a.GetTag2() == b.GetTag2();
    };
    for (const Case& c : cases) {
        AcDbPolyline bound;
        for (size_t i = 0; i < c.pts.size(); ++i)
            bound.addVertexAt(static_cast<unsigned>(i), {3000 + c.pts[i][0], c.pts[i][1]}, c.pts[i][2]);
        bound.setClosed(true);
        auto* column = new CVxAcPole();
        column->SetBound(bound);
        column->SetComId(201);
        const AcDbObjectId pole = Append(column);
        AcArray<AcDbObjectId> walls;
        walls.append(Wall(0, 0, 2700, 0));
        walls.append(Wall(3000, -3000, 3000, -150));

        // The general steps.
        AcDbPolyline pl;
        ASSERT_TRUE(VxFun::GetPoly(pole, pl)) << c.name;
        VxPoly::RemoveVertexNotNeed(pl, 1.0, 3);
        CGeArea outline;
        const bool read = outline.ResignFrom(pl);
        CArray<CGeBorder> axes;
        if (read) {
            outline.Adjust(1);
            ASSERT_EQ(0, CJudgePole().GetPoleAxisBorders(outline, axes)) << c.name;
        }
        CDecorateLogic::BorderMap expectedMap;
        Logic().BuildBorderMap(walls, expectedMap);
        CArray<CGeBorder> gaps;
        if (read)
            Logic().CloseWallGapsAtPole(pole, walls, expectedMap, gaps);
        CArray<CGeBorder> expected;
        for (INT_PTR i = 0; i < gaps.GetSize(); ++i)
            if (!gaps[i].IsNull())
                expected.Add(gaps[i]);

        // The column step.
        CDecorateLogic::BorderMap map;
        Logic().BuildBorderMap(walls, map);
        CArray<CGeBorder> joints;
        EXPECT_EQ(0, Logic().JoinWallsAtPole(pole, walls, map, joints)) << c.name;
        ASSERT_EQ(expected.GetSize(), joints.GetSize()) << c.name;
        for (INT_PTR i = 0; i < joints.GetSize(); ++i)
            EXPECT_TRUE(same(expected[i], joints[i])) << c.name << ": joint " << i;
        for (const AcDbObjectId& wall : walls)
            EXPECT_TRUE(same(expectedMap[wall], map[wall])) << c.name;
    }
}

// ---- closing a room outline across a column ----------------------------------------

TEST_F(JoinPolesTest, CloseGapAtPoleCornerInsideTwoBordersElseOne)
{
    const AcDbObjectId pole = RectPole(0, 0, 500, 500);
    CGeBorder before = B(-1000, 250, 0, 250);
    before.SetAttachObj(Wall(-1000, 250, 0, 250, 240));
    CGeBorder up = B(250, 500, 250, 1500);
    up.SetAttachObj(Wall(250, 500, 250, 1500, 120));

    // Corner (250, 250) inside: two borders with the neighbours' widths.
    CArray<CGeBorder> out;
    EXPECT_EQ(1, Logic().CloseGapAtPole({0, 250, 0}, {250, 500, 0}, pole, before, up, out));
    ASSERT_EQ(2, out.GetSize());
    EXPECT_TRUE(IsBorder(out[0], 0, 250, 250, 250));
    EXPECT_TRUE(IsBorder(out[1], 250, 250, 250, 500));
    EXPECT_EQ(240, out[0].GetTag1());
    EXPECT_EQ(120, out[1].GetTag1());

    // Neighbours parallel within 5 degrees: one straight border, no width.
    struct Case {
        const char* name;
        CGeBorder after;
        AcGePoint3d end;
    } cases[] = {
        {"parallel", B(500, 250, 1500, 250 + 1000 * std::tan(0.08)), {500, 250, 0}},
        {"antiparallel", B(500, 250, -500, 260), {500, 250, 0}},
        {"corner outside", B(500, 250, 1500, -750), {500, 250, 0}},
    };
    for (const Case& c : cases) {
        CGeBorder from = B(0, -1000, 0, 250);
        if (std::string(c.name) != "corner outside")
            from = before;
        out.RemoveAll();
        EXPECT_EQ(1, Logic().CloseGapAtPole({0, 250, 0}, c.end, pole, from, c.after, out)) << c.name;
        ASSERT_EQ(1, out.GetSize()) << c.name;
        EXPECT_TRUE(IsBorder(out[0], 0, 250, 500, 250)) << c.name;
        EXPECT_EQ(0, out[0].GetTag1()) << c.name;
    }

    // An end off the column's outline: 0, nothing appended.
    out.RemoveAll();
    EXPECT_EQ(0, Logic().CloseGapAtPole({0, 250, 0}, {250, 400, 0}, pole, before, up, out));
    EXPECT_EQ(0, out.GetSize());
}

// ---- the check of a room area --------------------------------------------------------

TEST_F(JoinPolesTest, CheckRoomAreaWithoutWallOnlyReverses)
{
    CArray<CGeBorder> ring;
    ring.Add(B(0, 0, 0, 4000));
    ring.Add(B(0, 4000, 6000, 4000));
    ring.Add(B(6000, 4000, 6000, 0));
    ring.Add(B(6000, 0, 0, 0));
    ring[1].SetAttachObj(RectPole(0, 3800, 6000, 4200)); // a column is no wall
    CGeArea area(ring);
    ASSERT_LT(area.GetSignedArea(), 0.0);
    EXPECT_EQ(0, Logic().CheckRoomArea(area));
    EXPECT_GT(area.GetSignedArea(), 0.0);
    EXPECT_EQ(4, area.GetCount());
    EXPECT_DOUBLE_EQ(24e6, area.GetArea());
}

TEST_F(JoinPolesTest, CheckRoomAreaReadsWidthsAndCutsTheCornerColumn)
{
    // A room whose south-west corner is a column (-250,-250)-(250,250): the
    // outline follows two of its faces; a temporary polyline carries the
    // east border's width.
    const AcDbObjectId south = Wall(250, 0, 6000, 0, 240);
    const AcDbObjectId north = Wall(6000, 4000, 0, 4000, 240);
    const AcDbObjectId west = Wall(0, 4000, 0, 250, 120);
    const AcDbObjectId pole = RectPole(-250, -250, 250, 250);
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, {6000, 0}, 0.0, 370.0, 370.0);
    pl->addVertexAt(1, {6000, 4000}, 0.0, 370.0, 370.0);
    const AcDbObjectId temp = Append(pl);

    CArray<CGeBorder> ring; // clockwise, as an outer loop
    auto add = [&](CGeBorder b, const AcDbObjectId& id) {
        b.SetAttachObj(id);
        ring.Add(b);
    };
    add(B(0, 250, 0, 4000), west);
    add(B(0, 4000, 6000, 4000), north);
    add(B(6000, 4000, 6000, 0), temp);
    add(B(6000, 0, 250, 0), south);
    add(B(250, 0, 250, 250), pole);
    add(B(250, 250, 0, 250), pole);
    CGeArea area(ring);
    ASSERT_EQ(1, Logic().CheckRoomArea(area));
    EXPECT_GT(area.GetSignedArea(), 0.0);
    EXPECT_NEAR(24e6, area.GetArea(), 1e-3);
    ASSERT_EQ(6, area.GetCount());
    int checked = 0;
    for (int i = 0; i < area.GetCount(); ++i) {
        const CGeBorder& b = area.GetBorderAt(i);
        EXPECT_NE(pole, b.GetAttachObj());
        if (b.GetAttachObj() == temp) {
            EXPECT_EQ(370, b.GetTag1());
            ++checked;
        } else if (b.GetAttachObj() == west || b.GetAttachObj() == north || b.GetAttachObj() == south) {
            EXPECT_EQ(b.GetAttachObj() == west ? 120 : 240, b.GetTag1());
            ++checked;
        } else if (IsBorder(b, 0, 250, 0, 0)) {
            EXPECT_EQ(120, b.GetTag1()); // along the west wall into the corner
            ++checked;
        } else if (IsBorder(b, 0, 0, 250, 0)) {
            EXPECT_EQ(240, b.GetTag1()); // out of the corner along the south wall
            ++checked;
        }
    }
    EXPECT_EQ(6, checked);
}

} // namespace
