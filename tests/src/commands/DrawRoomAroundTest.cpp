// The room at a picked point as a user runs it: the room options panel set
// from the script between picks, points picked at the prompt, each giving
// the room with its ceiling, floor, wall finishes, skirting and wainscot and
// its relation. Box room, a room picked twice, a column in the south wall,
// a room component naming no ceiling, a pick outside every region, and the
// host priority table.
#include "src/logic/RoomTestSupport.h"

#include "commands/CDrawRoomAround.h"
#include "commands/DerocateCmd.h"
#include "commands/DlgCreateFjFun.h"
#include "commands/DeResources.h"

#include "acad/AcEdInputService.h"
#include "modelwall/CWallReDe.h"
#include "mfc/CWnd.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWallJoints.h"

namespace {

using roomtest::RoomTest;

class DrawRoomAroundTest : public RoomTest {
protected:
    void SetUp() override
    {
        RoomTest::SetUp();
        AcEdInputService::instance().reset();
        ASSERT_EQ(1, CZQComponentManager::SetCurComID(701));
    }
    void TearDown() override
    {
        EXPECT_EQ(1, CloseDlgCreateFj());
        AcEdInputService::instance().reset();
        RoomTest::TearDown();
    }
    // One run of the command on the answers.
    void Run(std::initializer_list<const wchar_t*> answers)
    {
        JoinWalls();
        CString script, error;
        for (const wchar_t* a : answers)
            script += CString(a) + L"\n";
        ASSERT_TRUE(AcEdInputService::instance().pushScript(script, error)) << error;
        CDrawRoomAround room;
        room.Run();
        CWnd* panel = AfxFindLiveDialog(kIddDlgCreateFj);
        EXPECT_TRUE(panel && !panel->IsWindowVisible()) << "the panel is hidden again";
    }
};

// Floor mode 0 (inner faces) and ceiling mode 2 (centre lines) from the
// panel; the room on the centre lines; four wall finishes with the wall on
// their left, each with skirting and wainscot; all in the relation. The
// same room picked again replaces the first with its finishes.
TEST_F(DrawRoomAroundTest, BoxRoomPickedTwice)
{
    AddBoxWalls(0, 0, 6000, 4000);
    Run({L"options 204 207=@0 208=@2", L"point 3000,2000", L"point 2000,1000"});
    const AcArray<AcDbObjectId> rooms = LiveOf<CVxAcRoom>();
    ASSERT_EQ(1, rooms.length());
    EXPECT_DOUBLE_EQ(24e6, OutlineOf(rooms[0]).GetArea());
    const Relation r = RelationOf(rooms[0]);
    ASSERT_EQ(1, r.ceilings.length());
    EXPECT_DOUBLE_EQ(24e6, OutlineOf(r.ceilings[0]).GetArea());
    ASSERT_FALSE(r.floor.isNull());
    EXPECT_DOUBLE_EQ(5760.0 * 3760.0, OutlineOf(r.floor).GetArea());
    EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(r.floor));
    const AcArray<AcDbObjectId> plain = PlainWallDes(r.wallDes);
    EXPECT_EQ((std::vector<long>{3760, 3760, 5760, 5760}), Lengths(plain));
    for (const AcDbObjectId& de : plain)
        EXPECT_TRUE(HostOnLeft(de));
    EXPECT_EQ(4, CountKind(r.wallDes, CVxAcWallDerocate::EKind_TiJiao));
    EXPECT_EQ(4, CountKind(r.wallDes, CVxAcWallDerocate::EKind_QiangQun));
    EXPECT_EQ(12, LiveOf<CVxAcWallDerocate>().length()) << "the second pick replaced the first room's finishes";
    EXPECT_EQ(1, LiveOf<CVxAcCeiling>().length());
    EXPECT_EQ(1, LiveOf<CVxAcFloor>().length());
    ExpectRelationsLive();
}

// A 500 x 500 column in the south wall, the wall in two walls meeting it:
// the column's three faces inside the room get finishes, the faces it
// shares with the walls none; the walls' faces stop at the column.
TEST_F(DrawRoomAroundTest, ColumnInTheSouthWall)
{
    AddWall({0, 0, 0}, {2750, 0, 0});
    AddWall({3250, 0, 0}, {6000, 0, 0});
    AddWall({6000, 0, 0}, {6000, 4000, 0});
    AddWall({6000, 4000, 0}, {0, 4000, 0});
    AddWall({0, 4000, 0}, {0, 0, 0});
    AddPole(2750, -250, 3250, 250);
    Run({L"options 204 207=@2 208=@2", L"point 3000,2000"});
    const AcArray<AcDbObjectId> rooms = LiveOf<CVxAcRoom>();
    ASSERT_EQ(1, rooms.length());
    const AcArray<AcDbObjectId> plain = PlainWallDes(RelationOf(rooms[0]).wallDes);
    EXPECT_EQ((std::vector<long>{130, 130, 500, 2630, 2630, 3760, 3760, 5760}), Lengths(plain));
    for (const AcDbObjectId& de : plain)
        EXPECT_TRUE(HostOnLeft(de));
}

// The body that no command registers: at each picked point the finishes
// around it by the panel's modes (floor on the inner faces, ceiling on the
// centre lines) and the room's wall finishes, but no room entity; the
// panel is hidden again when the picks end.
TEST_F(DrawRoomAroundTest, FinishesAroundAPointWithoutARoom)
{
    AddBoxWalls(0, 0, 6000, 4000);
    JoinWalls();
    CString script, error;
    script = L"options 204 207=@0 208=@2\npoint 3000,2000\n";
    ASSERT_TRUE(AcEdInputService::instance().pushScript(script, error)) << error;
    CDerocateCmd().DrawFjAroundPt();
    CWnd* panel = AfxFindLiveDialog(kIddDlgCreateFj);
    EXPECT_TRUE(panel && !panel->IsWindowVisible()) << "the panel is hidden again";
    EXPECT_TRUE(LiveOf<CVxAcRoom>().isEmpty());
    const AcArray<AcDbObjectId> floors = LiveOf<CVxAcFloor>();
    ASSERT_EQ(1, floors.length());
    EXPECT_DOUBLE_EQ(5760.0 * 3760.0, OutlineOf(floors[0]).GetArea());
    const AcArray<AcDbObjectId> ceilings = LiveOf<CVxAcCeiling>();
    ASSERT_EQ(1, ceilings.length());
    EXPECT_DOUBLE_EQ(24e6, OutlineOf(ceilings[0]).GetArea());
    const AcArray<AcDbObjectId> plain = PlainWallDes(LiveOf<CVxAcWallDerocate>());
    EXPECT_EQ((std::vector<long>{3760, 3760, 5760, 5760}), Lengths(plain));
}

// A room component naming ceiling 0 gets no ceiling: the relation lists
// none; the floor and wall finishes are made.
TEST_F(DrawRoomAroundTest, NoCeilingComponent)
{
    ASSERT_EQ(1, CZQComponentManager::SetCurComID(7012));
    AddBoxWalls(0, 0, 6000, 4000);
    Run({L"point 3000,2000"});
    const AcArray<AcDbObjectId> rooms = LiveOf<CVxAcRoom>();
    ASSERT_EQ(1, rooms.length());
    const Relation r = RelationOf(rooms[0]);
    EXPECT_TRUE(r.ceilings.isEmpty());
    EXPECT_FALSE(r.floor.isNull());
    EXPECT_EQ(4, r.wallDes.length()) << "no skirting or wainscot named";
    EXPECT_TRUE(LiveOf<CVxAcCeiling>().isEmpty());
}

// A pick outside every region: the region finder's question declined, the
// command ends with nothing made.
TEST_F(DrawRoomAroundTest, PickOutsideEndsTheCommand)
{
    AddBoxWalls(0, 0, 6000, 4000);
    Run({L"point -500,2000", L"msgbox no", L"point 3000,2000"});
    EXPECT_TRUE(LiveOf<CVxAcRoom>().isEmpty());
    EXPECT_TRUE(LiveOf<CVxAcAreaEnt>().isEmpty());
    EXPECT_TRUE(LiveOf<CVxAcWallDerocate>().isEmpty());
}

// The host priority table.
TEST(DrawRoomAroundPriority, HostRanks)
{
    const int types[] = {712, 302, 201, 304, 999};
    const int expected[5][5] = {
        {0, 1, 1, 1, 1}, {-1, 0, 1, 1, 0}, {-1, -1, 0, 1, 0}, {-1, -1, -1, 0, 0}, {-1, 0, 0, 0, 0},
    };
    for (int h = 0; h < 5; ++h)
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(expected[h][n], CDrawRoomAround::CompareHostComType(types[h], types[n]))
                << types[h] << " vs " << types[n];
    EXPECT_EQ(0, CDrawRoomAround::CompareHostComType(302, 317)) << "one rank";
    EXPECT_EQ(0, CDrawRoomAround::CompareHostComType(201, 202));
    EXPECT_EQ(1, CDrawRoomAround::CompareHostComType(203, 305));
}

} // namespace
