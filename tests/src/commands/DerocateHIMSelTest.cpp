// Input service, selections and wall sides: the nearest border by whole
// distances, caps and sides of a wall, sides cut at crossing walls, the
// centre-line refusal, the offset prompt's memory, the yes/no defaults and
// the filtered selections.
#include "InputServiceTestSupport.h"

#include "qvlogikernel/CVxLayerManager.h"
#include "vxarxbase/VxUserInput.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcFloor.h"
#include "acdb/AcDbLine.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/CVxAcWallDerocate.h"

namespace {

using hitest::InputServiceTest;

using hitest::ExpectBorder;
using hitest::kTol;

// Distances are compared after dropping their fraction, and a border replaces the held one only
// when it is strictly nearer. Among borders within the same whole unit, the first in the array
// therefore wins.
TEST_F(InputServiceTest, NearestBorderByWholeDistances)
{
    // Horizontal borders at the given heights above the point (0,0).
    auto borders = [](std::initializer_list<double> ys) {
        CArray<CGeBorder> out;
        for (double y : ys)
            out.Add(CGeBorder(AcGePoint3d(-10, y, 0), AcGePoint3d(10, y, 0)));
        return out;
    };
    const AcGePoint3d origin(0, 0, 0);
    // 3.7 is held as 3, and 3.2 is not less than 3, so index 0 stays although the second border is
    // really nearer.
    EXPECT_EQ(Him().GetNearestBorder(borders({3.7, 3.2}), origin), 0) << "3.2 is not below the held 3";
    // 2.9 is less than the held 3, so the later border takes over.
    EXPECT_EQ(Him().GetNearestBorder(borders({3.7, 2.9}), origin), 1);
    // There is an upper limit to the search: borders 10000 or more away are not found, and -1
    // means no border.
    EXPECT_EQ(Him().GetNearestBorder(borders({10000.0, 20000.0}), origin), -1);
    CArray<CGeBorder> withNull = borders({5.0});
    // The null border is passed over but still counts as a position, so the real one is reported
    // as index 1. Callers can use the result directly on the array they passed in.
    withNull.InsertAt(0, CGeBorder());
    EXPECT_EQ(Him().GetNearestBorder(withNull, origin), 1);
    EXPECT_EQ(Him().GetNearestBorder(CArray<CGeBorder>(), origin), -1);
}

class WallSides : public InputServiceTest {
protected:
    // The picked wall runs along y = 0 with thickness 240, so its sides lie at y = 120 and y =
    // -120. The crossing walls at x = 2000 and 4000 have the same thickness, which puts their
    // faces at 1880 and 2120, and at 3880 and 4120. The expected coordinates in the tests below
    // come from these numbers.
    void SetUp() override
    {
        InputServiceTest::SetUp();
        wall = AddLineEnt<CVxAcWall>({0, 0, 0}, {6000, 0, 0}, 240, 302);
        AddLineEnt<CVxAcWall>({2000, -1000, 0}, {2000, 1000, 0}, 240, 302);
        AddLineEnt<CVxAcWall>({4000, -1000, 0}, {4000, 1000, 0}, 240, 302);
    }
    AcDbObjectId wall;
};

TEST_F(WallSides, CapsSidesAndCuts)
{
    CGeBorder side;
    int cap = -1;
    // The point is 50 beyond the end at x = 6000 and about 86 from the nearest corner of the side
    // y = 120, so the end cap is the closest edge.
    ASSERT_EQ(Him().GetNearestWallSide(wall, AcGePoint3d(6050, 50, 0), side, cap), 1);
    EXPECT_EQ(cap, 1);
    EXPECT_EQ(side.GetAttachObj(), wall);
    ExpectBorder(side, {6000, 120, 0}, {6000, -120, 0});
    ASSERT_EQ(Him().GetNearestWallSide(wall, AcGePoint3d(3000, 200, 0), side, cap), 1);
    // cap still held 1 from the call before, so this also shows that the flag is written for a
    // long side and not just for a cap.
    EXPECT_EQ(cap, 0);
    ExpectBorder(side, {0, 120, 0}, {6000, 120, 0});

    // Between the two crossing walls: cut at their facing sides.
    CGeBorder piece = Him().CutWallSide(wall, side, AcGePoint3d(3000, 120, 0));
    ExpectBorder(piece, {2120, 120, 0}, {3880, 120, 0});
    EXPECT_EQ(piece.GetAttachObj(), wall);
    // x = 5000 lies past the second crossing wall, so the piece starts at that wall's far face,
    // 4120, and runs to the picked wall's own end. The pick point decides which piece is returned.
    piece = Him().CutWallSide(wall, side, AcGePoint3d(5000, 120, 0));
    ExpectBorder(piece, {4120, 120, 0}, {6000, 120, 0});
}

TEST_F(InputServiceTest, UncrossedSideComesBackWhole)
{
    const AcDbObjectId wall = AddLineEnt<CVxAcWall>({0, 0, 0}, {6000, 0, 0}, 240, 302);
    // A parallel wall 5000 away never meets the side, so it must not shorten it.
    AddLineEnt<CVxAcWall>({0, 5000, 0}, {6000, 5000, 0}, 240, 302);
    const CGeBorder side(AcGePoint3d(0, 120, 0), AcGePoint3d(6000, 120, 0));
    ExpectBorder(Him().CutWallSide(wall, side, AcGePoint3d(3000, 120, 0)), {0, 120, 0}, {6000, 120, 0});
}

TEST_F(WallSides, WallFinishBorderFromAPick)
{
    // On the centre line, then within a quarter of the thickness: refused.
    Pick(wall, 3000, 0);
    // A quarter of 240 is 60. The picks at 0 and 59 from the centre line are refused with one box
    // each and the prompt is repeated; the pick at 100 is accepted and settles on the side y =
    // -120.
    Pick(wall, 3000, -59);
    Pick(wall, 3000, -100);
    CGeBorder border;
    ASSERT_EQ(Him().GetWallDeBorder(border), 1);
    ExpectBorder(border, {2120, -120, 0}, {3880, -120, 0});
    ASSERT_EQ(Input().messageBoxes().size(), 2u);
    EXPECT_EQ(Input().messageBoxes()[0].text, CString(L"点在墙内，请重新选取!"));
    EXPECT_EQ(Input().messageBoxes()[0].type, 0u);
    EXPECT_EQ(Input().history()[0].prompt, CString(L"\n 请选择对象"));

    // A cap is taken whole, even with walls crossing near it.
    Pick(wall, -70, 10);
    // The pick lies 70 outside the start of the wall at x = 0, so the start cap is nearest and
    // comes back at the full width, from 120 to -120.
    ASSERT_EQ(Him().GetBwcBorder(border), 1);
    ExpectBorder(border, {0, 120, 0}, {0, -120, 0});
}

TEST_F(WallSides, InsulationLayerGivesItsOwnOrOuterEdge)
{
    // The crossing walls also pass through y = 170, yet the border is expected whole from 0 to
    // 6000: an insulation layer's edge is not cut the way a wall side is.
    const AcDbObjectId bwc = AddLineEnt<CVxAcBwc>({0, 170, 0}, {6000, 170, 0}, 100, -1);
    Pick(bwc, 3000, 170);
    CGeBorder border;
    ASSERT_EQ(Him().GetBwcBorder(border), 1);
    EXPECT_EQ(border.GetAttachObj(), bwc);
    ExpectBorder(border, {0, 170, 0}, {6000, 170, 0});
    Pick(bwc, 3000, 170);
    // The wall finish prompt takes an insulation layer as well as a wall. The border must stay
    // attached to the picked layer, not to the wall beside it.
    ASSERT_EQ(Him().GetWallDeBorder(border), 1);
    EXPECT_EQ(border.GetAttachObj(), bwc);
}

TEST_F(WallSides, WrongKindEndsTheLoop)
{
    const AcDbObjectId column = AddOutline<CVxAcPole>(7000, 0, 7400, 400, 201);
    // Each call uses up one queued pick, so the column is queued again for the next one. An entity
    // of the wrong kind ends the prompt at once, unlike a pick near the centre line, which asks
    // again.
    Pick(column, 7200, 200);
    AcDbObjectId id;
    AcGePoint3d pt;
    EXPECT_EQ(Him().SelWall(id, pt), RTERROR);
    EXPECT_TRUE(id.isNull());
    Pick(column, 7200, 200);
    CGeBorder border;
    EXPECT_EQ(Him().GetBwcBorder(border), 0);
    Script(L"cancel");
    EXPECT_EQ(Him().GetWallDeBorder(border), 0);
}

// Each call takes a wall pick first and then the offset, so the answers must be queued in that
// order. The calls share one remembered size, which makes the order of the steps part of the test.
TEST_F(WallSides, OffsetIsRemembered)
{
    CGeBorder border;
    AcDbObjectId wallId;
    int offset = 0;
    Pick(wall, 1000, 200);
    Script(L"none");
    ASSERT_EQ(Him().GetWallDeOffsetBorder(border, wallId, offset), 1);
    // 300 is the size offered before anything has been typed, and Enter accepts it.
    EXPECT_EQ(offset, 300);
    EXPECT_EQ(wallId, wall);
    EXPECT_EQ(Input().history().back().prompt, CString(L"\n 偏移尺寸<300.000>:"));

    Pick(wall, 1000, 200);
    // Zero and negative sizes are turned down by the prompt itself, which asks again until 250
    // arrives.
    Script(L"int 0\nint -5\nint 250");
    ASSERT_EQ(Him().GetWallDeOffsetBorder(border, wallId, offset), 1);
    EXPECT_EQ(offset, 250);
    EXPECT_NE(CommandLine().find("Value must be positive and nonzero."), std::string::npos);

    Pick(wall, 1000, 200);
    Script(L"none");
    ASSERT_EQ(Him().GetWallDeOffsetBorder(border, wallId, offset), 1);
    EXPECT_EQ(offset, 250);
    // The prompt now offers the last accepted size, so the remembered value feeds both the text
    // and the result of Enter.
    EXPECT_EQ(Input().history().back().prompt, CString(L"\n 偏移尺寸<250.000>:"));

    Pick(wall, 1000, 200);
    Script(L"cancel");
    EXPECT_EQ(Him().GetWallDeOffsetBorder(border, wallId, offset), 0);
    EXPECT_EQ(Him().GetOffsetSize(), 250.0) << "Esc keeps the remembered size";
}

TEST_F(InputServiceTest, YesNoDefaultsAndFilteredSelections)
{
    RegisterOp<CVxAcWallDerocate>(CRegistOpSingle::EOpSingle_WallDe);
    RegisterOp<CVxAcRoom>(CRegistOpSingle::EOpSingle_Room);
    const AcDbObjectId slab = AddOutline<CVxAcBan>(0, 0, 1000, 1000, 2001);
    const AcDbObjectId wallDe = AddLineEnt<CVxAcWallDerocate>({0, 0, 0}, {1000, 0, 0}, 0, -1);
    const AcDbObjectId room = AddOutline<CVxAcRoom>(0, 0, 1000, 1000, -1);
    const AcDbObjectId wall = AddLineEnt<CVxAcWall>({0, 3000, 0}, {1000, 3000, 0}, 240, 302);

    AcArray<AcDbObjectId> ids;
    int split = -1;
    // The selection holds a slab and a wall, but one id comes back: entities of other kinds are
    // filtered out without an error.
    Input().pushSelection(AcArray<AcDbObjectId>({slab, wall}));
    Script(L"none");
    ASSERT_EQ(Him().SelTpBan(ids, split), RTNORM);
    EXPECT_EQ(split, 0) << "Enter means N";
    EXPECT_EQ(ids.length(), 1);
    Input().pushSelection(AcArray<AcDbObjectId>({slab}));
    Script(L"kword y");
    ASSERT_EQ(Him().SelWmBan(ids, split), RTNORM);
    EXPECT_EQ(split, 1);
    Input().pushSelection(AcArray<AcDbObjectId>({slab}));
    Script(L"cancel");
    // Esc at the yes/no question cancels the whole call, even though the selection before it
    // succeeded.
    EXPECT_EQ(Him().SelWmBan(ids, split), RTCAN);

    AcDbObjectId roomId;
    int append = -1;
    // Three answers are used in this order: the selection, the yes/no keyword, then the room pick.
    Input().pushSelection(AcArray<AcDbObjectId>({wallDe}));
    Script(L"none");
    Pick(room, 500, 500);
    ASSERT_EQ(Him().SelRepairObjs(ids, roomId, append), RTNORM);
    EXPECT_EQ(append, 1) << "Enter means Y";
    EXPECT_EQ(roomId, room);
    // A room pick of something else leaves the room id as it was.
    AcDbObjectId untouched;
    Input().pushSelection(AcArray<AcDbObjectId>({wallDe}));
    Script(L"kword N");
    Pick(wall, 500, 3000);
    EXPECT_EQ(Him().SelRepairObjs(ids, untouched, append), RTNORM);
    EXPECT_EQ(append, 0);
    EXPECT_TRUE(untouched.isNull());

    // A column selection holding no column: 0 although the selector said 5100.
    Input().pushSelection(AcArray<AcDbObjectId>({wall}));
    EXPECT_EQ(Him().SelPole(ids), 0);
    Input().pushSelection(AcArray<AcDbObjectId>({wallDe, wall}));
    // The result here is 1 or 0, not an RTNORM style code, so callers must not compare it with
    // RTNORM.
    EXPECT_EQ(Him().SelWallDe(ids), 1);
    EXPECT_EQ(ids.length(), 1);
    Script(L"select none");
    EXPECT_EQ(Him().SelWallDe(ids), 0);
    Input().pushSelection(AcArray<AcDbObjectId>({wall, slab}));
    ASSERT_EQ(Him().SelWallPole(ids), RTNORM);
    // The wall passes and the slab is dropped. ids is reused throughout, so a length of 1 also
    // shows that results of earlier calls do not pile up.
    EXPECT_EQ(ids.length(), 1);
    EXPECT_EQ(Input().history().back().prompt, CString(L"\n 请选择墙柱:"));
}

TEST_F(InputServiceTest, LayerDisplayOfAnInputComesBack)
{
    for (const wchar_t* name : {L"W", L"F", L"C", L"tempLayerName"}) {
        AcDbLayerTableRecord rec;
        rec.name = name;
        ASSERT_EQ(Acad::eOk, db.addLayer(rec));
    }
    auto onLayer = [&](AcDbEntity* ent, const wchar_t* layer) {
        ent->setLayer(layer);
        return Append(ent);
    };
    auto* wall = new CVxAcWall();
    wall->setStartPoint({1000, 1000, 0});
    wall->setEndPoint({2000, 1000, 0});
    wall->SetComId(302);
    onLayer(wall, L"W");
    auto* floor = new CVxAcFloor();
    floor->SetComId(702);
    onLayer(floor, L"F");
    const AcDbObjectId line = onLayer(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)), L"C");
    {
        // W starts switched off, so restoring has to mean the earlier state and not simply
        // switching every layer on.
        AcDbLayerTableRecord w;
        db.getLayer(L"W", w);
        w.isOff = true;
        db.setLayer(w);
    }
    auto off = [&](const wchar_t* name) {
        AcDbLayerTableRecord rec;
        db.getLayer(name, rec);
        return rec.isOff;
    };
    {
        // The manager remembers the layer states it changes and puts them back when this scope
        // ends.
        CVxLayerManager layers;
        // The result counts changed layers: W goes on because its wall has id 302, and F goes off
        // because its floor has 702.
        EXPECT_EQ(layers.ShowLayersOnlyExcludeCAD(AcArray<int>({302})), 2);
        EXPECT_FALSE(off(L"W"));
        EXPECT_TRUE(off(L"F"));
        EXPECT_FALSE(off(L"C")) << "plain CAD layers left";
        EXPECT_EQ(layers.HideLayer(L"tempLayerName"), 1);
        // W is already on, and F and tempLayerName are already off, so they are not counted again.
        EXPECT_EQ(layers.ShowLayersOnly(AcArray<int>({302})), 2) << "C and 0";
        EXPECT_TRUE(off(L"C"));
        // A hidden layer keeps its entities out of point picks.
        Script(L"point 5,0\nnone");
        AcDbObjectId id;
        AcGePoint3d pt;
        EXPECT_EQ(VxFun::cad::SingleSel(id, pt, L"\n 请选择对象"), RTNONE) << "the line is not hit";
    }
    // Layers changed by any of the three calls are back at their state from before the scope,
    // including W, which returns to off.
    EXPECT_TRUE(off(L"W"));
    EXPECT_FALSE(off(L"F"));
    EXPECT_FALSE(off(L"C"));
    EXPECT_FALSE(off(L"tempLayerName"));
    Script(L"point 5,0");
    AcDbObjectId id;
    AcGePoint3d pt;
    // The same point missed the line while C was off; with C on again it finds it.
    EXPECT_EQ(VxFun::cad::SingleSel(id, pt, L"\n 请选择对象"), RTNORM);
    EXPECT_EQ(id, line);
}

} // namespace
