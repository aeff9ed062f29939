// The kernel's elevation services: where bottoms and tops come from (the
// entity's own values, its component, its storey, its slab or host), sloped
// faces, the write-back of an area finish's plane, the storey cache, the
// grouping of slabs and the module callback.
#include "qvlogikernel/BGOpr.h"
#include "qvlogikernel/CFastBG.h"
#include "qvlogikernel/CGjRelate.h"
#include "qvlogikernel/PoleReDe.h"
#include "qvlogikernel/RelationSlots.h"
#include "qvlogikernel/SubCallBack.h"

#include "acdb/AcDbOpen.h"
#include "projectdb/ProjectDatabase.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxacentbase/VxAcEntInit.h"
#include "support/TestDrawing.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>

namespace {

namespace RS = RelationSlots;
using Ids = AcArray<AcDbObjectId>;

// Modules assign their own function to this pointer, so its exact type is a contract. A changed
// parameter breaks the build here.
static_assert(std::is_same_v<decltype(SubCallBack::g_pGetDingbgFromAttachEnt),
    int (*)(const AcDbObjectId&, int, const CString&, double&, double&)>);

// Storey 1: base 0, height 3000; storey 2: base 2800, height 3300.
const wchar_t* const kProjectSql = LR"SQL(
INSERT INTO settings (key, value) VALUES ('$sjswdp', '3000');
INSERT INTO storeys (id, name, bottom_elevation, height, shown, sort_order) VALUES
    (1, '首层', 0, 3000, 1, 1),
    (2, '二层', 2800, 3300, 1, 2);
INSERT INTO components (id, name, type, storey_id, layer_name, colour_index, linetype, height) VALUES
    (30, '砼墙', 302, 1, '', 7, 'CONTINUOUS', 0),
    (31, '二层墙', 302, 2, '', 7, 'CONTINUOUS', 0),
    (32, '公共墙', 302, NULL, '', 7, 'CONTINUOUS', 0),
    (40, '现浇板', 501, 1, '', 7, 'CONTINUOUS', 0),
    (41, '定标高板', 501, 1, '', 7, 'CONTINUOUS', 0),
    (50, '墙面', 704, 1, '', 7, 'CONTINUOUS', 0),
    (51, '踢脚线', 703, 1, '', 7, 'CONTINUOUS', 150),
    (52, '柱面', 707, 1, '', 7, 'CONTINUOUS', 0),
    (60, '地面', 702, 1, '', 7, 'CONTINUOUS', 0),
    (61, '天棚', 710, 1, '', 7, 'CONTINUOUS', 0),
    (62, '屋面', 711, 1, '', 7, 'CONTINUOUS', 0);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (31, 1, '底标高', '-100'), (31, 1, '顶标高', '$sjswdp'),
    (32, 1, '顶标高', '梁底'),
    (40, 1, '厚度', '120'),
    (41, 1, '顶标高', '2900'),
    (50, 1, '底标高', '同墙底'), (50, 1, '顶标高', '墙顶'),
    (51, 1, '底标高', '0'),
    (52, 1, '顶标高', ''),
    (60, 1, '底标高', '120'),
    (61, 1, '底标高', '$nosuch');
INSERT INTO attribute_parameters (com_type, key, parm_name, display_order) VALUES
    (0, '底标高', 'Dibg', NULL),
    (0, '顶标高', 'Dingbg', NULL);
)SQL";

// A closed square outline, made by the caller's polyline.
void Square(AcDbPolyline& pl, double x0, double y0, double size) { vxtest::SetRect(pl, x0, y0, x0 + size, y0 + size); }

// Each test gets a fresh drawing and a current project built from the SQL above. The helpers make
// entities whose heights come from a chosen source: their own values, the component, a linked slab
// or host, or the storey.
class ElevationServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The entity classes are initialised before a test creates its first entity. A failed
        // ASSERT in SetUp also keeps the test body from running without a project.
        VxAcEntInitClasses();
        m_project = std::make_unique<vxtest::TestProject>("elev", kProjectSql);
        ASSERT_NE(nullptr, m_project->Get());
    }
    void TearDown() override
    {
        // The pointer is global and outlives the fixture. TearDown runs even after a failed
        // ASSERT, so a test that installs a callback cannot leave it for the next one.
        SubCallBack::g_pGetDingbgFromAttachEnt = nullptr;
        EXPECT_EQ(0, acdbOpenObjectCount());
        m_project.reset();
    }

    template <class T>
    AcDbObjectId Append(T* ent, int comId, int floorId = 1)
    {
        ent->SetComId(comId);
        ent->SetFloorId(floorId);
        return vxtest::Append(db, ent);
    }
    // A line entity from (x0, y) to (x1, y); user-set ends when given.
    template <class T>
    AcDbObjectId Line(int comId, double x0, double x1, double y = 0.0, const double* bottom = nullptr,
                      const double* top = nullptr, int floorId = 1)
    {
        // Each array holds the height at the start and at the end. The user-set flag is added
        // together with the values, so that they count as the entity's own and come before the
        // component and the storey.
        T* e = new T();
        e->setStartPoint(AcGePoint3d(x0, y, 0));
        e->setEndPoint(AcGePoint3d(x1, y, 0));
        if (bottom) {
            e->GetBGData()->SetDiBG(bottom[0], bottom[1]);
            e->GetBGData()->AppendBGMode(OdBGData::kBottomUserSet);
        }
        if (top) {
            e->GetBGData()->SetDingBG(top[0], top[1]);
            e->GetBGData()->AppendBGMode(OdBGData::kTopUserSet);
        }
        return Append(e, comId, floorId);
    }
    // A top or thickness of 0 leaves that value to the component. The optional three points give
    // the top face directly and may tilt it.
    AcDbObjectId Slab(int comId, double top, double thickness, const AcGePoint3d* plane = nullptr)
    {
        auto* s = new CVxAcBan();
        AcDbPolyline outline;
        Square(outline, 0, 0, 4000);
        s->SetBound(outline);
        s->SetTopBG(top);
        s->SetThickness(thickness);
        if (plane)
            s->GetBGData()->SetPtOn(plane[0], plane[1], plane[2]);
        return Append(s, comId);
    }
    // The outline runs from 500 to 2500 both ways, so it lies inside the 0 to 4000 square that
    // Slab draws.
    template <class T>
    AcDbObjectId Area(int comId)
    {
        T* a = new T();
        AcDbPolyline outline;
        Square(outline, 500, 500, 2000);
        a->SetBound(outline);
        return Append(a, comId);
    }
    // The record is read first so that setting one slot keeps what the others hold. An ASSERT that
    // fails here leaves only this helper, and the calling test goes on.
    void Link(const AcDbObjectId& finish, const wchar_t* record, int slot, const AcDbObjectId& to)
    {
        CGjRelate rec(record, &db);
        rec.GetDataFrom(finish);
        ASSERT_TRUE(rec.SetObjId(slot, to));
        ASSERT_EQ(1, rec.SetDataTo(finish));
    }
    // Bottom and top at a point; NaN for one that is not found.
    std::pair<double, double> At(const AcDbObjectId& id, double x, double y, int ref = 0)
    {
        // A lookup that finds nothing leaves NaN in place, and EXPECT_NEAR fails on NaN, so a
        // missing height cannot pass for 0. The ref argument is 0 for heights above the storey
        // base and 1 for project elevations.
        double b = NAN, t = NAN;
        BGOpr::GetDiBGAtPoint(id, AcGePoint3d(x, y, 0), b, ref);
        BGOpr::GetDingBGAtPoint(id, AcGePoint3d(x, y, 0), t, ref);
        return {b, t};
    }

    std::unique_ptr<vxtest::TestProject> m_project; // current for the test
    AcDbDatabase db;
};

TEST_F(ElevationServicesTest, HostsTakeTheirOwnValuesThenTheComponentThenTheStorey)
{
    // The top climbs 400 over the 4000 long wall, so halfway along it stands at 3000.
    const double sloped[2] = {2800, 3200};
    const AcDbObjectId plain = Line<CVxAcWall>(30, 0, 4000);
    const AcDbObjectId upper = Line<CVxAcWall>(31, 0, 4000, 0, nullptr, nullptr, 2);
    const AcDbObjectId common = Line<CVxAcWall>(32, 0, 4000, 0, nullptr, nullptr, 2);
    const AcDbObjectId own = Line<CVxAcWall>(30, 0, 4000, 0, nullptr, sloped);
    // Neither component -1 nor storey 99 exists in the project, so every source of a top fails for
    // this wall.
    const AcDbObjectId lost = Line<CVxAcWall>(-1, 0, 4000, 0, nullptr, nullptr, 99);
    struct Row {
        const char* what;
        AcDbObjectId id;
        double x;
        int ref;
        double bottom, top;
    };
    // Component 31 gives a bottom of -100 and a token worth 3000 in project elevation. Storey 2
    // starts at 2800, so the top is 200 above the floor; with ref 1 the same wall reads 2700 and
    // 3000. Component 32 has a text top that is no number, so storey 2's height of 3300 is used.
    const Row rows[] = {
        {"storey 1 gives 0 and its height", plain, 1000, 0, 0, 3000},
        {"numbers, and a token less the storey base", upper, 1000, 0, -100, 200},
        {"the same as project elevations", upper, 1000, 1, 2700, 3000},
        {"a text top and no storey of the component: the entity's storey", common, 1000, 0, 0, 3300},
        {"user-set top at the start", own, 0, 0, 0, 2800},
        {"user-set top rises along the wall", own, 2000, 0, 0, 3000},
    };
    for (const Row& r : rows) {
        // The point lies 700 to the side of the walls, which run along y = 0; only its position
        // along the wall changes the height.
        const auto [b, t] = At(r.id, r.x, 700, r.ref);
        EXPECT_NEAR(r.bottom, b, 1e-6) << r.what;
        EXPECT_NEAR(r.top, t, 1e-6) << r.what;
    }
    const auto [b, t] = At(lost, 0, 0);
    EXPECT_EQ(0.0, b) << "no storey: the bottom is still the base";
    EXPECT_TRUE(std::isnan(t)) << "no storey and no value: no top, and the output untouched";

    boost::shared_ptr<CEntBG> bg;
    ASSERT_EQ(1, BGOpr::GetEntBG(own, bg));
    int lean = -1;
    // The array starts with one point so that a length of 3 shows the call clears it first;
    // appending would give 4.
    AcArray<AcGePoint3d> pts{AcGePoint3d()};
    ASSERT_EQ(1, bg->GetBG(lean, pts, CEntBG::BGMODE_DING, CEntBG::BGREF_FLOOR));
    EXPECT_EQ(1, lean);
    EXPECT_EQ(3, pts.length()) << "replaced, not appended";
    ASSERT_EQ(1, bg->GetBG(lean, pts, CEntBG::BGMODE_DI, CEntBG::BGREF_FLOOR));
    EXPECT_EQ(0, lean);
    // bg still holds the wall's description here, so the next check shows that a failed call
    // empties the pointer as well.
    EXPECT_EQ(0, BGOpr::GetEntBG(AcDbObjectId(), bg));
    EXPECT_FALSE(bg);
}

TEST_F(ElevationServicesTest, ASlabsBottomLiesItsThicknessBelowItsTopFace)
{
    // The face rises 1 for each 1 in y, z = 3000 + y, which makes 3500 at the point (500, 500).
    const AcGePoint3d tilt[3] = {{0, 0, 3000}, {1000, 0, 3000}, {0, 1000, 4000}};
    const AcDbObjectId byEntity = Slab(40, 2900, 0);  // thickness from the component: 120
    const AcDbObjectId byComponent = Slab(41, 0, 100); // top from the component: 2900
    const AcDbObjectId sloped = Slab(40, 0, 100, tilt);
    EXPECT_NEAR(2780, At(byEntity, 100, 100).first, 1e-6);
    EXPECT_NEAR(2900, At(byEntity, 100, 100).second, 1e-6);
    EXPECT_NEAR(2800, At(byComponent, 3000, 3000).first, 1e-6);
    EXPECT_NEAR(2900, At(byComponent, 3000, 3000).second, 1e-6);
    // Square to a 45° face: 100 across is 100·√2 straight down.
    const auto [b, t] = At(sloped, 500, 500);
    EXPECT_NEAR(3500, t, 1e-6);
    EXPECT_NEAR(3500 - 100 * std::sqrt(2.0), b, 1e-6);

    boost::shared_ptr<CEntBG> bg;
    ASSERT_EQ(1, BGOpr::GetEntBG(sloped, bg));
    // A slab is described by its top face; the bottom is worked out from it and the thickness.
    EXPECT_EQ(CEntBG::BGMODE_DING, bg->GetBGMode());
    AcGePlane top;
    ASSERT_EQ(1, bg->GetDingPlane(top));
    EXPECT_NEAR(0.0, top.distanceTo(tilt[2]), 1e-6);
}

TEST_F(ElevationServicesTest, AreaFinishesFollowTheirComponentSlabOrStoreyUntilTheyHaveAPlane)
{
    const AcDbObjectId slab = Slab(40, 2900, 0);
    const AcDbObjectId floor = Area<CVxAcFloor>(60);
    const AcDbObjectId underSlab = Area<CVxAcCeiling>(61);
    const AcDbObjectId bare = Area<CVxAcCeiling>(61);
    const AcDbObjectId roof = Area<CVxAcRoof>(62);
    const AcDbObjectId lostSlab = Area<CVxAcCeiling>(61);
    // Component 61 has a token that no setting defines, so its bottom gives no number and the
    // ceilings have to look to a slab or the storey.
    Link(underSlab, RS::kCeilingRecord, RS::kCeilingSlabSlot, slab);
    Link(roof, RS::kRoofRecord, RS::kRoofSlabSlot, slab);
    // The link is made while the slab exists and the slab is erased afterwards, so the record
    // keeps a handle to an erased object. Following it anyway would give 2500 - 100 = 2400 instead
    // of the storey's 3000.
    const AcDbObjectId gone = Slab(40, 2500, 100);
    Link(lostSlab, RS::kCeilingRecord, RS::kCeilingSlabSlot, gone);
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, gone, AcDb::kForWrite));
    o->erase();
    o->close();

    struct Row {
        const char* what;
        AcDbObjectId id;
        double z;
    };
    const Row rows[] = {
        {"a number in the component", floor, 120},
        {"a ceiling under its slab's bottom face", underSlab, 2780},
        {"a ceiling without a slab at the storey height", bare, 3000},
        {"a ceiling whose slab is erased", lostSlab, 3000},
        {"a roof on its slab's top face", roof, 2900},
    };
    for (const Row& r : rows) {
        boost::shared_ptr<CAreaEntBG> bg;
        ASSERT_EQ(1, BGOpr::GetAreaEntBG(r.id, bg)) << r.what;
        double b = 0.0, t = 0.0;
        ASSERT_EQ(1, bg->GetDiBGAtPoint(AcGePoint3d(1000, 1000, 0), b)) << r.what;
        ASSERT_EQ(1, bg->GetDingBGAtPoint(AcGePoint3d(1000, 1000, 0), t)) << r.what;
        EXPECT_NEAR(r.z, b, 1e-6) << r.what;
        // An area finish has a single plane for bottom and top, so the two are compared exactly,
        // without a tolerance.
        EXPECT_EQ(b, t) << r.what << ": one plane";
    }

    // A plane set and written back becomes the finish's own, and wins.
    boost::shared_ptr<CAreaEntBG> bg;
    ASSERT_EQ(1, BGOpr::GetAreaEntBG(floor, bg));
    // The plane rises 100 per 1000 in x and is level in y: at x = 500 it stands at 150.
    const AcGePoint3d p1(0, 0, 100), p2(1000, 0, 200), p3(0, 1000, 100);
    // SetBG changes only the description in memory; the entity gets the plane through WriteBack,
    // in the line below.
    ASSERT_EQ(1, bg->SetBG(1, p1, p2, p3, static_cast<CEntBG::BGMODE>(bg->GetBGMode())));
    ASSERT_EQ(1, bg->WriteBack());
    {
        CVxAcFloor* f = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(f, floor, AcDb::kForRead));
        // Once written, the finish no longer stands on defaults, so the component's 120 gives way
        // to the plane.
        EXPECT_EQ(0, f->GetBGData()->IsDefault());
        EXPECT_EQ(1, f->IsLean());
        EXPECT_TRUE(f->GetPtOn2().isEqualTo(p2));
        f->close();
    }
    EXPECT_NEAR(150, At(floor, 500, 700).first, 1e-6);
    EXPECT_NEAR(150, At(floor, 500, 700).second, 1e-6);

    // Held open by someone else, the plane is not written.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, floor, AcDb::kForRead));
    EXPECT_EQ(0, bg->WriteBack());
    o->close();
    EXPECT_EQ(0, BGOpr::GetAreaEntBG(slab, bg)) << "a slab is no area finish";
    EXPECT_FALSE(bg);
}

TEST_F(ElevationServicesTest, LineFinishesTakeWhatTheyDoNotHaveFromTheirHost)
{
    // Along the 4000 long wall the top is 2800 + x / 10. The finish covers 1000 to 3000, so its
    // ends take 2900 and 3100, not the wall's own end values.
    const double wallBottom[2] = {50, 50}, wallTop[2] = {2800, 3200};
    const AcDbObjectId wall = Line<CVxAcWall>(30, 0, 4000, 0, wallBottom, wallTop);
    // Component 50 has only texts for bottom and top, which give no number, so the host is asked
    // next.
    const AcDbObjectId finish = Line<CVxAcWallDerocate>(50, 1000, 3000, -120);
    Link(finish, RS::kWallDeRecord, RS::kWallDeHostSlot, wall);
    const AcDbObjectId orphan = Line<CVxAcWallDerocate>(50, 1000, 3000, -120);
    // This one has no host: its bottom is the component's 0, and its top is that plus the
    // component height of 150, not the storey's 3000.
    const AcDbObjectId skirting = Line<CVxAcWallDerocate>(51, 1000, 3000, -120);

    auto pole = new CVxAcPole();
    AcDbPolyline section;
    Square(section, 5000, 0, 400);
    pole->SetBound(section);
    // The column's top is set to 2600, away from the storey's 3000, so the result shows which of
    // the two the finish took.
    pole->GetBGData()->SetDingBG(2600, 2600);
    pole->GetBGData()->AppendBGMode(OdBGData::kTopUserSet);
    const AcDbObjectId column = Append(pole, 30);
    const AcDbObjectId poleFinish = Line<CVxAcPoleDerocate>(52, 5000, 5400, -10);
    // The column relation is made through the service and not with Link, so the record it writes
    // must be one that the elevation code can read.
    ASSERT_EQ(1, PoleReDe::AddDeToPole(column, Ids{poleFinish}));

    struct Row {
        const char* what;
        AcDbObjectId id;
        double x;
        double bottom, top;
    };
    const Row rows[] = {
        {"the host's bottom and top at the start", finish, 1000, 50, 2900},
        {"... and at the end", finish, 3000, 50, 3100},
        {"no host: 0 and the storey height", orphan, 2000, 0, 3000},
        {"a skirting: bottom plus its height", skirting, 2000, 0, 150},
        {"a column finish under its column's top", poleFinish, 5200, 0, 2600},
    };
    for (const Row& r : rows) {
        const auto [b, t] = At(r.id, r.x, -120);
        EXPECT_NEAR(r.bottom, b, 1e-6) << r.what;
        EXPECT_NEAR(r.top, t, 1e-6) << r.what;
    }
}

// The module's answer for the top of a finish taken from its host.
struct CallbackLog {
    // The callback is a plain function pointer and cannot carry state, so its settings and log are
    // static. They persist between rows and tests, which is why calls is cleared before each
    // count.
    static inline int calls = 0;
    static inline int comId = 0;
    static inline CString parm;
    static inline int answer = 1;
    static inline bool writes = true;
    static int Answer(const AcDbObjectId&, int id, const CString& p, double& s, double& e)
    {
        ++calls;
        comId = id;
        parm = p;
        // The heights are written even when answer is 0, so the refusal row shows that the caller
        // drops them and does not merely find its outputs unchanged.
        if (writes) {
            s = 2500;
            e = 2600;
        }
        return answer;
    }
};

TEST_F(ElevationServicesTest, TheModuleAnswersForATopTakenFromTheHostWhenItIsLoaded)
{
    // This relies on TearDown clearing the pointer after each test.
    EXPECT_EQ(nullptr, SubCallBack::g_pGetDingbgFromAttachEnt) << "nobody answers until a module loads";
    const double wallTop[2] = {2800, 3200};
    const AcDbObjectId wall = Line<CVxAcWall>(30, 0, 4000, 0, nullptr, wallTop);
    const AcDbObjectId finish = Line<CVxAcWallDerocate>(50, 1000, 3000, -120);
    Link(finish, RS::kWallDeRecord, RS::kWallDeHostSlot, wall);
    const double ownTop[2] = {1000, 1000};
    // This finish has a top of its own and no host, so there is nothing to take from a host and
    // nothing to ask the module about.
    const AcDbObjectId userSet = Line<CVxAcWallDerocate>(50, 1000, 3000, -120, nullptr, ownTop);

    SubCallBack::g_pGetDingbgFromAttachEnt = &CallbackLog::Answer;
    struct Row {
        const char* what;
        int answer;
        bool writes;
        double start, end;
    };
    // The host's tops at the finish's ends, 2900 and 3100, are worked out first and passed in.
    // They stay when the callback returns 0, and also when it returns 1 without writing.
    const Row rows[] = {
        {"its answer is taken", 1, true, 2500, 2600},
        {"an answer that writes nothing leaves the host's tops", 1, false, 2900, 3100},
        {"a refusal leaves the host's tops", 0, true, 2900, 3100},
    };
    for (const Row& r : rows) {
        CallbackLog::calls = 0;
        CallbackLog::answer = r.answer;
        CallbackLog::writes = r.writes;
        boost::shared_ptr<CEntBG> bg;
        ASSERT_EQ(1, BGOpr::GetEntBG(finish, bg));
        double s = 0.0, e = 0.0;
        ASSERT_EQ(1, bg->GetDingBGAtPoint(AcGePoint3d(1000, -120, 0), s));
        ASSERT_EQ(1, bg->GetDingBGAtPoint(AcGePoint3d(3000, -120, 0), e));
        EXPECT_NEAR(r.start, s, 1e-6) << r.what;
        EXPECT_NEAR(r.end, e, 1e-6) << r.what;
        // The description is built by one call and then answers both point queries, so the module
        // is asked once and not once per point.
        EXPECT_EQ(1, CallbackLog::calls) << r.what;
        EXPECT_EQ(50, CallbackLog::comId);
        // The callback gets the parameter name that the attribute_parameters table gives for the
        // top key, not the key itself.
        EXPECT_EQ(CString(L"Dingbg"), CallbackLog::parm);
    }
    CallbackLog::calls = 0;
    EXPECT_NEAR(1000, At(userSet, 2000, -120).second, 1e-6);
    EXPECT_NEAR(3000, At(wall, 2000, 0).second, 1e-6);
    EXPECT_EQ(0, CallbackLog::calls) << "not asked for user-set tops nor for hosts";
}

// Two finishes name each other as host, and neither component gives a number. The walk up the
// hosts has to stop at an entity it has already met, or the lookup would not return.
TEST_F(ElevationServicesTest, ACycleOfHostRecordsEnds)
{
    const AcDbObjectId a = Line<CVxAcWallDerocate>(50, 0, 1000);
    const AcDbObjectId b = Line<CVxAcWallDerocate>(50, 0, 1000);
    Link(a, RS::kWallDeRecord, RS::kWallDeHostSlot, b);
    Link(b, RS::kWallDeRecord, RS::kWallDeHostSlot, a);
    const auto [bottom, top] = At(a, 500, 0);
    EXPECT_EQ(0.0, bottom);
    EXPECT_EQ(3000.0, top) << "the storey's height, once the chain is cut";
}

// The cache belongs to storey 2 while both walls were put on storey 1, which shows whose storey
// counts when a height has to come from one.
TEST_F(ElevationServicesTest, TheStoreyCacheGivesRangesOnItsStoreyAndKeepsThem)
{
    const double bottom[2] = {50, 50}, top[2] = {2800, 3200};
    const AcDbObjectId wall = Line<CVxAcWall>(30, 0, 4000, 0, bottom, top);
    const AcDbObjectId common = Line<CVxAcWall>(32, 0, 4000, 0, nullptr, nullptr, 1);
    CFastBG storey2(2);
    double b = -1, t = -1;
    ASSERT_EQ(1, storey2.GetBG(wall, b, t));
    EXPECT_EQ(50.0, b);
    EXPECT_EQ(3200.0, t) << "the highest top over the wall";
    ASSERT_EQ(1, storey2.GetBG(common, b, t));
    // The wall itself is on storey 1, whose height is 3000; 3300 can only come from the storey
    // given to the cache.
    EXPECT_EQ(3300.0, t) << "described on the cache's storey";
    // On failure the cache sets both outputs to 0, whereas the point lookups behind At leave
    // theirs untouched. A caller must check the result, since 0 is also a real height.
    EXPECT_EQ(0, storey2.GetBG(AcDbObjectId(), b, t));
    EXPECT_EQ(0.0, b);
    EXPECT_EQ(0.0, t);

    CVxAcWall* w = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(w, wall, AcDb::kForWrite));
    // The change is made directly on the entity and the cache is not told of it; code that edits
    // heights has to call Clear before it reads them again.
    w->GetBGData()->SetDingBG(2000, 2000);
    w->close();
    ASSERT_EQ(1, storey2.GetBG(wall, b, t));
    EXPECT_EQ(3200.0, t) << "kept until cleared";
    storey2.Clear();
    ASSERT_EQ(1, storey2.GetBG(wall, b, t));
    EXPECT_EQ(2000.0, t);
}

// The last argument picks the face, 1 for tops and 2 for bottoms. Groups come in the order of
// their first member, and the null id is skipped without making a group.
TEST_F(ElevationServicesTest, SlabsAreGroupedByTheirFaces)
{
    // The tilted top stands at 2900 along y = 0, the same height as slab a, and still must not
    // join its group.
    const AcGePoint3d tilt[3] = {{0, 0, 2900}, {1000, 0, 2900}, {0, 1000, 3900}};
    const AcDbObjectId a = Slab(40, 2900, 100), b = Slab(40, 2900.5, 200), c = Slab(40, 3000, 200),
                       d = Slab(40, 0, 100, tilt), wall = Line<CVxAcWall>(30, 0, 10);
    AcArray<AcArray<AcDbObjectId>*> groups;
    ASSERT_EQ(1, BGOpr::GroupByBG(Ids{a, c, AcDbObjectId(), b, d}, groups, 1));
    ASSERT_EQ(3, groups.length());
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((Ids{a, b}), *groups[0]) << "tops within 1 mm";
    EXPECT_EQ(Ids{c}, *groups[1]);
    EXPECT_EQ(Ids{d}, *groups[2]) << "a sloped face is a plane of its own";
    // The caller owns the arrays and deletes them. The list is emptied as well, because it would
    // otherwise hand dangling pointers to the next call.
    for (auto* g : groups)
        delete g;
    groups.setLogicalLength(0);

    // Bottoms: a 2800, b 2700.5, c 2800, the wall 0.
    ASSERT_EQ(1, BGOpr::GroupByBG(Ids{a, b, c, wall}, groups, 2));
    ASSERT_EQ(3, groups.length());
    EXPECT_EQ((Ids{a, c}), *groups[0]);
    EXPECT_EQ(Ids{b}, *groups[1]);
    EXPECT_EQ(Ids{wall}, *groups[2]);
    for (auto* g : groups)
        delete g;
    groups.setLogicalLength(0);
    EXPECT_EQ(0, BGOpr::GroupByBG(Ids{a}, groups, 3));
    EXPECT_TRUE(groups.isEmpty());
}

TEST_F(ElevationServicesTest, AFaceMustStandOverThePlan)
{
    // The description stands for no entity; 2800 is the storey base that project elevations are
    // measured with.
    CEntBG bg(AcDbObjectId(), CEntBG::BGMODE_DI, 2800);
    struct Row {
        const char* what;
        AcGePoint3d p1, p2, p3;
        int ok;
    };
    // Points in a line at one height can be read as a level face. In a line at different heights
    // they fix no single plane, and a vertical plane has no one height above a plan point, so both
    // are refused.
    const Row rows[] = {
        {"collinear at one height: level", {0, 0, 5}, {1, 0, 5}, {2, 0, 5}, 1},
        {"one point three times: level", {7, 7, 9}, {7, 7, 9}, {7, 7, 9}, 1},
        {"collinear at different heights", {0, 0, 0}, {1, 0, 1}, {2, 0, 2}, 0},
        {"a vertical plane", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0},
    };
    // The order of the rows matters: the face at 9 is the last one accepted, and the two refusals
    // after it must not disturb it.
    for (const Row& r : rows)
        EXPECT_EQ(r.ok, bg.SetBG(0, r.p1, r.p2, r.p3, CEntBG::BGMODE_DING)) << r.what;
    double v = 0.0;
    ASSERT_EQ(1, bg.GetDingBGAtPoint(AcGePoint3d(100, -50, 0), v));
    EXPECT_EQ(9.0, v) << "the last accepted face stays";
    ASSERT_EQ(1, bg.GetDingBGAtPoint(AcGePoint3d(), v, CEntBG::BGREF_PROJECT));
    // The face at 9 above the floor plus the base of 2800.
    EXPECT_EQ(2809.0, v);
    // The bottom mode given to the constructor does not provide a face, and the loop above set
    // tops only.
    EXPECT_EQ(0, bg.GetDiBGAtPoint(AcGePoint3d(), v)) << "no bottom was set";
    // The points are a valid level face, so the refusal comes from the mode 3 alone.
    EXPECT_EQ(0, bg.SetBG(0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, static_cast<CEntBG::BGMODE>(3)));
}

} // namespace
