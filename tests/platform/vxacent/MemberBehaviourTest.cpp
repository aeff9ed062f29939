// Behaviours of entity members that the finish logic relies on.
#include "VxAcEntTestSupport.h"

#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcLiangZZ.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcWallDerocate.h"

#include <memory>
#include <numbers>

using vxacenttest::ExpectPoint;

TEST(VxAcEntityMembers, DatabaseResidentEntitiesFollowTheOpenRules)
{
    AcDbDatabase db;
    auto* floor = new CVxAcFloor();
    EXPECT_EQ(1, floor->SetComId(12));
    // From here the test reaches the entity only through its id, as the open rules apply to the
    // stored entity and not to the raw pointer.
    const AcDbObjectId id = vxacenttest::Append(db, floor);

    CVxAcFloor* f = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(f, id, AcDb::kForRead));
    EXPECT_EQ(12, f->GetComId());
    // Read-open: the component id is refused, other setters are a fault.
    EXPECT_EQ(0, f->SetComId(13));
    // The two setters refuse differently: SetComId() reports 0 and leaves the value alone, while
    // this one throws. Callers must check the first result themselves.
    EXPECT_THROW(f->SetFreedomDraw(1), AcDbOpenStateError);
    ASSERT_EQ(Acad::eOk, f->upgradeOpen());
    // Now open for write, so this refusal comes from the value. Negative ids are not all barred:
    // kComIdFromRoom is -2 and is accepted.
    EXPECT_EQ(0, f->SetComId(-3));
    EXPECT_EQ(1, f->SetComId(CVxAcEntity::kComIdFromRoom));
    EXPECT_EQ(-2, f->GetComId());
    f->close();
    // An entity left open would keep later opens from succeeding, so the count must return to
    // zero.
    EXPECT_EQ(0, acdbOpenObjectCount());
}

TEST(VxAcEntityMembers, TurnUpHeightsFollowTheNumberOfOutlineEdges)
{
    CVxAcFloor floor;
    std::unique_ptr<AcDbPolyline> square(vxacenttest::MakePolyline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}));
    ASSERT_EQ(1, floor.SetBound(*square));
    // SetBound() also sizes the height list, one entry per edge: a closed square has four.
    EXPECT_EQ(4, floor.GetQj().length());
    floor.SetQj(AcArray<int>{250, 0, 250, 0});

    // Going from four edges to three keeps the leading heights and drops the last, so {250, 0,
    // 250, 0} becomes {250, 0, 250}.
    std::unique_ptr<AcDbPolyline> tri(vxacenttest::MakePolyline({{0, 0}, {1000, 0}, {0, 1000}}));
    floor.SetBound(*tri);
    EXPECT_EQ((AcArray<int>{250, 0, 250}), floor.GetQj());

    CVxAcRoof roof;
    roof.SetBound(*square);
    // An open outline has one edge fewer.
    roof.setClosed(0);
    EXPECT_EQ(3, roof.GetQj().length());

    // A single vertex spans no edge, and SetBound() reports that with 0.
    std::unique_ptr<AcDbPolyline> point(vxacenttest::MakePolyline({{5, 5}}));
    EXPECT_EQ(0, floor.SetBound(*point));
}

TEST(VxAcEntityMembers, AreaPlaneSetByPointsStopsFollowingTheComponent)
{
    CVxAcFloor floor;
    EXPECT_EQ(1, floor.IsBGWithProp());
    // The third point is 300 higher than the first two, which makes the plane lean as well as
    // user-set.
    floor.SetPtOn(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, 300));
    EXPECT_EQ(0, floor.IsBGWithProp());
    EXPECT_EQ(1, floor.IsLean());
    // Moving the finish moves its plane with it.
    floor.transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 20, 5)));
    // The third point (0, 1000, 300) moved by (10, 20, 5) gives (10, 1020, 305).
    ExpectPoint(AcGePoint3d(10, 1020, 305), floor.GetPtOn3());
    // The reset goes through the record, and the floor sees it at once: GetBGData() gives access
    // to the entity's own record, not to a copy.
    floor.GetBGData()->Reset(OdBGData::kResetAll);
    EXPECT_EQ(1, floor.IsBGWithProp());
}

TEST(VxAcEntityMembers, InsulationOuterEdgeLiesOnTheRightAtTheWidthAndGetBoundRunsAroundTheBody)
{
    // Straight and arc base lines: the outer side is the right-hand side.
    struct Case {
        const char* name;
        AcGePoint3d begin, end;
        double bulge;
        AcGePoint3d outerStart, outerEnd;
    };
    // A bulge is the tangent of a quarter of the sweep: for 90 degrees that is tan(22.5°), about
    // 0.4142, positive for counter-clockwise.
    const double b = std::tan(std::numbers::pi / 8); // quarter arc, counter-clockwise
    // Going along +X the right-hand side is -Y, so a width of 50 puts the straight outer edge at y
    // = -50. On the counter-clockwise arc the right side faces away from the centre, so the radius
    // grows from 1000 to 1050.
    const Case cases[] = {
        {"straight", {0, 0, 0}, {1000, 0, 0}, 0.0, {0, -50, 0}, {1000, -50, 0}},
        // Arc of radius 1000 about the origin: the right side is outside.
        {"arc", {1000, 0, 0}, {0, 1000, 0}, b, {1050, 0, 0}, {0, 1050, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVxAcBwc bwc;
        bwc.setStartPoint(c.begin);
        bwc.setEndPoint(c.end);
        bwc.SetBulge(c.bulge);
        bwc.setWidth(50.0);
        // Set beforehand so that the check after InitOtherValue() shows the trim mark being
        // cleared, not just its default.
        bwc.SetTrimStart(1);
        bwc.InitOtherValue();
        ExpectPoint(c.outerStart, bwc.GetStartPointOfWbx());
        ExpectPoint(c.outerEnd, bwc.GetEndPointOfWbx());
        // Concentric arcs share their sweep, so the outer edge keeps the bulge of the base line
        // although its radius differs.
        EXPECT_NEAR(c.bulge, bwc.GetBugleOfWbx(), 1e-12);
        EXPECT_EQ(0, bwc.GetTrimStart());

        AcGePoint3d s, e;
        // GetCalOffPt() works from the base line and the current width, so it answers 80 at once.
        // The stored edge stays at 50 until InitOtherValue() is run again.
        bwc.setWidth(80.0);
        ASSERT_EQ(1, bwc.GetCalOffPt(s, e));
        EXPECT_NEAR(80.0, s.distanceTo(c.begin), 1e-6);
        // The stored outer edge does not follow the width by itself.
        ExpectPoint(c.outerStart, bwc.GetStartPointOfWbx());

        AcDbPolyline body;
        ASSERT_EQ(1, bwc.GetBound(body));
        // Two vertices from the base line and two from the outer edge; arcs are held as bulges and
        // need no extra vertices.
        EXPECT_EQ(4u, body.numVerts());
        EXPECT_TRUE(body.isClosed());
        double area = 0.0;
        body.getArea(area);
        EXPECT_GT(area, 0.0);
    }
    CVxAcBwc empty;
    // The odd start value shows that a failed call leaves the output point as it was.
    AcGePoint3d s(7, 7, 7), e;
    EXPECT_EQ(0, empty.GetCalOffPt(s, e));
    ExpectPoint(AcGePoint3d(7, 7, 7), s);
}

TEST(VxAcEntityMembers, WallFinishKindsAndLinks)
{
    CVxAcWallDerocate plain, piece;
    EXPECT_EQ(1, plain.IsWallDe());
    AcDbObjectId s, q;
    EXPECT_EQ(0, plain.GetTJAndQQ(s, q));

    AcDbDatabase db;
    // These ids have no entities behind them, which suffices because the calls below only store
    // and compare links.
    const AcDbObjectId pieceId(&db, 42), plainId(&db, 41);
    plain.SetQiangQun(pieceId);
    // One link is enough for a result of 1. The caller must still test each id, as the missing one
    // comes back null.
    EXPECT_EQ(1, plain.GetTJAndQQ(s, q));
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(pieceId, q);

    // A piece cloned from its wall finish starts with the finish's links;
    // linking it back drops them. Mode 1 makes it a wainscot; mode 0 a
    // skirting.
    piece.SetTiJiao(pieceId);
    piece.SetAttachWallDe(plainId, 1);
    EXPECT_EQ(0, piece.GetTJAndQQ(s, q));
    EXPECT_EQ(1, piece.IsQiangQun());
    EXPECT_EQ(0, piece.IsTiJiao());
    EXPECT_EQ(0, piece.IsWallDe());
    // Attaching again to the same finish with the other mode changes the kind, so the mode of the
    // last call decides.
    piece.SetAttachWallDe(plainId, 0);
    EXPECT_EQ(1, piece.IsTiJiao());
    AcDbObjectId back;
    ASSERT_EQ(1, piece.GetAttachWallDe(back));
    EXPECT_EQ(plainId, back);

    // 7 is not a known tag; the setter ignores it and the tag stays ETag_None.
    plain.SetTag(7);
    EXPECT_EQ(CVxAcWallDerocate::ETag_None, plain.GetTag());
    plain.SetTag(CVxAcWallDerocate::ETag_Class2);
    EXPECT_EQ(2, plain.GetTag());
}

TEST(VxAcEntityMembers, OffsetPartOfADryHungFinishIsTheStripTowardsTheWall)
{
    // Finish along +X with its wall on the left (+Y), hung 100 off the face.
    CVxAcWallDerocate f;
    f.setStartPoint(AcGePoint3d(0, 0, 0));
    f.setEndPoint(AcGePoint3d(1000, 0, 0));
    // The vector is added to the origin only to compare it as a point. It must have length 1 and
    // point away from the wall, towards -Y.
    ExpectPoint(AcGePoint3d(0, -1, 0), AcGePoint3d(0, 0, 0) + f.GetVectorOut());
    EXPECT_EQ(0, f.IsClickOffsetWall(AcGePoint3d(500, 50, 0))); // not dry-hung
    f.SetOffsetWall(100);
    // The strip runs from the finish line at y = 0 to y = 100 on the wall side. A click at 100.5
    // still counts, so there is a small tolerance, while 150 is beyond it and -50 is on the room
    // side.
    const struct {
        AcGePoint3d pt;
        int hit;
    } cases[] = {
        {{500, 50, 0}, 1}, {{500, 100.5, 0}, 1}, {{500, 150, 0}, 0}, {{500, -50, 0}, 0}, {{500, 0.5, 0}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.hit, f.IsClickOffsetWall(c.pt)) << c.pt.x << "," << c.pt.y;
}

TEST(VxAcEntityMembers, BeamFramePicksTheNearestSpanAndClearsSelection)
{
    CVxAcLiangZZ frame;
    int index = -1;
    // With no spans there is nothing nearest, so the call returns 0 instead of an index.
    EXPECT_EQ(0, frame.GetClickedKua(AcGePoint3d(0, 0, 0), index));
    frame.AddKua(CVxAcLiangKua(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0))));
    frame.AddKua(CVxAcLiangKua(CGeBorder(AcGePoint3d(3000, 0, 0), AcGePoint3d(7000, 0, 0))));
    // The point lies 30 off the second span, x from 3000 to 7000, and about 1000 from the end of
    // the first. Indices start at zero, hence 1.
    ASSERT_EQ(1, frame.GetClickedKua(AcGePoint3d(4000, 30, 0), index));
    EXPECT_EQ(1, index);
    // GetKua() points at the stored span, so the mark set here is the one ClearKuaSelected() has
    // to remove.
    frame.GetKua(index)->SetSelected(1);
    // Two spans make 1 the last index; 2 is out of range and gives null.
    EXPECT_EQ(nullptr, frame.GetKua(2));
    frame.ClearKuaSelected();
    EXPECT_EQ(0, frame.GetKua(1)->IsSelected());
}

TEST(VxAcEntityMembers, OpeningHoleFollowsTheReferencePoint)
{
    CVxAcMKQ door;
    // This is the reference point that GetBoundWithPt() reports, and the later shift of the hole
    // is measured from it.
    door.SetInsertPoint(AcGePoint3d(500, 0, 0));
    std::unique_ptr<AcDbPolyline> outline(
        vxacenttest::MakePolyline({{0, -100}, {1000, -100}, {1000, 100}, {0, 100}}));
    ASSERT_EQ(1, door.SetBound(*outline));
    AcDbPolyline bound, hole;
    AcGePoint3d ref;
    ASSERT_EQ(1, door.GetBoundWithPt(bound, ref));
    ExpectPoint(AcGePoint3d(500, 0, 0), ref);
    // Without a stored hole the call returns 0, so callers must not go on to use the polyline.
    EXPECT_EQ(0, door.GetSpecialHolePly(ref, hole));

    std::unique_ptr<AcDbPolyline> h(vxacenttest::MakePolyline({{0, 100}, {1000, 100}, {1000, 300}, {0, 300}}));
    door.SetSpecialHolePly(*h);
    // The hole was stored with the reference at x = 500. Asking for it at x = 600 shifts it by
    // 100, so the first vertex moves from x = 0 to x = 100.
    ASSERT_EQ(1, door.GetSpecialHolePly(AcGePoint3d(600, 0, 0), hole));
    AcGePoint2d p;
    hole.getPointAt(0, p);
    EXPECT_NEAR(100.0, p.x, 1e-9);
}
