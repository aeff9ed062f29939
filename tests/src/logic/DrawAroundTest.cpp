// Floors, ceilings and roofs at a picked point, as a user meets them: the
// point is picked through the module's input service (its prompt, and its
// refusal of a point in a wall) from a script of answers, then the finish
// is made around it. Box room, slabs above it,
// a region closed by drawn lines and a beam, a pick outside every region.
#include "AreaDeTestSupport.h"

#include "commands/CDerocateHIM.h"
#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "acad/AcEdInputService.h"
#include "acdb/AcDbLine.h"
#include "vxacentbase/CVxAcLiang.h"
#include "qvlogikernel/VxFunGeo.h"
#include "vxarxbase/VxUserInput.h"

#include <functional>

namespace {

using areadetest::AreaDeTest;
using vxtest::SetRect;

// The prompt of the point commands.
const wchar_t* const kPickPrompt = L"\n 请选择区域内一点:";

class DrawAroundTest : public AreaDeTest {
protected:
    void SetUp() override
    {
        AreaDeTest::SetUp();
        Input().reset();
    }
    void TearDown() override
    {
        Input().reset();
        AreaDeTest::TearDown();
    }
    static AcEdInputService& Input() { return AcEdInputService::instance(); }

    // The user's session: the answers, then for each point picked at the
    // prompt the finish made around it, until the prompt ends otherwise.
    // The number of points picked.
    int Session(std::initializer_list<const wchar_t*> answers, const std::function<void(const AcGePoint3d&)>& make)
    {
        CString script, error;
        for (const wchar_t* a : answers)
            script += CString(a) + L"\n";
        EXPECT_TRUE(Input().pushScript(script, error)) << error;
        int picked = 0;
        AcGePoint3d pt;
        while (CDerocateHIM::Instance()->GetPtInArea(pt, 0) == RTNORM) {
            ++picked;
            make(pt);
        }
        return picked;
    }
    // The inner-face rectangle of the box room, and its centre-line one.
    static CGeArea Rect(double x0, double y0, double x1, double y1)
    {
        AcDbPolyline pl;
        SetRect(pl, x0, y0, x1, y1);
        CGeArea a;
        a.ResignFrom(pl);
        return a;
    }
    void ExpectOutline(const AcDbObjectId& id, const CGeArea& expected)
    {
        const CGeArea outline = OutlineOf(id);
        EXPECT_TRUE(outline.IsSame(expected, 1.0)) << "area " << outline.GetArea() << " for " << expected.GetArea();
    }
};

// Floor mode 0 lies on the inner faces, mode 2 on the centre lines; a
// second floor picked in the same room replaces the first; every floor
// comes from the point the user picked.
TEST_F(DrawAroundTest, FloorsOnInnerFacesOrCentreLines)
{
    AddBoxWalls(0, 0, 6000, 4000);
    std::vector<AcDbObjectId> floors;
    EXPECT_EQ(2, Session({L"point 3000,2000", L"point 1000,1000", L"esc"}, [&](const AcGePoint3d& pt) {
        AcDbObjectId id;
        ASSERT_EQ(1, Logic().DrawFloorAround(pt, 0, 702, id));
        floors.push_back(id);
    }));
    ASSERT_EQ(2u, floors.size());
    EXPECT_FALSE(Alive(floors[0])) << "the second floor of the room replaced the first";
    ExpectOutline(floors[1], Rect(120, 120, 5880, 3880));
    EXPECT_DOUBLE_EQ(5760.0 * 3760.0, OutlineOf(floors[1]).GetArea());
    EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(floors[1]));

    AcDbObjectId centre;
    ASSERT_EQ(1, Logic().DrawFloorAround({3000, 2000, 0}, 2, 702, centre));
    ExpectOutline(centre, Rect(0, 0, 6000, 4000));
    EXPECT_TRUE(Alive(floors[1])) << "another outline: no duplicate";
    EXPECT_EQ(2, LiveOf<CVxAcFloor>().length());

    const auto& history = Input().history();
    ASSERT_EQ(3u, history.size());
    EXPECT_EQ(CString(kPickPrompt), history[0].prompt);
    EXPECT_EQ(RTCAN, history[2].status);
}

// A point in a wall is refused by the pick and asked again; the floor is
// made at the next point.
TEST_F(DrawAroundTest, PointInAWallIsAskedAgain)
{
    AddBoxWalls(0, 0, 6000, 4000);
    AcDbObjectId floor;
    EXPECT_EQ(1, Session({L"point 3000,50", L"point 3000,2000"}, [&](const AcGePoint3d& pt) {
        ASSERT_EQ(1, Logic().DrawFloorAround(pt, 0, 702, floor));
    }));
    ASSERT_EQ(1u, Input().messageBoxes().size());
    EXPECT_EQ(CString(L"点在墙或柱内，请重新选择!"), Input().messageBoxes()[0].text);
    ExpectOutline(floor, Rect(120, 120, 5880, 3880));
    EXPECT_EQ(1, LiveOf<CVxAcFloor>().length());
}

// A roof always follows the inner faces.
TEST_F(DrawAroundTest, RoofOnInnerFaces)
{
    AddBoxWalls(0, 0, 6000, 4000);
    AcDbObjectId roof;
    Session({L"point 3000,2000"}, [&](const AcGePoint3d& pt) { ASSERT_EQ(1, Logic().DrawRoofAround(pt, 711, roof)); });
    ExpectOutline(roof, Rect(120, 120, 5880, 3880));
    AcDbObjectId second;
    ASSERT_EQ(1, Logic().DrawRoofAround({3000, 2000, 0}, 711, second));
    EXPECT_FALSE(Alive(roof));
    EXPECT_EQ(1, LiveOf<CVxAcRoof>().length());
}

// Slabs W (top 3000) over the west half and E (top 2800) over the east
// half, and a 90 x 100 sliver (top 2900): a ceiling following its slab is
// split into a piece under W and one under E, tied to them, with draw-name
// 1; the sliver's piece is too small; the whole ceiling is gone. A ceiling
// at a fixed 2800 stays whole.
TEST_F(DrawAroundTest, CeilingSplitUnderTheSlabs)
{
    AddBoxWalls(0, 0, 6000, 4000);
    const AcDbObjectId west = AddSlab(-120, -120, 3000, 4120, 3000);
    const AcDbObjectId east = AddSlab(3000, -120, 6120, 4120, 2800);
    AddSlab(1000, 1000, 1090, 1100, 2900);

    AcArray<AcDbObjectId> pieces;
    Session({L"point 3000,2000"},
            [&](const AcGePoint3d& pt) { ASSERT_EQ(1, Logic().DrawCeilingAround(pt, 0, 710, pieces)); });
    ASSERT_EQ(2, pieces.length());
    EXPECT_EQ(2, LiveOf<CVxAcCeiling>().length()) << "the whole ceiling is erased";
    const AcDbObjectId slabs[] = {west, east};
    const CGeArea halves[] = {Rect(120, 120, 3000, 3880), Rect(3000, 120, 5880, 3880)};
    for (int i = 0; i < 2; ++i) {
        AcDbObjectId slab;
        ASSERT_EQ(1, DePubFun::GetBanOfCeiling(pieces[i], slab));
        EXPECT_EQ(slabs[i], slab);
        ExpectOutline(pieces[i], halves[i]);
        EXPECT_EQ(1, vxtest::Read<CVxAcCeiling>(pieces[i], [](const CVxAcCeiling& c) { return c.GetDrawName(); }));
        EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(pieces[i]));
    }

    AcArray<AcDbObjectId> fixed;
    ASSERT_EQ(1, Logic().DrawCeilingAround({3000, 2000, 0}, 2, 7101, fixed));
    ASSERT_EQ(1, fixed.length());
    ExpectOutline(fixed[0], Rect(0, 0, 6000, 4000));
    EXPECT_EQ(3, LiveOf<CVxAcCeiling>().length());
}

// Four drawn lines and a beam across them: the beam splits the line
// rectangle, and the floor fills the part picked.
TEST_F(DrawAroundTest, RegionOfLinesSplitByABeam)
{
    for (auto [a, b] : {std::pair<AcGePoint3d, AcGePoint3d>{{0, 0, 0}, {6000, 0, 0}},
                        {{6000, 0, 0}, {6000, 4000, 0}},
                        {{6000, 4000, 0}, {0, 4000, 0}},
                        {{0, 4000, 0}, {0, 0, 0}}})
        Append(new AcDbLine(a, b));
    auto* beam = new CVxAcLiang();
    beam->setStartPoint({3000, -500, 0});
    beam->setEndPoint({3000, 4500, 0});
    beam->setWidth(250.0);
    beam->SetLeftWidth(125.0); // the axis in the middle of the beam
    beam->SetComId(101);
    beam->SetFloorId(1);
    Append(beam);
    AcDbObjectId west, east;
    Session({L"point 1000,2000", L"point 5000,2000"}, [&](const AcGePoint3d& pt) {
        ASSERT_EQ(1, Logic().DrawFloorAround(pt, 0, 702, pt.x < 3000 ? west : east));
    });
    ExpectOutline(west, Rect(0, 0, 2875, 4000));
    ExpectOutline(east, Rect(3125, 0, 6000, 4000));
}

// A pick outside every region: the region finder asks whether to try a
// larger tolerance; declined, nothing is made.
TEST_F(DrawAroundTest, PickOutsideMakesNothing)
{
    AddBoxWalls(0, 0, 6000, 4000);
    int result = -1;
    AcArray<AcDbObjectId> ids;
    ids.append(AcDbObjectId::kNull);
    Session({L"point -500,2000", L"msgbox no"}, [&](const AcGePoint3d& pt) {
        result = Logic().DrawCeilingAround(pt, 0, 710, ids);
    });
    EXPECT_EQ(0, result);
    EXPECT_TRUE(ids.isEmpty());
    ASSERT_EQ(1u, Input().messageBoxes().size());
    EXPECT_TRUE(LiveOf<CVxAcAreaEnt>().isEmpty());
    AcDbObjectId floor, roof;
    CString error;
    ASSERT_TRUE(Input().pushScript(L"msgbox no\nmsgbox no\n", error)) << error;
    EXPECT_EQ(0, Logic().DrawFloorAround({-500, 2000, 0}, 2, 702, floor));
    EXPECT_EQ(0, Logic().DrawRoofAround({-500, 2000, 0}, 711, roof));
    EXPECT_TRUE(floor.isNull());
    EXPECT_TRUE(roof.isNull());
    EXPECT_TRUE(LiveOf<CVxAcAreaEnt>().isEmpty());
}

} // namespace

namespace {

// The split on its own: a piece of exactly 10000 is made, one just under
// is dropped; a numeric bottom, or no slab above, splits nothing; a
// covering outline after the first is removed.
TEST_F(AreaDeTest, CeilingSplitEdges)
{
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(0, 0, 1000, 1000, 710);
    const AcDbObjectId exact = AddSlab(0, 0, 100, 100, 3000);
    const AcDbObjectId under = AddSlab(500, 500, 600, 599.9, 2800);
    AcArray<AcDbObjectId> slabs, pieces;
    EXPECT_EQ(0, Logic().CreateCeilingsByBG(ceiling, slabs, 1, pieces));
    slabs.append(exact);
    slabs.append(under);
    pieces.append(ceiling);
    ASSERT_EQ(1, Logic().CreateCeilingsByBG(ceiling, slabs, 1, pieces));
    ASSERT_EQ(1, pieces.length());
    EXPECT_DOUBLE_EQ(10000.0, OutlineOf(pieces[0]).GetArea());
    EXPECT_EQ(0, vxtest::Read<CVxAcCeiling>(pieces[0], [](const CVxAcCeiling& c) { return c.GetDrawName(); }));
    EXPECT_TRUE(Alive(ceiling)) << "the split ceiling is the caller's to erase";

    const AcDbObjectId fixed = AddArea<CVxAcCeiling>(0, 0, 1000, 1000, 7101);
    EXPECT_EQ(0, Logic().CreateCeilingsByBG(fixed, slabs, 1, pieces));
    EXPECT_TRUE(pieces.isEmpty());

    CArray<CGeArea> areas;
    for (const AcDbObjectId& id : {exact, ceiling, under}) {
        CGeArea a;
        ASSERT_EQ(1, VxFun::GetArea(id, a));
        areas.Add(a);
    }
    Logic().RemoveCoveringAreas(areas);
    ASSERT_EQ(2, areas.GetSize());
    EXPECT_DOUBLE_EQ(10000.0, areas[0].GetArea());
}

} // namespace
