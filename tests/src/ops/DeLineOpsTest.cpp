// The line finish operations through the kernel's registry and front ends:
// band outline and validity, elevations and the size text, the split at
// slabs (fixture: slab W, top 3000, over x 0..3000; slab E, top 2800, over
// x 3000..6000), the insulation update by flag bits, and the empty-list
// answers of the updates.
#include "DeLineOpsTestSupport.h"

#include "acdb/AcDbIdMapping.h"
#include "common/DeRelationRecords.h"
#include "modelwall/CWallReDe.h"
#include "qvlogikernel/VxFunEnt.h"
#include "vxacentbase/CVxAcLiang.h"
#include "qvlogikernel/CLineTypeOpBase.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcPoleDerocate.h"

#include <map>

namespace {

constexpr int kWallDe = CRegistOpSingle::EOpSingle_WallDe;
constexpr int kPoleDe = CRegistOpSingle::EOpSingle_PoleDe;
constexpr int kBwc = CRegistOpSingle::EOpSingle_Bwc;
// The calls below treat this registry kind as the beam finish operation. It must also be a
// CLineTypeOpBase, because LineOp is called with it.
constexpr int kLiangDe = 87;

// Adds only static shorthands. The project, the finish builders and the registry lookup Op come
// from the base fixtures, so a test can address an operation by kind and an entity by id.
class DeLineOpsTest : public deopstest::DeLineFinishTest {
protected:
    // The cast gives null for an operation that is not line-typed, and the callers use the result
    // unchecked, so pass only kinds of line finishes.
    static CLineTypeOpBase* LineOp(int kind) { return dynamic_cast<CLineTypeOpBase*>(Op(kind)); }
    // The marker "<0>" stands for a zero return of GetCcxsInfo, which keeps a refused call apart
    // from a successful one that leaves the text empty.
    static CString SizeText(int kind, const AcDbObjectId& id)
    {
        CString text;
        return Op(kind)->GetCcxsInfo(id, text) ? text : CString(L"<0>");
    }
    static double WidthOf(const AcDbObjectId& id)
    {
        return vxtest::Read<CVxAcBwc>(id, [](const CVxAcBwc& b) { return b.GetWidth(); });
    }
};

TEST_F(DeLineOpsTest, BandOutlineReaches15ToEachSideAndShortLinesAreInvalid)
{
    // Lengths 0.99 and 1 bracket the shortest accepted line: the first gets no outline and is
    // erased by ValideOperate, the second passes both.
    const AcDbObjectId shortDe = AddWallDe(0, 0.99);
    const AcDbObjectId unit = AddWallDe(100, 101);
    const AcDbObjectId wallDe = AddWallDe(0, 3000);
    AcArray<AcGePoint3d> pts;
    AcArray<double> bulges;
    EXPECT_EQ(0, Op(kWallDe)->GetBoundary(shortDe, pts, bulges));
    EXPECT_TRUE(pts.isEmpty());
    EXPECT_EQ(1, Op(kWallDe)->GetBoundary(unit, pts, bulges));
    // Emptied so that the four corners counted next belong to the long finish alone, whether
    // GetBoundary appends or replaces.
    pts.setLogicalLength(0);
    bulges.setLogicalLength(0);
    ASSERT_EQ(1, Op(kWallDe)->GetBoundary(wallDe, pts, bulges));
    ASSERT_EQ(4, pts.length());
    // One side start first, the other end first.
    EXPECT_NEAR(0.0, pts[0].x, 1e-9);
    EXPECT_NEAR(3000.0, pts[1].x, 1e-9);
    EXPECT_NEAR(3000.0, pts[2].x, 1e-9);
    EXPECT_NEAR(0.0, pts[3].x, 1e-9);
    // The band is 30 wide, y = 15 and y = -15. The absolute value leaves open which side comes
    // first, and the next check only wants the other side opposite.
    EXPECT_NEAR(15.0, std::fabs(pts[0].y), 1e-9);
    EXPECT_NEAR(-pts[0].y, pts[3].y, 1e-9);
    EXPECT_EQ(pts[0].y, pts[1].y);
    // Four zero bulges mean straight edges. The third is written -0.0, which compares equal to
    // 0.0, so its sign is not tested.
    EXPECT_EQ((AcArray<double>{0.0, 0.0, -0.0, 0.0}), bulges);

    AcDbObjectIdArray valid;
    const AcDbObjectId column = AddLine<CVxAcPoleDerocate>({0, 900, 0}, {400, 900, 0}, 707);
    // The answer is 1 although one finish of the list is dropped. The survivors come back in list
    // order, and the column finish is left to its own operation.
    EXPECT_EQ(1, Op(kWallDe)->ValideOperate(AcDbObjectIdArray{shortDe, unit, wallDe, column}, valid));
    EXPECT_EQ((AcDbObjectIdArray{unit, wallDe}), valid) << "another operation's entity is neither kept nor erased";
    EXPECT_FALSE(Alive(shortDe));
    EXPECT_TRUE(Alive(column));
}

TEST_F(DeLineOpsTest, SizeTextShowsBottomAndTopWithTheDisplayOffset)
{
    const AcDbObjectId level = AddLine<CVxAcWallDerocate>({0, 0, 0}, {3000, 0, 0}, 2704, 2);
    const AcDbObjectId sloped = AddLine<CVxAcWallDerocate>({0, 500, 0}, {3000, 500, 0}, 2704, 2);
    // The slope argument is 0 here, yet GetDiBG below reports slope 1 for the differing ends 100
    // and 200.
    ASSERT_EQ(1, LineOp(kWallDe)->SetDiBG(sloped, 0, AcArray<double>{100, 200}));
    ASSERT_EQ(1, LineOp(kWallDe)->SetDingBG(sloped, 0, AcArray<double>{2700, 2900}));
    ASSERT_EQ(1, Project()->SetSetting(L"elevation_mode", L"0"));
    // Mode 0 shows the stored elevations. Equal ends give one number, differing ends are joined by
    // "~", bottom before top.
    EXPECT_EQ(CString(L"0, 2800"), SizeText(kWallDe, level));
    EXPECT_EQ(CString(L"100~200, 2700~2900"), SizeText(kWallDe, sloped));
    ASSERT_EQ(1, Project()->SetSetting(L"elevation_mode", L"1"));
    // Mode 1 adds the storey base 3000 to each number: 0 becomes 3000 and 2800 becomes 5800. For
    // the sloped finish 100~200 becomes 3100~3200.
    EXPECT_EQ(CString(L"3000, 5800"), SizeText(kWallDe, level)) << "storey 2's base added";
    EXPECT_EQ(CString(L"3100~3200, 5700~5900"), SizeText(kWallDe, sloped));

    int slope = -1;
    AcArray<double> values;
    ASSERT_EQ(1, LineOp(kWallDe)->GetDiBG(sloped, slope, values));
    EXPECT_EQ(1, slope);
    EXPECT_EQ((AcArray<double>{100, 200}), values);
    // Exactly two values, else nothing is written.
    EXPECT_EQ(0, LineOp(kWallDe)->SetDiBG(sloped, 0, AcArray<double>{50}));
    EXPECT_EQ(0, LineOp(kWallDe)->SetDingBG(sloped, 0, AcArray<double>{1, 2, 3}));
    // Emptied before reading again, so the comparison sees what the entity holds after the refused
    // calls and not the earlier answer.
    values.setLogicalLength(0);
    LineOp(kWallDe)->GetDiBG(sloped, slope, values);
    EXPECT_EQ((AcArray<double>{100, 200}), values);

    // A beam finish has no elevations to show: 0, and no error printed.
    const AcDbObjectId beam = AddLine<CVxAcLiangDerocate>({0, 2000, 0}, {3000, 2000, 0}, 713);
    // The log is shared by the whole process, so it is cleared to make the search below cover this
    // one call. Find answers -1 when the text is absent.
    AcEdCommandLineLog::instance().clear();
    EXPECT_EQ(CString(L"<0>"), SizeText(kLiangDe, beam));
    EXPECT_EQ(-1, CommandLine().Find(L"获取底标高数据出错!"));
    values.setLogicalLength(0);
    EXPECT_EQ(0, LineOp(kLiangDe)->GetDiBG(beam, slope, values));
}

TEST_F(DeLineOpsTest, SplitAtTwoSlabsReplacesTheFinishInItsRoomWithItsSkirtingAndWainscot)
{
    // The slabs meet at x = 3000, halfway along the finish, and run from y = -1000 to 4000, so the
    // line y = 0 lies well inside both.
    const AcDbObjectId w = AddSlab(0, -1000, 3000, 4000, 3000);
    const AcDbObjectId e = AddSlab(3000, -1000, 6000, 4000, 2800);
    const AcDbObjectId wallDe = AddWallDe(0, 6000);
    const AcDbObjectId skirting = Pieces(wallDe, 703)[0];
    const AcDbObjectId wainscot = Pieces(wallDe, 706)[0];
    // A top of 1000 differs from both slab tops, 3000 and 2800, so a wainscot found with it after
    // the split must have got it from the old one.
    ASSERT_EQ(1, DePubFun::SetOneLineEntDingBG(wainscot, 1000, 1000));
    const AcDbObjectId room = AddArea<CVxAcRoom>(0, 0, 6000, 4000, 701);
    // The split has to rewrite this record, so it must list the finish and both its pieces before
    // Break runs.
    ASSERT_EQ(1, CFjReDe::SetReToJf(room, AcDbObjectIdArray(), AcDbObjectId(),
                                    AcDbObjectIdArray{wallDe, skirting, wainscot}, 0));

    // Skirting and wainscot are never split themselves.
    AcDbObjectIdArray none;
    EXPECT_EQ(0, Op(kWallDe)->Break(skirting, AcDbObjectIdArray{w, e}, 0, none, 0));
    EXPECT_EQ(0, Op(kWallDe)->Break(wallDe, AcDbObjectIdArray(), 0, none, 0)) << "no breaker";
    EXPECT_TRUE(none.isEmpty());

    AcDbObjectIdArray made;
    ASSERT_EQ(1, Op(kWallDe)->Break(wallDe, AcDbObjectIdArray{w, e}, 0, made, 0));
    ASSERT_EQ(2, made.length());
    EXPECT_FALSE(Alive(wallDe));
    // The pieces come in order along the line: made[0] lies under the west slab, made[1] under the
    // east one.
    EXPECT_DOUBLE_EQ(3000.0, TopsOf(made[0]).start);
    EXPECT_DOUBLE_EQ(2800.0, TopsOf(made[1]).end);
    const AcDbObjectIdArray listed = WallDesOfRoom(room);
    // Two pieces times three entities make 6. The three replaced ids must be gone from the record,
    // which the Alive check on each entry confirms.
    EXPECT_EQ(6, listed.length()) << "two pieces, each with skirting and wainscot";
    int wainscots = 0;
    for (const AcDbObjectId& id : listed) {
        EXPECT_TRUE(Alive(id));
        if (ComOf(id) == 706) {
            ++wainscots;
            EXPECT_DOUBLE_EQ(1000.0, TopsOf(id).start) << "the old wainscot's top handed on";
        }
    }
    EXPECT_EQ(2, wainscots);
    EXPECT_TRUE(listed.contains(made[0]) && listed.contains(made[1]));
}

TEST_F(DeLineOpsTest, SplitWithTheFlagKeepsTheFinishUnderTheFirstBreaker)
{
    const AcDbObjectId w = AddSlab(0, -1000, 3000, 4000, 3000);
    const AcDbObjectId e = AddSlab(3000, -1000, 6000, 4000, 2800);
    const AcDbObjectId wallDe = AddWallDe(0, 6000);
    AcDbObjectIdArray made;
    // The east slab is put first although the finish starts under the west one, so a top of 2800
    // at both ends shows that list order decides, not position.
    ASSERT_EQ(1, Op(kWallDe)->Break(wallDe, AcDbObjectIdArray{e, w}, 0, made, 1));
    EXPECT_TRUE(made.isEmpty());
    EXPECT_TRUE(Alive(wallDe));
    const Tops t = TopsOf(wallDe);
    // True means that GetOneLineEntDingBG returned 1 for the finish.
    EXPECT_TRUE(t.own);
    EXPECT_DOUBLE_EQ(2800.0, t.start) << "read from breakers[0] at both ends";
    EXPECT_DOUBLE_EQ(2800.0, t.end);

    // Without the flag, a finish under one slab only takes that slab's top,
    // whichever place it has in the list.
    const AcDbObjectId west = AddWallDe(500, 2500);
    ASSERT_EQ(1, Op(kWallDe)->Break(west, AcDbObjectIdArray{e, w}, 0, made, 0));
    EXPECT_TRUE(Alive(west));
    EXPECT_DOUBLE_EQ(3000.0, TopsOf(west).start);
}

TEST_F(DeLineOpsTest, InsulationUpdateTakesItsFlagBitsAndEmptyListsAnswerByKind)
{
    AddWall({0, -200, 0}, {6000, -200, 0});
    auto* bwc = new CVxAcBwc();
    bwc->setStartPoint({0, -80, 0});
    bwc->setEndPoint({6000, -80, 0});
    // Starts at 30, unlike the 50 its component 7121 names, so a width read from the database
    // shows.
    bwc->setWidth(30);
    bwc->SetComId(7121);
    bwc->SetFloorId(1);
    const AcDbObjectId layer = Append(bwc);
    ASSERT_EQ(1, Op(kBwc)->UpDateFromDb(AcDbObjectIdArray{layer}, 0));
    EXPECT_DOUBLE_EQ(30.0, WidthOf(layer)) << "no bit, nothing read";
    ASSERT_EQ(1, Op(kBwc)->UpDateFromDb(AcDbObjectIdArray{layer}, 3));
    EXPECT_DOUBLE_EQ(50.0, WidthOf(layer)) << "bit 1: the component's thickness";
    // The flags combine to 0x89. Only the survival of the layer is checked for them.
    ASSERT_EQ(1, Op(kBwc)->UpDateFromDb(AcDbObjectIdArray{layer}, 9 | 0x80));
    EXPECT_TRUE(Alive(layer));

    const AcDbObjectIdArray empty;
    // An empty list counts as success for the insulation update but gives 0 for the three finish
    // updates and for Erase, so callers cannot read 0 alike for every kind.
    EXPECT_EQ(1, Op(kBwc)->UpDateFromDb(empty, 9));
    EXPECT_EQ(0, Op(kWallDe)->UpDateFromDb(empty, 0));
    EXPECT_EQ(0, Op(kPoleDe)->UpDateFromDb(empty, 0));
    EXPECT_EQ(0, Op(kLiangDe)->UpDateFromDb(empty, 0));
    EXPECT_EQ(0, Op(kBwc)->Erase(empty));
    EXPECT_EQ(1, Op(kBwc)->Erase(AcDbObjectIdArray{layer}));
    EXPECT_FALSE(Alive(layer));
}

TEST_F(DeLineOpsTest, WallFinishUpdateRetagsFinishesOnTheirHostAndRelatesTheOthers)
{
    // The axis lies 120 beside the finish line y = 0. The finish is given no host here, so the
    // relation read below comes from the update.
    const AcDbObjectId wall = AddWall({0, 120, 0}, {6000, 120, 0});
    const AcDbObjectId wallDe = AddWallDe(0, 6000);
    ASSERT_EQ(1, Op(kWallDe)->UpDateFromDb(AcDbObjectIdArray{wallDe}, 0));
    AcDbObjectId host;
    ASSERT_EQ(1, CWallReDe::GetZxIdFromWallDe(wallDe, host)) << "related anew to the wall it lies on";
    EXPECT_EQ(wall, host);
    // Still on it: the second update keeps it.
    ASSERT_EQ(1, Op(kWallDe)->UpDateFromDb(AcDbObjectIdArray{wallDe}, 0));
    ASSERT_EQ(1, CWallReDe::GetZxIdFromWallDe(wallDe, host));
    EXPECT_EQ(wall, host);
}

TEST_F(DeLineOpsTest, CopiesToAnotherStoreyHangOnTheCopiesOfTheirHosts)
{
    const AcDbObjectId wallDe = AddWallDe(0, 3000);
    const AcDbObjectId skirting = Pieces(wallDe, 703)[0];
    const AcDbObjectId beam = AddLine<CVxAcLiang>({0, 2000, 0}, {3000, 2000, 0}, 101);
    auto* finish = new CVxAcLiangDerocate();
    finish->setStartPoint({0, 2000, 0});
    finish->setEndPoint({3000, 2000, 0});
    finish->SetComId(713);
    finish->SetFloorId(1);
    // The beam finish names its beam by handle, not by object id, so the beam has to be in the
    // database first, and the copy step must translate handles as well.
    finish->SetLianghd(beam.handle());
    const AcDbObjectId beamDe = Append(finish);

    // The host's copy: every object cloned, the map filled.
    AcDbIdMapping mapping;
    std::map<AcDbObjectId, AcDbObjectId> copyOf;
    for (const AcDbObjectId& id : {wallDe, skirting, beam, beamDe}) {
        AcDbObjectId copy;
        ASSERT_EQ(RTNORM, VxFun::ent::CloneObject(id, copy));
        // The pair leads from source to copy, and true marks it as cloned. copyOf keeps the same
        // pairs for the checks below.
        mapping.assign(AcDbIdPair(id, copy, true));
        copyOf[id] = copy;
    }
    // Both operations get the same full mapping, so each meets pairs of the other's entities in
    // it.
    ASSERT_EQ(1, Op(kWallDe)->AfterCopyFloor(mapping));
    ASSERT_EQ(1, Op(kLiangDe)->AfterCopyFloor(mapping));

    // The link is read from the skirting's side here and from the wall finish's side below, since
    // both ends must point to the copies.
    const AcDbObjectId owner = vxtest::Read<CVxAcWallDerocate>(copyOf[skirting], [](const CVxAcWallDerocate& de) {
        AcDbObjectId w;
        de.GetAttachWallDe(w);
        return w;
    });
    EXPECT_EQ(copyOf[wallDe], owner) << "the copied skirting hangs on the copied wall finish";
    AcDbObjectId q, s;
    // The wainscot comes out first and the skirting second. No wainscot was made here, so only s
    // is compared.
    ASSERT_EQ(1, DePubFun::GetTJAndQQOfWallDe(copyOf[wallDe], q, s));
    EXPECT_EQ(copyOf[skirting], s);
    ASSERT_EQ(1, DePubFun::GetTJAndQQOfWallDe(wallDe, q, s));
    EXPECT_EQ(skirting, s) << "the source keeps its own";
    const AcDbHandle named = vxtest::Read<CVxAcLiangDerocate>(
        copyOf[beamDe], [](const CVxAcLiangDerocate& de) { return de.GetLianghd(); });
    EXPECT_EQ(copyOf[beam].handle(), named) << "the copied beam finish names the copied beam";
}

} // namespace
