// The closing steps of the room search: nearest ends, bridges of parallel
// borders, borders extended to their crossing, two walls inside one column,
// walls carried through shaped columns, the closing of a room outline
// across a column, and the check of a room area.
#include "RoomSearchSupport.h"

#include <cmath>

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
