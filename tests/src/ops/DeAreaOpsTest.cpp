// The area-finish operations as the kernel drives them through its
// registry: size texts in both display modes, the cut of ceilings and roofs
// by slabs (one slab, two slabs, partial cover, no slab), the slab choice
// after edits, validity by room record, and the plane and component slots.
#include "DeOpsTestSupport.h"

#include "common/DeBGFun.h"
#include "ops/CGjCeilingOp.h"
#include "qvlogikernel/VxFunGeo.h"
#include "vxarxbase/VxFunObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using deopstest::DeOpsTest;

constexpr int kFloor = CRegistOpSingle::EOpSingle_Floor;
constexpr int kCeiling = CRegistOpSingle::EOpSingle_Ceiling;
constexpr int kRoof = CRegistOpSingle::EOpSingle_Roof;
constexpr int kRoom = CRegistOpSingle::EOpSingle_Room;

class DeAreaOpsTest : public DeOpsTest {
protected:
    // The size text through the kernel's front end; "" when it answers 0.
    CString SizeText(int kind, const AcDbObjectId& id)
    {
        CString text;
        return Op(kind)->GetCcxsInfo(id, text) ? text : CString(L"<0>");
    }
    static double AreaOf(const AcDbObjectId& id) { return VxFun::GetArea(id); }
};

// ---- size texts ----------------------------------------------------------------

TEST_F(DeAreaOpsTest, SizeTextShowsThePlaneWithTheDisplayOffsetInBothModes)
{
    // Storey 2 has its base at 3000: in mode 1 (project elevations) the
    // ceiling of component 2710 shows its elevations 3000 higher.
    struct Row {
        const char* name;
        AcGePoint3d p0, p1, p2;
        const wchar_t* mode0;
        const wchar_t* mode1;
    };
    const Row rows[] = {
        {"level", {0, 0, 2800}, {6000, 0, 2800}, {0, 4000, 2800}, L"2800", L"5800"},
        // Rises 400 over the 4000 of the outline's depth: 5.711 degrees.
        {"tilted", {0, 0, 2800}, {6000, 0, 2800}, {0, 4000, 3200}, L"2800~3200, 5.711", L"5800~6200, 5.711"},
        // Falls along x: the lowest point is shown first.
        {"tilted down", {0, 0, 3000}, {0, 4000, 3000}, {6000, 0, 2400}, L"2400~3000, 5.711", L"5400~6000, 5.711"},
        // The base line is a point: the first point's elevation, with the
        // offset as everywhere else.
        {"degenerate", {0, 0, 2750.5}, {0, 0, 2750.5}, {0, 4000, 3200}, L"2750.5", L"5750.5"},
    };
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(0, 0, 6000, 4000, 2710, 2);
    for (const Row& row : rows) {
        SetPlane(kCeiling, ceiling, row.p0, row.p1, row.p2);
        ASSERT_EQ(1, Project()->SetSetting(L"elevation_mode", L"0"));
        EXPECT_EQ(CString(row.mode0), SizeText(kCeiling, ceiling)) << row.name;
        ASSERT_EQ(1, Project()->SetSetting(L"elevation_mode", L"1"));
        EXPECT_EQ(CString(row.mode1), SizeText(kCeiling, ceiling)) << row.name;
    }
    EXPECT_EQ(CString(), CommandLine()) << "nothing printed on success";
}

TEST_F(DeAreaOpsTest, SizeTextOfATiltedArcOutlineTakesTheArcTop)
{
    // A half-disc bulging north over a plane rising to the north: the top
    // of the arc, not a vertex, is the highest point.
    AcDbPolyline* pl = vxtest::MakePolyline({{0, 0}, {4000, 0}}, true, {0.0, 1.0});
    auto* roof = new CVxAcRoof();
    roof->SetBound(*pl);
    delete pl;
    roof->SetComId(711);
    roof->SetFloorId(1);
    const AcDbObjectId id = Append(roof);
    SetPlane(kRoof, id, {0, 0, 3000}, {4000, 0, 3000}, {0, 2000, 3200});
    // Radius 2000: the top lies 2000 north, 200 higher.
    EXPECT_EQ(CString(L"3000~3200, 5.711"), SizeText(kRoof, id));
}

TEST_F(DeAreaOpsTest, FloorSizeTextIsItsPerimeterInMetresAndItsAreaInSquareMetres)
{
    EXPECT_EQ(CString(L"20, 24"), SizeText(kFloor, AddArea<CVxAcFloor>(0, 0, 6000, 4000, 702)));
    EXPECT_EQ(CString(L"2.4, 0.36"), SizeText(kFloor, AddArea<CVxAcFloor>(0, 0, 600, 600, 702)));
    EXPECT_EQ(CString(L"0, 0"), SizeText(kFloor, AcDbObjectId())) << "the kernel's zero measures";
}

TEST_F(DeAreaOpsTest, SizeTextFailuresAnswerZeroAndOnlyAnUnreadablePlaneIsPrinted)
{
    // A room has no plane of its own and follows nothing: the message with
    // its place.
    const AcDbObjectId room = AddArea<CVxAcRoom>(0, 0, 6000, 4000, 701);
    EXPECT_EQ(CString(L"<0>"), SizeText(kRoom, room));
    EXPECT_EQ(0, CommandLine().Find(L"\n 取得顶标高失败!,<file:")) << CommandLine();
    AcEdCommandLineLog::instance().clear();

    // No entity, or a component the project does not know: 0, silently.
    EXPECT_EQ(CString(L"<0>"), SizeText(kCeiling, AcDbObjectId()));
    EXPECT_EQ(CString(L"<0>"), SizeText(kCeiling, AddArea<CVxAcCeiling>(0, 0, 100, 100, 99999)));
    EXPECT_EQ(CString(), CommandLine());
}

// ---- component id, plane and the neutral slots ---------------------------------------

TEST_F(DeAreaOpsTest, PlaneAndComponentSlotsGoThroughTheAreaRecord)
{
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(0, 0, 6000, 4000, 7101);
    CAreaTypeOpBase* op = AreaOp(kCeiling);
    // The plane a ceiling follows (its component's 2800) is read, three
    // points appended to what the list holds.
    int tilted = -1;
    AcArray<AcGePoint3d> pts{{1, 2, 3}};
    EXPECT_EQ(1, op->GetBGPlane(ceiling, tilted, pts));
    ASSERT_EQ(4, pts.length());
    EXPECT_DOUBLE_EQ(2800.0, pts[1].z);
    EXPECT_EQ(0, tilted);

    EXPECT_EQ(0, op->SetBGPlane(ceiling, 0, AcArray<AcGePoint3d>{{0, 0, 1}, {1, 0, 1}}));
    SetPlane(kCeiling, ceiling, {0, 0, 2500}, {1, 0, 2500}, {0, 1, 2600});
    EXPECT_DOUBLE_EQ(2600.0, PlaneOf(kCeiling, ceiling)[2].z);
    EXPECT_EQ(1, op->ResetBG(ceiling));
    EXPECT_DOUBLE_EQ(2800.0, PlaneOf(kCeiling, ceiling)[2].z) << "follows its component again";

    // An unreadable finish still appends three points and answers 0.
    pts.setLogicalLength(0);
    EXPECT_EQ(0, op->GetBGPlane(AcDbObjectId(), tilted, pts));
    EXPECT_EQ(3, pts.length());

    EXPECT_EQ(1, op->SetEntComId(ceiling, 710));
    int comId = 0;
    EXPECT_EQ(1, op->GetEntComId(ceiling, comId));
    EXPECT_EQ(710, comId);
    EXPECT_EQ(0, op->SetEntComId(AcDbObjectId(), 710));
    EXPECT_EQ(0, op->SetEntComId(ceiling, -7)) << "the entity refuses";
    EXPECT_EQ(1, op->UpdateXDataToEnt(ceiling));
    for (const AcDbObjectId& id : {ceiling, AddArea<CVxAcRoof>(0, 0, 10, 10, 711), AcDbObjectId()})
        EXPECT_EQ(0, dynamic_cast<CDecorateAreaOp*>(op)->TestCeilingOrRoof(id));
}

// An operation whose plane read throws, as an unexpected failure below the
// size text would.
class CThrowingCeilingOp : public CGjCeilingOp {
public:
    int GetBGPlane(const AcDbObjectId&, int&, AcArray<AcGePoint3d>&) override { throw std::runtime_error("plane"); }
};

TEST_F(DeAreaOpsTest, AnUnexpectedFailureInTheSizeTextPrintsItsStampAndAnswersZero)
{
    CThrowingCeilingOp op;
    CGjOp& kernelView = op;
    CString text = L"kept";
    EXPECT_EQ(0, kernelView.GetCcxsInfo(AddArea<CVxAcCeiling>(0, 0, 10, 10, 710), text));
    EXPECT_EQ(CString(L"kept"), text);
    EXPECT_EQ(CString(L"\n FILE:DeOp 5/5/2008 11:26"), CommandLine());
}

// ---- the cut by slabs (fixture F6: slab W over the west, slab E over the east) ------

TEST_F(DeAreaOpsTest, CeilingWhollyUnderOneSlabBecomesOneCeilingOnItsBottomFace)
{
    const AcDbObjectId w = AddSlab(0, 0, 6000, 4000, 3000);
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(120, 120, 5880, 3880, 710);
    AcDbObjectIdArray pieces;
    ASSERT_EQ(1, Op(kCeiling)->Break(ceiling, AcDbObjectIdArray{w}, 0, pieces, 1)) << "a split is a success";
    ASSERT_EQ(1, pieces.length());
    EXPECT_FALSE(Alive(ceiling));
    EXPECT_NEAR(5760.0 * 3760.0, AreaOf(pieces[0]), 1e-3);
    EXPECT_EQ(w, Slab(pieces[0], true));
    EXPECT_EQ(710, ComOf(pieces[0]));
    for (const AcGePoint3d& p : PlaneOf(kCeiling, pieces[0]))
        EXPECT_DOUBLE_EQ(2880.0, p.z) << "the slab's bottom face";
}

TEST_F(DeAreaOpsTest, PiecesOfACeilingTakeItsPlaceInItsRoom)
{
    const AcDbObjectId w = AddSlab(0, 0, 3000, 4000, 3000);
    const AcDbObjectId e = AddSlab(3000, 0, 6000, 4000, 2800);
    const AcDbObjectId room = AddArea<CVxAcRoom>(0, 0, 6000, 4000, 701);
    const AcDbObjectId other = AddArea<CVxAcCeiling>(0, 0, 10, 10, 710);
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(120, 120, 5880, 3880, 710);
    ASSERT_EQ(1, CFjReDe::SetReToJf(room, AcDbObjectIdArray{ceiling, other}, AcDbObjectId(), AcDbObjectIdArray(), 0));
    AcDbObjectIdArray pieces;
    ASSERT_EQ(1, Op(kCeiling)->Break(ceiling, AcDbObjectIdArray{w, e}, 0, pieces, 1));
    ASSERT_EQ(2, pieces.length());
    AcDbObjectIdArray ceilings, wallDes;
    AcDbObjectId floor;
    CFjReDe::GetReToJf(room, ceilings, floor, wallDes);
    EXPECT_EQ((AcDbObjectIdArray{pieces[0], pieces[1], other}), ceilings);
    AcDbObjectId back;
    EXPECT_EQ(1, CFjReDe::GetAttachedRoom(pieces[1], back));
    EXPECT_EQ(room, back);
    // Still valid for the kernel afterwards.
    AcDbObjectIdArray valid;
    EXPECT_EQ(1, Op(kCeiling)->ValideOperate(pieces, valid));
    EXPECT_EQ(pieces, valid);
}

TEST_F(DeAreaOpsTest, CeilingSplitByElevationWithoutTheFlag)
{
    // F6: slab W (top 3000) over the west half, slab E (2800) over the east.
    const AcDbObjectId w = AddSlab(0, 0, 3000, 4000, 3000);
    const AcDbObjectId e = AddSlab(3000, 0, 6000, 4000, 2800);
    const AcDbObjectId room = AddArea<CVxAcRoom>(0, 0, 6000, 4000, 701);
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(120, 120, 5880, 3880, 710);
    ASSERT_EQ(1, CFjReDe::SetReToJf(room, AcDbObjectIdArray{ceiling}, AcDbObjectId(), AcDbObjectIdArray(), 0));
    AcDbObjectIdArray pieces{room};
    ASSERT_EQ(1, Op(kCeiling)->Break(ceiling, AcDbObjectIdArray{w, e}, 0, pieces, 0));
    ASSERT_EQ(2, pieces.length()) << "the list is emptied first";
    EXPECT_FALSE(Alive(ceiling));
    AcDbObjectIdArray slabs{Slab(pieces[0], true), Slab(pieces[1], true)};
    EXPECT_TRUE(slabs.contains(w) && slabs.contains(e));
    AcDbObjectIdArray ceilings, wallDes;
    AcDbObjectId floor;
    CFjReDe::GetReToJf(room, ceilings, floor, wallDes);
    EXPECT_EQ(pieces, ceilings) << "the pieces take the ceiling's place in its room";

    // A ceiling whose component gives a number as its bottom is not split.
    const AcDbObjectId fixed = AddArea<CVxAcCeiling>(120, 120, 5880, 3880, 7101);
    AcDbObjectIdArray none;
    EXPECT_EQ(0, Op(kCeiling)->Break(fixed, AcDbObjectIdArray{w, e}, 0, none, 0));
    EXPECT_TRUE(Alive(fixed));
    EXPECT_TRUE(none.isEmpty());
}

TEST_F(DeAreaOpsTest, RoofAcrossTwoSlabsGivesOnePieceOnEachTopFace)
{
    const AcDbObjectId w = AddSlab(0, 0, 3000, 4000, 3000);
    const AcDbObjectId e = AddSlab(3000, 0, 6000, 4000, 2800);
    const AcDbObjectId far = AddSlab(20000, 0, 21000, 1000, 2500);
    const AcDbObjectId roof = AddArea<CVxAcRoof>(120, 120, 5880, 3880, 711);
    AcDbObjectIdArray pieces;
    // Roofs are cut by slabs whatever the flag.
    ASSERT_EQ(1, Op(kRoof)->Break(roof, AcDbObjectIdArray{w, e, far}, 0, pieces, 0));
    ASSERT_EQ(2, pieces.length()) << "one per slab, nothing left uncovered";
    EXPECT_FALSE(Alive(roof));
    EXPECT_EQ(w, Slab(pieces[0], false));
    EXPECT_EQ(e, Slab(pieces[1], false));
    EXPECT_NEAR(2880.0 * 3760.0, AreaOf(pieces[0]), 1e-3);
    EXPECT_NEAR(2880.0 * 3760.0, AreaOf(pieces[1]), 1e-3);
    EXPECT_DOUBLE_EQ(3000.0, PlaneOf(kRoof, pieces[0])[0].z);
    EXPECT_DOUBLE_EQ(2800.0, PlaneOf(kRoof, pieces[1])[0].z);
}

TEST_F(DeAreaOpsTest, PartlyCoveredCeilingKeepsItsUncoveredPartAsAPieceOfItsOwn)
{
    const AcDbObjectId w = AddSlab(0, 0, 3000, 4000, 3000);
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(120, 120, 5880, 3880, 710);
    SetPlane(kCeiling, ceiling, {0, 0, 2600}, {1, 0, 2600}, {0, 1, 2600});
    AcDbObjectIdArray pieces;
    ASSERT_EQ(1, Op(kCeiling)->Break(ceiling, AcDbObjectIdArray{w}, 0, pieces, 1));
    ASSERT_EQ(2, pieces.length());
    EXPECT_EQ(w, Slab(pieces[0], true));
    EXPECT_DOUBLE_EQ(2880.0, PlaneOf(kCeiling, pieces[0])[0].z);
    // The east part under no slab keeps the ceiling's own plane and no slab.
    EXPECT_NEAR(2880.0 * 3760.0, AreaOf(pieces[1]), 1e-3);
    EXPECT_TRUE(Slab(pieces[1], true).isNull());
    EXPECT_DOUBLE_EQ(2600.0, PlaneOf(kCeiling, pieces[1])[0].z);
    EXPECT_NEAR(5760.0 * 3760.0, AreaOf(pieces[0]) + AreaOf(pieces[1]), 1e-3) << "nothing of the outline is lost";
}

TEST_F(DeAreaOpsTest, CutThatMakesNoPieceLeavesTheDrawingAsItWas)
{
    const AcDbObjectId far = AddSlab(20000, 0, 21000, 1000, 2500);
    // A slab wholly inside the ceiling would leave it with a hole.
    const AcDbObjectId inner = AddSlab(1000, 1000, 2000, 2000, 2900);
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(120, 120, 5880, 3880, 710);
    const AcDbObjectId roof = AddArea<CVxAcRoof>(120, 120, 5880, 3880, 711);
    const AcDbObjectId floor = AddArea<CVxAcFloor>(120, 120, 5880, 3880, 702);
    struct Row {
        const char* name;
        int kind;
        AcDbObjectId id;
        AcDbObjectIdArray breakers;
        int flag;
    };
    const Row rows[] = {
        {"no slab over it", kCeiling, ceiling, {far}, 1},
        {"no breaker", kRoof, roof, {}, 0},
        {"a slab inside it", kRoof, roof, {inner}, 0},
        {"a floor", kFloor, floor, {inner, far}, 1},
        {"a floor without the flag", kFloor, floor, {inner}, 0},
    };
    const int before = LiveOf<CVxAcAreaEnt>().length();
    for (const Row& row : rows) {
        AcDbObjectIdArray pieces;
        EXPECT_EQ(0, Op(row.kind)->Break(row.id, row.breakers, 0, pieces, row.flag)) << row.name;
        EXPECT_TRUE(pieces.isEmpty()) << row.name;
        EXPECT_TRUE(Alive(row.id)) << row.name;
        EXPECT_EQ(before, LiveOf<CVxAcAreaEnt>().length()) << row.name;
    }
}

TEST_F(DeAreaOpsTest, TiedSlabAmongTheBreakersIsUsedAlone)
{
    const AcDbObjectId w = AddSlab(0, 0, 3000, 4000, 3000);
    const AcDbObjectId e = AddSlab(3000, 0, 6000, 4000, 2800);
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(3120, 120, 5880, 3880, 710);
    ASSERT_EQ(1, DePubFun::SetBanOfCeiling(ceiling, e));
    AcDbObjectIdArray pieces;
    ASSERT_EQ(1, Op(kCeiling)->Break(ceiling, AcDbObjectIdArray{w, e}, 0, pieces, 1));
    ASSERT_EQ(1, pieces.length());
    EXPECT_EQ(e, Slab(pieces[0], true));
    EXPECT_DOUBLE_EQ(2680.0, PlaneOf(kCeiling, pieces[0])[0].z);
}

// ---- the slab after edits --------------------------------------------------------------

TEST_F(DeAreaOpsTest, CeilingKeepsItsSlabOnlyWhileTheyOverlapByMoreThanHalf)
{
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(0, 0, 1000, 1000, 710);
    // Exactly half of the smaller area (both 1e6): not kept.
    const AcDbObjectId half = AddSlab(500, 0, 1500, 1000, 3000);
    const AcDbObjectId most = AddSlab(-100, 0, 600, 1000, 3000);
    ASSERT_EQ(1, DePubFun::SetBanOfCeiling(ceiling, half));
    Op(kCeiling)->UpdateAttach(AcDbObjectIdArray{ceiling}, AcDbObjectIdArray{half, most});
    EXPECT_EQ(most, Slab(ceiling, true));

    // Just above half: kept, although another overlaps more.
    const AcDbObjectId above = AddSlab(499, 0, 1499, 1000, 3000);
    const AcDbObjectId more = AddSlab(-100, 0, 700, 1000, 3000);
    ASSERT_EQ(1, DePubFun::SetBanOfCeiling(ceiling, above));
    Op(kCeiling)->UpdateAttach(AcDbObjectIdArray{ceiling}, AcDbObjectIdArray{above, more});
    EXPECT_EQ(above, Slab(ceiling, true));

    // A small slab wholly inside: half of its own area decides.
    const AcDbObjectId small = AddSlab(100, 100, 300, 300, 3000);
    ASSERT_EQ(1, DePubFun::SetBanOfCeiling(ceiling, small));
    Op(kCeiling)->UpdateAttach(AcDbObjectIdArray{ceiling}, AcDbObjectIdArray{small, more});
    EXPECT_EQ(small, Slab(ceiling, true));

    // A candidate of another storey is never taken; without any other the
    // record stays.
    const AcDbObjectId other = AddSlab(0, 0, 1000, 1000, 3000, 2);
    Op(kCeiling)->UpdateAttach(AcDbObjectIdArray{ceiling}, AcDbObjectIdArray{other});
    EXPECT_EQ(small, Slab(ceiling, true));
}

TEST_F(DeAreaOpsTest, RoofKeepsAnyCurrentSlabAndFindsOneFromTheDatabase)
{
    const AcDbObjectId roof = AddArea<CVxAcRoof>(0, 0, 1000, 1000, 711);
    const AcDbObjectId sliver = AddSlab(990, 0, 2000, 1000, 3000);
    const AcDbObjectId most = AddSlab(-100, 0, 900, 1000, 3000);
    ASSERT_EQ(1, DePubFun::SetBanOfRoof(roof, sliver));
    Op(kRoof)->UpdateAttach(AcDbObjectIdArray{roof}, AcDbObjectIdArray{sliver, most});
    EXPECT_EQ(sliver, Slab(roof, false)) << "however small the overlap";

    // Without its slab among the candidates, the update from the database
    // takes the slab of largest overlap among all slabs of the drawing.
    const AcDbObjectId loose = AddArea<CVxAcRoof>(0, 0, 1000, 1000, 711);
    EXPECT_EQ(1, Op(kRoof)->UpDateFromDb(AcDbObjectIdArray{loose}, 3));
    EXPECT_EQ(most, Slab(loose, false));
    EXPECT_EQ(1, Op(kRoof)->UpDateFromDb(AcDbObjectIdArray(), 3));
    // The ceiling's update from the database changes nothing.
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(0, 0, 1000, 1000, 710);
    EXPECT_EQ(1, Op(kCeiling)->UpDateFromDb(AcDbObjectIdArray{ceiling}, 3));
    EXPECT_TRUE(Slab(ceiling, true).isNull());
}

// ---- validity by the room record ---------------------------------------------------

TEST_F(DeAreaOpsTest, ValidationErasesFloorsAndCeilingsWhoseRoomIsGone)
{
    const AcDbObjectId room = AddArea<CVxAcRoom>(0, 0, 6000, 4000, 701);
    const AcDbObjectId gone = AddArea<CVxAcRoom>(0, 0, 6000, 4000, 701);
    const AcDbObjectId floor = AddArea<CVxAcFloor>(0, 0, 6000, 4000, 702);
    const AcDbObjectId orphan = AddArea<CVxAcFloor>(0, 0, 6000, 4000, 702);
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(0, 0, 6000, 4000, 710);
    ASSERT_EQ(1, CFjReDe::SetReToJf(room, AcDbObjectIdArray{ceiling}, floor, AcDbObjectIdArray(), 0));
    ASSERT_EQ(1, CFjReDe::SetReToJf(gone, AcDbObjectIdArray(), orphan, AcDbObjectIdArray(), 0));
    vxtest::Erase(gone);

    AcDbObjectIdArray valid;
    EXPECT_EQ(1, Op(kFloor)->ValideOperate(AcDbObjectIdArray{floor, orphan, ceiling}, valid));
    EXPECT_EQ(AcDbObjectIdArray{floor}, valid) << "the ceiling is not the floor operation's";
    EXPECT_FALSE(Alive(orphan));
    EXPECT_TRUE(Alive(ceiling));
    EXPECT_EQ(1, Op(kCeiling)->ValideOperate(AcDbObjectIdArray{ceiling}, valid));
    EXPECT_EQ(AcDbObjectIdArray{ceiling}, valid);

    vxtest::Erase(room);
    EXPECT_EQ(0, Op(kFloor)->ValideOperate(AcDbObjectIdArray{floor}, valid));
    EXPECT_TRUE(valid.isEmpty());
    EXPECT_FALSE(Alive(floor));
    EXPECT_EQ(0, Op(kCeiling)->ValideOperate(AcDbObjectIdArray{ceiling}, valid));
    EXPECT_FALSE(Alive(ceiling));
}

} // namespace
