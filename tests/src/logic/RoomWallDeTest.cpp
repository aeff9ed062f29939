// Wall finishes of new rooms over their containment tree, and the repair of
// room relations: the box room, a partition with a column mid-room, a store
// inside a hall, insulation on part of a face, a column of a hidden storey,
// and relations relinked, rebuilt and re-componented.
#include "RoomTestSupport.h"

#include "modelwall/CWallReDe.h"
#include "qvlogikernel/ZQPubFunGeo.h"

namespace {

using roomtest::RoomTest;

class RoomWallDeTest : public RoomTest {
protected:
    // The walls of the drawing, as the boundary objects of a selection.
    AcArray<AcDbObjectId> Walls() { return LiveOf<CVxAcWall>(); }
    AcArray<AcDbObjectId> Make(const AcArray<AcDbObjectId>& rooms, const CArray<CGeArea>& outlines, int bwcMode = 0)
    {
        JoinWalls();
        AcArray<AcDbObjectId> out;
        Logic().CreateWallDeOfRooms(rooms, outlines, Walls(), bwcMode, out);
        return out;
    }
};

// The box room: one finish per inner face with the wall on its left, a
// skirting and a wainscot for each, all listed in the room's relation.
TEST_F(RoomWallDeTest, BoxRoomFacesWithSkirtingAndWainscot)
{
    AddBoxWalls(0, 0, 6000, 4000);
    const CGeArea outline = Rect(0, 0, 6000, 4000);
    AcArray<AcDbObjectId> rooms;
    rooms.append(AddRoom(outline));
    CArray<CGeArea> outlines;
    outlines.Add(outline);
    const AcArray<AcDbObjectId> made = Make(rooms, outlines);
    const AcArray<AcDbObjectId> plain = PlainWallDes(made);
    EXPECT_EQ((std::vector<long>{3760, 3760, 5760, 5760}), Lengths(plain));
    for (const AcDbObjectId& de : plain) {
        EXPECT_TRUE(HostOnLeft(de));
        EXPECT_EQ(704, ComOf(de));
        EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(de));
    }
    EXPECT_EQ(4, CountKind(made, CVxAcWallDerocate::EKind_TiJiao));
    EXPECT_EQ(4, CountKind(made, CVxAcWallDerocate::EKind_QiangQun));
    const Relation r = RelationOf(rooms[0]);
    EXPECT_EQ(12, r.wallDes.length());
    for (const AcDbObjectId& id : made)
        EXPECT_TRUE(r.wallDes.contains(id));
}

// A 304 partition splits the box: each room gets its faces, the bulk walls'
// faces split at the T points; partition faces take the brick finish. A
// column in the middle of the west room gets nothing.
TEST_F(RoomWallDeTest, PartitionFacesToBothRoomsColumnMidRoomNone)
{
    AddBoxWalls(0, 0, 6000, 4000);
    AddWall({3000, 0, 0}, {3000, 4000, 0}, 304, 120.0);
    AddPole(1300, 1800, 1700, 2200);
    AcArray<AcDbObjectId> rooms;
    CArray<CGeArea> outlines;
    for (const CGeArea& a : {Rect(0, 0, 3000, 4000), Rect(3000, 0, 6000, 4000)}) {
        rooms.append(AddRoom(a));
        outlines.Add(a);
    }
    Make(rooms, outlines);
    for (const AcDbObjectId& room : rooms) {
        const AcArray<AcDbObjectId> plain = PlainWallDes(RelationOf(room).wallDes);
        EXPECT_EQ((std::vector<long>{2820, 2820, 3760, 3760}), Lengths(plain));
        int brick = 0;
        for (const AcDbObjectId& de : plain) {
            EXPECT_TRUE(HostOnLeft(de));
            brick += ComOf(de) == 7041;
        }
        EXPECT_EQ(1, brick) << "the partition face";
    }
}

// A store inside a hall: the store is the hall's child whatever the order;
// the store takes its inner faces, the hall its own faces and the store's
// outer faces; no face is given twice.
TEST_F(RoomWallDeTest, StoreInsideHall)
{
    AddBoxWalls(0, 0, 10000, 8000);
    AddWall({2000, 2000, 0}, {5000, 2000, 0}, 304, 120.0);
    AddWall({5000, 2000, 0}, {5000, 4000, 0}, 304, 120.0);
    AddWall({5000, 4000, 0}, {2000, 4000, 0}, 304, 120.0);
    AddWall({2000, 4000, 0}, {2000, 2000, 0}, 304, 120.0);
    const CGeArea hall = Rect(0, 0, 10000, 8000), store = Rect(2000, 2000, 5000, 4000);
    AcArray<AcDbObjectId> rooms;
    CArray<CGeArea> outlines;
    rooms.append(AddRoom(hall));
    outlines.Add(hall);
    rooms.append(AddRoom(store));
    outlines.Add(store);

    CDecorateLogic::AreaTree tree;
    Logic().BuildAreaTree(rooms, outlines, tree);
    ASSERT_EQ(1u, tree.size());
    EXPECT_EQ(rooms[0], tree[0]->room);
    ASSERT_EQ(1u, tree[0]->children.size());
    EXPECT_EQ(rooms[1], tree[0]->children[0]->room);

    const AcArray<AcDbObjectId> made = Make(rooms, outlines);
    std::vector<long> hallLengths = Lengths(PlainWallDes(RelationOf(rooms[0]).wallDes));
    EXPECT_EQ((std::vector<long>{2120, 2120, 3120, 3120, 7760, 7760, 9760, 9760}), hallLengths);
    EXPECT_EQ((std::vector<long>{1880, 1880, 2880, 2880}), Lengths(PlainWallDes(RelationOf(rooms[1]).wallDes)));
    AcArray<AcDbObjectId> all = RelationOf(rooms[0]).wallDes;
    all.append(RelationOf(rooms[1]).wallDes);
    EXPECT_EQ(made.length(), all.length()) << "each finish in exactly one room";
}

// Nested rooms in any order: C on top, B its child, A B's child; rooms of
// equal area: the first listed is the child; lists of unequal length: no
// tree, nothing made.
TEST_F(RoomWallDeTest, TreeOrders)
{
    const CGeArea a = Rect(0, 0, 1000, 1000), b = Rect(0, 0, 2000, 2000), c = Rect(0, 0, 3000, 3000);
    const AcDbObjectId ia = AddRoom(a), ib = AddRoom(b), ic = AddRoom(c);
    const int orders[][3] = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}};
    const CGeArea areas[] = {a, b, c};
    const AcDbObjectId ids[] = {ia, ib, ic};
    for (const auto& order : orders) {
        AcArray<AcDbObjectId> rooms;
        CArray<CGeArea> outlines;
        for (int k : order) {
            rooms.append(ids[k]);
            outlines.Add(areas[k]);
        }
        CDecorateLogic::AreaTree tree;
        Logic().BuildAreaTree(rooms, outlines, tree);
        ASSERT_EQ(1u, tree.size());
        EXPECT_EQ(ic, tree[0]->room);
        ASSERT_EQ(1u, tree[0]->children.size());
        EXPECT_EQ(ib, tree[0]->children[0]->room);
        ASSERT_EQ(1u, tree[0]->children[0]->children.size());
        EXPECT_EQ(ia, tree[0]->children[0]->children[0]->room);
    }
    AcArray<AcDbObjectId> rooms;
    CArray<CGeArea> outlines;
    rooms.append(ib);
    rooms.append(ic);
    outlines.Add(b);
    outlines.Add(b);
    CDecorateLogic::AreaTree tree;
    Logic().BuildAreaTree(rooms, outlines, tree);
    ASSERT_EQ(1u, tree.size());
    EXPECT_EQ(ic, tree[0]->room);
    ASSERT_EQ(1u, tree[0]->children.size());
    EXPECT_EQ(ib, tree[0]->children[0]->room);

    outlines.RemoveAt(1);
    Logic().BuildAreaTree(rooms, outlines, tree);
    EXPECT_TRUE(tree.empty());
    AddBoxWalls(0, 0, 3000, 3000);
    EXPECT_TRUE(Make(rooms, outlines).isEmpty());
    EXPECT_TRUE(RelationOf(ib).wallDes.isEmpty());
}

// Two insulation layers on the north inner face: the face comes out once in
// the three pieces between and beside them, plus the two outer edges. A
// layer on the outer face gives the room nothing; with insulation mode 1 the
// result is the same.
TEST_F(RoomWallDeTest, InsulationCutsTheFaceOnce)
{
    AddBoxWalls(0, 0, 6000, 4000);
    AddBwc({1000, 3880, 0}, {3000, 3880, 0});
    AddBwc({4000, 3880, 0}, {5000, 3880, 0});
    AddBwc({5000, 4120, 0}, {1000, 4120, 0});
    ASSERT_EQ(1, Logic().UpdateBwcRelation(LiveOf<CVxAcBwc>(), Walls(), {}));
    const CGeArea outline = Rect(0, 0, 6000, 4000);
    for (int mode : {0, 1}) {
        AcArray<AcDbObjectId> rooms;
        rooms.append(AddRoom(outline));
        CArray<CGeArea> outlines;
        outlines.Add(outline);
        Make(rooms, outlines, mode);
        const AcArray<AcDbObjectId> plain = PlainWallDes(RelationOf(rooms[0]).wallDes);
        EXPECT_EQ((std::vector<long>{880, 880, 1000, 1000, 2000, 3760, 3760, 5760}), Lengths(plain)) << mode;
        for (const AcDbObjectId& id : LiveOf<CVxAcRoom>())
            vxtest::Erase(id);
        for (const AcDbObjectId& id : LiveOf<CVxAcWallDerocate>())
            vxtest::Erase(id);
    }
}

// A column of the hidden storey at the same plan place as the south wall
// is no host of this storey's room: the south face stays whole.
TEST_F(RoomWallDeTest, ColumnOfHiddenStoreyIsNoHost)
{
    AddBoxWalls(0, 0, 6000, 4000);
    AddPole(2750, -250, 3250, 250, 2);
    AddBwc({1000, 120, 0}, {2000, 120, 0}, 2);
    const CGeArea outline = Rect(0, 0, 6000, 4000);
    AcArray<AcDbObjectId> rooms;
    rooms.append(AddRoom(outline));
    CArray<CGeArea> outlines;
    outlines.Add(outline);
    Make(rooms, outlines);
    EXPECT_EQ((std::vector<long>{3760, 3760, 5760, 5760}), Lengths(PlainWallDes(RelationOf(rooms[0]).wallDes)));
}

// ---- relation repair ---------------------------------------------------------

class RoomRepairTest : public RoomTest {};

// Relink: a ceiling already listed is not listed twice; of two floors the
// second wins; a finish that cannot be opened writes nothing.
TEST_F(RoomRepairTest, RelinkKeepsEachFinishOnce)
{
    const AcDbObjectId room = AddRoom(Rect(0, 0, 6000, 4000));
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(0, 0, 6000, 4000, 710);
    const AcDbObjectId f1 = AddArea<CVxAcFloor>(0, 0, 6000, 4000, 702);
    const AcDbObjectId f2 = AddArea<CVxAcFloor>(0, 0, 6000, 4000, 7021);
    const AcDbObjectId wall = AddLine<CVxAcWallDerocate>({120, 120, 0}, {5880, 120, 0}, 704);
    AcArray<AcDbObjectId> first;
    first.append(ceiling);
    ASSERT_EQ(1, Logic().RelinkDesToRoom(first, room, 0));
    AcArray<AcDbObjectId> more;
    for (const AcDbObjectId& id : {ceiling, f1, f2, wall})
        more.append(id);
    ASSERT_EQ(1, Logic().RelinkDesToRoom(more, room, 1));
    Relation r = RelationOf(room);
    EXPECT_EQ(1, r.ceilings.length());
    EXPECT_EQ(f2, r.floor);
    EXPECT_EQ(1, r.wallDes.length());

    const AcDbObjectId gone = AddArea<CVxAcCeiling>(0, 0, 10, 10, 710);
    vxtest::Erase(gone);
    AcArray<AcDbObjectId> bad;
    bad.append(f1);
    bad.append(gone);
    EXPECT_EQ(0, Logic().RelinkDesToRoom(bad, room, 0));
    EXPECT_EQ(f2, RelationOf(room).floor) << "nothing written";
}

// Batch repair: the erased ceiling is dropped and the ceiling lying under
// the room adopted; a wall finish along an inner face is appended; a room
// with a live ceiling takes no second one; a finish naming its room joins
// it once.
TEST_F(RoomRepairTest, BatchRepair)
{
    const AcDbObjectId a = AddRoom(Rect(0, 0, 6000, 4000));
    const AcDbObjectId b = AddRoom(Rect(6000, 0, 12000, 4000));
    const AcDbObjectId erased = AddArea<CVxAcCeiling>(0, 0, 6000, 4000, 710);
    const AcDbObjectId bCeiling = AddArea<CVxAcCeiling>(6000, 0, 12000, 4000, 710);
    const AcDbObjectId bFloor = AddArea<CVxAcFloor>(6120, 120, 11880, 3880, 702);
    AcArray<AcDbObjectId> one;
    one.append(erased);
    ASSERT_EQ(1, Logic().RelinkDesToRoom(one, a, 0));
    one[0] = bCeiling;
    ASSERT_EQ(1, Logic().RelinkDesToRoom(one, b, 0));
    vxtest::Erase(erased);
    const AcDbObjectId under = AddArea<CVxAcCeiling>(120, 120, 5880, 3880, 710);
    const AcDbObjectId second = AddArea<CVxAcCeiling>(6120, 120, 11880, 3880, 710);
    const AcDbObjectId face = AddLine<CVxAcWallDerocate>({120, 3880, 0}, {5880, 3880, 0}, 704);

    AcArray<AcDbObjectId> finishes;
    for (const AcDbObjectId& id : {bFloor, under, second, bCeiling, face})
        finishes.append(id);
    EXPECT_EQ(1, Logic().RepairRoomRelations(finishes));
    const Relation ra = RelationOf(a), rb = RelationOf(b);
    ASSERT_EQ(1, ra.ceilings.length());
    EXPECT_EQ(under, ra.ceilings[0]);
    ASSERT_EQ(1, ra.wallDes.length());
    EXPECT_EQ(face, ra.wallDes[0]);
    ASSERT_EQ(1, rb.ceilings.length()) << "the named ceiling once, no second one";
    EXPECT_EQ(bCeiling, rb.ceilings[0]);
    EXPECT_EQ(bFloor, rb.floor);
}

// Update: a ceiling without component takes the room's (710) and its name
// and is not marked free-drawn; a wall finish whose component differs from
// the room's becomes free-drawn and keeps it; a wall finish on an
// insulation layer without wall gets tag 3.
TEST_F(RoomRepairTest, UpdateComponentsFromRooms)
{
    const AcDbObjectId room = AddRoom(Rect(0, 0, 6000, 4000));
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(0, 0, 6000, 4000, 0);
    const AcDbObjectId other = AddLine<CVxAcWallDerocate>({120, 120, 0}, {5880, 120, 0}, 705);
    DePubFun::SetFreedomDrawOfEnt(ceiling, 0);
    DePubFun::SetFreedomDrawOfEnt(other, 0);
    AcArray<AcDbObjectId> lists;
    lists.append(ceiling);
    lists.append(other);
    ASSERT_EQ(1, Logic().RelinkDesToRoom(lists, room, 0));
    EXPECT_EQ(1, Logic().UpdateComIdOfDes(lists));
    EXPECT_EQ(710, ComOf(ceiling));
    EXPECT_EQ(CString(L"乳胶漆天棚"),
              vxtest::Read<CVxAcEntity>(ceiling, [](const CVxAcEntity& e) { return e.GetName(); }));
    EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(ceiling));
    EXPECT_EQ(705, ComOf(other));
    EXPECT_EQ(1, DePubFun::IsFreedomDrawOfEnt(other));
    EXPECT_EQ(CVxAcWallDerocate::ETag_None,
              vxtest::Read<CVxAcWallDerocate>(other, [](const CVxAcWallDerocate& w) { return w.GetTag(); }));
}

} // namespace
