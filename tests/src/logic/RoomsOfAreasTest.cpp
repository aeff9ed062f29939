// Rooms in bulk and from drawn outlines: the rooms of a selection (box room,
// partition, store in a hall, arc wall, columns), the rooms a sibling module
// asks for (outline flags, a refused area, a short id list, two storeys),
// the room on a drawn outline; each road run twice leaves one room per
// outline with one set of finishes and relations naming live objects only.
#include "RoomTestSupport.h"

#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/VxFunGeo.h"
#include "vxacentbase/CVxAcRoom.h"

#include <cmath>

namespace {

using roomtest::RoomTest;

class RoomsOfAreasTest : public RoomTest {
protected:
    void SetUp() override
    {
        RoomTest::SetUp();
        ASSERT_EQ(1, CZQComponentManager::SetCurComID(701));
    }
    AcArray<AcDbObjectId> Selection()
    {
        JoinWalls();
        AcArray<AcDbObjectId> ids = LiveOf<CVxAcWall>();
        ids.append(LiveOf<CVxAcPole>());
        return ids;
    }
    static int CountText(const wchar_t* text)
    {
        int n = 0;
        const CString all = AcEdCommandLineLog::instance().textAsCString();
        for (int at = all.Find(text); at >= 0; at = all.Find(text, at + 1))
            ++n;
        return n;
    }
};

// The box room from its selected walls: the room on the centre lines, the
// ceiling on the centre lines (mode 2), the floor on the inner faces (mode
// 0), four wall finishes each with skirting and wainscot, in the output in
// the order rooms, ceilings, floors, wall finishes; all in the relation.
// Run again: the older room and its finishes are replaced.
TEST_F(RoomsOfAreasTest, SelectionBoxRoomTwice)
{
    AddBoxWalls(0, 0, 6000, 4000);
    for (int run = 0; run < 2; ++run) {
        AcArray<AcDbObjectId> out;
        ASSERT_EQ(1, Logic().CreateRoomsOfSelection(Selection(), 0, 2, 0, out));
        ASSERT_EQ(1 + 1 + 1 + 12, out.length());
        const AcDbObjectId room = out[0];
        EXPECT_TRUE(VxFun::ent::IsKindOf(room, CVxAcRoom::desc()));
        EXPECT_DOUBLE_EQ(24e6, OutlineOf(room).GetArea());
        EXPECT_TRUE(VxFun::ent::IsKindOf(out[1], CVxAcCeiling::desc()));
        EXPECT_DOUBLE_EQ(24e6, OutlineOf(out[1]).GetArea());
        EXPECT_TRUE(VxFun::ent::IsKindOf(out[2], CVxAcFloor::desc()));
        EXPECT_DOUBLE_EQ(5760.0 * 3760.0, OutlineOf(out[2]).GetArea());
        EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(out[2]));
        const Relation r = RelationOf(room);
        ASSERT_EQ(1, r.ceilings.length());
        EXPECT_EQ(out[1], r.ceilings[0]);
        EXPECT_EQ(out[2], r.floor);
        EXPECT_EQ(12, r.wallDes.length());
        EXPECT_EQ((std::vector<long>{3760, 3760, 5760, 5760}), Lengths(PlainWallDes(r.wallDes)));

        EXPECT_EQ(1, LiveOf<CVxAcRoom>().length()) << run;
        EXPECT_EQ(1, LiveOf<CVxAcCeiling>().length()) << run;
        EXPECT_EQ(1, LiveOf<CVxAcFloor>().length()) << run;
        EXPECT_EQ(12, LiveOf<CVxAcWallDerocate>().length()) << run;
        ExpectRelationsLive();
    }
    EXPECT_TRUE(LiveOf<AcDbPolyline>().isEmpty()) << "no temporary polyline left";
}

// A partition and a store in a hall, and columns: two rooms of 12e6 beside
// the partition; the store a room of its own inside the hall; the column
// joints' temporary polylines are gone after the call.
TEST_F(RoomsOfAreasTest, SelectionPartitionStoreAndColumns)
{
    AddBoxWalls(0, 0, 6000, 4000);
    AddWall({3000, 0, 0}, {3000, 4000, 0}, 304, 120.0);
    AddBoxWalls(10000, 0, 20000, 8000);
    for (auto [a, b] : {std::pair<AcGePoint3d, AcGePoint3d>{{12000, 2000, 0}, {15000, 2000, 0}},
                        {{15000, 2000, 0}, {15000, 4000, 0}},
                        {{15000, 4000, 0}, {12000, 4000, 0}},
                        {{12000, 4000, 0}, {12000, 2000, 0}}})
        AddWall(a, b, 304, 120.0);
    AddPole(16750, 7750, 17250, 8250);
    AcArray<AcDbObjectId> out;
    ASSERT_EQ(1, Logic().CreateRoomsOfSelection(Selection(), 0, 0, 0, out));
    std::vector<double> areas;
    for (const AcDbObjectId& room : LiveOf<CVxAcRoom>())
        areas.push_back(OutlineOf(room).GetArea());
    std::sort(areas.begin(), areas.end());
    ASSERT_EQ(4u, areas.size());
    EXPECT_DOUBLE_EQ(6e6, areas[0]);
    EXPECT_DOUBLE_EQ(12e6, areas[1]);
    EXPECT_DOUBLE_EQ(12e6, areas[2]);
    EXPECT_DOUBLE_EQ(80e6, areas[3]);
    for (const AcDbObjectId& room : LiveOf<CVxAcRoom>()) {
        const AcArray<AcDbObjectId> plain = PlainWallDes(RelationOf(room).wallDes);
        if (OutlineOf(room).GetArea() == 80e6)
            EXPECT_EQ((std::vector<long>{130, 130, 500, 2120, 2120, 2630, 3120, 3120, 6630, 7760, 7760, 9760}),
                      Lengths(plain))
                << "own faces (the north one cut by the column), the store's outer faces, the column's three";
        else
            EXPECT_EQ(4, plain.length());
    }
    EXPECT_TRUE(LiveOf<AcDbPolyline>().isEmpty());
    ExpectRelationsLive();
}

// An arc east wall: the room outline and the wall finish on it are arcs.
TEST_F(RoomsOfAreasTest, SelectionArcWall)
{
    AddWall({0, 0, 0}, {6000, 0, 0});
    auto* arc = new CVxAcWall();
    arc->setStartPoint({6000, 0, 0});
    arc->setEndPoint({6000, 4000, 0});
    arc->SetBulge(0.3);
    arc->setWidth(240.0);
    arc->SetComId(302);
    arc->SetFloorId(1);
    Append(arc);
    AddWall({6000, 4000, 0}, {0, 4000, 0});
    AddWall({0, 4000, 0}, {0, 0, 0});
    AcArray<AcDbObjectId> out;
    ASSERT_EQ(1, Logic().CreateRoomsOfSelection(Selection(), 0, 0, 0, out));
    ASSERT_EQ(1, LiveOf<CVxAcRoom>().length());
    const CGeArea outline = OutlineOf(LiveOf<CVxAcRoom>()[0]);
    int arcs = 0;
    for (const CGeBorder& b : outline.GetBorders())
        arcs += std::fabs(b.GetBulge()) > 1e-9;
    EXPECT_EQ(1, arcs);
    int arcFinishes = 0;
    for (const AcDbObjectId& de : PlainWallDes(RelationOf(LiveOf<CVxAcRoom>()[0]).wallDes))
        arcFinishes += std::fabs(CGeLineOpr::Instance()->CreateBorder(de).GetBulge()) > 1e-9;
    EXPECT_EQ(1, arcFinishes);
}

// Walls enclosing only an area below the smallest room: 1, nothing made.
TEST_F(RoomsOfAreasTest, SelectionOfSmallAreasOnly)
{
    AddBoxWalls(0, 0, 900, 900);
    AcArray<AcDbObjectId> out;
    EXPECT_EQ(1, Logic().CreateRoomsOfSelection(Selection(), 0, 0, 0, out));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(0, CountText(L"房间生成失败!"));
}

// A sibling module's rooms: the outline flags choose centre lines (2) or
// inner faces for floors (bit 0) and ceilings (bit 1), honoured for 1 to 3
// only.
TEST_F(RoomsOfAreasTest, AreasOutlineFlags)
{
    AddBoxWalls(0, 0, 6000, 4000);
    JoinWalls();
    const double inner = 5760.0 * 3760.0, centre = 24e6;
    const struct {
        int flags;
        double floor, ceiling;
    } cases[] = {{0, inner, inner}, {1, centre, inner}, {2, inner, centre}, {3, centre, centre},
                 {4, inner, inner}, {-1, inner, inner}};
    for (const auto& c : cases) {
        CArray<CGeArea> areas;
        ASSERT_NE(0, Logic().RecogniseRoomAreas(areas));
        ASSERT_EQ(1, areas.GetSize());
        AcArray<int> coms;
        coms.append(701);
        AcArray<AcDbObjectId> unused;
        ASSERT_EQ(1, Logic().CreateRoomsOfAreas(coms, areas, unused, c.flags));
        EXPECT_TRUE(unused.isEmpty());
        ASSERT_EQ(1, LiveOf<CVxAcFloor>().length()) << c.flags;
        ASSERT_EQ(1, LiveOf<CVxAcCeiling>().length()) << c.flags;
        EXPECT_DOUBLE_EQ(c.floor, OutlineOf(LiveOf<CVxAcFloor>()[0]).GetArea()) << c.flags;
        EXPECT_DOUBLE_EQ(c.ceiling, OutlineOf(LiveOf<CVxAcCeiling>()[0]).GetArea()) << c.flags;
        EXPECT_EQ(1, LiveOf<CVxAcRoom>().length()) << "the run before is replaced";
        EXPECT_EQ(12, LiveOf<CVxAcWallDerocate>().length());
        ExpectRelationsLive();
    }
    EXPECT_TRUE(LiveOf<AcDbPolyline>().isEmpty());
}

// Three areas, the second degenerate: one message, rooms for the first and
// third of their own components, with wall finishes; a short id list is
// refused with nothing made; a component naming ceiling 0 gets none.
TEST_F(RoomsOfAreasTest, AreasRefusedAreaShortListNoCeiling)
{
    AddBoxWalls(0, 0, 6000, 4000);
    AddBoxWalls(8000, 0, 14000, 4000);
    JoinWalls();
    CArray<CGeArea> found;
    ASSERT_NE(0, Logic().RecogniseRoomAreas(found));
    ASSERT_EQ(2, found.GetSize());
    CArray<CGeArea> areas;
    areas.Add(found[0]);
    areas.Add(Rect(20000, 0, 20000.5, 0.5));
    areas.Add(found[1]);
    AcArray<int> coms;
    coms.append(701);
    coms.append(701);
    AcArray<AcDbObjectId> unused;
    EXPECT_EQ(0, Logic().CreateRoomsOfAreas(coms, areas, unused, 0)) << "fewer ids than areas";
    EXPECT_TRUE(LiveOf<CVxAcRoom>().isEmpty());
    coms.append(7012);
    ASSERT_EQ(1, Logic().CreateRoomsOfAreas(coms, areas, unused, 0));
    EXPECT_EQ(1, CountText(L"房间生成失败!"));
    const AcArray<AcDbObjectId> rooms = LiveOf<CVxAcRoom>();
    ASSERT_EQ(2, rooms.length());
    std::vector<int> roomComs;
    for (const AcDbObjectId& room : rooms) {
        roomComs.push_back(ComOf(room));
        const Relation r = RelationOf(room);
        EXPECT_EQ(4, PlainWallDes(r.wallDes).length());
        EXPECT_EQ(ComOf(room) == 7012 ? 0 : 1, r.ceilings.length());
        EXPECT_FALSE(r.floor.isNull());
    }
    std::sort(roomComs.begin(), roomComs.end());
    EXPECT_EQ((std::vector<int>{701, 7012}), roomComs);
}

// Two storeys at the same coordinates, storey 2 hidden with a column in the
// south wall: the rooms of the drawing are those of storey 1, and the
// column of storey 2 is no host of their finishes.
TEST_F(RoomsOfAreasTest, AreasOfTheShownStorey)
{
    AddBoxWalls(0, 0, 6000, 4000);
    for (auto [a, b] : {std::pair<AcGePoint3d, AcGePoint3d>{{0, 0, 0}, {6000, 0, 0}},
                        {{6000, 0, 0}, {6000, 4000, 0}},
                        {{6000, 4000, 0}, {0, 4000, 0}},
                        {{0, 4000, 0}, {0, 0, 0}}})
        vxtest::AddLineEnt<CVxAcWall>(db, a, b, 240.0, 302, 2);
    AddPole(2750, -250, 3250, 250, 2);
    JoinWalls();
    CArray<CGeArea> areas;
    ASSERT_NE(0, Logic().RecogniseRoomAreas(areas));
    ASSERT_EQ(1, areas.GetSize());
    AcArray<int> coms;
    coms.append(701);
    AcArray<AcDbObjectId> unused;
    ASSERT_EQ(1, Logic().CreateRoomsOfAreas(coms, areas, unused, 3));
    ASSERT_EQ(1, LiveOf<CVxAcRoom>().length());
    EXPECT_EQ((std::vector<long>{3760, 3760, 5760, 5760}),
              Lengths(PlainWallDes(RelationOf(LiveOf<CVxAcRoom>()[0]).wallDes)));
}

// A room on a drawn outline (the inner faces of the box room): 5100, the
// room, its ceiling and floor on the outline, its wall finishes on the four
// walls with skirting and wainscot. Drawn again: one room. A room component
// without floor gives the room and its ceiling only.
TEST_F(RoomsOfAreasTest, RoomOfDrawnOutline)
{
    AddBoxWalls(0, 0, 6000, 4000);
    JoinWalls();
    for (int run = 0; run < 2; ++run) {
        auto* pl = new AcDbPolyline();
        vxtest::SetRect(*pl, 120, 120, 5880, 3880);
        const AcDbObjectId drawn = Append(pl);
        AcArray<AcDbObjectId> out;
        ASSERT_EQ(5100, Logic().CreateRoomOfPoly(drawn, out));
        ASSERT_EQ(3, out.length());
        EXPECT_DOUBLE_EQ(5760.0 * 3760.0, OutlineOf(out[0]).GetArea());
        const Relation r = RelationOf(out[0]);
        EXPECT_EQ(out[1], r.ceilings[0]);
        EXPECT_EQ(out[2], r.floor);
        EXPECT_EQ((std::vector<long>{3760, 3760, 5760, 5760}), Lengths(PlainWallDes(r.wallDes)));
        EXPECT_EQ(12, r.wallDes.length());
        EXPECT_EQ(1, LiveOf<CVxAcRoom>().length()) << run;
        EXPECT_EQ(12, LiveOf<CVxAcWallDerocate>().length()) << run;
        ExpectRelationsLive();
        vxtest::Erase(drawn);
    }
    ASSERT_EQ(1, CZQComponentManager::SetCurComID(7011));
    auto* pl = new AcDbPolyline();
    vxtest::SetRect(*pl, 10000, 0, 12000, 2000);
    const AcDbObjectId drawn = Append(pl);
    AcArray<AcDbObjectId> out;
    ASSERT_EQ(5100, Logic().CreateRoomOfPoly(drawn, out));
    ASSERT_EQ(2, out.length());
    EXPECT_TRUE(VxFun::ent::IsKindOf(out[1], CVxAcCeiling::desc()));
    AcArray<AcDbObjectId> none;
    EXPECT_EQ(0, Logic().CreateRoomOfPoly(AcDbObjectId::kNull, none));
    EXPECT_TRUE(none.isEmpty());
}

} // namespace
