// Relation records of the kernel: the one table of names and slots, the room
// relation written on both sides and read back after a save and a load, and
// the rules that keep a write whole and the links consistent.
#include "qvlogikernel/CDataOP.h"
#include "qvlogikernel/CFjReDe.h"
#include "qvlogikernel/CGjRelate.h"
#include "qvlogikernel/CSlotRecord.h"
#include "qvlogikernel/RelationSlots.h"

#include "acdb/AcDbDrawingFile.h"
#include "acdb/AcDbOpen.h"
#include "modelwall/CWallReDe.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxacentbase/VxAcEntInit.h"
#include "support/TestDrawing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace RS = RelationSlots;
using Ids = AcArray<AcDbObjectId>;

// The wall model writes the host slot of the same records: both must use
// the table's names and slot.
static_assert(CWallReDe::kHostSlot == RS::kWallDeHostSlot);
static_assert(CWallReDe::kHostSlot == RS::kBwcHostSlot);

template <class T>
AcDbObjectId Add(AcDbDatabase& db)
{
    return vxtest::Append(db, new T());
}

using vxtest::Erase;

// The raw handles of a slot, as stored on the entity.
std::vector<AcDbHandle> RawSlot(const AcDbObjectId& id, const wchar_t* record, int slot)
{
    AcDbObject* o = nullptr;
    EXPECT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForRead));
    CSlotRecord rec(record);
    rec.readFrom(o);
    o->close();
    return rec.handles(slot);
}

std::vector<AcDbHandle> HandlesOf(const Ids& ids)
{
    std::vector<AcDbHandle> hs;
    for (const AcDbObjectId& id : ids)
        hs.push_back(id.handle());
    return hs;
}

class RelationRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VxAcEntInitClasses();
        room = Add<CVxAcRoom>(db);
        other = Add<CVxAcRoom>(db);
        floor = Add<CVxAcFloor>(db);
        c1 = Add<CVxAcCeiling>(db);
        c2 = Add<CVxAcCeiling>(db);
        w1 = Add<CVxAcWallDerocate>(db);
        w2 = Add<CVxAcWallDerocate>(db);
        wall = Add<CVxAcWall>(db);
        slab = Add<CVxAcBan>(db);
    }
    void TearDown() override { EXPECT_EQ(0, acdbOpenObjectCount()); }

    // The room's lists as CFjReDe reads them.
    struct Lists {
        Ids ceilings, walls;
        AcDbObjectId floor;
    };
    Lists Read(const AcDbObjectId& r)
    {
        Lists l;
        EXPECT_EQ(1, CFjReDe::GetReToJf(r, l.ceilings, l.floor, l.walls));
        return l;
    }

    AcDbDatabase db;
    AcDbObjectId room, other, floor, c1, c2, w1, w2, wall, slab;
};

TEST_F(RelationRecordsTest, TheTableNamesTheRecordsAndSlotsOfTheFinishes)
{
    EXPECT_EQ(CString(CWallReDe::kWallDeRecord), CString(RS::kWallDeRecord));
    EXPECT_EQ(CString(CWallReDe::kBwcRecord), CString(RS::kBwcRecord));
    // Room slots 0 ceilings, 2 floor, 3 wall finishes; each finish's room slot.
    struct Row {
        int link;
        int roomSlot;
        const wchar_t* record;
        int finishSlot;
    };
    const Row rows[] = {
        {RS::kCeilingLink, 0, L"CeilingOfRelation", 0},
        {RS::kFloorLink, 2, L"FloorOfRelation", 0},
        {RS::kWallDeLink, 3, L"WallDeOfRelation", 1},
    };
    for (const Row& r : rows) {
        const RS::RoomLink& link = RS::kRoomLinks[r.link];
        EXPECT_EQ(r.roomSlot, link.roomSlot);
        EXPECT_EQ(CString(r.record), CString(link.finishRecord));
        EXPECT_EQ(r.finishSlot, link.finishSlot);
        EXPECT_EQ(&link, RS::FindRoomLinkOfFinish(r.record, r.finishSlot));
    }
    EXPECT_EQ(nullptr, RS::FindRoomLinkOfFinish(L"WallDeOfRelation", 0)) << "slot 0 is the host";
    EXPECT_EQ(nullptr, RS::FindRoomLinkOfFinish(L"CeilingOfRelation", 1)) << "slot 1 is the slab";
    EXPECT_EQ(nullptr, RS::FindRoomLinkOfFinish(nullptr, 0));
}

TEST_F(RelationRecordsTest, ARoomRelationSurvivesSaveAndLoadOnBothSides)
{
    // Host and slab links written by their own services, next to the room slots.
    ASSERT_EQ(1, CWallReDe::SetZxIdFromWallDe(w1, wall));
    CGjRelate ceilingRec(RS::kCeilingRecord, &db);
    ASSERT_TRUE(ceilingRec.SetObjId(RS::kCeilingSlabSlot, slab));
    ASSERT_EQ(1, ceilingRec.SetDataTo(c1));

    ASSERT_EQ(1, CFjReDe::SetReToJf(room, Ids{c1, c2}, floor, Ids{w1, w2}, 0));

    const auto dir = std::filesystem::temp_directory_path() / ("vx_relations_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const CString path((dir / "drawing.json").string());
    CString error;
    ASSERT_EQ(Acad::eOk, AcDbDrawingFile::write(db, path, error)) << error;
    auto loaded = AcDbDrawingFile::read(path, error);
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(loaded) << error;
    AcDbDatabase* ldb = loaded.get();
    auto in = [&](const AcDbObjectId& id) { return AcDbObjectId(ldb, id.asOldId()); };

    // The reader gives back what the writer stored ...
    Lists l = Read(in(room));
    EXPECT_EQ((Ids{in(c1), in(c2)}), l.ceilings);
    EXPECT_EQ(in(floor), l.floor);
    EXPECT_EQ((Ids{in(w1), in(w2)}), l.walls);
    // ... in the table's slots, as stored on the entities ...
    EXPECT_EQ(HandlesOf(Ids{c1, c2}), RawSlot(in(room), L"FJDeOfRelation", 0));
    EXPECT_EQ(HandlesOf(Ids{floor}), RawSlot(in(room), L"FJDeOfRelation", 2));
    EXPECT_EQ(HandlesOf(Ids{w1, w2}), RawSlot(in(room), L"FJDeOfRelation", 3));
    EXPECT_TRUE(RawSlot(in(room), L"FJDeOfRelation", 1).empty());
    EXPECT_EQ(HandlesOf(Ids{room}), RawSlot(in(floor), L"FloorOfRelation", 0));
    EXPECT_EQ(HandlesOf(Ids{room}), RawSlot(in(c2), L"CeilingOfRelation", 0));
    EXPECT_EQ(HandlesOf(Ids{room}), RawSlot(in(w2), L"WallDeOfRelation", 1));
    // ... and the other services' slots are kept beside the room slots.
    AcDbObjectId host, slabBack, roomBack;
    ASSERT_EQ(1, CWallReDe::GetZxIdFromWallDe(in(w1), host));
    EXPECT_EQ(in(wall), host);
    CGjRelate back(RS::kCeilingRecord, ldb);
    ASSERT_TRUE(back.GetDataFrom(in(c1)));
    ASSERT_TRUE(back.GetObjId(RS::kCeilingSlabSlot, slabBack));
    ASSERT_TRUE(back.GetObjId(RS::kCeilingRoomSlot, roomBack));
    EXPECT_EQ(in(slab), slabBack);
    EXPECT_EQ(in(room), roomBack);

    // Both sides agree, so every finish's relation checks valid.
    EXPECT_EQ(1, CGjRelate::CheckReValide(in(floor), L"FloorOfRelation", 0, 0));
    EXPECT_EQ(1, CGjRelate::CheckReValide(in(c1), L"CeilingOfRelation", 0, 0));
    EXPECT_EQ(1, CGjRelate::CheckReValide(in(w2), L"WallDeOfRelation", 1, 0));
    AcDbObjectId attached;
    ASSERT_EQ(1, CFjReDe::GetAttachedRoom(in(w1), attached));
    EXPECT_EQ(in(room), attached);
}

TEST_F(RelationRecordsTest, RewritingMovesAndDropsFinishesOnBothSides)
{
    ASSERT_EQ(1, CFjReDe::SetReToJf(room, Ids{c1}, floor, Ids{w1, w2}, 0));
    // w2 moves to the other room; w1 and the floor are dropped.
    ASSERT_EQ(1, CFjReDe::SetReToJf(other, Ids{}, AcDbObjectId(), Ids{w2}, 0));
    ASSERT_EQ(1, CFjReDe::SetReToJf(room, Ids{c1}, AcDbObjectId(), Ids{}, 0));

    const Lists l = Read(room);
    EXPECT_EQ(Ids{c1}, l.ceilings);
    EXPECT_TRUE(l.floor.isNull());
    EXPECT_TRUE(l.walls.isEmpty()) << "w2 left the room when the other room took it";
    EXPECT_EQ(Ids{w2}, Read(other).walls);

    EXPECT_TRUE(RawSlot(w1, L"WallDeOfRelation", 1).empty()) << "a dropped finish names no room";
    EXPECT_TRUE(RawSlot(floor, L"FloorOfRelation", 0).empty());
    EXPECT_EQ(HandlesOf(Ids{other}), RawSlot(w2, L"WallDeOfRelation", 1));
    EXPECT_EQ(0, CGjRelate::CheckReValide(w1, L"WallDeOfRelation", 1, 0));
    EXPECT_EQ(1, CGjRelate::CheckReValide(w2, L"WallDeOfRelation", 1, 0));
}

TEST_F(RelationRecordsTest, FlagOneAppendsWallFinishesToTheLiveOnesListed)
{
    const AcDbObjectId w3 = Add<CVxAcWallDerocate>(db);
    ASSERT_EQ(1, CFjReDe::SetReToJf(room, Ids{c1}, floor, Ids{w1, w2}, 0));
    Erase(w2);
    ASSERT_EQ(1, CFjReDe::SetReToJf(room, Ids{c2, c2}, floor, Ids{w3, w1}, 1));
    const Lists l = Read(room);
    EXPECT_EQ((Ids{w1, w3}), l.walls) << "kept live, then appended, no repeats";
    EXPECT_EQ((Ids{c2, c2}), l.ceilings) << "ceilings are replaced as given, repeats included";
    EXPECT_TRUE(RawSlot(c1, L"CeilingOfRelation", 0).empty());

    // Flag 0 keeps an erased finish that the caller lists, and leaves its record.
    ASSERT_EQ(1, CFjReDe::SetReToJf(room, Ids{}, AcDbObjectId(), Ids{w2, w3}, 0));
    EXPECT_EQ((Ids{w2, w3}), Read(room).walls);
    EXPECT_EQ(0, CGjRelate::CheckReValide(w2, L"WallDeOfRelation", 1, 0)) << "erased";
}

TEST_F(RelationRecordsTest, AWriteIsWholeOrNotAtAll)
{
    ASSERT_EQ(1, CFjReDe::SetReToJf(room, Ids{c1}, floor, Ids{w1}, 0));
    AcDbDatabase elsewhere;
    const AcDbObjectId foreign = Add<CVxAcWallDerocate>(elsewhere);
    const AcDbObjectId erasedRoom = Add<CVxAcRoom>(db);
    Erase(erasedRoom);

    struct Case {
        const char* what;
        AcDbObjectId room;
        Ids walls;
    };
    const Case refused[] = {
        {"a finish of another drawing", room, Ids{w2, foreign}},
        {"the room in its own list", room, Ids{w2, room}},
        {"an erased room", erasedRoom, Ids{w2}},
        {"a null room", AcDbObjectId(), Ids{w2}},
    };
    for (const Case& c : refused)
        EXPECT_EQ(0, CFjReDe::SetReToJf(c.room, Ids{c2}, AcDbObjectId(), c.walls, 0)) << c.what;

    // A finish that someone holds open cannot be tied: nothing is written,
    // not even to the objects that could be opened.
    AcDbObject* held = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(held, w2, AcDb::kForRead));
    EXPECT_EQ(0, CFjReDe::SetReToJf(room, Ids{c2}, AcDbObjectId(), Ids{w2}, 0));
    held->close();

    const Lists l = Read(room);
    EXPECT_EQ(Ids{c1}, l.ceilings);
    EXPECT_EQ(floor, l.floor);
    EXPECT_EQ(Ids{w1}, l.walls);
    EXPECT_TRUE(RawSlot(c2, L"CeilingOfRelation", 0).empty());
    EXPECT_EQ(HandlesOf(Ids{room}), RawSlot(floor, L"FloorOfRelation", 0));
}

TEST_F(RelationRecordsTest, AppendAndRemoveKeepTheRestOfTheRelation)
{
    ASSERT_EQ(1, CFjReDe::SetReToJf(room, Ids{c1}, floor, Ids{w1}, 0));
    ASSERT_EQ(1, CFjReDe::AppendWallDeToRoom(room, w2));
    ASSERT_EQ(1, CFjReDe::AppendWallDeToRoom(room, w2));
    EXPECT_EQ((Ids{w1, w2}), Read(room).walls);
    ASSERT_EQ(1, CFjReDe::RemoveDeFromRoom(room, floor));
    ASSERT_EQ(1, CFjReDe::RemoveDeFromRoom(room, w1));
    const Lists l = Read(room);
    EXPECT_EQ(Ids{c1}, l.ceilings);
    EXPECT_TRUE(l.floor.isNull());
    EXPECT_EQ(Ids{w2}, l.walls);
    AcDbObjectId r = room;
    EXPECT_EQ(0, CFjReDe::GetAttachedRoom(floor, r));
    EXPECT_TRUE(r.isNull());

    // A room without a record reads as empty, with 0.
    Ids ceilings{c1}, walls{w1};
    AcDbObjectId f = floor;
    EXPECT_EQ(0, CFjReDe::GetReToJf(other, ceilings, f, walls));
    EXPECT_TRUE(ceilings.isEmpty() && walls.isEmpty() && f.isNull());
}

TEST_F(RelationRecordsTest, CheckReValideTellsASoundLinkFromABrokenOne)
{
    ASSERT_EQ(1, CFjReDe::SetReToJf(room, Ids{c1}, floor, Ids{w1}, 0));
    ASSERT_EQ(1, CWallReDe::SetZxIdFromWallDe(w1, wall));
    // c2 names the room, which does not list it.
    CGjRelate stray(RS::kCeilingRecord, &db);
    ASSERT_TRUE(stray.SetObjId(RS::kCeilingRoomSlot, room));
    ASSERT_EQ(1, stray.SetDataTo(c2));
    const AcDbObjectId goneRoom = Add<CVxAcRoom>(db);
    ASSERT_EQ(1, CFjReDe::SetReToJf(goneRoom, Ids{}, AcDbObjectId(), Ids{w2}, 0));
    Erase(goneRoom);

    struct Case {
        AcDbObjectId id;
        const wchar_t* record;
        int slot, mode, expected;
        const char* what;
    };
    const Case cases[] = {
        {floor, L"FloorOfRelation", 0, 0, 1, "listed by its room"},
        {c2, L"CeilingOfRelation", 0, 0, 0, "its room does not list it"},
        {c2, L"CeilingOfRelation", 0, 1, 1, "mode 1 asks only that the room exists"},
        {w2, L"WallDeOfRelation", 1, 0, 0, "its room is erased"},
        {w1, L"WallDeOfRelation", 0, 0, 1, "a host slot needs only a live host"},
        {w1, L"WallDeOfRelation", 2, 0, 0, "an empty slot"},
        {w1, L"FloorOfRelation", 0, 0, 0, "no such record"},
        {AcDbObjectId(), L"FloorOfRelation", 0, 0, 0, "a null id"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CGjRelate::CheckReValide(c.id, c.record, c.slot, c.mode)) << c.what;
    Erase(floor);
    EXPECT_EQ(0, CGjRelate::CheckReValide(floor, L"FloorOfRelation", 0, 0)) << "an erased finish";
}

TEST_F(RelationRecordsTest, RecordValuesKeepUntouchedSlotsAndRefuseForeignIds)
{
    AcDbDatabase elsewhere;
    const AcDbObjectId foreign = Add<CVxAcRoom>(elsewhere);

    // CGjRelate: one object per slot; a writer of one slot keeps the others.
    CGjRelate first(RS::kCeilingRecord, &db);
    ASSERT_TRUE(first.SetObjId(0, room));
    ASSERT_EQ(1, first.SetDataTo(c1));
    CGjRelate second(RS::kCeilingRecord, &db);
    ASSERT_TRUE(second.GetDataFrom(c1));
    EXPECT_FALSE(second.SetObjId(1, foreign)) << "an id of another drawing";
    second.SetHandle(1, slab.handle());
    ASSERT_EQ(1, second.SetDataTo(c1));
    CGjRelate third(RS::kCeilingRecord, &db);
    ASSERT_TRUE(third.GetDataFrom(c1));
    AcDbObjectId a, b;
    AcDbHandle h;
    EXPECT_TRUE(third.GetObjId(0, a));
    EXPECT_TRUE(third.GetObjId(1, b));
    EXPECT_TRUE(third.GetHandle(1, h));
    EXPECT_EQ(room, a);
    EXPECT_EQ(slab, b);
    EXPECT_EQ(slab.handle(), h);
    EXPECT_EQ(0, third.SetDataTo(foreign)) << "a record of this drawing onto another";
    EXPECT_FALSE(third.GetDataFrom(foreign));
    EXPECT_TRUE(third.IsEmpty()) << "a failed read leaves nothing behind";

    // CDataOP: lists per slot, statuses 0 for success.
    VXData_Im::CDataOP beam(RS::kBeamRecord, &db);
    EXPECT_EQ(Acad::eKeyNotFound, beam.GetDataFromObj(wall)) << "no record yet";
    EXPECT_EQ(0, beam.SetObjIdArr(RS::kBeamFinishesSlot, Ids{w1, foreign}));
    ASSERT_EQ(1, beam.SetObjIdArr(RS::kBeamFinishesSlot, Ids{w1, w2, w1}));
    ASSERT_EQ(0, beam.SetDataToObj(wall));
    Erase(w1);
    VXData_Im::CDataOP read(RS::kBeamRecord, &db);
    ASSERT_EQ(0, read.GetDataFromObj(wall));
    Ids ids{room};
    EXPECT_EQ(1, read.GetObjIdArr(RS::kBeamFinishesSlot, ids));
    EXPECT_EQ((Ids{w1, w2, w1}), ids) << "as stored, erased entries included";
    EXPECT_EQ(0, read.GetObjIdArr(3, ids));
    EXPECT_TRUE(ids.isEmpty());
    AcDbObjectId firstId, firstLive;
    EXPECT_EQ(1, read.GetObjId(RS::kBeamFinishesSlot, firstId));
    EXPECT_EQ(1, read.GetObjId(RS::kBeamFinishesSlot, firstLive, true));
    EXPECT_EQ(w1, firstId);
    EXPECT_EQ(w2, firstLive);

    AcDbObject* held = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(held, wall, AcDb::kForRead));
    EXPECT_NE(0, read.SetDataToObj(wall)) << "held open elsewhere";
    EXPECT_EQ(0, second.SetDataTo(wall));
    held->close();
}

} // namespace
