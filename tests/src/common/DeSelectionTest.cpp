// Picks of roofs, floors and edges; turn-up heights; dry-hang offsets;
// points on the building's body; floor visibility.
#include "CommonTestSupport.h"

#include "common/DeSelection.h"
#include "common/IsEntOfClass.h"

#include "acad/AcEdInputService.h"
#include "acdb/AcDbArc.h"
#include "acdb/AcDbLine.h"
#include "acdb/AcDbPolyline.h"
#include "qvlogikernel/CGjOp.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxarxbase/CHideVXOsnap.h"

#include <functional>

namespace {

using namespace DePubFun;

// The kernel operation of one entity class, picked by its DXF name.
template <class T>
class ClassOp : public CGjOp {
public:
    // The pointer is stored as it is, so the text has to outlive the operation; the fixture passes
    // string literals, which do.
    explicit ClassOp(const wchar_t* dxfName) : m_dxfName(dxfName) {}
    int IsMyEntity(const AcDbObjectId& id) override { return IsEntOfClass<T>(id); }
    int IsMyComType(int) override { return 0; }
    int GetSelFilter(resbuf*& filter) override
    {
        // The text goes through a variable argument list, which is why it is held as a plain wide
        // pointer and not as a string object. RTNONE ends the list. The chain is newly allocated
        // and passes to the caller; a null chain is reported as 0.
        filter = acutBuildList(RTDXF0, m_dxfName, RTNONE);
        return filter ? 1 : 0;
    }

private:
    const wchar_t* m_dxfName;
};

// The fixture puts a floor and a roof operation into the registry and makes the test drawing the
// current one. The input service and the registry are shared by the whole process, so TearDown has
// to empty both or the next test would start with leftovers. The registry is handed the addresses
// of two members, which therefore have to be unregistered before the fixture is destroyed.
class DeSelection : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        AcEdInputService::instance().reset();
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        // A failed ASSERT here skips the test body, but TearDown still runs.
        ASSERT_EQ(CRegistOpSingle::RegistMe(CRegistOpSingle::EOpSingle_Floor, &m_floorOp), 1);
        ASSERT_EQ(CRegistOpSingle::RegistMe(CRegistOpSingle::EOpSingle_Roof, &m_roofOp), 1);
    }
    void TearDown() override
    {
        // The results are not checked, because a test may already have taken an operation out
        // itself, as PicksOfRoofsAndFloors does with the roof one.
        CRegistOpSingle::UnRegistMe(CRegistOpSingle::EOpSingle_Floor, &m_floorOp);
        CRegistOpSingle::UnRegistMe(CRegistOpSingle::EOpSingle_Roof, &m_roofOp);
        // These two checks come before the reset so that they see what the test left behind. A
        // leftover answer means the code asked fewer times than the test planned; a depth other
        // than 0 means a suspension of the snaps was not undone on some path.
        EXPECT_EQ(AcEdInputService::instance().pendingAnswers(), 0u) << "an answer was not taken";
        EXPECT_EQ(AcEdInputService::instance().objectSnapSuspendDepth(), 0);
        AcEdInputService::instance().reset();
        // Detached before the base fixture is torn down, in the reverse order of SetUp.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        DrawingTest::TearDown();
    }

    static AcEdInputService& Input() { return AcEdInputService::instance(); }
    // Needs at least one prompt in the history: back() on an empty one is undefined.
    static const AcEdInputService::PromptRecord& LastPrompt() { return Input().history().back(); }

    AcDbObjectId AddPolylineEnt(const std::vector<AcGePoint2d>& pts, bool closed)
    {
        auto* pl = new AcDbPolyline();
        for (unsigned int i = 0; i < pts.size(); ++i)
            pl->addVertexAt(i, pts[i]);
        pl->setClosed(closed);
        return Add(pl);
    }
    // A counter-clockwise square with its lower left corner at (x0, y0).
    static void Square(AcDbPolyline& pl, double x0, double y0, double size)
    {
        // The closing flag supplies the fourth edge, so the first corner is not repeated. With
        // (5000, 0) and size 100 the corners are (5000, 0), (5100, 0), (5100, 100) and (5000,
        // 100).
        pl.addVertexAt(0, {x0, y0});
        pl.addVertexAt(1, {x0 + size, y0});
        pl.addVertexAt(2, {x0 + size, y0 + size});
        pl.addVertexAt(3, {x0, y0 + size});
        pl.setClosed(true);
    }
    AcDbObjectId AddColumn(double x0, double y0, double size)
    {
        auto* pole = new CVxAcPole();
        AcDbPolyline outline;
        Square(outline, x0, y0, size);
        pole->SetBound(outline);
        return Add(pole);
    }
    AcDbObjectId AddFloor(bool visible = true)
    {
        auto* f = new CVxAcFloor();
        AcDbPolyline outline;
        // Floors and roofs share this one outline, so several of them lie exactly on top of each
        // other and the tests can tell them apart by id only.
        Square(outline, 0, 0, 1000);
        f->SetBound(outline);
        f->setVisibility(visible);
        return Add(f);
    }
    AcDbObjectId AddRoof(bool visible = true)
    {
        auto* r = new CVxAcRoof();
        AcDbPolyline outline;
        Square(outline, 0, 0, 1000);
        r->SetBound(outline);
        r->setVisibility(visible);
        return Add(r);
    }
    bool Visible(const AcDbObjectId& id)
    {
        return Read<AcDbEntity>(id, [](const AcDbEntity& e) { return e.visibility(); });
    }

    ClassOp<CVxAcFloor> m_floorOp{L"VXACFLOOR"};
    ClassOp<CVxAcRoof> m_roofOp{L"VXACROOF"};
};

// The expected status is 5100 when something was kept, 5000 when the answer held nothing usable,
// and -5002 when the user cancelled or no answer was left.
TEST_F(DeSelection, LinesAndArcsStatusAndContent)
{
    const AcDbObjectId line = Add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    const AcDbObjectId arc = Add(new AcDbArc(AcGePoint3d(0, 0, 0), 50.0, 0.0, 1.0));
    const AcDbObjectId poly = AddPolylineEnt({{0, 0}, {10, 10}}, false);
    // The polyline, the wall finish and the stale line are in the drawing as decoys: the
    // select-all row must leave them out although they are line-like too.
    const AcDbObjectId wallDe = AddWallDe();
    const AcDbObjectId stale = AddLine<CVxAcWallDerocate>();

    struct Case {
        // A function rather than a ready answer, so that each row queues its input just before its
        // own call; otherwise building the table would queue all the answers at once.
        std::function<void()> answer;
        int status;
        AcArray<AcDbObjectId> ids;
        const char* what;
    };
    // The first row also fixes the order: from line, poly, arc, wallDe the result is line, arc, as
    // picked.
    const Case cases[] = {
        {[&] { Input().pushSelection({line, poly, arc, wallDe}); }, 5100, {line, arc}, "only lines and arcs kept"},
        {[&] { Input().pushSelectAll(); }, 5100, {line, arc}, "select all takes only lines and arcs"},
        {[&] { Input().pushSelection({poly, wallDe}); }, 5000, {}, "nothing of the filter's classes"},
        {[&] { Input().pushEmptySelection(); }, 5000, {}, "select none"},
        {[&] { Input().pushNone(); }, 5000, {}, "Enter"},
        {[&] { Input().pushCancel(); }, -5002, {}, "Esc"},
        {[] {}, -5002, {}, "no answer left: the host cancels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.answer();
        AcArray<AcDbObjectId> ids;
        ids.append(stale); // emptied first
        EXPECT_EQ(SelLinesAndArcs(ids, CString(), false), c.status);
        // The stale id must be gone in the cancel rows too. Callers of SelLinesAndArcs lose the
        // old list on Esc, while SelFloors, tested below, leaves its list alone when nothing is
        // picked.
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(LastPrompt().prompt, CString(L"请选择直线或者弧线.."));
        // Recorded at the moment of the prompt. Together with the check after the loop it shows
        // that snaps are off while the user picks and on again afterwards, cancelled rows
        // included.
        EXPECT_TRUE(LastPrompt().snapsSuspended);
    }
    EXPECT_FALSE(CHideVXOsnap::IsSuspended());

    Input().pushSelection({arc});
    AcArray<AcDbObjectId> ids;
    // A text passed in replaces the default prompt.
    EXPECT_EQ(SelLinesAndArcs(ids, L"请选择要起卷的边", true), 5100);
    EXPECT_EQ(LastPrompt().prompt, CString(L"请选择要起卷的边"));
    EXPECT_EQ(ids, AcArray<AcDbObjectId>({arc}));
}

TEST_F(DeSelection, PicksOfRoofsAndFloors)
{
    const AcDbObjectId f1 = AddFloor(), f2 = AddFloor(), roof = AddRoof();

    AcDbObjectId id;
    // The roof comes first in the answer, so getting f2 shows that entities of the wrong class are
    // dropped before the single one is taken.
    Input().pushSelection({roof, f2});
    EXPECT_EQ(SelOneFloor(id), 1);
    EXPECT_EQ(id, f2);
    EXPECT_EQ(LastPrompt().prompt, CString(L"\n 请选择楼地面:"));

    Input().pushSelection({roof});
    EXPECT_EQ(SelOneRoof(id), 1);
    EXPECT_EQ(id, roof);
    EXPECT_EQ(LastPrompt().prompt, CString(L"\n 请选择屋面:"));

    AcArray<AcDbObjectId> floors;
    Input().pushSelection({f1, roof, f2});
    EXPECT_EQ(SelFloors(floors), 1);
    EXPECT_EQ(floors, AcArray<AcDbObjectId>({f1, f2}));

    // Nothing picked: 0 and the outputs untouched (the editors' loops end).
    Input().pushCancel();
    // id still holds the roof from the pick above, and floors its two ids. A caller must go by the
    // return value, not by whether the output is filled.
    EXPECT_EQ(SelOneFloor(id), 0);
    EXPECT_EQ(id, roof);
    Input().pushSelection({roof});
    EXPECT_EQ(SelFloors(floors), 0);
    EXPECT_EQ(floors.length(), 2);

    // No roof operation registered: nothing can be picked, nothing is asked.
    CRegistOpSingle::UnRegistMe(CRegistOpSingle::EOpSingle_Roof, &m_roofOp);
    // The count is what proves the point: a prompt without a queued answer would be cancelled by
    // the host, and the return value could be 0 all the same.
    const size_t asked = Input().history().size();
    EXPECT_EQ(SelOneRoof(id), 0);
    EXPECT_EQ(Input().history().size(), asked);
}

TEST_F(DeSelection, PointOnColumnWallOrOpening)
{
    // The column covers 0 to 400 both ways and overlaps the start of the wall's band. Its test
    // points therefore use y = 200, which is 80 beyond the band's edge at 120, so the wall cannot
    // answer for the column.
    const AcDbObjectId column = AddColumn(0, 0, 400);
    const AcDbObjectId wall = AddWall(240.0); // (0,0)-(3000,0): band y in [-120, 120]
    auto* mkq = new CVxAcMKQ();
    AcDbPolyline outline;
    Square(outline, 5000, 0, 100);
    mkq->SetBound(outline);
    const AcDbObjectId opening = Add(mkq);
    const AcDbObjectId floor = AddFloor(); // covers the column: not a body
    // Covers -1000 to 4000 both ways, so it contains the points (-2, 200) and (1500, 122). Both
    // expect 0, which fails if the erased column is still counted.
    const AcDbObjectId erased = AddColumn(-1000, -1000, 5000);
    Erase(erased);

    struct Case {
        AcGePoint3d pt;
        int result;
        const char* what;
    };
    // The rows bracket the tolerance without fixing its exact value: 0.5 outside still counts, 2.0
    // outside does not. For the wall, half of 240 is 120, so y = 120.5 is on it and y = 122 is
    // not.
    const Case cases[] = {
        {{200, 200, 0}, 1, "inside the column"},
        {{-0.5, 200, 0}, 1, "0.5 outside the column counts as on it"},
        {{-2.0, 200, 0}, 0, "2.0 outside the column"},
        {{1500, 120.5, 0}, 1, "0.5 outside the wall's band"},
        {{1500, 122.0, 0}, 0, "2.0 outside the wall's band"},
        {{5050, 50, 0}, 1, "inside the opening"},
        {{5000, 102, 0}, 0, "beside the opening"},
    };
    // The erased column and the floor stand first, so an entry that does not count must be skipped
    // and not end the search.
    const AcArray<AcDbObjectId> ids{erased, floor, column, wall, opening};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsPtOnPoleWallOrMKQ(ids, c.pt), c.result);
    }
    EXPECT_EQ(IsPtOnPoleWallOrMKQ({}, AcGePoint3d(200, 200, 0)), 0);
    // The point lies inside both outlines, yet neither an erased column nor a floor counts.
    EXPECT_EQ(IsPtOnPoleWallOrMKQ({floor, erased}, AcGePoint3d(200, 200, 0)), 0);
}

TEST_F(DeSelection, TurnUpHeightsRoundTrip)
{
    const AcDbObjectId roof = AddRoof(), floor = AddFloor();

    // Roof heights are doubles and keep their fraction, as 100.5 shows; floor heights are whole
    // numbers.
    EXPECT_EQ(SetRoofQj(roof, {100.5, 0.0, 250.0, 0.0}), 1);
    AcArray<double> roofQj;
    EXPECT_EQ(GetRoofQj(roof, roofQj), 1);
    EXPECT_EQ(roofQj, AcArray<double>({100.5, 0.0, 250.0, 0.0}));

    EXPECT_EQ(SetFloorQj(floor, {0, 250, 300, 0}), 1);
    // The 7 shows that reading replaces the list instead of appending to it.
    AcArray<int> floorQj{7};
    EXPECT_EQ(GetFloorQj(floor, floorQj), 1);
    EXPECT_EQ(floorQj, AcArray<int>({0, 250, 300, 0}));

    // An empty list is written and read as empty.
    EXPECT_EQ(SetFloorQj(floor, {}), 1);
    EXPECT_EQ(GetFloorQj(floor, floorQj), 1);
    EXPECT_TRUE(floorQj.isEmpty());

    // Invalid ids and the wrong class: 0 and the outputs untouched.
    floorQj = {7};
    roofQj = {7.5};
    // The seeds 7 and 7.5 must survive all the failing calls, so a getter may not clear its list
    // before it knows that the entity is of its class.
    EXPECT_EQ(GetFloorQj(AcDbObjectId(), floorQj), 0);
    EXPECT_EQ(GetFloorQj(roof, floorQj), 0);
    EXPECT_EQ(GetRoofQj(floor, roofQj), 0);
    EXPECT_EQ(SetRoofQj(floor, {1.0}), 0);
    EXPECT_EQ(SetFloorQj(AcDbObjectId(), {1}), 0);
    EXPECT_EQ(floorQj, AcArray<int>({7}));
    EXPECT_EQ(roofQj, AcArray<double>({7.5}));
}

TEST_F(DeSelection, OffsetWallRoundTrip)
{
    const AcDbObjectId de = AddWallDe();
    EXPECT_EQ(SetOffsetWallOfDe(de, 50), 1);
    int offset = 0;
    EXPECT_EQ(GetOffsetWallOfDe(de, offset), 1);
    EXPECT_EQ(offset, 50);

    // A column finish is a finish line as well, but it has no such offset: the setter and the
    // getter both refuse it, and the 7 stays.
    const AcDbObjectId poleDe = AddLine<CVxAcPoleDerocate>();
    offset = 7;
    EXPECT_EQ(SetOffsetWallOfDe(poleDe, 50), 0);
    EXPECT_EQ(GetOffsetWallOfDe(poleDe, offset), 0);
    EXPECT_EQ(offset, 7);
}

TEST_F(DeSelection, ShowAllFloorsShowsOnlyFloors)
{
    // Without floors nothing happens.
    const AcDbObjectId roof = AddRoof(false);
    ShowAllFloors();
    EXPECT_FALSE(Visible(roof));

    // The visible floor stands between two hidden ones: it must stay visible, so the call sets and
    // does not toggle, and the walk must go on past it to the last one.
    const AcDbObjectId hidden1 = AddFloor(false), shown = AddFloor(true), hidden2 = AddFloor(false);
    ShowAllFloors();
    EXPECT_TRUE(Visible(hidden1));
    EXPECT_TRUE(Visible(shown));
    EXPECT_TRUE(Visible(hidden2));
    EXPECT_FALSE(Visible(roof));
}

} // namespace
