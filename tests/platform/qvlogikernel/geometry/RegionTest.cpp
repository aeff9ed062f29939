// Region finding through the kernel: rooms on wall centre lines, the region
// around a picked point with its islands, outlines of object groups and
// slab splitting.
#include "KernelGeoTestSupport.h"

#include "qvlogikernel/CAreaOprFast.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcWQWBX.h"
#include "vxcadbase/CAreaAnalyseOpr.h"

#include <map>

using namespace kgeotest;

namespace {

class RegionTest : public KernelGeoTest {
protected:
    // A 6000 x 4000 box of walls (thickness 240) cut by a partition
    // (thickness 120) from the bottom wall to the top one: two T joints.
    // A spur sticks out of the right wall.
    void BuildPlan()
    {
        walls = {Wall(db, {0, 0, 0}, {6000, 0, 0}, 240), Wall(db, {6000, 0, 0}, {6000, 4000, 0}, 240),
                 Wall(db, {6000, 4000, 0}, {0, 4000, 0}, 240), Wall(db, {0, 4000, 0}, {0, 0, 0}, 240),
                 Wall(db, {2500, 0, 0}, {2500, 4000, 0}, 120), Wall(db, {6000, 2000, 0}, {7500, 2000, 0}, 240)};
    }
    std::vector<AcDbObjectId> walls;
};

} // namespace

TEST_F(RegionTest, CentreLinesWithATJointGiveTwoRoomsCarryingWallAndThickness)
{
    BuildPlan();
    std::map<AcDbObjectId, std::int64_t> thickness;
    CArray<CGeBorder> borders;
    for (const AcDbObjectId& w : walls) {
        const CGeBorder b = CGeLineOpr::Instance()->CreateBorder(w);
        thickness[w] = b.GetTag1();
        borders.Add(b);
    }
    CArray<CGeArea> rooms;
    ASSERT_EQ(1, CAreaOprFast::AnalyseAreas(borders, rooms, 0));
    ASSERT_EQ(2, rooms.GetSize()); // the outer face is no room; the spur closes nothing
    EXPECT_NEAR(2500.0 * 4000.0, rooms[0].GetArea(), 1e-3);
    EXPECT_NEAR(3500.0 * 4000.0, rooms[1].GetArea(), 1e-3);
    for (const CGeArea& room : rooms) {
        EXPECT_GT(room.GetSignedArea(), 0.0);
        EXPECT_TRUE(room.CheckLegal(1.0));
        EXPECT_EQ(4, room.GetCount()); // pieces of one wall are joined again
        for (const CGeBorder& b : room.GetBorders()) {
            ASSERT_TRUE(thickness.count(b.GetAttachObj()));
            EXPECT_EQ(thickness[b.GetAttachObj()], b.GetTag1());
        }
    }

    // The polyline form: one outline overlapping itself gives its faces.
    const auto folded = Poly({{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 0}, {1000, -1000}, {0, -1000}});
    CArray<CGeArea> faces;
    ASSERT_EQ(1, CAreaOprFast::AnalyseAreas(*folded, faces, 0));
    EXPECT_EQ(2, faces.GetSize());
}

TEST_F(RegionTest, PickedPointFindsTheRoomWithItsIslandAndRefusesWallBodies)
{
    // Walls as users draw them: sides and caps of four walls that overlap at
    // the corners, and a free-standing column.
    const AcDbObjectId box[] = {Wall(db, {0, 0, 0}, {6000, 0, 0}, 200), Wall(db, {6000, 0, 0}, {6000, 4000, 0}, 200),
                                Wall(db, {6000, 4000, 0}, {0, 4000, 0}, 200), Wall(db, {0, 4000, 0}, {0, 0, 0}, 200)};
    const AcDbObjectId column = Pole(db, 1500, 1500, 1900, 1900);
    CArray<CGeBorder> borders;
    for (const AcDbObjectId& w : box)
        CGeLineOpr::Instance()->CreateBorder(w, borders);
    CGeLineOpr::Instance()->CreateBorder(column, borders);

    CGeArea outer;
    CArray<CGeArea> islands;
    ASSERT_EQ(1, CAreaOprFast::GetBoundAreaUnBreak(AcGePoint3d(3000, 2000, 0), borders, outer, islands, 1.0));
    EXPECT_NEAR(5800.0 * 3800.0, outer.GetArea(), 1e-3);
    EXPECT_GT(outer.GetSignedArea(), 0.0);
    for (const CGeBorder& b : outer.GetBorders()) {
        EXPECT_NE(column, b.GetAttachObj());
        EXPECT_FALSE(b.GetAttachObj().isNull());
        EXPECT_EQ(0, b.GetTag1());
    }
    ASSERT_EQ(1, islands.GetSize());
    EXPECT_NEAR(400.0 * 400.0, islands[0].GetArea(), 1e-6);
    EXPECT_LT(islands[0].GetSignedArea(), 0.0);
    for (const CGeBorder& b : islands[0].GetBorders())
        EXPECT_EQ(column, b.GetAttachObj());

    // Inside a wall's body: the ring between the faces closes, but it is a
    // body, not a region (the plain finder would hand it out).
    const AcGePoint3d inWall(3000, 0, 0);
    EXPECT_EQ(1, CAreaAnalyseOpr::GetBoundAreaUnBreak(inWall, borders, outer, islands, 1.0));
    EXPECT_EQ(0, CAreaOprFast::GetBoundAreaUnBreak(inWall, borders, outer, islands, 1.0));
    EXPECT_TRUE(outer.IsEmpty());
    EXPECT_EQ(0, CAreaOprFast::GetBoundAreaUnBreak(AcGePoint3d(1700, 1700, 0), borders, outer, islands, 1.0));
    EXPECT_EQ(0, CAreaOprFast::GetBoundAreaUnBreak(AcGePoint3d(9000, 2000, 0), borders, outer, islands, 1.0));

    // Far from the drawing origin the same.
    for (CGeBorder& b : borders)
        b.Move(AcGeVector3d(1e7, 1e7, 0));
    ASSERT_EQ(1, CAreaOprFast::GetBoundAreaUnBreak(AcGePoint3d(1e7 + 3000, 1e7 + 2000, 0), borders, outer, islands,
                                                   1.0));
    EXPECT_NEAR(5800.0 * 3800.0, outer.GetArea(), 1e-2);
}

TEST_F(RegionTest, OutlinesOfObjectGroupsAreOnePerBlock)
{
    const AcDbObjectId p1 = Pole(db, 0, 0, 400, 400), p2 = Pole(db, 300, 300, 700, 700);
    const AcDbObjectId p3 = Pole(db, 5000, 0, 5400, 400);
    CArray<CGeArea> blocks;
    ASSERT_EQ(1, CAreaOprFast::AnalyseAreas_Large(AcDbObjectIdArray{p1, p2}, blocks, 0));
    ASSERT_EQ(1, blocks.GetSize());
    EXPECT_NEAR(2 * 160000.0 - 10000.0, blocks[0].GetArea(), 1e-6);
    EXPECT_GT(blocks[0].GetSignedArea(), 0.0);
    blocks.RemoveAll();
    ASSERT_EQ(1, CAreaOprFast::AnalyseAreas_Large(AcDbObjectIdArray{p3, p1, p2, p1}, blocks, 0));
    ASSERT_EQ(2, blocks.GetSize());
    EXPECT_NEAR(160000.0, blocks[1].GetArea(), 1e-6); // sorted from the lower left
}

TEST_F(RegionTest, SlabSplitByTheOuterWallOutline)
{
    auto* slab = new CVxAcBan();
    slab->SetBound(*Rect(-1000, 0, 5000, 3000));
    const AcDbObjectId s = Append(db, slab);
    auto* outline = new CVxAcWQWBX();
    outline->SetBound(*Rect(0, -500, 6000, 3500));
    const AcDbObjectId o = Append(db, outline);
    auto* inner = new CVxAcWQWBX();
    inner->SetBound(*Rect(1000, 1000, 2000, 2000));
    const AcDbObjectId hole = Append(db, inner);

    CArray<CGeArea> pieces;
    ASSERT_EQ(1, CAreaOprFast::SplitArea(s, AcDbObjectIdArray{o}, pieces));
    ASSERT_EQ(2, pieces.GetSize());
    EXPECT_NEAR(6000.0 * 3000.0, pieces[0].GetArea() + pieces[1].GetArea(), 1e-3);
    // An outline wholly inside would leave a piece with a hole: refused.
    pieces.RemoveAll();
    EXPECT_EQ(0, CAreaOprFast::SplitArea(s, AcDbObjectIdArray{o, hole}, pieces));
    EXPECT_TRUE(pieces.IsEmpty());
}
