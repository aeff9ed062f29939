// Relation records of finishes: the component a room assigns to a finish,
// rooms and their finishes, slabs of ceilings and roofs, wall finishes on
// their hosts, beam lists and the beam-side question.
#include "CommonTestSupport.h"
#include "support/TestProject.h"

#include "common/DeRelationRecords.h"
#include "commands/CDlgLiangVect.h"
#include "commands/DeResources.h"
#include "ops/DeOpSingletons.h"

#include "acad/AcApDocManager.h"
#include "acad/AcEdInputService.h"
#include "acdb/AcDbPolyline.h"
#include "mfc/CWnd.h"
#include "projectdb/ProjectDatabase.h"
#include "qvlogikernel/CFjReDe.h"
#include "qvlogikernel/CGjRelate.h"
#include "qvlogikernel/RelationSlots.h"
#include "qvlogikernel/VxKernelHostOps.h"
#include "modelwall/CWallReDe.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/VxAcEntInit.h"
#include "vxzqgjdata/GjParamZs.h"

#include <memory>
#include <stdexcept>

namespace {

using namespace DePubFun;
namespace RS = RelationSlots;

// Room 10 names a component for every kind of finish; hosts have the id of
// their type; 101 is a beam whose section has three sides.
const wchar_t* const kProjectSql = LR"SQL(
INSERT INTO storeys (id, name, bottom_elevation, height, shown, sort_order) VALUES (1, '首层', 0, 3000, 1, 1);
INSERT INTO components (id, name, type, storey_id) VALUES
    (10, '房间', 701, NULL), (57, '地面', 702, NULL), (58, '天棚', 710, NULL),
    (41, '砼墙面', 704, NULL), (42, '砖墙面', 704, NULL), (43, '其它墙面', 704, NULL),
    (61, '墙裙', 706, NULL), (62, '踢脚', 703, NULL),
    (317, '墙317', 317, NULL), (307, '墙307', 307, NULL), (304, '墙304', 304, NULL), (101, '梁', 101, NULL);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (10, 1, '楼地面', '57'), (10, 1, '天棚', '58'), (10, 1, '砼内墙面', '41'), (10, 1, '砖内墙面', '42'),
    (10, 1, '其它内墙面', '43'), (10, 1, '墙裙', '61'), (10, 1, '踢脚线', '62'),
    (101, 2, 'JMBianOrder', '左|底|右'), (101, 2, 'VectorID', '7');
)SQL";

using vxtest::SetRect;

// Fixture for the tests below. The helpers put entities into the base fixture's drawing db and
// return their ids, while the project supplies the components and room attributes those entities
// refer to by number.
class RelationRecords : public DrawingTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the project and the room
        // operation live entirely within the drawing's lifetime.
        DrawingTest::SetUp();
        VxAcEntInitClasses();
        m_project = std::make_unique<vxtest::TestProject>("relation", kProjectSql);
        // A fatal failure here skips the test body, but TearDown still runs, so its steps have to
        // cope with a project that was not opened.
        ASSERT_NE(nullptr, m_project->Get());
        // Reading a room's component needs this operation. NoReadableRoomGivesZero releases it for
        // a moment and gets 0 for a floor whose links are intact.
        GetRoomOp();
        // The input service and the document manager are shared by the whole process. Resetting
        // them makes the log, the queued answers and the handle depth start clean, whatever an
        // earlier test did.
        AcEdInputService::instance().reset();
        acDocManagerPtr()->reset();
    }
    void TearDown() override
    {
        // These checks have to read the document manager before the next SetUp resets it. Depth
        // tells of pushes without a pop, the second count of pops without a push.
        EXPECT_EQ(0, acDocManagerPtr()->depth()) << "a resource handle was left pushed";
        EXPECT_EQ(0, acDocManagerPtr()->unbalancedPops());
        // Compared with the count taken when the fixture was built, so windows that existed before
        // the test do not count against it.
        EXPECT_EQ(0, AfxLiveTopLevelWindowCount() - m_windowsBefore) << "a dialog window was left";
        AcEdInputService::instance().reset();
        ReleaseRoomOp();
        m_project.reset();
        DrawingTest::TearDown();
    }

    // Adds a T with a rectangular outline. The default is the same 1000 by 1000 square at the
    // origin for each call, so areas made without coordinates lie on top of each other; the slab
    // tests rely on that square for their overlaps.
    template <class T>
    AcDbObjectId AddArea(int comId, double x0 = 0, double y0 = 0, double x1 = 1000, double y1 = 1000)
    {
        AcDbPolyline pl;
        SetRect(pl, x0, y0, x1, y1);
        return vxtest::AddOutlineEnt<T>(db, pl, comId);
    }
    // The wall's faces lie qh / 2 on either side of its line, so the default 240 puts them at y =
    // 120 and y = -120. The component id chooses the wall type, because the wall components in the
    // project carry their type as id.
    AcDbObjectId AddWallOf(int comId, AcGePoint3d a = {0, 0, 0}, AcGePoint3d b = {3000, 0, 0}, double qh = 240)
    {
        auto* wall = new CVxAcWall();
        wall->setStartPoint(a);
        wall->setEndPoint(b);
        wall->SetQH(qh);
        wall->SetComId(comId);
        return Add(wall);
    }
    // A wall finish along y = offset from x0 to x1, linked to host.
    AcDbObjectId AddWallDeOn(const AcDbObjectId& host, double offset, double x0 = 500, double x1 = 1500,
                             CVxAcWallDerocate::EWallDeKind_T kind = CVxAcWallDerocate::EKind_WallDe)
    {
        auto* de = new CVxAcWallDerocate();
        de->setStartPoint({x0, offset, 0});
        de->setEndPoint({x1, offset, 0});
        de->SetWallDeKind(kind);
        const AcDbObjectId id = Add(de);
        // The link is written after Add because it is made between object ids. A null host leaves
        // the finish without one, which several tests use on purpose.
        if (!host.isNull()) {
            EXPECT_EQ(1, CWallReDe::SetZxIdFromWallDe(id, host));
        }
        return id;
    }
    // A room of component 10 listing the finishes.
    AcDbObjectId AddRoomWith(const AcArray<AcDbObjectId>& ceilings, const AcDbObjectId& floor,
                             const AcArray<AcDbObjectId>& wallDes)
    {
        const AcDbObjectId room = AddArea<CVxAcRoom>(10);
        // One call writes the links both ways: afterwards the room can be found from a finish and
        // the finishes can be listed from the room.
        EXPECT_EQ(1, CFjReDe::SetReToJf(room, ceilings, floor, wallDes, 0));
        return room;
    }
    // A slab without a component. Its rectangle is what matters, since candidates are compared by
    // how much of the ceiling or roof they overlap.
    AcDbObjectId AddBan(double x0, double y0, double x1, double y1)
    {
        auto* ban = new CVxAcBan();
        AcDbPolyline pl;
        SetRect(pl, x0, y0, x1, y1);
        ban->SetBound(pl);
        return Add(ban);
    }
    // The default component 101 carries the side order and vector id that the beam-side dialog
    // tests need.
    AcDbObjectId AddBeam(int comId = 101)
    {
        auto* beam = new CVxAcLiang();
        beam->setStartPoint({0, 0, 0});
        beam->setEndPoint({4000, 0, 0});
        beam->SetComId(comId);
        return Add(beam);
    }
    AcDbObjectId AddLiangDe() { return AddLine<CVxAcLiangDerocate>(); }
    bool IsErased(const AcDbObjectId& id) const { return id.isErased(); }

    std::unique_ptr<vxtest::TestProject> m_project; // current for the test
    // Initialised when the fixture is constructed, before SetUp, so a window opened during SetUp
    // and left behind would be counted too.
    int m_windowsBefore = AfxLiveTopLevelWindowCount();
};

// ---- the component a room assigns ---------------------------------------------------

TEST_F(RelationRecords, RoomComponentComesThroughTheDataService)
{
    const AcDbObjectId floor = AddArea<CVxAcFloor>(57);
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(58);
    const AcDbObjectId room = AddRoomWith({ceiling}, floor, {});

    // Starts at a value no component has, so a call that returned 1 without writing its output
    // would be caught.
    int comId = -1;
    EXPECT_EQ(1, GetComIdForReToFj(floor, comId));
    EXPECT_EQ(57, comId);
    EXPECT_EQ(1, GetComIdForReToFj(ceiling, comId));
    EXPECT_EQ(58, comId);

    AcDbObjectId found;
    CString attr;
    // Where GetComIdForReToFj gives the component id, this one gives the room itself and the name
    // of the room attribute that holds the id.
    EXPECT_EQ(1, GetFjOfDecorate(floor, found, attr));
    EXPECT_EQ(room, found);
    EXPECT_EQ(CString(GjParam::Zs::strLdm), attr);
}

TEST_F(RelationRecords, WallFinishAttributeFollowsTheHostClass)
{
    // Each row pairs a host type with the answers of the two lookups. A host of type 317 leads to
    // component 41, type 304 to 42 and type 307 to 43; without a host the answer is the same as
    // for 317. The skirting row on 307 still gives 43, not the room's skirting component 62, and
    // the piece kind shows in the attribute name alone.
    struct Case {
        int hostComId; // 0: no host
        int kind;      // CVxAcWallDerocate::EWallDeKind_T
        int comId;     // GetComIdForReToFj
        const wchar_t* attr; // GetFjOfDecorate
    } cases[] = {
        {317, CVxAcWallDerocate::EKind_WallDe, 41, GjParam::Zs::strTnqm},
        {304, CVxAcWallDerocate::EKind_WallDe, 42, GjParam::Zs::strZnqm},
        {307, CVxAcWallDerocate::EKind_WallDe, 43, GjParam::Zs::strQnqm},
        {0, CVxAcWallDerocate::EKind_WallDe, 41, GjParam::Zs::strTnqm},
        // Pieces: the room's wall-finish component of the host for one,
        // their own attribute for the other.
        {307, CVxAcWallDerocate::EKind_TiJiao, 43, GjParam::Zs::strTjx},
        {317, CVxAcWallDerocate::EKind_QiangQun, 41, GjParam::Zs::strQq},
    };
    // Walls, finishes and rooms of earlier rows stay in the drawing at the same place. That does
    // no harm, because the lookups follow the stored links and not the position, so each finish
    // leads to the room made in its own row.
    for (const Case& c : cases) {
        const AcDbObjectId host = c.hostComId ? AddWallOf(c.hostComId) : AcDbObjectId();
        const AcDbObjectId de =
            AddWallDeOn(host, 120, 500, 1500, static_cast<CVxAcWallDerocate::EWallDeKind_T>(c.kind));
        const AcDbObjectId room = AddRoomWith({}, AcDbObjectId(), {de});
        int comId = -1;
        EXPECT_EQ(1, GetComIdForReToFj(de, comId)) << c.hostComId;
        EXPECT_EQ(c.comId, comId) << c.hostComId;
        AcDbObjectId found;
        CString attr;
        EXPECT_EQ(1, GetFjOfDecorate(de, found, attr)) << c.hostComId;
        EXPECT_EQ(room, found);
        EXPECT_EQ(CString(c.attr), attr) << c.hostComId << " kind " << c.kind;
    }
}

TEST_F(RelationRecords, UnknownClassPrintsItsPlaceAndGivesZero)
{
    const AcDbObjectId roof = AddArea<CVxAcRoof>(58);
    // The outputs start at marker values, so the test sees that a refused lookup leaves them
    // untouched and does not set them to zero or empty.
    int comId = -7;
    EXPECT_EQ(0, GetComIdForReToFj(roof, comId));
    EXPECT_EQ(-7, comId);
    // The printed text is compared literally, prefix included, so changing the wording or the file
    // tag in the message breaks this test.
    EXPECT_NE(CommandLine().find(L"ZQPubFun::GetComIdForReToFj 发现未知类型!"), std::wstring::npos);
    EXPECT_NE(CommandLine().find(L"<file:DePubFun>"), std::wstring::npos);

    AcDbObjectId room;
    CString attr = L"kept";
    // A room is not a finish, so asking for the room it belongs to is refused in the same way as
    // the roof above.
    EXPECT_EQ(0, GetFjOfDecorate(AddArea<CVxAcRoom>(10), room, attr));
    EXPECT_EQ(CString(L"kept"), attr);
}

// The room cannot be had: each way gives 0 and leaves the output alone,
// instead of passing an answer for "no room" through.
TEST_F(RelationRecords, NoReadableRoomGivesZero)
{
    // No record at all.
    const AcDbObjectId lone = AddArea<CVxAcFloor>(57);
    // A record whose room slot is empty: the fatal message.
    const AcDbObjectId noSlot = AddArea<CVxAcFloor>(57);
    {
        // Written by hand so that the floor has a record but no room in it. That is a different
        // case from 'lone', which has no record at all.
        CGjRelate rec(RS::kFloorRecord, &db);
        rec.SetObjId(5, lone); // some other slot, none for the room
        ASSERT_EQ(1, rec.SetDataTo(noSlot));
    }
    // A room that was erased.
    const AcDbObjectId orphan = AddArea<CVxAcFloor>(57);
    // The room is linked first and erased afterwards, so the floor once had a valid room and has
    // now lost it.
    Erase(AddRoomWith({}, orphan, {}));
    // A host whose component the project does not know.
    const AcDbObjectId de = AddWallDeOn(AddWallOf(5555), 120);
    // Here the room is fine and the host is the obstacle: component 5555 is not in the project, so
    // no wall type can be read. This is not treated like a finish without a host, which would give
    // 41.
    AddRoomWith({}, AcDbObjectId(), {de});

    for (const AcDbObjectId& id : {lone, noSlot, orphan, de}) {
        int comId = -7;
        EXPECT_EQ(0, GetComIdForReToFj(id, comId)) << id.handle().value();
        EXPECT_EQ(-7, comId);
    }
    EXPECT_NE(CommandLine().find(L"严重错误:未能取得房间!"), std::wstring::npos);

    // Without the room operation the room's component cannot be read.
    const AcDbObjectId floor = AddArea<CVxAcFloor>(57);
    AddRoomWith({}, floor, {});
    // The floor and its room stay as they are, so the 0 that follows comes from the released
    // operation alone.
    ReleaseRoomOp();
    int comId = -7;
    EXPECT_EQ(0, GetComIdForReToFj(floor, comId));
    EXPECT_EQ(-7, comId);
    // With the operation back the same floor resolves again, which shows that the failed lookup
    // did not damage the record. TearDown expects to release it as well.
    GetRoomOp();
    EXPECT_EQ(1, GetComIdForReToFj(floor, comId));
}

// ---- finishes of a room ---------------------------------------------------------------

TEST_F(RelationRecords, CollectAppendsCeilingsWallFinishesThenTheFloorEvenWhenNull)
{
    const AcDbObjectId c1 = AddArea<CVxAcCeiling>(58), c2 = AddArea<CVxAcCeiling>(58);
    const AcDbObjectId w1 = AddWallDeOn({}, 0), w2 = AddWallDeOn({}, 0);
    const AcDbObjectId room = AddRoomWith({c1, c2}, AcDbObjectId(), {w1, w2});

    // Seeded with the room to show that the call appends to the list and does not clear it.
    AcArray<AcDbObjectId> ids{room};
    CollectFjRelated(room, ids);
    // The floor takes the last place even when the room has none, so the result may contain a null
    // id. Code that walks this list has to expect it.
    EXPECT_EQ((AcArray<AcDbObjectId>{room, c1, c2, w1, w2, AcDbObjectId()}), ids);

    // In contrast to the call above, GetFjDeRelation replaces what it is given: the seeded room
    // disappears from both lists, and the floor is set to null because the room has none.
    AcArray<AcDbObjectId> wallDes{room}, ceilings{room};
    AcDbObjectId floor = room;
    GetFjDeRelation(room, wallDes, floor, ceilings);
    EXPECT_EQ((AcArray<AcDbObjectId>{w1, w2}), wallDes);
    EXPECT_EQ((AcArray<AcDbObjectId>{c1, c2}), ceilings);
    EXPECT_TRUE(floor.isNull());
}

TEST_F(RelationRecords, EraseTakesEachRoomsFinishesAlong)
{
    const AcDbObjectId floor = AddArea<CVxAcFloor>(57), ceiling = AddArea<CVxAcCeiling>(58);
    const AcDbObjectId de = AddWallDeOn({}, 0), other = AddWallDeOn({}, 0), spare = AddWallDeOn({}, 0);
    const AcDbObjectId room = AddRoomWith({ceiling}, floor, {de});
    // The list mixes a loose wall finish with a room. The finish is erased itself, the room
    // together with its floor, ceiling and wall finish, while 'spare' is in neither and has to
    // survive.
    EraseFjWithRelated({other, room});
    for (const AcDbObjectId& id : {floor, ceiling, de, other, room})
        EXPECT_TRUE(IsErased(id));
    EXPECT_FALSE(IsErased(spare));
}

TEST_F(RelationRecords, KeepValidErasesFinishesTheirRoomNoLongerLists)
{
    // Both floors carry a record naming a room, so the record alone does not tell them apart. What
    // decides is whether that room lists the floor in return.
    const AcDbObjectId kept = AddArea<CVxAcFloor>(57), dropped = AddArea<CVxAcFloor>(57);
    AddRoomWith({}, kept, {});
    // This room's floor is a third one, so it does not know 'dropped' although the record written
    // below points to it.
    const AcDbObjectId room = AddRoomWith({}, AddArea<CVxAcFloor>(57), {});
    {
        // 'dropped' names a room that lists another floor: a stale record.
        CGjRelate rec(RS::kFloorRecord, &db);
        rec.SetObjId(RS::kFloorRoomSlot, room);
        ASSERT_EQ(1, rec.SetDataTo(dropped));
    }
    AcArray<AcDbObjectId> out;
    // The call has a side effect beyond filtering: the finish that fails the check is erased from
    // the drawing, not just left out of the result. An empty input gives 0.
    EXPECT_EQ(1, KeepValidRelated({kept, dropped}, RS::kFloorRecord, RS::kFloorRoomSlot, out, 0));
    EXPECT_EQ((AcArray<AcDbObjectId>{kept}), out);
    EXPECT_TRUE(IsErased(dropped));
    AcArray<AcDbObjectId> none;
    EXPECT_EQ(0, KeepValidRelated({}, RS::kFloorRecord, RS::kFloorRoomSlot, none, 0));
}

// ---- slabs ------------------------------------------------------------------------------

TEST_F(RelationRecords, CeilingWithErasedSlabRechoosesAndRecordsTheLargestOverlap)
{
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(58);
    // The ceiling gets a room so that its record holds more than the slab, which lets the test
    // check at the end that writing a slab keeps the room slot.
    const AcDbObjectId room = AddRoomWith({ceiling}, AcDbObjectId(), {});
    const AcDbObjectId old = AddBan(0, 0, 1000, 1000);
    ASSERT_EQ(1, SetBanOfCeiling(ceiling, old));
    Erase(old);

    // The room serves as a marker: an id that cannot be a slab, so an overwritten output would
    // show.
    AcDbObjectId slab = room;
    EXPECT_EQ(0, GetBanOfCeiling(ceiling, slab));
    EXPECT_EQ(room, slab);

    // Against the ceiling's 1000 by 1000 square, 'small' covers 300 x 1000 = 300000 and 'large'
    // covers x from 200 to 1000, so 800000. The winner is listed second, so the order of the
    // candidates does not explain the result.
    const AcDbObjectId small = AddBan(0, 0, 300, 1000), large = AddBan(200, 0, 1200, 1000);
    EXPECT_EQ(1, UpdateBanOfCeiling(ceiling, {small, large}, slab));
    EXPECT_EQ(large, slab);
    // Read back with a separate call, because the choice has to be stored on the ceiling as well
    // as returned.
    AcDbObjectId stored;
    EXPECT_EQ(1, GetBanOfCeiling(ceiling, stored));
    EXPECT_EQ(large, stored);
    // The room slot survived the slab write.
    int comId = -1;
    EXPECT_EQ(1, GetComIdForReToFj(ceiling, comId));
    EXPECT_EQ(58, comId);

    // No candidate overlaps: 0, the slab output untouched.
    AcDbObjectId none = room;
    // The ceiling still has 'large' stored here, but it is not among the candidates, so it is not
    // handed back as a fallback.
    EXPECT_EQ(0, UpdateBanOfCeiling(ceiling, {AddBan(5000, 5000, 6000, 6000)}, none));
    EXPECT_EQ(room, none);
}

TEST_F(RelationRecords, RoofKeepsItsStoredSlabWhileItIsACandidate)
{
    const AcDbObjectId roof = AddArea<CVxAcRoof>(58);
    // The stored slab overlaps the roof by 200000 and the other by 1000000. The smaller one still
    // wins as long as it is offered, so a roof does not change its slab merely because a better
    // one appears.
    const AcDbObjectId stored = AddBan(0, 0, 200, 1000), larger = AddBan(0, 0, 1000, 1000);
    ASSERT_EQ(1, SetBanOfRoof(roof, stored));
    AcDbObjectId slab;
    EXPECT_EQ(1, UpdateBanOfRoof(roof, {larger, stored}, slab));
    EXPECT_EQ(stored, slab);
    // Without the stored slab among the candidates the choice goes by overlap again, and the new
    // slab replaces the old one in the record.
    EXPECT_EQ(1, UpdateBanOfRoof(roof, {larger}, slab));
    EXPECT_EQ(larger, slab);
    AcDbObjectId now;
    EXPECT_EQ(1, GetBanOfRoof(roof, now));
    EXPECT_EQ(larger, now);
}

TEST_F(RelationRecords, SetBanOfRoofReplacesTheRecordAndAnErasedSlabIsNotHandedOut)
{
    const AcDbObjectId roof = AddArea<CVxAcRoof>(58);
    const AcDbObjectId other = AddBan(0, 0, 10, 10);
    {
        CGjRelate rec(RS::kRoofRecord, &db);
        // Fills a slot that SetBanOfRoof does not write. It is gone afterwards, so for a roof the
        // whole record is replaced, whereas a ceiling keeps its room slot.
        rec.SetObjId(3, other);
        ASSERT_EQ(1, rec.SetDataTo(roof));
    }
    const AcDbObjectId slab = AddBan(0, 0, 1000, 1000);
    ASSERT_EQ(1, SetBanOfRoof(roof, slab));
    CGjRelate rec(RS::kRoofRecord, &db);
    ASSERT_TRUE(rec.GetDataFrom(roof));
    AcDbObjectId id;
    EXPECT_FALSE(rec.GetObjId(3, id));

    // Erasing the slab leaves its id in the record. Reading then gives 0 without touching the
    // output, and storing the erased slab anew is refused for roof and ceiling alike.
    Erase(slab);
    AcDbObjectId out = other;
    EXPECT_EQ(0, GetBanOfRoof(roof, out));
    EXPECT_EQ(other, out);
    EXPECT_EQ(0, SetBanOfRoof(roof, slab));
    EXPECT_EQ(0, SetBanOfCeiling(AddArea<CVxAcCeiling>(58), slab));
}

// ---- wall finishes ---------------------------------------------------------------------

TEST_F(RelationRecords, WallFinishOnHostByReachParallelAndEnds)
{
    const AcDbObjectId wall = AddWallOf(317); // (0,0)-(3000,0), 240 thick: reach 120
    // The limit is half the thickness plus 10, here 130, and it is exclusive: 129 is on the host,
    // 130 is not. Along the wall the middle of the finish decides: 2950 to 3150 has its middle at
    // 3050, past the end at 3000, while 2500 to 3300 has it at 2900.
    struct Case {
        double offset, x0, x1;
        int on;
    } cases[] = {
        {120 + 9, 500, 1500, 1},     // within reach + 10
        {120 + 10, 500, 1500, 0},    // at reach + 10
        {-(120 + 9), 500, 1500, 1},  // the other face
        {0, 500, 1500, 1},           // on the centre line itself (c = m)
        {100, 2950, 3150, 0},        // middle just beyond the wall's end
        {100, 2500, 3300, 1},        // middle within the wall, end beyond it
    };
    // Every finish is linked to the wall, so a 0 comes from the geometry and not from a missing
    // link.
    for (const Case& c : cases)
        EXPECT_EQ(c.on, IsWallDeOnHost(AddWallDeOn(wall, c.offset, c.x0, c.x1))) << c.offset << " " << c.x0;

    // Not parallel.
    auto* skew = new CVxAcWallDerocate();
    // Made by hand because AddWallDeOn draws lines along x. This one runs in the direction (100,
    // 300), some 72 degrees off the wall.
    skew->setStartPoint({500, 100, 0});
    skew->setEndPoint({600, 400, 0});
    const AcDbObjectId skewId = Add(skew);
    ASSERT_EQ(1, CWallReDe::SetZxIdFromWallDe(skewId, wall));
    EXPECT_EQ(0, IsWallDeOnHost(skewId));
    // No host.
    EXPECT_EQ(0, IsWallDeOnHost(AddWallDeOn({}, 120)));
}

TEST_F(RelationRecords, WallFinishOnInsulationByItsWidthAndNotWhenItDoesNotOpen)
{
    auto* layer = new CVxAcBwc();
    layer->setStartPoint({0, 0, 0});
    layer->setEndPoint({3000, 0, 0});
    layer->setWidth(50);
    const AcDbObjectId bwc = Add(layer);
    // For an insulation layer the reach is its full width, not half of it as for a wall: 50 + 10 =
    // 60, so 59 passes and 60 does not.
    const AcDbObjectId near = AddWallDeOn(bwc, 59), far = AddWallDeOn(bwc, 60);
    EXPECT_EQ(1, IsWallDeOnHost(near));
    EXPECT_EQ(0, IsWallDeOnHost(far));

    // Held open for write elsewhere: no host line to test against.
    AcDbObject* held = nullptr;
    // An object open for write cannot be opened by anyone else, so the host's line cannot be read.
    // The same finish gave 1 a moment ago, which leaves the failed open as the cause.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(held, bwc, AcDb::kForWrite));
    EXPECT_EQ(0, IsWallDeOnHost(near));
    // Closed by hand, as the pointer would otherwise keep the layer open beyond the test.
    held->close();
}

TEST_F(RelationRecords, SkirtingAndWainscotLinksOnlyToTheirKinds)
{
    const AcDbObjectId de = AddWallDeOn({}, 0);
    const AcDbObjectId skirting = AddWallDeOn({}, 0, 500, 1500, CVxAcWallDerocate::EKind_TiJiao);
    const AcDbObjectId plain = AddWallDeOn({}, 0);
    {
        CVxAcWallDerocate* w = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(w, de, AcDb::kForWrite));
        // The setters take any id. The kind is checked later, when the links are read, so the
        // plain finish can be stored as a wainscot and is then left out.
        w->SetTiJiao(skirting);
        w->SetQiangQun(plain); // not a wainscot piece
        // Has to come before the lookup, which could not open the finish while it is held for
        // write.
        w->close();
    }
    AcDbObjectId wainscot, tj;
    // The wainscot comes back in the second argument and the skirting in the third. Both are plain
    // ids, so swapping them would compile.
    EXPECT_EQ(1, GetTJAndQQOfWallDe(de, wainscot, tj));
    EXPECT_EQ(skirting, tj);
    EXPECT_TRUE(wainscot.isNull());
    EXPECT_EQ(0, GetTJAndQQOfWallDe(AddArea<CVxAcFloor>(57), wainscot, tj));

    // With duplicates the index of the first match is returned, here 1 and not 2; a handle that is
    // not in the list gives -1.
    EXPECT_EQ(1, FindIdByHandle(skirting.handle(), {de, skirting, skirting}));
    EXPECT_EQ(-1, FindIdByHandle(AcDbHandle(999999), {de, skirting}));
}

// ---- beam lists ------------------------------------------------------------------------

TEST_F(RelationRecords, BeamListAddsOnceDropsErasedAndKeepsItsClass)
{
    const AcDbObjectId beam = AddBeam();
    AcArray<AcDbObjectId> ids{beam};
    // A beam that has no list yet gives 11 and empties the caller's array. The list calls in this
    // test report success as 0, unlike most relation calls above, where success is 1.
    EXPECT_EQ(11, GetLiangDesOfLiang(beam, ids));
    EXPECT_TRUE(ids.isEmpty());

    const AcDbObjectId a = AddLiangDe(), b = AddLiangDe(), c = AddLiangDe();
    EXPECT_EQ(0, AddLiangDeToLiang(beam, a));
    EXPECT_EQ(0, AddLiangDeToLiang(beam, a));
    EXPECT_EQ(0, AddLiangDeToLiang(beam, b));
    EXPECT_EQ(0, GetLiangDesOfLiang(beam, ids));
    EXPECT_EQ((AcArray<AcDbObjectId>{a, b}), ids);

    // A wall finish slipped into the list behind the service's back is
    // dropped by the next add (not of the added finish's class), an erased
    // finish too.
    const AcDbObjectId wrong = AddWallDeOn({}, 0);
    // This lower-level write stores the list as given, without looking at classes, which is how
    // the foreign entry gets in.
    ASSERT_EQ(0, SetLiangModelIds(beam, {a, wrong, b}, RS::kBeamRecord, RS::kBeamFinishesSlot));
    Erase(a);
    // Adding c cleans the list first: a is erased and 'wrong' is of another class, so {a, wrong,
    // b} becomes {b, c}, with the order of the survivors kept.
    EXPECT_EQ(0, AddLiangDeToLiang(beam, c));
    EXPECT_EQ(0, GetLiangDesOfLiang(beam, ids));
    EXPECT_EQ((AcArray<AcDbObjectId>{b, c}), ids);

    EXPECT_EQ(0, RemoveLiangModelId(beam, RS::kBeamFinishesSlot, b));
    EXPECT_EQ(0, GetLiangDesOfLiang(beam, ids));
    EXPECT_EQ((AcArray<AcDbObjectId>{c}), ids);

    // The opposite link: the finish stores the handle of its beam. Success is 1 here, and a target
    // that is not a beam finish is refused with 0.
    EXPECT_EQ(1, SetLiangOfLiangDe(beam, c));
    EXPECT_EQ(beam.handle(), Read<CVxAcLiangDerocate>(c, [](const CVxAcLiangDerocate& d) { return d.GetLianghd(); }));
    EXPECT_EQ(0, SetLiangOfLiangDe(beam, beam));
}

// An added id that does not open cannot serve as the class reference: the
// add is refused and the list stays, instead of being filtered to nothing.
TEST_F(RelationRecords, AddOfAnUnreadableIdKeepsTheList)
{
    const AcDbObjectId beam = AddBeam();
    const AcDbObjectId a = AddLiangDe(), gone = AddLiangDe();
    ASSERT_EQ(0, AddLiangDeToLiang(beam, a));
    Erase(gone);
    // Any non-zero value will do; callers should test for 0 and not for a particular failure code.
    EXPECT_NE(0, AddLiangDeToLiang(beam, gone));
    AcArray<AcDbObjectId> ids;
    EXPECT_EQ(0, GetLiangDesOfLiang(beam, ids));
    EXPECT_EQ((AcArray<AcDbObjectId>{a}), ids);

    // Without a readable reference only invalid ids are removed.
    AcArray<AcDbObjectId> list{a, gone, beam};
    EXPECT_EQ(0, RemoveInvalidOfClass(gone, list));
    EXPECT_EQ((AcArray<AcDbObjectId>{a, beam}), list);
    EXPECT_EQ(0, RemoveInvalidOfClass(a, list));
    EXPECT_EQ((AcArray<AcDbObjectId>{a}), list);
}

// ---- the beam-side question --------------------------------------------------------------

TEST_F(RelationRecords, AskLiangVectAsksNothingWithoutAnInstalledQuestion)
{
    const AcDbObjectId beam = AddBeam();
    // A precondition: a hook left installed by another test would make this one ask a question.
    ASSERT_EQ(nullptr, GetAskLiangSidesHook());
    CString sides = L"unset";
    EXPECT_EQ(0, AskLiangVect(beam, sides));
    EXPECT_EQ(CString(L"unset"), sides);
    // 219 is the dialog id the next test answers, so its absence from the log shows that no such
    // dialog was started.
    EXPECT_EQ(std::wstring::npos, AcEdInputService::instance().uiLog().find(L"219")) << "no dialog ran";
}

TEST_F(RelationRecords, AskLiangVectBalancesTheResourceHandleOnEveryEnd)
{
    const AcDbObjectId beam = AddBeam();
    AcEdInputService& input = AcEdInputService::instance();
    // The module's load registers the preview's window class and installs
    // the dialog as the question.
    RegisterVectorViewClass();
    SetAskLiangSidesHook(&AskLiangSidesByDialog);
    // Takes the hook away however the test ends, including a failed assertion or an exception,
    // since the hook is global and the test above needs it to be null.
    struct Withdraw {
        ~Withdraw() { SetAskLiangSidesHook(nullptr); }
    } withdraw;

    // Answers are queued before the call, because the dialog runs inside AskLiangVect and takes
    // its answer from the queue.
    CDialogAnswer ok;
    ok.idd = 219;
    // The cast relies on the answer being given to dialog 219, which the installed hook opens as a
    // CDlgLiangVect.
    ok.call([](CDialog& d) { static_cast<CDlgLiangVect&>(d).ToggleSide(L"底"); }).ok();
    input.pushDialog(ok);
    CString sides = L"unset";
    EXPECT_EQ(1, AskLiangVect(beam, sides));
    // The sides follow the component's order, each with $1 when chosen and $0 when not. All three
    // start chosen, so switching off the middle one gives 1, 0, 1.
    EXPECT_EQ(CString(L"左$1|底$0|右$1"), sides);
    EXPECT_EQ(0, acDocManagerPtr()->depth());

    CDialogAnswer cancel;
    cancel.idd = 219;
    cancel.cancel();
    input.pushDialog(cancel);
    sides = L"unset";
    EXPECT_EQ(0, AskLiangVect(beam, sides));
    EXPECT_EQ(CString(L"unset"), sides);
    EXPECT_EQ(0, acDocManagerPtr()->depth());

    // The exception has to reach the caller, yet the resource handle pushed for the dialog must be
    // popped on the way out and the output left alone.
    CDialogAnswer boom;
    boom.idd = 219;
    boom.call([](CDialog&) { throw std::runtime_error("user code failed"); });
    input.pushDialog(boom);
    EXPECT_THROW(AskLiangVect(beam, sides), std::runtime_error);
    EXPECT_EQ(CString(L"unset"), sides);
    EXPECT_EQ(0, acDocManagerPtr()->depth());

    // Not a beam: no dialog, nothing pushed.
    EXPECT_EQ(0, AskLiangVect(AddLiangDe(), sides));
    EXPECT_EQ(0, acDocManagerPtr()->depth());
    EXPECT_EQ(0, acDocManagerPtr()->unbalancedPops());
}

} // namespace
