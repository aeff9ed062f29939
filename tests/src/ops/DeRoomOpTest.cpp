// The room operation as the kernel drives it (operation kind 10): re-typing
// of a room's ceilings, floor and wall finishes from the room component,
// with the skirting and wainscot groups rebuilt and the relation record
// written back; highlights with everything related; tips.
#include "DeOpsTestSupport.h"

#include "common/DePubFun.h"
#include "vxacentbase/CVxAcWallDerocate.h"

#include <gtest/gtest.h>

namespace {

using deopstest::DeOpsTest;

constexpr int kRoom = CRegistOpSingle::EOpSingle_Room;

// The box room F1 (walls on the rectangle 0,0 - 6000,4000): the room with
// ceilings c1 (following the room), c2 (free-drawn) and c3 (erased), floor
// f, the plain wall finish w on the south wall with its skirting s and
// wainscot q, and the plain finish lost on the east wall whose host is
// erased; all listed in the room's record.
class DeRoomOpTest : public DeOpsTest {
protected:
    void SetUp() override
    {
        DeOpsTest::SetUp();
        south = AddWall({0, 0, 0}, {6000, 0, 0});
        east = AddWall({6000, 0, 0}, {6000, 4000, 0});
        room = AddArea<CVxAcRoom>(0, 0, 6000, 4000, 701);
        c1 = AddArea<CVxAcCeiling>(120, 120, 5880, 3880, 7101);
        c2 = AddArea<CVxAcCeiling>(120, 120, 3000, 3880, 7101);
        c3 = AddArea<CVxAcCeiling>(3000, 120, 5880, 3880, 7101);
        f = AddArea<CVxAcFloor>(120, 120, 5880, 3880, 7021);
        ASSERT_EQ(1, DePubFun::SetFreedomDrawOfEnt(c2, 1));
        w = WallDe(south, {120, 120, 0}, {5880, 120, 0});
        lost = WallDe(east, {5880, 120, 0}, {5880, 3880, 0});
        ASSERT_EQ(1, Logic().CloneWallDeAsQQTJ(w, 703, 0, s, 0));
        ASSERT_EQ(1, Logic().CloneWallDeAsQQTJ(w, 706, 1, q, 0));
        ASSERT_EQ(1, CFjReDe::SetReToJf(room, AcDbObjectIdArray{c1, c2, c3}, f, AcDbObjectIdArray{w, lost, s, q}, 0));
        vxtest::Erase(c3);
        vxtest::Erase(east);
    }

    // A plain wall finish of component 705 on the wall's face, following
    // its room (draw-name 0).
    AcDbObjectId WallDe(const AcDbObjectId& wall, AcGePoint3d a, AcGePoint3d b)
    {
        CGeBorder border(a, b, 0.0);
        border.SetAttachObj(wall);
        AcDbObjectId id;
        EXPECT_EQ(1, Logic().CreateWallDeEnt(705, border, id));
        EXPECT_EQ(1, DePubFun::SetDrawNameOfDe(id, 0));
        return id;
    }

    struct Record {
        AcDbObjectIdArray ceilings, wallDes;
        AcDbObjectId floor;
    };
    Record RecordOf(const AcDbObjectId& r)
    {
        Record rec;
        CFjReDe::GetReToJf(r, rec.ceilings, rec.floor, rec.wallDes);
        return rec;
    }
    static bool FreeWithName(const AcDbObjectId& id)
    {
        return DePubFun::IsFreedomDrawOfEnt(id) == 1 &&
               vxtest::Read<CVxAcEntity>(id, [](const CVxAcEntity& e) { return e.IsFreedomDraw(); }) &&
               (!VxFun::ent::IsKindOf(id, CVxAcWallDerocate::desc()) || DePubFun::GetDrawNameOfWallDe(id) == 1);
    }
    static CString NameOf(const AcDbObjectId& id)
    {
        return vxtest::Read<CVxAcEntity>(id, [](const CVxAcEntity& e) { return e.GetName(); });
    }
    static bool Lit(const AcDbObjectId& id)
    {
        return vxtest::Read<AcDbEntity>(id, [](const AcDbEntity& e) { return e.isHighlighted(); });
    }

    AcDbObjectId south, east, room, c1, c2, c3, f, w, lost, s, q;
};

TEST_F(DeRoomOpTest, UpdateFromTheDatabaseRetypesTheRoomsFinishesAndDropsTheErasedOnes)
{
    ASSERT_EQ(1, Op(kRoom)->UpDateFromDb(AcDbObjectIdArray{room}, 3));
    EXPECT_EQ(710, ComOf(c1));
    EXPECT_EQ(CString(L"乳胶漆天棚"), NameOf(c1));
    EXPECT_EQ(7101, ComOf(c2)) << "a free-drawn ceiling does not follow its room";
    EXPECT_EQ(702, ComOf(f));
    EXPECT_EQ(704, ComOf(w)) << "the plain finish by its host's class";
    EXPECT_EQ(703, ComOf(s));
    EXPECT_EQ(706, ComOf(q));
    EXPECT_TRUE(FreeWithName(lost)) << "its host is gone";

    const Record rec = RecordOf(room);
    EXPECT_EQ((AcDbObjectIdArray{c1, c2}), rec.ceilings) << "the erased ceiling is dropped";
    EXPECT_EQ(f, rec.floor);
    EXPECT_EQ((AcDbObjectIdArray{w, lost, s, q}), rec.wallDes) << "re-typed in place";

    // A room component that names no ceiling and no floor frees them; they
    // stay in the record.
    ASSERT_EQ(1, Op(kRoom)->SetEntComId(room, 7012));
    ASSERT_EQ(1, Op(kRoom)->UpDateFromDb(AcDbObjectIdArray{room}, 3));
    EXPECT_TRUE(FreeWithName(c1));
    EXPECT_TRUE(FreeWithName(f));
    EXPECT_EQ(710, ComOf(c1)) << "keeps its component";
    EXPECT_EQ((AcDbObjectIdArray{c1, c2}), RecordOf(room).ceilings);
    EXPECT_EQ(f, RecordOf(room).floor);

    // An erased floor leaves the record.
    vxtest::Erase(f);
    ASSERT_EQ(1, Op(kRoom)->UpDateFromDb(AcDbObjectIdArray{room}, 3));
    EXPECT_TRUE(RecordOf(room).floor.isNull());
    // Nothing else is the room operation's to update.
    EXPECT_EQ(0, Op(kRoom)->UpDateFromDb(AcDbObjectIdArray{c1}, 3));
}

TEST_F(DeRoomOpTest, ComponentChangeRebuildsSkirtingAndWainscotGroups)
{
    // The room component now names no skirting and no wainscot: the
    // pieces go, except one the user named.
    ASSERT_EQ(1, DePubFun::SetDrawNameOfDe(q, 1));
    ASSERT_EQ(1, Op(kRoom)->SetEntComId(room, 7012));
    ASSERT_EQ(1, Op(kRoom)->UpDateByComIdImp(AcDbObjectIdArray{room}, 0));
    EXPECT_FALSE(Alive(s));
    EXPECT_TRUE(Alive(q));
    EXPECT_EQ(704, ComOf(w));
    EXPECT_TRUE(FreeWithName(lost));
    EXPECT_EQ((AcDbObjectIdArray{w, lost, q}), RecordOf(room).wallDes) << "plain finishes, wainscot, skirting";

    // Named again, a group without pieces gets new ones along the plain
    // finishes, and they join the record.
    ASSERT_EQ(1, Op(kRoom)->SetEntComId(room, 701));
    ASSERT_EQ(1, Op(kRoom)->UpDateByComIdImp(AcDbObjectIdArray{room}, 0));
    const AcDbObjectIdArray list = RecordOf(room).wallDes;
    ASSERT_EQ(5, list.length()) << "w, lost, the kept wainscot, a new skirting on each plain finish";
    EXPECT_EQ(q, list[2]);
    EXPECT_EQ(706, ComOf(q)) << "the named piece keeps its component";
    for (int i = 3; i < 5; ++i) {
        EXPECT_TRUE(DePubFun::IsTiJiaoDe(list[i]));
        EXPECT_EQ(703, ComOf(list[i]));
    }
    AcDbObjectId wainscot, skirting;
    ASSERT_EQ(1, DePubFun::GetTJAndQQOfWallDe(w, wainscot, skirting));
    EXPECT_EQ(list[3], skirting);
    EXPECT_EQ(q, wainscot);
}

TEST_F(DeRoomOpTest, RoomWithoutPlainWallFinishesGetsNoPiecesAndRoomsUpdateInOrder)
{
    const AcDbObjectId bare = AddArea<CVxAcRoom>(10000, 0, 13000, 3000, 701);
    const AcDbObjectId only = AddArea<CVxAcRoom>(20000, 0, 23000, 3000, 701);
    const AcDbObjectId wall = AddWall({20000, 0, 0}, {23000, 0, 0});
    const AcDbObjectId plain = WallDe(wall, {20120, 120, 0}, {22880, 120, 0});
    ASSERT_EQ(1, CFjReDe::SetReToJf(bare, AcDbObjectIdArray(), AcDbObjectId(), AcDbObjectIdArray(), 0));
    ASSERT_EQ(1, CFjReDe::SetReToJf(only, AcDbObjectIdArray(), AcDbObjectId(), AcDbObjectIdArray{plain}, 0));
    const int before = LiveOf<CVxAcWallDerocate>().length();

    ASSERT_EQ(1, Op(kRoom)->UpDateByComIdImp(AcDbObjectIdArray{bare, only}, 0));
    EXPECT_TRUE(RecordOf(bare).wallDes.isEmpty());
    const AcDbObjectIdArray list = RecordOf(only).wallDes;
    ASSERT_EQ(3, list.length());
    EXPECT_EQ(plain, list[0]);
    EXPECT_TRUE(DePubFun::IsQiangQunDe(list[1]));
    EXPECT_TRUE(DePubFun::IsTiJiaoDe(list[2]));
    EXPECT_EQ(before + 2, LiveOf<CVxAcWallDerocate>().length());
}

TEST_F(DeRoomOpTest, HighlightCoversTheRoomWithEverythingRelatedAndZooms)
{
    AcEdEntitySelection::setCurrentView(std::nullopt);
    CGjOp* op = Op(kRoom);
    ASSERT_EQ(1, op->HighLight(room));
    for (const AcDbObjectId& id : {room, c1, c2, f, w, lost, s, q})
        EXPECT_TRUE(Lit(id));
    EXPECT_FALSE(Lit(south));
    ASSERT_TRUE(AcEdEntitySelection::currentView().has_value()) << "the view went to the room";
    EXPECT_DOUBLE_EQ(6000.0, AcEdEntitySelection::currentView()->maxPoint().x);
    ASSERT_EQ(1, op->UnHighLight(room));
    for (const AcDbObjectId& id : {room, c1, f, w, q})
        EXPECT_FALSE(Lit(id));

    // A room without floor hands a null floor id on: passed over.
    const AcDbObjectId bare = AddArea<CVxAcRoom>(10000, 0, 13000, 3000, 701);
    ASSERT_EQ(1, CFjReDe::SetReToJf(bare, AcDbObjectIdArray{c2}, AcDbObjectId(), AcDbObjectIdArray(), 0));
    EXPECT_EQ(1, op->HighLight(bare));
    EXPECT_TRUE(Lit(c2));
    EXPECT_EQ(1, op->HighLight(AcDbObjectId()));
}

TEST_F(DeRoomOpTest, TipShowsTheRoomComponentsDisplayAttributes)
{
    CGjOp* op = Op(kRoom);
    CString title = L"t", text = L"old", e1 = L"1", e2 = L"2";
    ASSERT_EQ(1, op->GetTipInfo(room, title, text, e1, e2));
    EXPECT_EQ(CString(L"楼地面:702\n天棚:710"), text);
    EXPECT_EQ(CString(L"t"), title);
    EXPECT_EQ(CString(L"1"), e1);
    EXPECT_EQ(CString(L"2"), e2);
    EXPECT_EQ(CString(), CommandLine());

    // A component the project does not know: the failure is printed with
    // its place and reported.
    const AcDbObjectId unknown = AddArea<CVxAcRoom>(0, 0, 100, 100, 99999);
    EXPECT_EQ(0, op->GetTipInfo(unknown, title, text, e1, e2));
    EXPECT_EQ(CString(), text);
    EXPECT_EQ(0, CommandLine().Find(L"\n CComsService::Instance()->GetGJDisAttParm 调用失败!,<file:"))
        << CommandLine();
}

} // namespace
