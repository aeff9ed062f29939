// Host surface class, the room's wall-finish component of a host, the
// first sub-object, and the facing rule of finish borders.
#include "LogicTestSupport.h"

#include "acdb/AcDbLine.h"
#include "modelwall/CWallReDe.h"

namespace {

using namespace logictest;

constexpr int kUntouched = 99;

class HostSurface : public LogicTest {};

TEST_F(HostSurface, ClassTableThroughBothMembers)
{
    // type, class, wall-finish component of room 10 for that class.
    struct Case {
        int type, cls, wallDe;
    };
    const Case cases[] = {
        {201, 0, 41}, {202, 0, 41}, {203, 0, 41}, {204, 1, 42}, {301, 3, 0}, {302, 0, 41}, {303, 0, 41},
        {304, 1, 42}, {305, 1, 42}, {307, 2, 43}, {308, 0, 41}, {309, 3, 0}, {317, 0, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const AcDbObjectId host = c.type < 300 ? AddPole(0, 0, 400, 400, c.type) : AddWall(0, 3000, 0, c.type);
        int cls = kUntouched;
        EXPECT_EQ(1, Logic().GetHostKind(host, cls));
        EXPECT_EQ(c.cls, cls);

        int comId = kUntouched;
        cls = kUntouched;
        EXPECT_EQ(c.cls == 3 ? 0 : 1, Logic().GetWallDeComOfHost(host, 10, comId, cls));
        EXPECT_EQ(c.cls, cls);
        EXPECT_EQ(c.cls == 3 ? kUntouched : c.wallDe, comId);
    }

    // An opening is classed by its own component (a door: class 3).
    int cls = kUntouched;
    EXPECT_EQ(1, Logic().GetHostKind(AddDoor(0, 0, 900, 240), cls));
    EXPECT_EQ(3, cls);
}

TEST_F(HostSurface, InsulationStandsForItsWall)
{
    const AcDbObjectId wall = AddWall(0, 3000, 0, 304);
    const AcDbObjectId linked = AddLineEnt<CVxAcBwc>({0, -120, 0}, {3000, -120, 0}, 50, -1);
    ASSERT_EQ(1, CWallReDe::SetZxIdFromBwc(linked, wall));
    int cls = kUntouched, comId = kUntouched;
    EXPECT_EQ(1, Logic().GetHostKind(linked, cls));
    EXPECT_EQ(1, cls);
    cls = kUntouched;
    EXPECT_EQ(1, Logic().GetWallDeComOfHost(linked, 10, comId, cls));
    EXPECT_EQ(1, cls);
    EXPECT_EQ(42, comId);

    // Without a wall: class 2 and failure from both, comId not written.
    const AcDbObjectId loose = AddLineEnt<CVxAcBwc>({0, -120, 0}, {3000, -120, 0}, 50, -1);
    cls = kUntouched;
    EXPECT_EQ(0, Logic().GetHostKind(loose, cls));
    EXPECT_EQ(2, cls);
    cls = kUntouched;
    comId = kUntouched;
    EXPECT_EQ(0, Logic().GetWallDeComOfHost(loose, 10, comId, cls));
    EXPECT_EQ(2, cls);
    EXPECT_EQ(kUntouched, comId);
}

TEST_F(HostSurface, HostsThatCannotBeClassedLeaveTheClassAlone)
{
    const AcDbObjectId noComponent = AddWall(0, 3000, 0, -1);
    const AcDbObjectId plain = Append(new AcDbLine({0, 0, 0}, {1000, 0, 0}));
    const AcDbObjectId erased = AddWall(0, 3000, 0, 302);
    Erase(erased);
    for (const AcDbObjectId& host : {noComponent, plain, erased, AcDbObjectId::kNull}) {
        int cls = kUntouched;
        EXPECT_EQ(0, Logic().GetHostKind(host, cls));
        EXPECT_EQ(kUntouched, cls);
    }
    // No kernel operation handles a plain line or an erased wall.
    for (const AcDbObjectId& host : {plain, erased}) {
        int cls = kUntouched, comId = kUntouched;
        EXPECT_EQ(0, Logic().GetWallDeComOfHost(host, 10, comId, cls));
        EXPECT_EQ(kUntouched, cls);
        EXPECT_EQ(kUntouched, comId);
    }
}

TEST_F(HostSurface, WallDeComNeedsAPositiveValueButIsAlwaysWritten)
{
    const AcDbObjectId wall = AddWall(0, 3000, 0, 302);
    struct Case {
        int room, comId;
    };
    // "" , "0", "-5", no such attribute, no such component.
    for (const Case& c : {Case{12, 0}, Case{13, 0}, Case{14, -5}, Case{15, 0}, Case{999, 0}}) {
        SCOPED_TRACE(c.room);
        int cls = kUntouched, comId = kUntouched;
        EXPECT_EQ(0, Logic().GetWallDeComOfHost(wall, c.room, comId, cls));
        EXPECT_EQ(0, cls);
        EXPECT_EQ(c.comId, comId);
    }
}

TEST_F(HostSurface, FirstSubIdComesFromTheHostsOperation)
{
    const AcDbObjectId wall = AddWall(0, 3000);
    AcDbObjectId sub;
    EXPECT_EQ(1, Logic().GetFirstSubId(wall, sub));
    EXPECT_EQ(wall, sub);

    const AcDbObjectId plain = Append(new AcDbLine({0, 0, 0}, {1000, 0, 0}));
    sub = wall;
    EXPECT_EQ(0, Logic().GetFirstSubId(plain, sub));
    EXPECT_EQ(wall, sub);
}

// ---- facing rule ------------------------------------------------------------

CGeBorder Border(AcGePoint3d a, AcGePoint3d b, const AcDbObjectId& host)
{
    CGeBorder border(a, b);
    border.SetAttachObj(host);
    return border;
}

class Facing : public LogicTest {
protected:
    // Asserts the reversal answer of a border and of its reverse.
    void ExpectFacing(CGeBorder right, const char* what)
    {
        SCOPED_TRACE(what);
        CGeBorder wrong = right;
        wrong.Reverse();
        EXPECT_EQ(0, Logic().IsBorderReversedToHost(right));
        EXPECT_EQ(1, Logic().IsBorderReversedToHost(wrong));
    }
};

TEST_F(Facing, EachHostKindHasItsHostOnTheLeft)
{
    // Wall 0..3000 on y = 0, 240 thick: its upper face runs right to left.
    const AcDbObjectId wall = AddWall(0, 3000);
    ExpectFacing(Border({3000, 120, 0}, {0, 120, 0}, wall), "wall");

    // Column 3000..3400 x -200..200: its bottom edge runs left to right.
    const AcDbObjectId pole = AddPole(3000, -200, 3400, 200);
    ExpectFacing(Border({3000, -200, 0}, {3400, -200, 0}, pole), "column");
    // The same with the section drawn clockwise.
    auto* clockwise = new CVxAcPole();
    AcDbPolyline section;
    section.addVertexAt(0, {5000, -200});
    section.addVertexAt(1, {5000, 200});
    section.addVertexAt(2, {5400, 200});
    section.addVertexAt(3, {5400, -200});
    section.setClosed(true);
    clockwise->SetBound(section);
    clockwise->SetComId(201);
    ExpectFacing(Border({5000, -200, 0}, {5400, -200, 0}, Append(clockwise)), "clockwise column");

    // Door 1000..1900 in the wall, with a four-cornered special hole
    // 1900..2100 beside it: the point 10 to the left of a border under the
    // hole is inside only when the hole is united with the outline.
    AcDbPolyline hole;
    SetRect(hole, 1900, -120, 2100, 120);
    const AcDbObjectId mkq = AddDoor(1000, -120, 1900, 120, &hole);
    ExpectFacing(Border({1000, -120, 0}, {1900, -120, 0}, mkq), "opening");
    ExpectFacing(Border({1950, -120, 0}, {2050, -120, 0}, mkq), "opening's hole");

    // Insulation along the lower face, outward side down: a border with
    // that side on its right runs left to right.
    auto* layer = new CVxAcBwc();
    layer->setStartPoint({0, -120, 0});
    layer->setEndPoint({3000, -120, 0});
    layer->setWidth(50);
    const AcDbObjectId bwc = Append(layer);
    ExpectFacing(Border({0, -170, 0}, {3000, -170, 0}, bwc), "insulation");
}

TEST_F(Facing, NoReversalWithoutAUsableHost)
{
    const AcDbObjectId erased = AddWall(0, 3000);
    Erase(erased);
    const AcDbObjectId pole = AddPole(3000, -200, 3400, 200);
    const AcDbObjectId plain = Append(new AcDbLine({0, 0, 0}, {1000, 0, 0}));
    const struct {
        CGeBorder border;
        const char* what;
    } cases[] = {
        {CGeBorder({0, 120, 0}, {3000, 120, 0}), "no attach object"},
        {Border({0, 120, 0}, {3000, 120, 0}, erased), "erased wall"},
        {Border({3400, -201.5, 0}, {3000, -201.5, 0}, pole), "1.5 off the column"},
        {Border({1000, 10, 0}, {0, 10, 0}, plain), "host of another kind"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CGeBorder border = c.border;
        EXPECT_EQ(0, Logic().OrientBorderToHost(border));
        EXPECT_EQ(c.border.GetBeginPt(), border.GetBeginPt());
    }
}

TEST_F(Facing, OrientReversesAWallBorderOnceAndKeepsItsHost)
{
    const AcDbObjectId wall = AddWall(0, 3000);
    // The wall's centre point (1500, 0) lies to the right of this border.
    CGeBorder border = Border({0, 120, 0}, {3000, 120, 0}, wall);
    border.SetTag1(2);
    EXPECT_EQ(1, Logic().OrientBorderToHost(border));
    EXPECT_EQ(AcGePoint3d(3000, 120, 0), border.GetBeginPt());
    EXPECT_EQ(AcGePoint3d(0, 120, 0), border.GetEndPt());
    EXPECT_EQ(wall, border.GetAttachObj());
    EXPECT_EQ(2, border.GetTag1());
    EXPECT_EQ(0, Logic().OrientBorderToHost(border)) << "a second call changes nothing";
    EXPECT_EQ(AcGePoint3d(3000, 120, 0), border.GetBeginPt());
}

TEST_F(Facing, LooseBordersOfARunFollowTheHostedOnes)
{
    const AcDbObjectId wall = AddWall(0, 3000);
    const CGeBorder looseA({-500, 120, 0}, {0, 120, 0});
    const CGeBorder looseB({3000, 120, 0}, {3500, 120, 0});
    const CGeBorder hostedRight = Border({3000, 120, 0}, {0, 120, 0}, wall);
    CGeBorder hostedWrong = hostedRight;
    hostedWrong.Reverse();

    // Nothing hosted needs turning: loose borders keep their drawn direction.
    CArray<CGeBorder> run;
    run.Add(looseA);
    run.Add(hostedRight);
    run.Add(looseB);
    EXPECT_EQ(0, Logic().OrientBorderRun(run));
    EXPECT_EQ(looseA.GetBeginPt(), run[0].GetBeginPt());
    EXPECT_EQ(hostedRight.GetBeginPt(), run[1].GetBeginPt());
    EXPECT_EQ(looseB.GetBeginPt(), run[2].GetBeginPt());

    // One hosted border turns: every loose border turns with it, and a
    // hosted border already right stays.
    run.RemoveAll();
    run.Add(looseA);
    run.Add(hostedWrong);
    run.Add(looseB);
    run.Add(hostedRight);
    EXPECT_EQ(1, Logic().OrientBorderRun(run));
    EXPECT_EQ(looseA.GetEndPt(), run[0].GetBeginPt());
    EXPECT_EQ(hostedRight.GetBeginPt(), run[1].GetBeginPt());
    EXPECT_EQ(looseB.GetEndPt(), run[2].GetBeginPt());
    EXPECT_EQ(hostedRight.GetBeginPt(), run[3].GetBeginPt());
}

TEST_F(HostSurface, UnusedHelpersPassThrough)
{
    const AcDbObjectId wall = AddWall(0, 3000, 0, 307);
    int comId = 0;
    EXPECT_EQ(1, Logic().GetComIdOfObj(wall, comId));
    EXPECT_EQ(307, comId);
    AcGePoint3d mid;
    EXPECT_EQ(1, Logic().GetHostBorderMidpoint(wall, mid));
    EXPECT_EQ(AcGePoint3d(1500, 0, 0), mid);
    const AcDbObjectId pole = AddPole(0, 0, 400, 400);
    EXPECT_EQ(0, Logic().GetHostBorderMidpoint(pole, mid));
}

} // namespace
