// Input service, points and figures: the point inside a region with its
// retry on walls, columns and openings; closed outlines with their area and
// self-crossing checks; rectangles; open polylines; the edge pick of an
// outline.
#include "InputServiceTestSupport.h"

#include "qvlogikernel/CEraseEnt.h"
#include "acdb/AcDbLine.h"
#include "projectdb/ProjectVar.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcRoof.h"
#include "acad/AcApDocManager.h"
#include "qvlogikernel/BGOpr.h"
#include "qvlogikernel/CEntBG.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcWall.h"

namespace {

using hitest::InputServiceTest;

// The wall is 240 thick, so it covers y from -120 to 120 for x from 0 to 3000. The column
// continues it from x = 3000 to 3400, and the door takes x = 1000 to 1900 out of its length.
// Points can therefore be chosen to hit one kind of obstacle each.
class PointInArea : public InputServiceTest {
protected:
    void SetUp() override
    {
        InputServiceTest::SetUp();
        // A wall 240 thick along y = 0, a column at its end, a door in it.
        AddLineEnt<CVxAcWall>({0, 0, 0}, {3000, 0, 0}, 240, 302);
        AddOutline<CVxAcPole>(3000, -200, 3400, 200, 201);
        AddOutline<CVxAcMKQ>(1000, -120, 1900, 120, 1601);
    }
};

TEST_F(PointInArea, OnAWallOrColumnIsAskedAgain)
{
    // (2500,120) lies exactly on the wall's outline, 240 / 2 from its axis, so the boundary counts
    // as inside. (3200,0) is in the column and (1500,0) in the door. Only (1500,1000) is clear,
    // which makes three refusals before the accepted point.
    Script(L"point 2500,120\npoint 3200,0\npoint 1500,0\npoint 1500,1000");
    AcGePoint3d pt;
    EXPECT_EQ(Him().GetPtInArea(pt, 0), RTNORM);
    EXPECT_EQ(pt, AcGePoint3d(1500, 1000, 0));
    ASSERT_EQ(Input().messageBoxes().size(), 3u) << "wall outline, column, door";
    for (const auto& box : Input().messageBoxes()) {
        EXPECT_EQ(box.text, CString(L"点在墙或柱内，请重新选择!"));
        EXPECT_EQ(box.caption, CString(L""));
        EXPECT_EQ(box.type, 64u);
    }
    // Goes over the repeated prompts as well as the first: a retry must show the same text and
    // suspend the snaps again.
    for (const auto& prompt : Input().history()) {
        EXPECT_EQ(prompt.prompt, CString(L"\n 请选择区域内一点:"));
        EXPECT_TRUE(prompt.snapsSuspended);
    }
}

TEST_F(PointInArea, EscAtTheRepeatedPromptCancels)
{
    Script(L"point 100,0\ncancel");
    // A recognisable start value: the refused point (100,0) must not leak into the output when Esc
    // follows.
    AcGePoint3d pt(7, 7, 7);
    EXPECT_EQ(Him().GetPtInArea(pt, 0), RTCAN);
    EXPECT_EQ(pt, AcGePoint3d(7, 7, 7));
    EXPECT_EQ(Input().messageBoxes().size(), 1u);
    Script(L"none");
    EXPECT_EQ(Him().GetPtInArea(pt, 1), RTNONE) << "without the room options dialog: mode 0";
}

TEST_F(PointInArea, WallAddedBetweenPromptsIsTested)
{
    // The test objects are collected at each prompt, not once.
    Script(L"point 500,2000");
    AcGePoint3d pt;
    ASSERT_EQ(Him().GetPtInArea(pt, 0), RTNORM);
    AddLineEnt<CVxAcWall>({0, 2000, 0}, {3000, 2000, 0}, 240, 302);
    // The point accepted a moment ago now lies on the new wall's axis; that wall covers y from
    // 1880 to 2120. A list of obstacles kept from the first call would accept it again. (500,2500)
    // is clear of the wall.
    Script(L"point 500,2000\npoint 500,2500");
    ASSERT_EQ(Him().GetPtInArea(pt, 0), RTNORM);
    EXPECT_EQ(pt, AcGePoint3d(500, 2500, 0));
    EXPECT_EQ(Input().messageBoxes().size(), 1u);
}

// ---- closed outlines -------------------------------------------------------------------

struct OutlineCase {
    const char* name;
    const wchar_t* answers;
    int result;
    bool figure; // a polyline is left for the caller
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OutlineCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class ClosedOutline : public InputServiceTest, public ::testing::WithParamInterface<OutlineCase> {};

// Result and figure are separate outcomes. An outline refused for its area still leaves its
// polyline in the drawing, so a caller has to deal with the figure after a 0 too; only Esc leaves
// none.
TEST_P(ClosedOutline, AreaAndShape)
{
    const OutlineCase& c = GetParam();
    Script(c.answers);
    AcDbObjectId id;
    EXPECT_EQ(Him().DrawLdmFree(id), c.result);
    EXPECT_EQ(Entities(), c.figure ? 1 : 0);
    EXPECT_TRUE(Input().messageBoxes().empty());
    if (c.result) {
        EXPECT_TRUE(vxtest::Read<AcDbPolyline>(id, [](const AcDbPolyline& pl) { return pl.isClosed(); }));
    }
}

// The limit includes 100: 9.99 x 10 = 99.9 is refused and 10 x 10 = 100 passes. The clockwise case
// would have a negative signed area, so the direction of drawing must not count. Two points
// enclose nothing and fail on area, without a message box.
INSTANTIATE_TEST_SUITE_P(
    Table, ClosedOutline,
    ::testing::Values(
        OutlineCase{"area 99.9 refused", L"point 0,0\npoint 9.99,0\npoint 9.99,10\npoint 0,10\nkword C", 0, true},
        OutlineCase{"area 100 passes", L"point 0,0\npoint 10,0\npoint 10,10\npoint 0,10\nkword C", 1, true},
        OutlineCase{"clockwise passes", L"point 0,0\npoint 0,100\npoint 100,100\npoint 100,0\nkword C", 1, true},
        OutlineCase{"left open, closed here", L"point 0,0\npoint 100,0\npoint 100,100\nnone", 1, true},
        OutlineCase{"flat outline has no area", L"point 0,0\npoint 100,0\nnone", 0, true},
        OutlineCase{"Esc leaves nothing", L"point 0,0\npoint 100,0\ncancel", 0, false}));

// Drawn open, its closing segment crosses an earlier one.
constexpr const wchar_t* kCrossesWhenClosed =
    L"point 0,0\npoint 300,0\npoint 300,300\npoint 0,300\npoint 0,100\npoint 200,100\npoint 200,200\nnone";

// The outline ends at (200,200), so closing it back to (0,0) runs along y = x and cuts the segment
// from (0,100) to (200,100) at (100,100). No drawn segment crosses another before that, so only a
// check made after closing finds it.
TEST_F(InputServiceTest, CrossingOutlineBoxPerKind)
{
    struct Kind {
        // A member pointer, so that one loop can run the four draw methods through the same
        // script.
        int (CDerocateHIM::*draw)(AcDbObjectId&);
        unsigned flags;
    } kinds[] = {{&CDerocateHIM::DrawFjFree, 64},
                 {&CDerocateHIM::DrawLdmFree, 0},
                 {&CDerocateHIM::DrawTpFree, 64},
                 {&CDerocateHIM::DrawWmFree, 0}};
    for (const Kind& k : kinds) {
        // Clears the box of the previous kind; otherwise the count of one below would hold only
        // for the first.
        Input().reset();
        Script(kCrossesWhenClosed);
        AcDbObjectId id;
        EXPECT_EQ((Him().*k.draw)(id), 0);
        ASSERT_EQ(Input().messageBoxes().size(), 1u);
        EXPECT_EQ(Input().messageBoxes()[0].text, CString(L"闭合后自相交!"));
        EXPECT_EQ(Input().messageBoxes()[0].caption, CString(L""));
        EXPECT_EQ(Input().messageBoxes()[0].type, k.flags);
        // Takes away the figure of the refused outline, so that the next kind starts without it.
        vxtest::Erase(id);
    }
}

TEST_F(InputServiceTest, RectanglesAndOpenPolylines)
{
    // One script feeds four calls in turn: two corners for DrawTpRect, two for DrawWmRect, the
    // cancel for DrawFjRect, and three points ended by Enter for DrawDeFree. Reordering the calls
    // would shift the answers to the wrong method.
    Script(L"point 0,0\npoint 400,300\npoint 0,0\npoint 0,300\ncancel\n"
           L"point 0,0\npoint 100,0\npoint 100,50\nnone");
    AcDbObjectId id;
    ASSERT_EQ(Him().DrawTpRect(id), 1);
    EXPECT_EQ(vxtest::Read<AcDbPolyline>(id, [](const AcDbPolyline& pl) { return pl.numVerts(); }), 4u);
    AcDbObjectId none;
    // The corners (0,0) and (0,300) give a rectangle of zero width.
    EXPECT_EQ(Him().DrawWmRect(none), 0) << "drawn without an id";
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(Him().DrawFjRect(none), 0) << "Esc";
    EXPECT_EQ(Entities(), 1) << "no figure left by the refused rectangles";
    AcDbObjectId open;
    ASSERT_EQ(Him().DrawDeFree(open), 1);
    // Enter ends this polyline without closing it, unlike DrawLdmFree, which closes an outline
    // left open.
    EXPECT_FALSE(vxtest::Read<AcDbPolyline>(open, [](const AcDbPolyline& pl) { return pl.isClosed(); }));
}

// ---- edges of an outline -----------------------------------------------------------------

TEST_F(InputServiceTest, EdgePickOnTemporaryEdges)
{
    const AcDbObjectId floor = AddOutline<CVxAcFloor>(0, 0, 1000, 500, 702);
    const int before = Entities();
    // The third edge (top, from (1000,500) to (0,500)) picked at its middle.
    Script(L"point 500,500\ncancel");
    {
        // Owns the temporary edges through GetIds() and erases them when it goes out of scope. The
        // inner braces matter: the four edges still exist inside them, and the entity count after
        // them must be back at its old value.
        CEraseEnt temporary;
        AcArray<int> picked;
        ASSERT_EQ(Him().SelAreaEdge(floor, temporary.GetIds(), picked, true, L"\n 选择屋面的某一条边:"), RTNORM);
        EXPECT_EQ(temporary.GetIds().length(), 4);
        ASSERT_EQ(picked.length(), 1);
        // Edges are numbered from 0 along the outline: bottom 0, right 1, top 2, left 3.
        EXPECT_EQ(picked[0], 2);
        EXPECT_TRUE(Visible(floor)) << "shown again on return";
        EXPECT_TRUE(Input().history().back().snapsSuspended);
    }
    {
        CEraseEnt temporary;
        AcArray<int> picked;
        // The first call ended after one pick, so the script's cancel is left for this one. Esc
        // has to show the hidden outline again too.
        EXPECT_EQ(Him().SelAreaEdge(floor, temporary.GetIds(), picked, true, L"\n 选择屋面的某一条边:"), RTCAN);
        EXPECT_TRUE(Visible(floor));
    }
    EXPECT_EQ(Entities(), before) << "the temporary edges are gone";
}

// ---- tilt input --------------------------------------------------------------------------

class LeanInput : public InputServiceTest {
protected:
    void SetUp() override
    {
        InputServiceTest::SetUp();
        ceiling = AddOutline<CVxAcCeiling>(0, 0, 1000, 500, 3001);
        roof = AddOutline<CVxAcRoof>(0, 2000, 1000, 2500, 3002);
        // The baseline is taken once both outlines exist. TearDown compares against it, so every
        // test of this fixture also checks that no helper entity remains, whichever way the input
        // ended.
        entities = Entities();
    }
    void TearDown() override
    {
        EXPECT_EQ(Entities(), entities) << "a temporary edge was left";
        EXPECT_TRUE(Visible(ceiling));
        // Depth 0 means each push of the resource handle was matched by a pop, on the cancelled
        // paths as well.
        EXPECT_EQ(0, acDocManagerPtr()->depth()) << "the resource handle was left pushed";
        InputServiceTest::TearDown();
    }
    // Storey 1 at 3000, current; the ceiling's and roof's elevation mode.
    void Project(const wchar_t* mode)
    {
        // Ids 3001 and 3002 are those given to the two outlines in SetUp; this is what ties the
        // drawn figures to types 710 and 711 and to the storey at 3000.
        std::wstring sql = LR"SQL(
INSERT INTO storeys (id, name, bottom_elevation, height, shown, sort_order) VALUES (1, '二层', 3000, 3000, 1, 1);
INSERT INTO settings (key, value) VALUES ('current_storey_id', '1');
INSERT INTO components (id, name, type, storey_id) VALUES (3001, '吊顶', 710, 1), (3002, '屋面', 711, 1);
)SQL";
        sql += L"INSERT INTO settings (key, value) VALUES ('elevation_mode', '";
        sql += mode;
        sql += L"');";
        RebuildProject(sql);
    }
    struct Result {
        // -1 is neither of the statuses the tests expect, 0 and 1.
        int status = -1;
        AcDbObjectId id;
        AcGePoint3d begin, end, lift;
        double baseBG = -1, angle = -1;
    };
    Result Lean(bool roofToo = false)
    {
        Result r;
        r.status = roofToo ? Him().GetLeanWmInfo(r.id, r.begin, r.end, r.lift, r.baseBG, r.angle)
                           : Him().GetLeanTpInfo(r.id, r.begin, r.end, r.lift, r.baseBG, r.angle);
        return r;
    }
    AcDbObjectId ceiling, roof;
    int entities = 0;
};

TEST_F(LeanInput, EscOrAnotherKindGivesNothing)
{
    Script(L"cancel");
    EXPECT_EQ(Lean().status, 0);
    // A roof picked for a ceiling: refused before any edge is asked.
    Pick(roof, 500, 2000);
    EXPECT_EQ(Lean().status, 0);
    // One prompt took the Esc and one the roof; a third would mean that an edge had been asked
    // for.
    EXPECT_EQ(Input().history().size(), 2u);
    // Base edge picked, then a lift point on the base line, then Esc.
    Pick(ceiling, 500, 0);
    // (2000,0) lies beyond the base edge, which ends at x = 1000, but on its extension. It is
    // refused all the same, so the test is against the endless line and not the segment.
    Script(L"point 500,0\npoint 2000,0\ncancel");
    EXPECT_EQ(Lean().status, 0);
    EXPECT_NE(CommandLine().find("点不能在基线上"), std::string::npos);
    // The dialog cancelled.
    Pick(ceiling, 500, 0);
    Script(L"point 500,0\npoint 500,300\ndialog 208 cancel");
    EXPECT_EQ(Lean().status, 0);
}

TEST_F(LeanInput, UnchangedDialogKeepsTheBaseInBothModes)
{
    for (const wchar_t* mode : {L"0", L"1"}) {
        Project(mode);
        boost::shared_ptr<CEntBG> bg;
        ASSERT_EQ(1, BGOpr::GetEntBG(ceiling, bg));
        double expected = 0;
        // The expected base is asked of the elevation object at the edge's begin, after the
        // project has been rebuilt, so the check follows the mode instead of a fixed number.
        ASSERT_EQ(1, bg->GetBGAtPoint(1, AcGePoint3d(0, 0, 0), expected));
        Pick(ceiling, 500, 0);
        Script(L"point 500,0\npoint 500,300\ndialog 208 ok");
        const Result r = Lean();
        ASSERT_EQ(r.status, 1) << CommandLine();
        EXPECT_EQ(r.id, ceiling);
        // Begin and end are the corners of the picked edge, not the click at (500,0); the lift
        // point is the click itself.
        EXPECT_EQ(r.begin, AcGePoint3d(0, 0, 0));
        EXPECT_EQ(r.end, AcGePoint3d(1000, 0, 0));
        EXPECT_EQ(r.lift, AcGePoint3d(500, 300, 0));
        EXPECT_NEAR(r.baseBG, expected, 1e-9) << "mode " << CString(mode).ToUtf8();
        // The untouched dialog stands at 30 degrees and the result is in radians, about 0.5236.
        EXPECT_NEAR(r.angle, 30.0 / 180.0 * 3.141592653589793, 1e-12);
    }
    // The roof's input with its own prompts.
    Pick(roof, 500, 2000);
    // Types 45 into control 215 before OK, which must come back as pi / 4. The project is still
    // the one from the loop's last pass, mode 1.
    Script(L"point 500,2000\npoint 500,2300\ndialog 208 215=45 ok");
    const Result r = Lean(true);
    EXPECT_EQ(r.status, 1);
    EXPECT_NEAR(r.angle, 3.141592653589793 / 4, 1e-12);
    EXPECT_NE(CommandLine().find("选择屋面的某一条边:"), std::string::npos);
}

// ---- regions around a click ---------------------------------------------------------------

TEST_F(InputServiceTest, RegionAroundAClick)
{
    // A square of plain lines 2000 wide; a column inside it only later.
    auto line = [&](double x0, double y0, double x1, double y1) {
        Append(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
    };
    line(0, 0, 2000, 0);
    line(2000, 0, 2000, 2000);
    line(2000, 2000, 0, 2000);
    line(0, 2000, 0, 0);
    const int before = Entities();
    // One answer for each of the three calls below, in their order: a hit, a point outside the
    // square, and Esc.
    Script(L"point 500,500\npoint 5000,5000\ncancel");
    AcDbPolyline pl;
    // The outline is written into the caller's own polyline, which is not in the drawing, so the
    // entity count stays the same even on success.
    ASSERT_EQ(Him().GetLdmAreaPoly(pl), 1);
    double area = 0;
    pl.getArea(area);
    EXPECT_NEAR(area, 4e6, 1e-6);
    EXPECT_EQ(Him().GetTpAreaPoly(pl), 0) << "outside every region";
    EXPECT_EQ(Him().GetWmAreaPoly(pl), 0) << "Esc";
    EXPECT_EQ(Entities(), before) << "no helper line left";
    // Checked after a success, a miss and an Esc, so a permission left on by any of these ways out
    // would show here.
    EXPECT_EQ(CProjectVar::Instance()->IsPermitExplode(), 0) << "the explode permission is put back";

    // An island inside makes two regions: 0, and still no line left.
    AddOutline<CVxAcPole>(900, 900, 1100, 1100, 201);
    Script(L"point 500,500");
    // The click is between the square and the column. A region with a hole is refused rather than
    // returned without its island.
    EXPECT_EQ(Him().GetLdmAreaPoly(pl), 0);
    // The one extra entity is the column itself.
    EXPECT_EQ(Entities(), before + 1);
}

} // namespace
