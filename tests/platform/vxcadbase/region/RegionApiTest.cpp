// What the callers of the region finder rely on beyond the areas: attach
// objects and tags on every returned border (first input wins on merged
// overlaps), islands, solid bodies refusing a pick, and bad input.
#include "vxcadbase/CAreaAnalyseOpr.h"

#include "acdb/AcDbDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace {

class RegionApi : public ::testing::Test {
protected:
    AcDbObjectId Id(std::uint64_t v) { return AcDbObjectId(&m_db, v); }

    // A border attached to object id with the given tags.
    CGeBorder Wall(double x0, double y0, double x1, double y1, std::uint64_t id, std::int64_t tag1 = 0,
                   double bulge = 0.0)
    {
        CGeBorder b(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), bulge);
        b.SetAttachObj(Id(id));
        b.SetTag1(tag1);
        b.SetTag2(static_cast<std::int64_t>(id) * 10);
        return b;
    }
    // The four walls of a box, ids id .. id+3.
    void Box(CArray<CGeBorder>& b, double x0, double y0, double x1, double y1, std::uint64_t id)
    {
        b.Add(Wall(x0, y0, x1, y0, id, 240));
        b.Add(Wall(x1, y0, x1, y1, id + 1, 240));
        b.Add(Wall(x1, y1, x0, y1, id + 2, 240));
        b.Add(Wall(x0, y1, x0, y0, id + 3, 240));
    }
    // The border of the area lying along the segment p-q (its midpoint on it).
    static const CGeBorder* BorderAlong(const CGeArea& a, double x0, double y0, double x1, double y1)
    {
        const CGeBorder seg(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
        for (const CGeBorder& e : a.GetBorders())
            if (seg.IsPtOn(e.GetPointLCent(), 1e-6))
                return &e;
        return nullptr;
    }

    AcDbDatabase m_db;
};

TEST_F(RegionApi, EveryBorderKeepsAttachAndTagsOfItsInput)
{
    CArray<CGeBorder> b;
    Box(b, 0, 0, 6000, 3000, 1);
    b.Add(Wall(2000, 0, 2000, 3000, 9, 120)); // splits the bottom and top walls
    CArray<CGeArea> areas;
    ASSERT_EQ(CAreaAnalyseOpr::AnalyseAreas(b, areas), 1);
    ASSERT_EQ(areas.GetSize(), 2);
    for (const CGeArea& a : areas)
        for (const CGeBorder& e : a.GetBorders()) {
            const std::uint64_t id = e.GetAttachObj().asOldId();
            ASSERT_TRUE(id >= 1 && id <= 9) << id;
            EXPECT_EQ(e.GetTag2(), static_cast<std::int64_t>(id) * 10);
            EXPECT_EQ(e.GetTag1(), id == 9 ? 120 : 240);
            // And it lies on that input border.
            const CGeBorder& src = b[id == 9 ? 4 : static_cast<int>(id) - 1];
            EXPECT_TRUE(src.IsBorderOn(e, 1e-6));
        }
}

TEST_F(RegionApi, FirstInputWinsWhereOverlappingBordersMerge)
{
    // Two walls on the same line; the second one is longer. The shared
    // stretch takes the attributes of whichever comes first.
    for (const bool wallFirst : {true, false}) {
        SCOPED_TRACE(wallFirst ? "wall first" : "column face first");
        CArray<CGeBorder> b;
        const CGeBorder wall = Wall(0, 0, 4000, 0, 1, 240);
        const CGeBorder column = Wall(4000, 0, -500, 0, 7, 0); // reversed, reaching past
        b.Add(wallFirst ? wall : column);
        b.Add(wallFirst ? column : wall);
        b.Add(Wall(4000, 0, 4000, 3000, 2));
        b.Add(Wall(4000, 3000, 0, 3000, 3));
        b.Add(Wall(0, 3000, 0, 0, 4));
        CArray<CGeArea> areas;
        ASSERT_EQ(CAreaAnalyseOpr::AnalyseAreas(b, areas), 1);
        ASSERT_EQ(areas.GetSize(), 1);
        EXPECT_NEAR(areas[0].GetArea(), 12e6, 1e-3);
        const CGeBorder* e = BorderAlong(areas[0], 0, 0, 4000, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetAttachObj(), wallFirst ? Id(1) : Id(7));
        EXPECT_EQ(e->GetTag1(), wallFirst ? 240 : 0);
    }
}

TEST_F(RegionApi, MergedGeometryDoesNotDependOnOrderButAttributesDo)
{
    // A flat arc within the tolerance of a straight wall between the same
    // ends: one edge, straight, attached to the first input.
    for (const bool arcFirst : {true, false}) {
        CArray<CGeBorder> b;
        const CGeBorder arc = Wall(0, 0, 4000, 0, 5, 0, -0.0004); // sagitta 0.8
        const CGeBorder line = Wall(0, 0, 4000, 0, 1, 240);
        b.Add(arcFirst ? arc : line);
        b.Add(arcFirst ? line : arc);
        b.Add(Wall(4000, 0, 4000, 3000, 2));
        b.Add(Wall(4000, 3000, 0, 3000, 3));
        b.Add(Wall(0, 3000, 0, 0, 4));
        CArray<CGeArea> areas;
        ASSERT_EQ(CAreaAnalyseOpr::AnalyseAreas(b, areas), 1);
        ASSERT_EQ(areas.GetSize(), 1);
        EXPECT_NEAR(areas[0].GetArea(), 12e6, 1e-3);
        const CGeBorder* e = BorderAlong(areas[0], 0, 0, 4000, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(e->IsArc());
        EXPECT_EQ(e->GetAttachObj(), arcFirst ? Id(5) : Id(1));
    }
}

TEST_F(RegionApi, PiecesOfOneWallAreJoinedAgainInARing)
{
    // The right room's left wall is one input split by a T joint from the
    // other side: the ring gives it back as one border.
    CArray<CGeBorder> b;
    Box(b, 0, 0, 4000, 3000, 1);
    b.Add(Wall(4000, 0, 8000, 0, 5));
    b.Add(Wall(8000, 0, 8000, 3000, 6));
    b.Add(Wall(8000, 3000, 4000, 3000, 7));
    b.Add(Wall(4000, 1500, 0, 1500, 8)); // T joint on wall 2 from the left
    CAreaAnalyseOpr opr;
    ASSERT_EQ(opr.Build(b), 1);
    CGeArea right;
    CArray<CGeArea> isl;
    ASSERT_EQ(opr.GetBoundArea(AcGePoint3d(6000, 1500, 0), right, isl), 1);
    EXPECT_EQ(right.GetCount(), 4);
    const CGeBorder* e = BorderAlong(right, 4000, 0, 4000, 3000);
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->GetLength(), 3000.0, 1e-9);
    EXPECT_EQ(e->GetAttachObj(), Id(2));
}

TEST_F(RegionApi, IslandsKeepTheirAttributesAndRunClockwise)
{
    CArray<CGeBorder> b;
    Box(b, 0, 0, 10000, 10000, 1);
    Box(b, 4000, 4000, 5000, 5000, 11); // a column
    CAreaAnalyseOpr opr;
    ASSERT_EQ(opr.Build(b), 1);
    CGeArea outer;
    CArray<CGeArea> islands;
    ASSERT_EQ(opr.GetBoundArea(AcGePoint3d(1000, 1000, 0), outer, islands), 1);
    EXPECT_GT(outer.GetSignedArea(), 0.0);
    ASSERT_EQ(islands.GetSize(), 1);
    EXPECT_NEAR(islands[0].GetSignedArea(), -1e6, 1e-6);
    for (const CGeBorder& e : islands[0].GetBorders())
        EXPECT_GE(e.GetAttachObj().asOldId(), 11u);

    CArray<CGeArea> areas;
    CArray<CGeAreaArray> holes;
    opr.GetAreas(areas, holes);
    ASSERT_EQ(areas.GetSize(), 2);
    ASSERT_EQ(holes.GetSize(), 2);
    EXPECT_EQ(holes[0].GetSize() + holes[1].GetSize(), 1);
}

TEST_F(RegionApi, PickInsideABodyFindsNoRegion)
{
    // A room between wall faces, and the ring of wall bodies around it: the
    // wall body is a closed face too, but a pick in it finds nothing.
    CArray<CGeBorder> b;
    Box(b, 0, 0, 4000, 3000, 1);        // inner faces
    Box(b, -200, -200, 4200, 3200, 11); // outer faces
    CAreaAnalyseOpr opr;
    ASSERT_EQ(opr.Build(b), 1);
    CGeArea outer;
    CArray<CGeArea> isl;
    EXPECT_EQ(opr.GetBoundArea(AcGePoint3d(-100, 1500, 0), outer, isl), 1); // no bodies given yet

    // The bodies of the four walls.
    auto rect = [](double x0, double y0, double x1, double y1) {
        const AcGePoint3d c[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
        CArray<CGeBorder> r;
        for (int i = 0; i < 4; ++i)
            r.Add(CGeBorder(c[i], c[(i + 1) % 4]));
        return CGeArea(r);
    };
    CArray<CGeArea> bodies;
    bodies.Add(rect(-200, -200, 0, 3200));
    bodies.Add(rect(4000, -200, 4200, 3200));
    bodies.Add(rect(-200, -200, 4200, 0));
    bodies.Add(rect(-200, 3000, 4200, 3200));
    opr.SetBodies(bodies);
    EXPECT_EQ(opr.GetBoundArea(AcGePoint3d(-100, 1500, 0), outer, isl), 0);
    EXPECT_EQ(opr.GetBoundArea(AcGePoint3d(2000, 1500, 0), outer, isl), 1);
    EXPECT_NEAR(outer.GetArea(), 12e6, 1e-3);
}

TEST_F(RegionApi, BadBordersAreSkippedAndReported)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    CArray<CGeBorder> b;
    Box(b, 0, 0, 4000, 3000, 1);
    b.Add(CGeBorder(AcGePoint3d(nan, 0, 0), AcGePoint3d(100, 100, 0)));
    b.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(inf, 100, 0)));
    b.Add(CGeBorder(AcGePoint3d(10, 10, 0), AcGePoint3d(20, 20, 0), nan));
    b.Add(CGeBorder(AcGePoint3d(1e300, 0, 0), AcGePoint3d(-1e300, 0, 0)));
    b.Add(CGeBorder(AcGePoint3d(500, 500, 0), AcGePoint3d(500, 500, 0))); // null
    CAreaAnalyseOpr opr;
    ASSERT_EQ(opr.Build(b), 1);
    EXPECT_EQ(opr.GetReport().rejectedCount, 4);
    EXPECT_EQ(opr.GetReport().nullCount, 1);
    EXPECT_FALSE(opr.GetReport().message.empty());
    CArray<CGeArea> areas;
    opr.GetAreas(areas);
    ASSERT_EQ(areas.GetSize(), 1);
    EXPECT_NEAR(areas[0].GetArea(), 12e6, 1e-3);
    CGeArea outer;
    CArray<CGeArea> isl;
    EXPECT_EQ(opr.GetBoundArea(AcGePoint3d(nan, 0, 0), outer, isl), 0);
}

TEST_F(RegionApi, OpenEndsAreReportedWithTheirPlace)
{
    // A room left open by a 1.5 gap at one corner, and a spur inside it.
    CArray<CGeBorder> b;
    b.Add(Wall(0, 0, 4000, 0, 1));
    b.Add(Wall(4000, 1.5, 4000, 3000, 2));
    b.Add(Wall(4000, 3000, 0, 3000, 3));
    b.Add(Wall(0, 3000, 0, 0, 4));
    b.Add(Wall(2000, 3000, 2000, 2000, 5));
    CAreaAnalyseOpr opr;
    ASSERT_EQ(opr.Build(b), 1);
    EXPECT_EQ(opr.GetAreaCount(), 0);
    const AcGePoint3dArray& ends = opr.GetReport().openEnds;
    ASSERT_EQ(ends.length(), 3);
    EXPECT_TRUE(ends[0].distanceTo(AcGePoint3d(2000, 2000, 0)) < 1e-9);
    EXPECT_TRUE(ends[1].distanceTo(AcGePoint3d(4000, 0, 0)) < 1e-9);
    EXPECT_TRUE(ends[2].distanceTo(AcGePoint3d(4000, 1.5, 0)) < 1e-9);
    EXPECT_GE(opr.GetReport().prunedEdges, 5);
}

TEST_F(RegionApi, AreasMovedOutAreTheAreasCopiedAndLeaveTheFinderEmpty)
{
    CArray<CGeBorder> b;
    Box(b, 0, 0, 6000, 3000, 1);
    b.Add(Wall(2000, 0, 2000, 3000, 9, 120));
    b.Add(Wall(3000, 3000, 5000, 3000, 10, 0, 0.4)); // an arc bay on the top wall
    CAreaAnalyseOpr opr;
    ASSERT_EQ(opr.Build(b), 1);
    CArray<CGeArea> copied, moved;
    moved.Add(CGeArea()); // appended after what the array holds
    ASSERT_EQ(opr.GetAreas(copied), 3);
    ASSERT_EQ(std::move(opr).GetAreas(moved), 3);
    ASSERT_EQ(moved.GetSize(), 4);
    EXPECT_TRUE(moved[0].IsEmpty());
    for (int i = 0; i < 3; ++i) {
        const CGeArea& c = copied[i];
        const CGeArea& m = moved[i + 1];
        ASSERT_EQ(c.GetCount(), m.GetCount());
        for (int k = 0; k < c.GetCount(); ++k) {
            const CGeBorder& p = c.GetBorderAt(k);
            const CGeBorder& q = m.GetBorderAt(k);
            EXPECT_TRUE(p.GetBeginPt().x == q.GetBeginPt().x && p.GetBeginPt().y == q.GetBeginPt().y);
            EXPECT_TRUE(p.GetEndPt().x == q.GetEndPt().x && p.GetEndPt().y == q.GetEndPt().y);
            EXPECT_EQ(p.GetBulge(), q.GetBulge());
            EXPECT_EQ(p.GetAttachObj(), q.GetAttachObj());
            EXPECT_EQ(p.GetTag1(), q.GetTag1());
        }
    }
    // The finder holds nothing more to give.
    EXPECT_EQ(opr.GetAreaCount(), 0);
    CArray<CGeArea> again;
    EXPECT_EQ(opr.GetAreas(again), 0);
    CGeArea outer;
    CArray<CGeArea> isl;
    EXPECT_EQ(opr.GetBoundArea(AcGePoint3d(1000, 1500, 0), outer, isl), 0);
}

TEST_F(RegionApi, EmptyAndOpenInputGiveNoAreaButSucceed)
{
    CArray<CGeBorder> none;
    CArray<CGeArea> areas;
    EXPECT_EQ(CAreaAnalyseOpr::AnalyseAreas(none, areas), 1);
    EXPECT_EQ(areas.GetSize(), 0);
    CGeArea outer;
    CArray<CGeArea> isl;
    EXPECT_EQ(CAreaAnalyseOpr::GetBoundAreaUnBreak(AcGePoint3d(0, 0, 0), none, outer, isl), 0);
}

} // namespace
