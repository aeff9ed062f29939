// The room search end to end on small drawings: box room, partition,
// columns, gaps, the smallest room, two storeys at the same coordinates,
// the outline of a floor, and the temporary entities of the search.
#include "RoomSearchSupport.h"

#include "acad/AcEdCommandLine.h"
#include "qvlogikernel/CEraseEnt.h"

#include <set>
#include <stdexcept>

namespace {

using logictest::Extents;
using logictest::IsBorder;
using logictest::Near;

// A column whose outline cannot be read: the search fails while it runs.
class CBrokenPole : public CVxAcPole {
    ACRX_DECLARE_MEMBERS(CBrokenPole)
public:
    int GetBound(AcDbPolyline&) const override { throw std::runtime_error("broken column"); }
};
ACRX_DXF_DEFINE_MEMBERS(CBrokenPole, CVxAcPole, "VXTESTBROKENPOLE")

class RoomSearchTest : public logictest::RoomSearchTest {
protected:
    // Runs the search; the temporary entities stay until the guard goes.
    int Search(const AcArray<AcDbObjectId>& ids, CArray<CGeArea>& areas, CEraseEnt& temps)
    {
        return Logic().AnalyseRoomsOfObjs(ids, areas, temps.GetIds());
    }
    // Every border of the area lies on one of the walls, with its thickness.
    void ExpectOnWalls(const CGeArea& area, const AcArray<AcDbObjectId>& walls, const char* what)
    {
        for (int i = 0; i < area.GetCount(); ++i) {
            const CGeBorder& b = area.GetBorderAt(i);
            EXPECT_TRUE(walls.contains(b.GetAttachObj())) << what << ": border " << i;
            EXPECT_EQ(static_cast<std::int64_t>(WallThickness(b.GetAttachObj())), b.GetTag1()) << what;
        }
    }
    bool IsWall(const AcDbObjectId& id) { return WallThickness(id) >= 0.0; }
    double WallThickness(const AcDbObjectId& id)
    {
        CVxAcWall* w = nullptr;
        if (acdbOpenObject(w, id, AcDb::kForRead) != Acad::eOk)
            return -1.0;
        const double t = w->GetQH();
        w->close();
        return t;
    }
};

// The area's extents are x0..x1 by y0..y1.
void ExpectExtents(const CGeArea& area, double x0, double y0, double x1, double y1)
{
    const std::vector<double> e = Extents(area);
    const double want[4] = {x0, y0, x1, y1};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(want[i], e[static_cast<size_t>(i)], 1e-6) << "extent " << i;
}

// Vertices of a polyline as (x, y) pairs.
std::vector<std::pair<double, double>> Vertices(const AcDbPolyline& pl)
{
    std::vector<std::pair<double, double>> v;
    for (unsigned i = 0; i < pl.numVerts(); ++i) {
        AcGePoint2d p;
        pl.getPointAt(i, p);
        v.emplace_back(p.x, p.y);
    }
    return v;
}

// The polyline is the axis-parallel rectangle x0..x1 by y0..y1 (4 vertices).
void ExpectRect(const AcDbPolyline& pl, double x0, double y0, double x1, double y1, const char* what)
{
    const auto v = Vertices(pl);
    ASSERT_EQ(4u, v.size()) << what;
    std::set<std::pair<double, double>> want = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (const auto& p : v) {
        bool hit = false;
        for (const auto& w : want)
            hit = hit || (std::fabs(p.first - w.first) < 1e-6 && std::fabs(p.second - w.second) < 1e-6);
        EXPECT_TRUE(hit) << what << ": vertex " << p.first << "," << p.second;
    }
}

// ---- F1 box room ---------------------------------------------------------------------

TEST_F(RoomSearchTest, BoxRoomGivesOneCentreLineAreaAndItsInnerFaceOutline)
{
    AcArray<AcDbObjectId> walls;
    Box(0, 0, 6000, 4000, walls);
    JoinWalls();
    CEraseEnt temps;
    CArray<CGeArea> areas;
    ASSERT_EQ(1, Search(walls, areas, temps));
    ASSERT_EQ(1, areas.GetSize()); // no outer "room"
    const CGeArea& room = areas[0];
    EXPECT_NEAR(24e6, room.GetArea(), 1e-3);
    EXPECT_GT(room.GetSignedArea(), 0.0); // inner-loop orientation
    ExpectExtents(room, 0, 0, 6000, 4000);
    ExpectOnWalls(room, walls, "F1");
    EXPECT_EQ(0, temps.GetIds().length());

    AcDbPolyline floor;
    EXPECT_EQ(1, Logic().OffsetRoomPoly(room, 0, floor));
    ExpectRect(floor, 120, 120, 5880, 3880, "mode 0");
    AcDbPolyline centre;
    EXPECT_EQ(1, Logic().OffsetRoomPoly(room, 2, centre));
    ExpectRect(centre, 0, 0, 6000, 4000, "mode 2");
}

TEST_F(RoomSearchTest, OffsetRoomPolyHalvesTag1InWholeUnits)
{
    struct Case {
        std::int64_t tag1;
        double inset;
    } cases[] = {{240, 120}, {241, 120}, {115, 57}, {0, 0}};
    for (const Case& c : cases) {
        CArray<CGeBorder> ring;
        ring.Add(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)));
        ring.Add(CGeBorder(AcGePoint3d(6000, 0, 0), AcGePoint3d(6000, 4000, 0)));
        ring.Add(CGeBorder(AcGePoint3d(6000, 4000, 0), AcGePoint3d(0, 4000, 0)));
        ring.Add(CGeBorder(AcGePoint3d(0, 4000, 0), AcGePoint3d(0, 0, 0)));
        ring[0].SetTag1(c.tag1); // only the south edge moves
        AcDbPolyline pl;
        EXPECT_EQ(1, Logic().OffsetRoomPoly(CGeArea(ring), 0, pl));
        ExpectRect(pl, 0, c.inset, 6000, 4000, "Tag1 table");
    }
}

// A room whose waist is narrower than its walls splits in two when offset
// to the inner faces: the larger piece is kept and the other is named on
// the command line; a waist wide enough keeps the room whole, silently.
TEST_F(RoomSearchTest, OffsetThatSplitsTheRoomSaysSo)
{
    struct Case {
        double neck; // height of the waist between the two halves
        bool said;   // the offset splits the room
    } cases[] = {{200, true}, {600, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.neck);
        // Left half 3000 x 3000, right half 3400 x 3000, joined by the waist.
        const double y0 = 1500 - c.neck / 2, y1 = 1500 + c.neck / 2;
        const double pts[][2] = {{0, 0},    {3000, 0},    {3000, y0}, {5000, y0}, {5000, 0}, {8400, 0},
                                 {8400, 3000}, {5000, 3000}, {5000, y1}, {3000, y1}, {3000, 3000}, {0, 3000}};
        CArray<CGeBorder> ring;
        const int n = static_cast<int>(std::size(pts));
        for (int i = 0; i < n; ++i) {
            ring.Add(CGeBorder(AcGePoint3d(pts[i][0], pts[i][1], 0), AcGePoint3d(pts[(i + 1) % n][0], pts[(i + 1) % n][1], 0)));
            ring[i].SetTag1(240);
        }
        AcEdCommandLineLog::instance().clear();
        AcDbPolyline pl;
        EXPECT_EQ(1, Logic().OffsetRoomPoly(CGeArea(ring), 0, pl));
        CGeArea kept;
        ASSERT_TRUE(kept.ResignFrom(pl));
        EXPECT_TRUE(kept.CheckLegal(1e-6));
        const std::string said = AcEdCommandLineLog::instance().textAsCString().ToUtf8();
        if (c.said) {
            EXPECT_NEAR(3160.0 * 2760.0, kept.GetArea(), 1e-3); // the right half, the larger
            EXPECT_NE(std::string::npos, said.find("另有1块未生成")) << said;
        } else {
            EXPECT_GT(kept.GetArea(), 2760.0 * 2760.0 + 3160.0 * 2760.0); // both halves and the waist
            EXPECT_EQ(std::string::npos, said.find("未生成")) << said;
        }
    }
}

// ---- F2 partition --------------------------------------------------------------------

TEST_F(RoomSearchTest, PartitionSplitsTheBoxWithoutBridge)
{
    struct Case {
        const char* name;
        double y0, y1; // the partition's centre line ends
    } cases[] = {
        {"partition on the centre lines", 0, 4000},
        {"partition ending at the faces (T extended)", 120, 3880},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcArray<AcDbObjectId> walls;
        Box(0, 0, 6000, 4000, walls);
        const AcDbObjectId partition = Wall(3000, c.y0, 3000, c.y1, 120, 304);
        walls.append(partition);
        JoinWalls();

        CDecorateLogic::BorderMap map;
        Logic().BuildBorderMap(walls, map);
        CArray<CGeBorder> bridges;
        Logic().CloseGapsBetweenObjs(walls, map, bridges);
        EXPECT_EQ(0, bridges.GetSize());
        EXPECT_TRUE(IsBorder(map[partition], 3000, 0, 3000, 4000));
        EXPECT_TRUE(IsBorder(map[walls[0]], 0, 0, 6000, 0));

        CEraseEnt temps;
        CArray<CGeArea> areas;
        ASSERT_EQ(1, Search(walls, areas, temps));
        ASSERT_EQ(2, areas.GetSize());
        for (INT_PTR i = 0; i < areas.GetSize(); ++i) {
            EXPECT_NEAR(12e6, areas[i].GetArea(), 1e-3);
            ExpectOnWalls(areas[i], walls, c.name);
            int onPartition = 0;
            for (int k = 0; k < areas[i].GetCount(); ++k)
                onPartition += areas[i].GetBorderAt(k).GetAttachObj() == partition;
            EXPECT_EQ(1, onPartition);
        }
        for (int i = 0; i < walls.length(); ++i)
            Erase(walls[i]);
    }
}

// Walls the geometry cannot serve are set aside out loud: a plan far beyond
// the served range finds no room and says how many borders it set aside, a
// partition reaching 10^308 is set aside and named by count; a plan within
// the range says nothing.
TEST_F(RoomSearchTest, BordersBeyondTheServedRangeAreSetAsideOutLoud)
{
    struct Case {
        const char* name;
        double shift;     // of the whole plan along x
        double partTopY;  // where the partition ends
        int rooms;        // rooms found
        const char* said; // on the command line, empty for nothing
    } cases[] = {
        {"within the range", 4e8, 4000, 2, ""},
        {"shifted 10^10", 1e10, 4000, 0, "Region search: 5 border(s) set aside: a coordinate or bulge not finite or beyond the range the geometry serves"},
        {"partition to 10^308", 0, 1e308, 1, "Region search: 1 border(s) set aside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcArray<AcDbObjectId> walls;
        Box(c.shift, 0, c.shift + 6000, 4000, walls);
        walls.append(Wall(c.shift + 3000, 0, c.shift + 3000, c.partTopY, 120, 304));
        AcEdCommandLineLog::instance().clear();
        CEraseEnt temps;
        CArray<CGeArea> areas;
        ASSERT_EQ(1, Search(walls, areas, temps));
        EXPECT_EQ(c.rooms, areas.GetSize());
        const std::string said = AcEdCommandLineLog::instance().textAsCString().ToUtf8();
        if (*c.said == 0)
            EXPECT_EQ(std::string::npos, said.find("Region search")) << said;
        else
            EXPECT_NE(std::string::npos, said.find(c.said)) << said;
        for (int i = 0; i < walls.length(); ++i)
            Erase(walls[i]);
    }
}

// ---- F3 columns -----------------------------------------------------------------------

TEST_F(RoomSearchTest, ColumnsInTheWallsCloseTheRoom)
{
    // South wall in two pieces meeting a 500x500 column at (3000, 0); an L
    // column at the north-east corner with its legs along both walls.
    AcArray<AcDbObjectId> ids;
    ids.append(Wall(0, 0, 2750, 0));
    ids.append(Wall(3250, 0, 6000, 0));
    ids.append(Wall(6000, 0, 6000, 4000));
    ids.append(Wall(6000, 4000, 0, 4000));
    ids.append(Wall(0, 4000, 0, 0));
    const AcArray<AcDbObjectId> walls = ids;
    ids.append(RectPole(2750, -250, 3250, 250));
    ids.append(CornerLPole());
    JoinWalls();

    CEraseEnt temps;
    CArray<CGeArea> areas;
    ASSERT_EQ(1, Search(ids, areas, temps));
    ASSERT_EQ(1, areas.GetSize());
    EXPECT_NEAR(24e6, areas[0].GetArea(), 1e-3);
    ExpectExtents(areas[0], 0, 0, 6000, 4000);
    ExpectOnWalls(areas[0], walls, "F3"); // no bridge, no joint border
    EXPECT_EQ(0, temps.GetIds().length());
}

// ---- F5 gaps ------------------------------------------------------------------------------

TEST_F(RoomSearchTest, FlushWallsInLineGetOneBridgeOf60)
{
    // A 240 and a 120 wall in line, their north faces flush at y 120.
    AcArray<AcDbObjectId> walls;
    walls.append(Wall(0, 0, 3000, 0, 240));
    walls.append(Wall(3000, 60, 6000, 60, 120));
    walls.append(Wall(6000, 60, 6000, 4000));
    walls.append(Wall(6000, 4000, 0, 4000));
    walls.append(Wall(0, 4000, 0, 0));
    JoinWalls();

    CDecorateLogic::BorderMap map;
    Logic().BuildBorderMap(walls, map);
    CArray<CGeBorder> bridges;
    Logic().CloseGapsBetweenObjs(walls, map, bridges);
    ASSERT_EQ(1, bridges.GetSize());
    EXPECT_TRUE(IsBorder(bridges[0], 3000, 0, 3000, 60));
    EXPECT_TRUE(bridges[0].GetAttachObj().isNull());
    EXPECT_EQ(0, bridges[0].GetTag1());
    EXPECT_TRUE(IsBorder(map[walls[0]], 0, 0, 3000, 0));
    EXPECT_TRUE(IsBorder(map[walls[1]], 3000, 60, 6000, 60));

    CEraseEnt temps;
    CArray<CGeArea> areas;
    ASSERT_EQ(1, Search(walls, areas, temps));
    ASSERT_EQ(1, areas.GetSize());
    EXPECT_NEAR(24e6 - 3000 * 60, areas[0].GetArea(), 1e-3);
    int loose = 0;
    for (int i = 0; i < areas[0].GetCount(); ++i) {
        const CGeBorder& b = areas[0].GetBorderAt(i);
        if (b.GetAttachObj().isNull()) {
            ++loose;
            EXPECT_NEAR(60.0, b.GetLength(), 1e-9);
            EXPECT_EQ(0, b.GetTag1());
        }
    }
    EXPECT_EQ(1, loose);

    // Inner faces: both pieces of the south wall move to their common face
    // at y 120, the bridge (width 0) shrinks to nothing between them.
    AcDbPolyline floor;
    EXPECT_EQ(1, Logic().OffsetRoomPoly(areas[0], 0, floor));
    ExpectRect(floor, 120, 120, 5880, 3880, "flush faces");
}

TEST_F(RoomSearchTest, BorderMapHoldsEachWallOnceInIdOrderWhateverTheListOrder)
{
    AcArray<AcDbObjectId> made;
    Box(0, 0, 6000, 4000, made);
    // Listed backwards, with repeats; one wall already in the map keeps the
    // border it has there.
    AcArray<AcDbObjectId> walls;
    walls.append(made[3]);
    walls.append(made[1]);
    walls.append(made[3]);
    walls.append(made[0]);
    walls.append(made[2]);
    walls.append(made[1]);
    CDecorateLogic::BorderMap map;
    const CGeBorder kept(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0));
    map[made[2]] = kept;
    Logic().BuildBorderMap(walls, map);

    ASSERT_EQ(4u, map.size());
    int k = 0;
    for (const auto& [id, border] : map) {
        EXPECT_EQ(made[k], id) << k;
        ++k;
    }
    EXPECT_TRUE(IsBorder(map[made[0]], 0, 0, 6000, 0));
    EXPECT_TRUE(IsBorder(map[made[1]], 6000, 0, 6000, 4000));
    EXPECT_TRUE(IsBorder(map[made[2]], 1, 2, 3, 4));
    EXPECT_TRUE(IsBorder(map[made[3]], 0, 4000, 0, 0));
    EXPECT_EQ(made[1], map[made[1]].GetAttachObj());
    EXPECT_EQ(240, map[made[1]].GetTag1());
}

TEST_F(RoomSearchTest, PerpendicularWallsStopping120ShortAreJoined)
{
    AcArray<AcDbObjectId> walls;
    walls.append(Wall(0, 0, 5880, 0));
    walls.append(Wall(6000, 120, 6000, 4000));
    walls.append(Wall(6000, 4000, 0, 4000));
    walls.append(Wall(0, 4000, 0, 0));
    JoinWalls();
    CEraseEnt temps;
    CArray<CGeArea> areas;
    ASSERT_EQ(1, Search(walls, areas, temps));
    ASSERT_EQ(1, areas.GetSize());
    EXPECT_NEAR(24e6, areas[0].GetArea(), 1e-3);
    ExpectExtents(areas[0], 0, 0, 6000, 4000);
    ExpectOnWalls(areas[0], walls, "F5 b");
}

TEST_F(RoomSearchTest, SmallestRoomIsOneSquareMetre)
{
    struct Case {
        double height;
        int rooms;
    } cases[] = {{1000.0, 1}, {999.999, 0}};
    for (const Case& c : cases) {
        AcArray<AcDbObjectId> walls;
        Box(0, 0, 1000, c.height, walls, 100.0);
        JoinWalls();
        CEraseEnt temps;
        CArray<CGeArea> areas;
        EXPECT_EQ(1, Search(walls, areas, temps));
        ASSERT_EQ(c.rooms, areas.GetSize()) << c.height;
        if (c.rooms) {
            EXPECT_NEAR(1e6, areas[0].GetArea(), 1e-6);
        }
        for (int i = 0; i < walls.length(); ++i)
            Erase(walls[i]);
    }
}

// ---- F10 two storeys -------------------------------------------------------------------

TEST_F(RoomSearchTest, NoRoomTakesAnotherStoreysHost)
{
    // F3 on storey 2 (hidden) drawn first, then on storey 1, at the same
    // coordinates: storey 2's objects come first in id order.
    AcArray<AcDbObjectId> all;
    AcArray<AcDbObjectId> storey1;
    std::set<AcDbObjectId> ofStorey[3];
    for (const int floor : {2, 1}) {
        AcArray<AcDbObjectId> ids;
        ids.append(Wall(0, 0, 2750, 0, 240, 302, floor));
        ids.append(Wall(3250, 0, 6000, 0, 240, 302, floor));
        ids.append(Wall(6000, 0, 6000, 4000, 240, 302, floor));
        ids.append(Wall(6000, 4000, 0, 4000, 240, 302, floor));
        ids.append(Wall(0, 4000, 0, 0, 240, 302, floor));
        ids.append(RectPole(2750, -250, 3250, 250, floor));
        ids.append(CornerLPole(floor));
        for (int i = 0; i < ids.length(); ++i) {
            all.append(ids[i]);
            ofStorey[floor].insert(ids[i]);
        }
        if (floor == 1)
            storey1 = ids;
    }
    JoinWalls();

    // Everything given: one room per storey, each wholly on its own.
    {
        CEraseEnt temps;
        CArray<CGeArea> areas;
        ASSERT_EQ(1, Search(all, areas, temps));
        ASSERT_EQ(2, areas.GetSize());
        std::set<int> storeys;
        for (INT_PTR i = 0; i < areas.GetSize(); ++i) {
            EXPECT_NEAR(24e6, areas[i].GetArea(), 1e-3);
            const AcDbObjectId first = areas[i].GetBorderAt(0).GetAttachObj();
            const int floor = ofStorey[1].count(first) ? 1 : 2;
            storeys.insert(floor);
            for (int k = 0; k < areas[i].GetCount(); ++k)
                EXPECT_EQ(1u, ofStorey[floor].count(areas[i].GetBorderAt(k).GetAttachObj()));
        }
        EXPECT_EQ((std::set<int>{1, 2}), storeys);
    }
    // Storey 1's walls with the columns of every storey: storey 1 only.
    {
        AcArray<AcDbObjectId> ids;
        for (int i = 0; i < storey1.length(); ++i)
            if (IsWall(storey1[i]))
                ids.append(storey1[i]);
        for (int i = 0; i < all.length(); ++i)
            if (!IsWall(all[i]))
                ids.append(all[i]);
        CEraseEnt temps;
        CArray<CGeArea> areas;
        ASSERT_EQ(1, Search(ids, areas, temps));
        ASSERT_EQ(1, areas.GetSize());
        for (int k = 0; k < areas[0].GetCount(); ++k)
            EXPECT_EQ(1u, ofStorey[1].count(areas[0].GetBorderAt(k).GetAttachObj()));
    }
}

// ---- temporary entities ------------------------------------------------------------------

TEST_F(RoomSearchTest, TemporaryPolylinesCarryJointWidthsAndAreErased)
{
    // The walls stop at the ends of the L column's legs: both leg axes
    // become joint borders with a temporary polyline each.
    AcArray<AcDbObjectId> ids;
    ids.append(Wall(0, 0, 6000, 0));
    ids.append(Wall(6000, 0, 6000, 3400));
    ids.append(Wall(5400, 4000, 0, 4000));
    ids.append(Wall(0, 4000, 0, 0));
    ids.append(CornerLPole());
    JoinWalls();
    {
        CEraseEnt temps;
        CArray<CGeArea> areas;
        ASSERT_EQ(1, Search(ids, areas, temps));
        ASSERT_EQ(2, temps.GetIds().length());
        EXPECT_EQ(2, TempEntityCount());
        for (int i = 0; i < temps.GetIds().length(); ++i)
            EXPECT_DOUBLE_EQ(500.0, PolylineWidth(temps.GetIds()[i]));
        ASSERT_EQ(1, areas.GetSize());
        EXPECT_NEAR(24e6, areas[0].GetArea(), 1e-3);
        ExpectExtents(areas[0], 0, 0, 6000, 4000);
    }
    EXPECT_EQ(0, TempEntityCount());
    EXPECT_TRUE(db.hasLayer(logictest::kTempLayer));

    // No closed area: result 1, nothing appended, the ids still handed out.
    AcArray<AcDbObjectId> open;
    open.append(ids[1]);
    open.append(ids[2]);
    open.append(ids[4]);
    {
        CEraseEnt temps;
        CArray<CGeArea> areas;
        EXPECT_EQ(1, Search(open, areas, temps));
        EXPECT_EQ(0, areas.GetSize());
        EXPECT_EQ(2, temps.GetIds().length());
        EXPECT_EQ(2, TempEntityCount());
    }
    EXPECT_EQ(0, TempEntityCount());
}

TEST_F(RoomSearchTest, FailedSearchLeavesNoTemporaryEntity)
{
    // Storey 1 makes two temporary polylines; storey 2's column then fails.
    AcArray<AcDbObjectId> ids;
    ids.append(Wall(0, 4000, 5400, 4000, 240, 302, 1));
    ids.append(Wall(6000, 0, 6000, 3400, 240, 302, 1));
    ids.append(CornerLPole(1));
    ids.append(Wall(0, 0, 6000, 0, 240, 302, 2));
    ids.append(Pole({{2750, -250}, {3250, -250}, {3250, 250}, {2750, 250}}, 2, new CBrokenPole()));
    CArray<CGeArea> areas;
    areas.Add(CGeArea()); // what the caller held stays as it was
    {
        CEraseEnt temps;
        EXPECT_EQ(0, Search(ids, areas, temps));
        EXPECT_EQ(2, temps.GetIds().length());
        EXPECT_EQ(2, TempEntityCount());
    }
    EXPECT_EQ(1, areas.GetSize());
    EXPECT_EQ(0, TempEntityCount());

    // The guard erases on an exception too.
    try {
        CEraseEnt temps;
        Search(ids, areas, temps);
        EXPECT_EQ(2, TempEntityCount());
        throw std::runtime_error("caller fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(0, TempEntityCount());
}

} // namespace
