// The exported interface called as another module of the suite calls it:
// through VxDecorateH.h only, on the working drawing.
#include "commands/VxDecorateH.h"

#include "src/logic/RoomTestSupport.h"

#include "common/CMapA2BArray.h"
#include "modelwall/CWallReDe.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CFjReDe.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcRoom.h"

#include <gtest/gtest.h>

namespace {

class VxDecorateHTest : public roomtest::RoomTest {
protected:
    void SetUp() override
    {
        RoomTest::SetUp();
        ASSERT_EQ(1, CZQComponentManager::SetCurComID(701));
    }
    // The box room 0..6000 x 0..4000 made through the interface.
    AcDbObjectId MakeBoxRoom(int flags = 0)
    {
        AddBoxWalls(0, 0, 6000, 4000);
        JoinWalls();
        CArray<CGeArea> areas;
        VxDe::RecogniseRooms(areas);
        EXPECT_EQ(1, areas.GetSize());
        AcArray<int> coms;
        coms.append(701);
        AcArray<AcDbObjectId> ids;
        EXPECT_EQ(1, VxDe::CreateRoom(coms, areas, ids, flags));
        EXPECT_TRUE(ids.isEmpty()) << "the id list is not written";
        const AcArray<AcDbObjectId> rooms = LiveOf<CVxAcRoom>();
        return rooms.isEmpty() ? AcDbObjectId() : rooms[0];
    }
    static std::wstring Log() { return AcEdCommandLineLog::instance().textAsCString().GetString(); }
};

// The outline flags choose centre lines for floors (bit 0) and ceilings
// (bit 1), for 1 to 3 only: inner faces 5760 x 3760, centre lines 6000 x
// 4000. A component list shorter than the areas makes nothing.
TEST_F(VxDecorateHTest, RoomsAreMadeOnTheRecognisedAreasWithTheFlagsOutlines)
{
    const double inner = 5760.0 * 3760.0, centre = 24e6;
    const struct {
        int flags;
        double floor, ceiling;
    } cases[] = {{1, centre, inner}, {2, inner, centre}, {4, inner, inner}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        MakeBoxRoom(c.flags);
        ASSERT_EQ(1, LiveOf<CVxAcFloor>().length());
        ASSERT_EQ(1, LiveOf<CVxAcCeiling>().length());
        EXPECT_DOUBLE_EQ(c.floor, OutlineOf(LiveOf<CVxAcFloor>()[0]).GetArea());
        EXPECT_DOUBLE_EQ(c.ceiling, OutlineOf(LiveOf<CVxAcCeiling>()[0]).GetArea());
    }
    CArray<CGeArea> areas;
    VxDe::RecogniseRooms(areas);
    AcArray<AcDbObjectId> ids;
    const int rooms = LiveOf<CVxAcRoom>().length();
    EXPECT_EQ(0, VxDe::CreateRoom(AcArray<int>(), areas, ids, 0));
    EXPECT_EQ(rooms, LiveOf<CVxAcRoom>().length());
}

// The room's record: its wall finishes with their components, its floor
// and first ceiling components. An invalid id leaves the record as it was;
// a floor's id prints the unknown-entity message and still answers 1; a
// wall finish whose component cannot be read (erased) makes the component
// list shorter; a reused record grows. The list form clears the vector and
// keeps a record per id, a failed one with a null room after its message.
TEST_F(VxDecorateHTest, RoomInformationKeepsTheInterfacesContract)
{
    const AcDbObjectId room = MakeBoxRoom();
    ASSERT_TRUE(room.isValid());
    VxDe::VXRoomInfo info;
    ASSERT_EQ(1, VxDe::GetRoomInfoByRoomId(room, info));
    EXPECT_TRUE(info.isValide());
    const int walls = info.m_WallDeIds.length();
    EXPECT_EQ(12, walls) << "four wall finishes, each with skirting and wainscot";
    EXPECT_EQ(walls, info.m_WallDeComIds.length());
    EXPECT_EQ(702, info.m_FloorComId);
    EXPECT_EQ(710, info.m_CeilingComId);

    VxDe::VXRoomInfo untouched = info;
    EXPECT_EQ(0, VxDe::GetRoomInfoByRoomId(AcDbObjectId(), untouched));
    EXPECT_EQ(walls, untouched.m_WallDeIds.length());
    EXPECT_EQ(room, untouched.m_RoomId);

    ASSERT_EQ(1, VxDe::GetRoomInfoByRoomId(room, info)) << "reused";
    EXPECT_EQ(2 * walls, info.m_WallDeComIds.length()) << "a reused record grows";

    vxtest::Erase(info.m_WallDeIds[0]);
    VxDe::VXRoomInfo shorter;
    ASSERT_EQ(1, VxDe::GetRoomInfoByRoomId(room, shorter));
    EXPECT_EQ(walls, shorter.m_WallDeIds.length());
    EXPECT_EQ(walls - 1, shorter.m_WallDeComIds.length());

    AcEdCommandLineLog::instance().clear();
    VxDe::VXRoomInfo notRoom;
    EXPECT_EQ(1, VxDe::GetRoomInfoByRoomId(LiveOf<CVxAcFloor>()[0], notRoom));
    EXPECT_NE(std::wstring::npos, Log().find(L"VxDe::GetRoomInfoByRoomId 发现未知实体!"));

    std::vector<VxDe::VXRoomInfo> infos(3);
    EXPECT_EQ(1, VxDe::GetRoomInfoByRoomId(AcArray<AcDbObjectId>(), infos));
    EXPECT_TRUE(infos.empty());
    AcEdCommandLineLog::instance().clear();
    EXPECT_EQ(1, VxDe::GetRoomInfoByRoomId(AcArray<AcDbObjectId>{AcDbObjectId(), room}, infos));
    ASSERT_EQ(2u, infos.size());
    EXPECT_FALSE(infos[0].isValide());
    EXPECT_EQ(room, infos[1].m_RoomId);
    EXPECT_NE(std::wstring::npos, Log().find(L"注意:取得第<<0>>个房间信息出现失败!"));
}

// Findings: a floor without a component (0) and a free-drawn floor with -1
// are reported; a ceiling whose component differs from its room's is
// reported unless it is free-drawn. The one-class form appends, the
// all-classes form clears first.
TEST_F(VxDecorateHTest, InvalidFinishesAreListedByTheirComponents)
{
    const AcDbObjectId room = MakeBoxRoom();
    const AcDbObjectId ceiling = LiveOf<CVxAcCeiling>()[0];
    const AcDbObjectId noCom = AddArea<CVxAcFloor>(0, 0, 1000, 1000, 0);
    const AcDbObjectId freeNone = AddArea<CVxAcFloor>(0, 0, 1000, 1000, -1);
    ASSERT_EQ(1, DePubFun::SetFreedomDrawOfEnt(freeNone, 1));

    std::vector<ZQPubFun::ErrorInfo> errors(1);
    ASSERT_EQ(1, VxDe::GetInvalideZs(CVxAcFloor::desc(), L"楼地面无效", errors));
    ASSERT_EQ(3u, errors.size()) << "appended to what the caller had";
    EXPECT_EQ(noCom, errors[1].m_ids[0]);
    EXPECT_EQ(freeNone, errors[2].m_ids[0]);
    EXPECT_EQ(CString(L"楼地面无效"), errors[1].m_strInfo);

    {
        AcDbObject* obj = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(obj, ceiling, AcDb::kForWrite));
        CVxAcEntity::cast(obj)->SetComId(7101);
        obj->close();
    }
    ASSERT_EQ(1, VxDe::GetInvalideZs(errors));
    std::vector<AcDbObjectId> found;
    for (const auto& e : errors)
        found.push_back(e.m_ids[0]);
    EXPECT_EQ((std::vector<AcDbObjectId>{ceiling, noCom, freeNone}), found) << "cleared first, ceilings first";
    EXPECT_EQ(CString(L"天棚无效"), errors[0].m_strInfo);

    ASSERT_EQ(1, DePubFun::SetFreedomDrawOfEnt(ceiling, 1));
    errors.clear();
    ASSERT_EQ(1, VxDe::GetInvalideZs(CVxAcCeiling::desc(), L"天棚无效", errors));
    EXPECT_TRUE(errors.empty()) << "a free-drawn finish with a component is never reported";
    (void)room;
}

// No room: 0. Rooms without any door in the drawing: every room. A door in
// the wall of one room: only the other is reported.
TEST_F(VxDecorateHTest, RoomsWithoutDoorsAreReported)
{
    std::vector<ZQPubFun::ErrorInfo> errors;
    EXPECT_EQ(0, VxDe::GetFjNoDoor(errors));
    EXPECT_TRUE(errors.empty());

    const AcDbObjectId left = AddRoom(Rect(0, 0, 4000, 4000));
    const AcDbObjectId right = AddRoom(Rect(8000, 0, 12000, 4000));
    EXPECT_EQ(1, VxDe::GetFjNoDoor(errors));
    ASSERT_EQ(2u, errors.size());
    EXPECT_EQ(left, errors[0].m_ids[0]);
    EXPECT_EQ(right, errors[1].m_ids[0]);
    EXPECT_EQ(CString(L"房间无门"), errors[0].m_strInfo);

    AcDbPolyline door;
    vxtest::SetRect(door, 1000, 3880, 1900, 4120);
    vxtest::AddOutlineEnt<CVxAcMKQ>(db, door, 601, 1);
    errors.clear();
    EXPECT_EQ(1, VxDe::GetFjNoDoor(errors));
    ASSERT_EQ(1u, errors.size());
    EXPECT_EQ(right, errors[0].m_ids[0]);
}

// A wall finish's host follows the map; an empty map changes nothing; the
// components are derived again from the rooms.
TEST_F(VxDecorateHTest, WallUpgradesFollowTheHandleMap)
{
    const AcDbObjectId room = MakeBoxRoom();
    VxDe::VXRoomInfo info;
    ASSERT_EQ(1, VxDe::GetRoomInfoByRoomId(room, info));
    const AcDbObjectId de = info.m_WallDeIds[0];
    AcDbObjectId host;
    ASSERT_EQ(1, CWallReDe::GetZxIdFromWallDe(de, host));
    const AcDbObjectId fresh = AddWall({0, 9000, 0}, {6000, 9000, 0});

    EXPECT_EQ(1, VxDe::UpgradeAttachWall(&db, CMapA2BArray<AcDbHandle, AcDbHandle>()));
    AcDbObjectId same;
    ASSERT_EQ(1, CWallReDe::GetZxIdFromWallDe(de, same));
    EXPECT_EQ(host, same);

    CMapA2BArray<AcDbHandle, AcDbHandle> map;
    map.Add(host.handle(), fresh.handle());
    EXPECT_EQ(1, VxDe::UpgradeAttachWall(&db, map));
    AcDbObjectId moved;
    ASSERT_EQ(1, CWallReDe::GetZxIdFromWallDe(de, moved));
    EXPECT_EQ(fresh, moved);

    const AcDbObjectId floor = LiveOf<CVxAcFloor>()[0];
    {
        AcDbObject* obj = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(obj, floor, AcDb::kForWrite));
        CVxAcEntity::cast(obj)->SetComId(0);
        obj->close();
    }
    EXPECT_EQ(1, VxDe::UpgradeComIdRelativeRoom(&db));
    EXPECT_EQ(702, ZQPubFun::GetComIdFromObjId(floor));
}

} // namespace
