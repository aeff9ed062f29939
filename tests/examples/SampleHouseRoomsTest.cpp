// The room search on the sample house (examples/house), end to end: the
// drawing as the host opens it (entity classes registered, wall joints
// trimmed), its project built from the SQL text, and per storey the rooms
// among the storey's walls and columns, their floor outlines on the inner
// wall faces, and the region around a point picked in each room.
//
// The expected rooms come from the drawing's wall centre lines and
// thicknesses (examples/house/make_drawing.cpp, project.sql):
//   storey 1  exterior 200 (the south wall of the living room is the arc of
//             bulge 1/3 bowing 1000 to the south), west 240, interior
//             x = 6000 200, partition y = 4500 100:
//             living room 0..6000 x 0..8000 plus the bay, kitchen
//             6000..10000 x 0..4500, bathroom 6000..10000 x 4500..8000;
//   storey 2  exterior 200, west 240, interior x = 6000 200, y = 4000 120,
//             partition y = 5500 100: bedroom 0..6000 x 0..4000, second
//             bedroom 0..6000 x 4000..8000, landing 6000..10000 x 0..5500,
//             bathroom 6000..10000 x 5500..8000.
#include "logic/DeBound.h"
#include "logic/DecorateLogic.h"

#include "acad/AcEdEntitySelection.h"
#include "acad/AcEdInputService.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbDrawingFile.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "qvlogikernel/CEraseEnt.h"
#include "qvlogikernel/VxKernelHostOps.h"
#include "vxacentbase/CVxAcEntity.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/CVxAcWallJoints.h"
#include "vxacentbase/VxAcEntInit.h"
#include "vxcadbase/CGeArea.h"
#include "support/TestDrawing.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kHouseDir = std::string(VX_EXAMPLES_DIR) + "/house";
const wchar_t* const kTempLayer = L"tempLayerName";
const wchar_t* const kNotFound =
    L"\n 未找到有效闭合区域! \n 可尝试使用墙菜单下的闭合工具进行闭合或者尝试误差设置! \n 是否尝试误差设置？";

// ---- the plan, worked out by hand ------------------------------------------------------

// The bay: the arc wall from (0,0) to (6000,0), bulge 1/3, sagitta 1000,
// radius 5000, centre (3000,4000).
constexpr double kBayRadius = 5000.0;
constexpr double kBayCentreY = 4000.0;

// Area of the circular segment of the bay on its centre line.
double BaySegmentArea()
{
    const double sweep = 4.0 * std::atan(1.0 / 3.0);
    return kBayRadius * kBayRadius / 2.0 * (sweep - std::sin(sweep));
}

// Area under the circle x^2 + y^2 = r^2 from u0 to u1 (upper half).
double UnderCircle(double r, double u0, double u1)
{
    auto f = [r](double u) { return (u * std::sqrt(r * r - u * u) + r * r * std::asin(u / r)) / 2.0; };
    return f(u1) - f(u0);
}

// The living room on the inner faces: west face x 120, interior face
// x 5900, north face y 7900, and the arc's inner face (radius 4900) below.
double LivingRoomFloorArea()
{
    const double r = kBayRadius - 100.0;
    const double x0 = 120.0, x1 = 5900.0, top = 7900.0, cx = 3000.0;
    return (top - kBayCentreY) * (x1 - x0) + UnderCircle(r, x0 - cx, x1 - cx);
}

// A rectangular room on the centre lines with the thickness of the wall on
// each side: its area on the inner faces.
double InnerRectArea(double x0, double y0, double x1, double y1, double tWest, double tSouth, double tEast,
                     double tNorth)
{
    return (x1 - x0 - tWest / 2 - tEast / 2) * (y1 - y0 - tSouth / 2 - tNorth / 2);
}

struct PlanRoom {
    const char* name;
    int storey;
    AcGePoint3d pick;    // a point inside the room
    double centreArea;   // on the wall centre lines
    double floorArea;    // on the inner wall faces
    int arcs;            // arc borders of the centre-line outline
};

std::vector<PlanRoom> PlanRooms()
{
    return {
        {"客厅", 1, {3000, 2000, 0}, 48e6 + BaySegmentArea(), LivingRoomFloorArea(), 1},
        {"厨房", 1, {8000, 2000, 0}, 18e6, InnerRectArea(6000, 0, 10000, 4500, 200, 200, 200, 100), 0},
        {"卫生间", 1, {8000, 6000, 0}, 14e6, InnerRectArea(6000, 4500, 10000, 8000, 200, 100, 200, 200), 0},
        {"卧室", 2, {3000, 2000, 0}, 24e6, InnerRectArea(0, 0, 6000, 4000, 240, 200, 200, 120), 0},
        {"次卧", 2, {3000, 6000, 0}, 24e6, InnerRectArea(0, 4000, 6000, 8000, 240, 120, 200, 200), 0},
        {"楼梯间", 2, {8000, 1500, 0}, 22e6, InnerRectArea(6000, 0, 10000, 5500, 200, 200, 200, 100), 0},
        {"卫生间", 2, {8000, 7000, 0}, 10e6, InnerRectArea(6000, 5500, 10000, 8000, 200, 100, 200, 200), 0},
    };
}

std::vector<PlanRoom> RoomsOf(int storey)
{
    std::vector<PlanRoom> rooms;
    for (const PlanRoom& r : PlanRooms())
        if (r.storey == storey)
            rooms.push_back(r);
    return rooms;
}

// The footprint of a storey on the exterior walls' centre lines.
double FootprintArea(int storey) { return 80e6 + (storey == 1 ? BaySegmentArea() : 0.0); }

// The room's inner-face region may lose the corners of columns that stand
// out of the wall faces (a 400 column in a 200 wall: 100 x 100 a corner,
// at most four of them in a room of the house).
constexpr double kColumnCorners = 4 * 15000.0;

// ---- fixture -------------------------------------------------------------------------------

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

AcArray<AcDbObjectId> Join(std::initializer_list<const AcArray<AcDbObjectId>*> lists)
{
    AcArray<AcDbObjectId> all;
    for (const AcArray<AcDbObjectId>* list : lists)
        for (int i = 0; i < list->length(); ++i)
            all.append((*list)[i]);
    return all;
}

// The boundary objects of one storey as the module's collection finds them.
struct StoreyObjs {
    AcArray<AcDbObjectId> walls;
    AcArray<AcDbObjectId> poles;
    AcArray<AcDbObjectId> beams;
    AcArray<AcDbObjectId> openings;
};

// The sample's project (built from its SQL in a temporary folder and made
// current) and its drawing, read and joint-trimmed as the host does, as the
// working database; the kernel's host operations registered.
class SampleHouseRoomsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VxAcEntInitClasses();
        const std::string sql = ReadText(kHouseDir + "/project.sql");
        ASSERT_FALSE(sql.empty()) << "examples/house/project.sql does not read";
        m_project = std::make_unique<vxtest::TestProject>("house_rooms", CString(sql));
        ASSERT_NE(nullptr, m_project->Get());
        CString error;
        m_db = AcDbDrawingFile::read(CString(kHouseDir + "/drawing.json"), error);
        ASSERT_TRUE(m_db) << error.ToUtf8();
        ASSERT_EQ(1, CVxAcWallJoints().UpdateJoints(m_db.get()));
        ASSERT_EQ(1, VxKernelInitHostOps());
        AcEdEntitySelection::setCurrentView(std::nullopt);
        m_working = std::make_unique<vxtest::WorkingDatabaseScope>(m_db.get());
        Input().reset();
    }
    void TearDown() override
    {
        EXPECT_EQ(0u, Input().pendingAnswers()) << "answers left over";
        Input().reset();
        EXPECT_EQ(0, acdbOpenObjectCount()) << "an open was not closed";
        DeleteDecorateLogic();
        m_working.reset();
        VxKernelReleaseHostOps();
        m_db.reset();
        m_project.reset();
    }

    static AcEdInputService& Input() { return AcEdInputService::instance(); }
    static CDecorateLogic& Logic() { return *CDecorateLogic::Instance(); }

    // The boundary objects of the whole drawing (both storeys are shown),
    // those of the storey kept.
    static StoreyObjs ObjsOfStorey(int storey)
    {
        CDecorateLogic& logic = Logic();
        logic.CollectBoundObjs(0);
        StoreyObjs objs;
        auto keep = [&](const AcArray<AcDbObjectId>& from, AcArray<AcDbObjectId>& to) {
            for (int i = 0; i < from.length(); ++i)
                if (StoreyOf(from[i]) == storey)
                    to.append(from[i]);
        };
        keep(logic.GetWallIds(), objs.walls);
        keep(logic.GetPoleIds(), objs.poles);
        keep(logic.GetLiangIds(), objs.beams);
        keep(logic.GetMkqIds(), objs.openings);
        return objs;
    }
    static int StoreyOf(const AcDbObjectId& id)
    {
        return vxtest::Read<CVxAcEntity>(id, [](const CVxAcEntity& e) { return e.GetFloorId(); });
    }
    static int ComIdOf(const AcDbObjectId& id)
    {
        return vxtest::Read<CVxAcEntity>(id, [](const CVxAcEntity& e) { return e.GetComId(); });
    }
    static double ThicknessOf(const AcDbObjectId& id)
    {
        return vxtest::Read<CVxAcWall>(id, [](const CVxAcWall& w) { return w.GetQH(); });
    }
    // Live entities on the search's temporary layer.
    int TempEntityCount()
    {
        int n = 0;
        const AcDbObjectIdArray all = m_db->modelSpace(false);
        for (int i = 0; i < all.length(); ++i) {
            AcDbEntity* ent = nullptr;
            if (acdbOpenAcDbEntity(ent, all[i], AcDb::kForRead) != Acad::eOk)
                continue;
            if (ent->layer() == kTempLayer)
                ++n;
            ent->close();
        }
        return n;
    }

    // The one area that holds pt; null (the test failed) for none or more.
    static const CGeArea* AreaAt(const CArray<CGeArea>& areas, const AcGePoint3d& pt)
    {
        const CGeArea* hit = nullptr;
        int hits = 0;
        for (INT_PTR i = 0; i < areas.GetSize(); ++i)
            if (areas[i].IsPtIn(pt)) {
                hit = &areas[i];
                ++hits;
            }
        EXPECT_EQ(1, hits) << "areas around (" << pt.x << ", " << pt.y << ")";
        return hits == 1 ? hit : nullptr;
    }

    struct Pick {
        int result = 0;
        CGeArea outer;
        CArray<CGeArea> islands;
    };
    // The region around pt among the storey's walls, columns and openings
    // (beams left out: they bound regions of their own); the script answers
    // the questions on the way.
    Pick PickIn(int storey, const AcGePoint3d& pt, const std::vector<const wchar_t*>& script = {},
                bool withBeams = false)
    {
        const StoreyObjs objs = ObjsOfStorey(storey);
        CDeBound bound;
        bound.SetIncludePole(1);
        bound.SetIds(objs.poles);
        bound.SetIds(objs.walls);
        if (withBeams)
            bound.SetIds(objs.beams);
        bound.SetIds(objs.openings);
        for (const wchar_t* line : script) {
            CString error;
            EXPECT_TRUE(Input().pushAnswerFromText(line, error)) << error.ToUtf8();
        }
        Pick p;
        p.result = bound.FindBound(pt, p.outer, p.islands);
        return p;
    }

    std::unique_ptr<AcDbDatabase> m_db;

private:
    std::unique_ptr<vxtest::TestProject> m_project;
    std::unique_ptr<vxtest::WorkingDatabaseScope> m_working;
};

double PolyArea(const AcDbPolyline& pl)
{
    double area = 0.0;
    EXPECT_EQ(Acad::eOk, pl.getArea(area));
    return area;
}

int ArcCount(const CGeArea& area)
{
    int n = 0;
    for (int i = 0; i < area.GetCount(); ++i)
        n += area.GetBorderAt(i).IsArc() ? 1 : 0;
    return n;
}

int BulgeCount(const AcDbPolyline& pl)
{
    int n = 0;
    for (unsigned i = 0; i < pl.numVerts(); ++i) {
        double b = 0.0;
        pl.getBulgeAt(i, b);
        n += std::fabs(b) > 1e-9 ? 1 : 0;
    }
    return n;
}

// ---- the rooms of each storey ------------------------------------------------------------

// Per storey: the rooms the plan has, each once, on the centre lines of
// the storey's own walls with their thicknesses in Tag1, the bay exact
// with its arc; no room around the house; the floor outline on the inner
// faces; nothing left on the temporary layer.
TEST_F(SampleHouseRoomsTest, EachStoreyHasThePlansRoomsAndTheirFloorOutlines)
{
    for (const int storey : {1, 2}) {
        SCOPED_TRACE("storey " + std::to_string(storey));
        const StoreyObjs objs = ObjsOfStorey(storey);
        ASSERT_EQ(7, objs.walls.length());
        ASSERT_EQ(6, objs.poles.length());
        const std::vector<PlanRoom> plan = RoomsOf(storey);
        {
            CEraseEnt temps;
            CArray<CGeArea> areas;
            ASSERT_EQ(1, Logic().AnalyseRoomsOfObjs(Join({&objs.walls, &objs.poles}), areas, temps.GetIds()));
            EXPECT_EQ(temps.GetIds().length(), TempEntityCount());
            ASSERT_EQ(static_cast<INT_PTR>(plan.size()), areas.GetSize());

            // The rooms tile the footprint: no outer room, no overlap.
            double total = 0.0;
            for (INT_PTR i = 0; i < areas.GetSize(); ++i)
                total += areas[i].GetArea();
            EXPECT_NEAR(FootprintArea(storey), total, 1.0);

            for (const PlanRoom& room : plan) {
                SCOPED_TRACE(room.name);
                const CGeArea* area = AreaAt(areas, room.pick);
                ASSERT_NE(nullptr, area);
                EXPECT_NEAR(room.centreArea, area->GetArea(), 1.0);
                EXPECT_GT(area->GetSignedArea(), 0.0);
                EXPECT_EQ(room.arcs, ArcCount(*area));
                for (int k = 0; k < area->GetCount(); ++k) {
                    const CGeBorder& b = area->GetBorderAt(k);
                    ASSERT_TRUE(objs.walls.contains(b.GetAttachObj())) << "border " << k;
                    EXPECT_EQ(static_cast<std::int64_t>(ThicknessOf(b.GetAttachObj())), b.GetTag1()) << k;
                }

                // Inner faces: the centre-line area less the wall bands.
                AcDbPolyline floor;
                ASSERT_EQ(1, Logic().OffsetRoomPoly(*area, 0, floor));
                EXPECT_TRUE(floor.isClosed());
                EXPECT_NEAR(room.floorArea, PolyArea(floor), 1.0);
                EXPECT_LT(PolyArea(floor), area->GetArea());
                EXPECT_EQ(room.arcs, BulgeCount(floor));
                CGeArea floorArea;
                ASSERT_TRUE(floorArea.ResignFrom(floor));
                EXPECT_TRUE(floorArea.IsPtIn(room.pick));
                EXPECT_TRUE(area->IsCover(floorArea, 1e-6));
            }
        }
        EXPECT_EQ(0, TempEntityCount());
    }
}

// Both storeys' walls and columns at once: the search runs storey by
// storey, so every room keeps to the walls of one storey.
TEST_F(SampleHouseRoomsTest, NoRoomTakesWallsOfBothStoreys)
{
    const StoreyObjs one = ObjsOfStorey(1);
    const StoreyObjs two = ObjsOfStorey(2);
    CEraseEnt temps;
    CArray<CGeArea> areas;
    ASSERT_EQ(1, Logic().AnalyseRoomsOfObjs(Join({&two.walls, &one.poles, &one.walls, &two.poles}), areas,
                                            temps.GetIds()));
    ASSERT_EQ(7, areas.GetSize());
    std::multiset<int> storeys;
    for (INT_PTR i = 0; i < areas.GetSize(); ++i) {
        std::set<int> of;
        for (int k = 0; k < areas[i].GetCount(); ++k)
            of.insert(StoreyOf(areas[i].GetBorderAt(k).GetAttachObj()));
        ASSERT_EQ(1u, of.size()) << "area " << i;
        storeys.insert(*of.begin());
    }
    EXPECT_EQ(3u, storeys.count(1));
    EXPECT_EQ(4u, storeys.count(2));
}

// ---- the region around a pick -----------------------------------------------------------

// A pick in each room (and one in the bay) gives that room on the inner
// faces: its area is the floor outline's less the corners of the columns
// standing out of the faces; straightened at the columns it is the floor
// outline; offset back it is the room on the centre lines. No question is
// asked.
TEST_F(SampleHouseRoomsTest, PickInEachRoomGivesItsInnerFaceRegion)
{
    std::vector<PlanRoom> picks = PlanRooms();
    PlanRoom bay = picks[0];
    bay.name = "客厅 (in the bay)";
    bay.pick = AcGePoint3d(3000, -500, 0);
    picks.push_back(bay);
    for (const PlanRoom& room : picks) {
        SCOPED_TRACE(std::string(room.name) + " storey " + std::to_string(room.storey));
        Input().reset();
        Pick p = PickIn(room.storey, room.pick);
        ASSERT_NE(0, p.result);
        EXPECT_TRUE(Input().messageBoxes().empty());
        EXPECT_EQ(0, p.islands.GetSize());
        EXPECT_TRUE(p.outer.IsPtIn(room.pick));
        EXPECT_LE(p.outer.GetArea(), room.floorArea + 1.0);
        EXPECT_GE(p.outer.GetArea(), room.floorArea - kColumnCorners);
        EXPECT_EQ(room.arcs, ArcCount(p.outer));

        CDeBound bound;
        CGeArea inner = p.outer;
        bound.StraightenAtColumns(inner);
        EXPECT_NEAR(room.floorArea, inner.GetArea(), 1.0);
        CGeArea centre = inner;
        ASSERT_EQ(1, bound.OffsetOneArea(centre, 0));
        EXPECT_NEAR(room.centreArea, centre.GetArea(), 1.0);
    }
}

// Inside a wall's body, a door's body, a column, or outside the house:
// nothing closes around the point, the question comes, the user declines,
// no region.
TEST_F(SampleHouseRoomsTest, PickInAWallOrOutsideGivesNoRegion)
{
    const struct {
        const char* name;
        int storey;
        double x, y;
    } picks[] = {
        {"west wall", 1, 0, 2000},          {"arc wall", 1, 3000, -1000},     {"entrance door", 1, 0, 6000},
        {"door to the kitchen", 1, 6000, 2450}, {"door to the bathroom", 1, 7450, 4500},
        {"L column", 1, 0, 8000},           {"outside the bay", 1, 3000, -1500}, {"west of the house", 1, -1000, 4000},
        {"interior wall", 2, 6000, 3000},    {"bedroom door", 2, 6000, 2950},  {"bathroom door", 2, 7450, 5500},
        {"east of the house", 2, 11000, 4000},
    };
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.name);
        Input().reset();
        const Pick p = PickIn(pick.storey, AcGePoint3d(pick.x, pick.y, 0), {L"msgbox no"});
        EXPECT_EQ(0, p.result);
        ASSERT_EQ(1u, Input().messageBoxes().size());
        EXPECT_EQ(CString(kNotFound), Input().messageBoxes()[0].text);
        EXPECT_TRUE(Input().history().empty()) << "no prompt after No";
        EXPECT_EQ(0u, Input().pendingAnswers());
    }
}

// With the beams among the objects (as the point-pick room command gives
// them) the beam bounds regions too: the living room and the landing part
// at the beam's faces, the two parts and the beam's band making the room.
TEST_F(SampleHouseRoomsTest, BeamPartsTheRoomUnderIt)
{
    const struct {
        const char* name;
        int storey;
        AcGePoint3d a, b; // a pick on either side of the beam
        double band;      // the beam's width x the room's inner width
    } cases[] = {
        {"客厅 / beam y 4000", 1, {3000, 2000, 0}, {3000, 6000, 0}, 250.0 * (5900 - 120)},
        {"楼梯间 / beam y 2750", 2, {8000, 1500, 0}, {8000, 4000, 0}, 250.0 * (9900 - 6100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Input().reset();
        const Pick whole = PickIn(c.storey, c.a);
        ASSERT_NE(0, whole.result);
        const Pick south = PickIn(c.storey, c.a, {}, true);
        const Pick north = PickIn(c.storey, c.b, {}, true);
        ASSERT_NE(0, south.result);
        ASSERT_NE(0, north.result);
        EXPECT_TRUE(Input().messageBoxes().empty());
        EXPECT_FALSE(south.outer.IsPtIn(c.b));
        EXPECT_FALSE(north.outer.IsPtIn(c.a));
        EXPECT_NEAR(whole.outer.GetArea(), south.outer.GetArea() + north.outer.GetArea() + c.band, 1.0);
    }
}

// The fault behind the living room's and the second bedroom's centre-line
// regions, on its own: the north-west L column (1202) has its west leg's
// face flush with the west wall's inner face, and the column keeps the
// stretch 7600..7900 of that face. Between the north wall's face, which
// already ends at the corner (120, 7900), and the west wall's face the
// run is one column border; straightening must drop it and let the west
// face run up to the corner.
TEST_F(SampleHouseRoomsTest, RunOnAFlushLColumnIsStraightened)
{
    const StoreyObjs objs = ObjsOfStorey(1);
    AcDbObjectId lColumn;
    for (int i = 0; i < objs.poles.length(); ++i)
        if (ComIdOf(objs.poles[i]) == 1202)
            lColumn = objs.poles[i];
    ASSERT_FALSE(lColumn.isNull());

    CGeBorder prev(AcGePoint3d(5900, 7900, 0), AcGePoint3d(120, 7900, 0)); // north wall's inner face
    CGeBorder next(AcGePoint3d(120, 7600, 0), AcGePoint3d(120, 1000, 0));  // west wall's inner face
    CGeBorder leg(AcGePoint3d(120, 7900, 0), AcGePoint3d(120, 7600, 0));   // the column's leg face
    leg.SetAttachObj(lColumn);
    CArray<CGeBorder> run;
    run.Add(leg);
    CDeBound bound;
    ASSERT_EQ(1, bound.StraightenRun(prev, run, next));
    EXPECT_EQ(0, run.GetSize());
    EXPECT_TRUE(next.GetBeginPt().isEqualTo(AcGePoint3d(120, 7900, 0)));
    EXPECT_TRUE(prev.GetEndPt().isEqualTo(AcGePoint3d(120, 7900, 0)));
}

} // namespace
