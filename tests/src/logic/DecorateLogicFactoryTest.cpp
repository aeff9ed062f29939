// The finish entity factories on a drawing of the sample house's kind, with
// the sample's project: each finish comes out on its layer, with its
// component and name, its geometry, the elevations its component and host
// give it, and its host; every refusal adds nothing and frees the entity.
#include "logic/DecorateLogic.h"

#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"

#include "acad/AcEdCommandLine.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "modelwall/CWallReDe.h"
#include "projectdb/ProjectDatabase.h"
#include "qvlogikernel/BGOpr.h"
#include "qvlogikernel/PoleReDe.h"
#include "qvlogikernel/VxKernelHostOps.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxacentbase/VxAcEntInit.h"
#include "vxacentdata/OdBGLine.h"
#include "vxarxbase/VxFunObject.h"
#include "support/TestDrawing.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>


namespace {

// Components the sample lacks: insulation layers whose thickness is a
// fraction or no number.
const wchar_t* const kExtraSql = LR"SQL(
INSERT INTO components (id, name, type, storey_id, layer_name, colour_index, linetype, height) VALUES
    (1791, '保温 50.7', 712, 1, '', 7, 'CONTINUOUS', 0),
    (1792, '保温 无厚', 712, 1, '', 7, 'CONTINUOUS', 0);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (1791, 1, '厚度', '50.7'), (1791, 1, '底标高', '0'),
    (1792, 1, '厚度', 'abc');
)SQL";

using vxtest::SetRect;

// The rectangle with a needless vertex in the middle of its first edge and
// a repeated last vertex: both cleaning modes drop the repeat, only mode 3
// the middle one.
void SetRectWithExtras(AcDbPolyline& pl, double x0, double y0, double x1, double y1)
{
    SetRect(pl, x0, y0, x1, y1);
    pl.addVertexAt(1, {(x0 + x1) / 2, y0});
    pl.addVertexAt(5, {x0, y1 + 0.5});
}

class FactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VxAcEntInitClasses();
        AcEdCommandLineLog::instance().clear();
        std::ifstream in(std::string(VX_TEST_DATA_DIR) + "/../../examples/house/project.sql", std::ios::binary);
        ASSERT_TRUE(in) << "the sample project is missing";
        std::ostringstream sql;
        sql << in.rdbuf();
        m_project = std::make_unique<vxtest::TestProject>("factory", CString(sql.str()) + kExtraSql);
        ASSERT_NE(nullptr, m_project->Get());
        ASSERT_EQ(1, VxKernelInitHostOps());
        m_working = std::make_unique<vxtest::WorkingDatabaseScope>(&db);
        BuildHosts();
    }
    void TearDown() override
    {
        EXPECT_EQ(0, acdbOpenObjectCount()) << "an open was not closed";
        DeleteDecorateLogic();
        m_working.reset();
        VxKernelReleaseHostOps();
        m_project.reset();
    }

    // The ground storey of the sample's kind: a concrete exterior wall
    // (1302, 200 thick, top set to 2800) and a brick one (1304) and a light
    // partition (1307) meeting it, a frame column (1201, top set to 2900), a
    // frame beam (1101, 2500 to 2950) and the slab (1401, 120 thick, top
    // 3000) over the room; the roof slab (2401) of the upper storey.
    void BuildHosts()
    {
        wall = AddLine<CVxAcWall>(1302, {0, 0, 0}, {6000, 0, 0}, 200, [](CVxAcWall& w) { SetTop(w, 2800); });
        brickWall = AddLine<CVxAcWall>(1304, {6000, 0, 0}, {6000, 4000, 0}, 240, nullptr);
        partition = AddLine<CVxAcWall>(1307, {0, 2000, 0}, {3000, 2000, 0}, 100, nullptr);
        beam = AddLine<CVxAcLiang>(1101, {0, 4000, 0}, {6000, 4000, 0}, 250, [](CVxAcLiang& b) {
            OdBGLine* bg = b.GetBGData();
            bg->SetDiBG(2500, 2500);
            bg->SetDingBG(2950, 2950);
            bg->AppendBGMode(OdBGData::kBottomUserSet | OdBGData::kTopUserSet);
        });
        AcDbPolyline section;
        SetRect(section, 2000, 1000, 2400, 1400);
        auto* pole = new CVxAcPole();
        pole->SetBound(section);
        pole->SetComId(1201);
        SetTop(*pole, 2900);
        column = Append(pole);
        slab = AddSlab(1401, 3000);
        roofSlab = AddSlab(2401, 3000);
    }
    static void SetTop(CVxAcLineEnt& ent, double top)
    {
        ent.GetBGData()->SetDingBG(top, top);
        ent.GetBGData()->AppendBGMode(OdBGData::kTopUserSet);
    }
    static void SetTop(CVxAcPole& ent, double top)
    {
        static_cast<OdBGLine*>(ent.GetBGData())->SetDingBG(top, top);
        ent.GetBGData()->AppendBGMode(OdBGData::kTopUserSet);
    }
    AcDbObjectId Append(AcDbEntity* ent) { return vxtest::Append(db, ent); }
    template <class T>
    AcDbObjectId AddLine(int comId, AcGePoint3d a, AcGePoint3d b, double width, std::function<void(T&)> more)
    {
        auto* ent = new T();
        ent->setStartPoint(a);
        ent->setEndPoint(b);
        ent->setWidth(width);
        ent->SetComId(comId);
        if (more)
            more(*ent);
        return Append(ent);
    }
    AcDbObjectId AddSlab(int comId, double top)
    {
        AcDbPolyline outline;
        SetRect(outline, 0, 0, 6000, 4000);
        auto* ban = new CVxAcBan();
        ban->SetBound(outline);
        ban->SetThickness(120);
        ban->SetTopBG(top);
        ban->SetComId(comId);
        return Append(ban);
    }

    template <class T, class Fn>
    static auto Read(const AcDbObjectId& id, Fn read)
    {
        return vxtest::Read<T>(id, read);
    }

    // Layer, component and name of a finish of class T.
    template <class T>
    void ExpectFinish(const AcDbObjectId& id, const wchar_t* layer, int comId, const wchar_t* name)
    {
        ASSERT_FALSE(id.isNull());
        Read<T>(id, [&](const T& e) {
            EXPECT_EQ(CString(layer), e.layer());
            EXPECT_EQ(comId, e.GetComId());
            EXPECT_EQ(CString(name), e.GetName());
            EXPECT_EQ(0, e.GetBGData()->GetBGMode()) << "no elevation may be user-set";
            return 0;
        });
    }
    // Bottom and top elevation of a finish at a point, as the kernel
    // derives them from its component, host, slab and storey.
    void ExpectElevations(const AcDbObjectId& id, AcGePoint3d at, double bottom, double top)
    {
        double b = NAN, t = NAN;
        EXPECT_EQ(1, BGOpr::GetDiBGAtPoint(id, at, b));
        EXPECT_EQ(1, BGOpr::GetDingBGAtPoint(id, at, t));
        EXPECT_DOUBLE_EQ(bottom, b);
        EXPECT_DOUBLE_EQ(top, t);
    }
    void Bound(const AcDbObjectId& id, AcDbPolyline& pl)
    {
        Read<CVxAcAreaEnt>(id, [&](const CVxAcAreaEnt& e) { return e.GetBound(pl); });
    }
    CGeBorder LineOf(const AcDbObjectId& id)
    {
        return Read<CVxAcOneLineEnt>(id, [](const CVxAcOneLineEnt& e) { return e.GetBorder(); });
    }
    static void ExpectSameLine(const CGeBorder& expected, const CGeBorder& actual)
    {
        EXPECT_TRUE(expected.GetBeginPt().isEqualTo(actual.GetBeginPt()));
        EXPECT_TRUE(expected.GetEndPt().isEqualTo(actual.GetEndPt()));
        EXPECT_DOUBLE_EQ(expected.GetBulge(), actual.GetBulge());
    }
    // What a refusal must leave as it was: every object and every layer.
    struct Snapshot {
        std::uint64_t handseed;
        size_t layers;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const { return {db.handseed(), db.layers().size()}; }

    CDecorateLogic& Logic() { return *CDecorateLogic::Instance(); }

    AcDbDatabase db;
    AcDbObjectId wall, brickWall, partition, beam, column, slab, roofSlab;

private:
    std::unique_ptr<vxtest::TestProject> m_project;             // current for the test
    std::unique_ptr<vxtest::WorkingDatabaseScope> m_working; // db while the test runs
};

// Room, floor, ceiling, ceiling under a slab and roof: layer (the default
// one, or the component's own with its colour), component, name, the
// cleaned outline (the caller's too), closed, a label, and elevations from
// the component, the slab or the storey.
TEST_F(FactoryTest, AreaFinishesCarryLayerComponentOutlineAndElevations)
{
    using Make = std::function<int(AcDbPolyline&, AcDbObjectId&)>;
    struct Case {
        const char* what;
        Make make;
        const wchar_t* layer;
        int colour;
        int comId;
        const wchar_t* name;
        unsigned verts; // after cleaning
        double elevation;
    };
    CDecorateLogic& L = Logic();
    const Case cases[] = {
        {"room", [&](AcDbPolyline& p, AcDbObjectId& id) { return L.CreateRoomEnt(1701, p, id); }, L"VX_房间", 7,
         1701, L"客厅", 4, 0.0},
        {"drawn floor", [&](AcDbPolyline& p, AcDbObjectId& id) { return L.CreateFloorEnt(1722, p, id, 0); },
         L"VX_卫生间地面", 4, 1722, L"防滑地砖楼地面", 5, -20.0},
        {"found floor", [&](AcDbPolyline& p, AcDbObjectId& id) { return L.CreateFloorEnt(1702, p, id, 1); },
         L"VX_楼地面", 7, 1702, L"地砖楼地面", 4, 0.0},
        // 同板底 without a slab: the storey height.
        {"ceiling", [&](AcDbPolyline& p, AcDbObjectId& id) { return L.CreateCeilingEnt(1710, p, id); }, L"VX_天棚",
         7, 1710, L"乳胶漆天棚", 4, 3000.0},
        {"ceiling under slab",
         [&](AcDbPolyline& p, AcDbObjectId& id) { return L.CreateCeilingEntOfBan(1710, p, slab, id); }, L"VX_天棚", 7,
         1710, L"乳胶漆天棚", 4, 2880.0},
        {"own-layer ceiling", [&](AcDbPolyline& p, AcDbObjectId& id) { return L.CreateCeilingEnt(1720, p, id); },
         L"VX_吊顶", 3, 1720, L"铝扣板吊顶", 4, 2600.0},
        // 同板顶 of a roof without its slab: the storey height.
        {"roof", [&](AcDbPolyline& p, AcDbObjectId& id) { return L.CreateRoofEnt(2731, p, id, 0); }, L"VX_屋面", 7,
         2731, L"平屋面(卷材防水)", 5, 3000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbPolyline outline;
        SetRectWithExtras(outline, 500, 500, 5500, 3500);
        AcDbObjectId id;
        ASSERT_EQ(1, c.make(outline, id));
        EXPECT_EQ(c.verts, outline.numVerts()) << "the caller's outline comes back cleaned";

        AcDbLayerTableRecord layer;
        ASSERT_EQ(Acad::eOk, db.getLayer(c.layer, layer));
        EXPECT_EQ(c.colour, layer.colorIndex);
        EXPECT_EQ(CString(L"CONTINUOUS"), layer.linetype);
        ExpectFinish<CVxAcAreaEnt>(id, c.layer, c.comId, c.name);
        AcDbPolyline bound;
        Bound(id, bound);
        EXPECT_EQ(c.verts, bound.numVerts());
        EXPECT_TRUE(bound.isClosed());
        double area = 0;
        bound.getArea(area);
        EXPECT_NEAR(5000.0 * 3000.0, area, 1e-6);
        EXPECT_TRUE(Read<CVxAcAreaEnt>(id, [](const CVxAcAreaEnt& e) { return e.HasTextPosition(); }));
        ExpectElevations(id, {2000, 2000, 0}, c.elevation, c.elevation);

        AcDbObjectId tiedSlab;
        const int isCeiling = DePubFun::IsCeilingEnt(id);
        EXPECT_EQ(std::string(c.what) == "ceiling under slab" ? 1 : 0,
                  isCeiling ? DePubFun::GetBanOfCeiling(id, tiedSlab) : 0);
        EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(id)) << "area factories leave the flag to their callers";
    }
}

// Slab pieces: below 10000 none, from 10000 a free-drawn finish tied to the
// slab; a roof of the upper storey stands on its slab's top.
TEST_F(FactoryTest, SlabPiecesFromTheirAreaUpAreFreeDrawnAndTiedToTheSlab)
{
    CArray<CGeArea> areas;
    for (double side : {99.995, 100.0, 1000.0}) { // 9999, 10000 and a big one
        AcDbPolyline pl;
        SetRect(pl, 0, 0, side, side);
        CGeArea area;
        ASSERT_TRUE(area.ResignFrom(pl));
        areas.Add(area);
    }
    AcArray<AcDbObjectId> ids;
    ids.append(wall); // emptied first
    Logic().CreateCeilingsOfAreas(1710, areas, slab, ids);
    ASSERT_EQ(2, ids.length());
    for (const AcDbObjectId& id : ids) {
        ExpectFinish<CVxAcCeiling>(id, L"VX_天棚", 1710, L"乳胶漆天棚");
        EXPECT_EQ(1, DePubFun::IsFreedomDrawOfEnt(id));
        AcDbObjectId tied;
        EXPECT_EQ(1, DePubFun::GetBanOfCeiling(id, tied));
        EXPECT_EQ(slab, tied);
        ExpectElevations(id, {50, 50, 0}, 2880, 2880);
    }
    EXPECT_NEAR(10000.0, Read<CVxAcAreaEnt>(ids[0], [](const CVxAcAreaEnt& e) { return e.GetArea(); }), 1e-6);

    Logic().CreateRoofsOfAreas(2731, areas, roofSlab, ids);
    ASSERT_EQ(2, ids.length());
    for (const AcDbObjectId& id : ids) {
        ExpectFinish<CVxAcRoof>(id, L"VX_屋面", 2731, L"平屋面(卷材防水)");
        EXPECT_EQ(1, DePubFun::IsFreedomDrawOfEnt(id));
        AcDbObjectId tied;
        EXPECT_EQ(1, DePubFun::GetBanOfRoof(id, tied));
        EXPECT_EQ(roofSlab, tied);
        ExpectElevations(id, {50, 50, 0}, 3000, 3000);
    }
}

// A wall finish on the concrete wall's face takes the wall as its host:
// class 0, not free-drawn, its top at the wall's; the same finish with no
// host is free-drawn with tag 3 and the storey's top. The length guard is
// 15.0, and an exterior finish goes on its component's own layer.
TEST_F(FactoryTest, WallFinishIsTiedToItsWallOrMarkedFreeDrawn)
{
    CGeBorder face({6000, 100, 0}, {0, 100, 0});
    face.SetAttachObj(wall);
    AcDbObjectId tied;
    ASSERT_EQ(1, Logic().CreateWallDeEnt(1704, face, tied));
    ExpectFinish<CVxAcWallDerocate>(tied, L"VX_墙装饰", 1704, L"乳胶漆墙面(砼墙)");
    ExpectSameLine(face, LineOf(tied));
    Read<CVxAcWallDerocate>(tied, [](const CVxAcWallDerocate& e) {
        EXPECT_EQ(CVxAcWallDerocate::ETag_Class0, e.GetTag());
        EXPECT_EQ(1, e.GetDrawName());
        EXPECT_EQ(0, e.IsFreedomDraw());
        EXPECT_EQ(0.0, e.GetLeftWidth());
        EXPECT_TRUE(e.HasTextPosition());
        return 0;
    });
    AcDbObjectId host;
    EXPECT_EQ(1, CWallReDe::GetZxIdFromWallDe(tied, host));
    EXPECT_EQ(wall, host);
    ExpectElevations(tied, {3000, 100, 0}, 0, 2800);

    CGeBorder loose({6000, -100, 0}, {0, -100, 0});
    AcDbObjectId untied;
    ASSERT_EQ(1, Logic().CreateWallDeEnt(1705, loose, untied));
    ExpectFinish<CVxAcWallDerocate>(untied, L"VX_外墙装饰", 1705, L"真石漆外墙面");
    AcDbLayerTableRecord layer;
    ASSERT_EQ(Acad::eOk, db.getLayer(L"VX_外墙装饰", layer));
    EXPECT_EQ(2, layer.colorIndex);
    Read<CVxAcWallDerocate>(untied, [](const CVxAcWallDerocate& e) {
        EXPECT_EQ(CVxAcWallDerocate::ETag_None, e.GetTag());
        EXPECT_EQ(1, e.GetDrawName());
        EXPECT_EQ(1, e.IsFreedomDraw());
        return 0;
    });
    EXPECT_EQ(0, CWallReDe::GetZxIdFromWallDe(untied, host));
    ExpectElevations(untied, {3000, -100, 0}, 0, 3000);

    const Snapshot before = Take();
    AcDbObjectId id;
    EXPECT_EQ(0, Logic().CreateWallDeEnt(1704, CGeBorder({0, 100, 0}, {14.9, 100, 0}), id));
    EXPECT_EQ(before, Take());
    EXPECT_EQ(1, Logic().CreateWallDeEnt(1704, CGeBorder({0, 100, 0}, {15.0, 100, 0}), id));
}

// A room's wall finish takes the component the room names for its host's
// class, the host itself and the flags of a finish made with its room.
TEST_F(FactoryTest, RoomWallFinishTakesTheRoomsComponentForItsHost)
{
    struct Case {
        AcDbObjectId host;
        CGeBorder border;
        int comId, tag;
        const wchar_t* name;
    } cases[] = {
        {wall, CGeBorder({6000, 100, 0}, {0, 100, 0}), 1704, 0, L"乳胶漆墙面(砼墙)"},
        {brickWall, CGeBorder({5880, 0, 0}, {5880, 4000, 0}), 1734, 1, L"混合砂浆乳胶漆墙面(砖墙)"},
        {partition, CGeBorder({0, 2050, 0}, {3000, 2050, 0}), 1744, 2, L"刮腻子墙面(隔墙)"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.comId);
        c.border.SetAttachObj(c.host);
        AcDbObjectId id;
        ASSERT_EQ(1, Logic().CreateWallDeOfBorder(1701, c.border, id));
        ExpectFinish<CVxAcWallDerocate>(id, L"VX_墙装饰", c.comId, c.name);
        ExpectSameLine(c.border, LineOf(id));
        Read<CVxAcWallDerocate>(id, [&](const CVxAcWallDerocate& e) {
            EXPECT_EQ(c.tag, e.GetTag());
            EXPECT_EQ(0, e.GetDrawName());
            EXPECT_EQ(0, e.IsFreedomDraw());
            return 0;
        });
        AcDbObjectId host;
        EXPECT_EQ(1, CWallReDe::GetZxIdFromWallDe(id, host));
        EXPECT_EQ(c.host, host);
    }

    // Refusals: ends 0.5 apart, no host, a class the room names nothing for
    // (the bathroom has no finish on partitions).
    CGeBorder shortOne({0, 100, 0}, {0.5, 100, 0});
    shortOne.SetAttachObj(wall);
    CGeBorder noHost({6000, 100, 0}, {0, 100, 0});
    CGeBorder partitionFace({0, 2050, 0}, {3000, 2050, 0});
    partitionFace.SetAttachObj(partition);
    const Snapshot before = Take();
    AcDbObjectId id;
    EXPECT_EQ(0, Logic().CreateWallDeOfBorder(1701, shortOne, id));
    EXPECT_EQ(0, Logic().CreateWallDeOfBorder(1701, noHost, id));
    EXPECT_EQ(0, Logic().CreateWallDeOfBorder(1721, partitionFace, id));
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(before, Take());
}

// A beam finish keeps its line text, its beam's handle and the beam border,
// and takes its elevations from that beam.
TEST_F(FactoryTest, BeamFinishKeepsItsBeamAndTakesItsElevations)
{
    const CGeBorder side({0, 3875, 0}, {6000, 3875, 0});
    const CGeBorder beamLine({0, 4000, 0}, {6000, 4000, 0});
    AcDbObjectId id;
    ASSERT_EQ(1, Logic().CreateLiangDeEnt(1713, side, L"左", beam, beamLine, id));
    ExpectFinish<CVxAcLiangDerocate>(id, L"VX_梁装饰", 1713, L"梁面乳胶漆");
    ExpectSameLine(side, LineOf(id));
    Read<CVxAcLiangDerocate>(id, [&](const CVxAcLiangDerocate& e) {
        EXPECT_EQ(CString(L"左"), e.GetLineInfo());
        EXPECT_EQ(beam.handle(), e.GetLianghd());
        ExpectSameLine(beamLine, e.GetLiangbrd());
        EXPECT_TRUE(e.HasTextPosition());
        return 0;
    });
    ExpectElevations(id, {3000, 3875, 0}, 2500, 2950);
}

// An insulation layer is as thick as its component's leading whole number,
// its outer edge that far out, tied to its wall; a thickness that is no
// number refuses the layer (with a message) rather than make it 0 wide.
TEST_F(FactoryTest, InsulationLayerTakesItsWidthAndWall)
{
    struct Case {
        int comId;
        double width;
    } cases[] = {{1712, 50.0}, {1791, 50.0}};
    double y = -100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comId);
        CGeBorder face({0, y, 0}, {6000, y, 0}); // the wall on its left
        face.SetAttachObj(wall);
        AcDbObjectId id;
        ASSERT_EQ(1, Logic().CreateBwcEnt(c.comId, face, id));
        ExpectFinish<CVxAcBwc>(id, L"VX_保温层", c.comId, c.comId == 1712 ? L"挤塑板外墙保温 50" : L"保温 50.7");
        ExpectSameLine(face, LineOf(id));
        Read<CVxAcBwc>(id, [&](const CVxAcBwc& e) {
            EXPECT_EQ(c.width, e.GetWidth());
            EXPECT_EQ(0.0, e.GetLeftWidth());
            EXPECT_TRUE(e.GetStartPointOfWbx().isEqualTo({0, y - c.width, 0}));
            EXPECT_TRUE(e.GetEndPointOfWbx().isEqualTo({6000, y - c.width, 0}));
            EXPECT_FALSE(e.HasTextPosition());
            return 0;
        });
        EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(id));
        AcDbObjectId host;
        EXPECT_EQ(1, CWallReDe::GetZxIdFromBwc(id, host));
        EXPECT_EQ(wall, host);
        ExpectElevations(id, {3000, y, 0}, 0, 2800);
        y -= 200;
    }

    // Without a host: free-drawn, no wall.
    AcDbObjectId loose;
    ASSERT_EQ(1, Logic().CreateBwcEnt(1712, CGeBorder({0, -900, 0}, {6000, -900, 0}), loose));
    EXPECT_EQ(1, DePubFun::IsFreedomDrawOfEnt(loose));
    AcDbObjectId host;
    EXPECT_EQ(0, CWallReDe::GetZxIdFromBwc(loose, host));

    const Snapshot before = Take();
    AcDbObjectId id;
    AcEdCommandLineLog::instance().clear();
    EXPECT_EQ(0, Logic().CreateBwcEnt(1792, CGeBorder({0, -1200, 0}, {6000, -1200, 0}), id));
    EXPECT_NE(std::wstring::npos, AcEdCommandLineLog::instance().text().find(L"保温 无厚"));
    EXPECT_EQ(0, Logic().CreateBwcEnt(1712, CGeBorder({0, -1200, 0}, {0, -1200, 0}), id)); // null border
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(before, Take());
}

// A column finish is listed on its live column and takes its top from it;
// with a dead attach object it is free-drawn; a null border is refused.
TEST_F(FactoryTest, ColumnFinishIsAddedToItsColumn)
{
    CGeBorder face({2000, 1000, 0}, {2000, 1400, 0});
    face.SetAttachObj(column);
    AcDbObjectId id;
    ASSERT_EQ(1, Logic().CreatePoleDeEnt(1707, face, id));
    ExpectFinish<CVxAcPoleDerocate>(id, L"VX_柱装饰", 1707, L"柱面乳胶漆");
    ExpectSameLine(face, LineOf(id));
    EXPECT_TRUE(Read<CVxAcPoleDerocate>(id, [](const CVxAcPoleDerocate& e) { return e.HasTextPosition(); }));
    EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(id));
    AcDbObjectId host;
    EXPECT_EQ(1, PoleReDe::GetPoleFromPoleDe(id, host));
    EXPECT_EQ(column, host);
    ExpectElevations(id, {2000, 1200, 0}, 0, 2900);

    const AcDbObjectId gone = AddSlab(1401, 3000);
    ASSERT_EQ(1, VxFun::ent::Erase(gone));
    face.SetAttachObj(gone);
    AcDbObjectId loose;
    ASSERT_EQ(1, Logic().CreatePoleDeEnt(1707, face, loose));
    EXPECT_EQ(1, DePubFun::IsFreedomDrawOfEnt(loose));
    EXPECT_EQ(0, PoleReDe::GetPoleFromPoleDe(loose, host));

    const Snapshot before = Take();
    AcDbObjectId none;
    EXPECT_EQ(0, Logic().CreatePoleDeEnt(1707, CGeBorder({1, 1, 0}, {1, 1, 0}), none));
    EXPECT_EQ(before, Take());
}

// Every factory by one call, on good geometry, so that the refusals below
// can be run over all of them.
struct FactoryCall {
    const char* what;
    std::function<int(CDecorateLogic&, int comId, AcDbObjectId&)> make;
};

std::vector<FactoryCall> AllFactories(const AcDbObjectId& wall, const AcDbObjectId& column,
                                      const AcDbObjectId& beam, const AcDbObjectId& slab)
{
    // A fresh outline per call (the factories clean it in place).
    struct Rect : AcDbPolyline {
        Rect() { SetRect(*this, 0, 0, 3000, 3000); }
    };
    auto along = [](const AcDbObjectId& host) {
        CGeBorder b({6000, 100, 0}, {0, 100, 0});
        b.SetAttachObj(host);
        return b;
    };
    return {
        {"room", [=](CDecorateLogic& l, int c, AcDbObjectId& id) { Rect p; return l.CreateRoomEnt(c, p, id); }},
        {"floor", [=](CDecorateLogic& l, int c, AcDbObjectId& id) { Rect p; return l.CreateFloorEnt(c, p, id, 1); }},
        {"ceiling", [=](CDecorateLogic& l, int c, AcDbObjectId& id) { Rect p; return l.CreateCeilingEnt(c, p, id); }},
        {"ceiling of slab",
         [=](CDecorateLogic& l, int c, AcDbObjectId& id) { Rect p; return l.CreateCeilingEntOfBan(c, p, slab, id); }},
        {"roof", [=](CDecorateLogic& l, int c, AcDbObjectId& id) { Rect p; return l.CreateRoofEnt(c, p, id, 1); }},
        {"wall finish", [=](CDecorateLogic& l, int c, AcDbObjectId& id) { return l.CreateWallDeEnt(c, along(wall), id); }},
        {"beam finish",
         [=](CDecorateLogic& l, int c, AcDbObjectId& id) {
             return l.CreateLiangDeEnt(c, along(AcDbObjectId()), L"下", beam, along(AcDbObjectId()), id);
         }},
        {"insulation", [=](CDecorateLogic& l, int c, AcDbObjectId& id) { return l.CreateBwcEnt(c, along(wall), id); }},
        {"column finish",
         [=](CDecorateLogic& l, int c, AcDbObjectId& id) { return l.CreatePoleDeEnt(c, along(column), id); }},
    };
}

// Refusals add nothing: no entity, no relation, no layer; the new entity is
// freed (the sanitizer build reports a leak otherwise). A component id the
// entity refuses, and an append that fails (no working drawing), for every
// factory; a degenerate outline for every area factory.
TEST_F(FactoryTest, RefusalsAddNothingAndFreeTheEntity)
{
    for (const FactoryCall& f : AllFactories(wall, column, beam, slab)) {
        SCOPED_TRACE(f.what);
        const Snapshot before = Take();
        AcDbObjectId id;
        EXPECT_EQ(0, f.make(Logic(), -5, id)); // below "from the room" (-2): refused
        EXPECT_TRUE(id.isNull());
        EXPECT_EQ(before, Take());

        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        EXPECT_EQ(0, f.make(Logic(), 1712, id)); // 1712 has a thickness, so even insulation gets to the append
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        EXPECT_TRUE(id.isNull());
        EXPECT_EQ(before, Take());
    }

    using MakeArea = std::function<int(AcDbPolyline&, AcDbObjectId&)>;
    CDecorateLogic& L = Logic();
    const MakeArea areaFactories[] = {
        [&](AcDbPolyline& p, AcDbObjectId& id) { return L.CreateRoomEnt(1701, p, id); },
        [&](AcDbPolyline& p, AcDbObjectId& id) { return L.CreateFloorEnt(1702, p, id, 0); },
        [&](AcDbPolyline& p, AcDbObjectId& id) { return L.CreateCeilingEnt(1710, p, id); },
        [&](AcDbPolyline& p, AcDbObjectId& id) { return L.CreateCeilingEntOfBan(1710, p, slab, id); },
        [&](AcDbPolyline& p, AcDbObjectId& id) { return L.CreateRoofEnt(2731, p, id, 1); },
    };
    const Snapshot before = Take();
    for (const MakeArea& make : areaFactories) {
        AcDbPolyline speck; // within 1.0 of one point
        SetRect(speck, 10, 10, 10.6, 10.6);
        AcDbPolyline empty;
        AcDbObjectId id;
        EXPECT_EQ(0, make(speck, id));
        EXPECT_EQ(0, make(empty, id));
        EXPECT_TRUE(id.isNull());
    }
    EXPECT_EQ(before, Take());
}

// The layer rule: a component without a layer of its own gets the default
// (created 7 / CONTINUOUS), one with a layer gets that layer with its
// parameters; an existing layer is not changed.
TEST_F(FactoryTest, ComponentLayerRule)
{
    EXPECT_EQ(CString(L"VX_天棚"), Logic().GetComLayer(1710, L"VX_天棚"));
    EXPECT_EQ(CString(L"VX_吊顶"), Logic().GetComLayer(1720, L"VX_天棚"));
    EXPECT_EQ(CString(L"X_默认"), Logic().GetComLayer(-1, L"X_默认")); // unknown component: defaults
    AcDbLayerTableRecord rec;
    ASSERT_EQ(Acad::eOk, db.getLayer(L"VX_吊顶", rec));
    EXPECT_EQ(3, rec.colorIndex);
    ASSERT_EQ(Acad::eOk, db.getLayer(L"X_默认", rec));
    EXPECT_EQ(7, rec.colorIndex);
    EXPECT_EQ(CString(L"CONTINUOUS"), rec.linetype);
    rec.colorIndex = 1;
    ASSERT_EQ(Acad::eOk, db.setLayer(rec));
    Logic().GetComLayer(-1, L"X_默认");
    ASSERT_EQ(Acad::eOk, db.getLayer(L"X_默认", rec));
    EXPECT_EQ(1, rec.colorIndex);
}

// Re-componenting a room's pieces: the kitchen names a wainscot (1706), no
// skirting and 1754 for every wall; free-drawn finishes are left alone; the
// first finish that refuses its component stops the pass.
TEST_F(FactoryTest, UpdateComOfRoomDesFollowsTheRoomComponent)
{
    auto make = [&](int comId, CVxAcWallDerocate::EWallDeKind_T kind, int freeDrawn) {
        CGeBorder face({6000, 100, 0}, {0, 100, 0});
        face.SetAttachObj(wall);
        AcDbObjectId id;
        EXPECT_EQ(1, Logic().CreateWallDeOfBorder(1701, face, id));
        AcDbObject* obj = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(obj, id, AcDb::kForWrite));
        auto* de = CVxAcWallDerocate::cast(obj);
        de->SetWallDeKind(kind);
        de->SetComId(comId);
        de->SetFreedomDraw(freeDrawn);
        obj->close();
        return id;
    };
    const AcDbObjectId wainscot = make(1706, CVxAcWallDerocate::EKind_QiangQun, 0);
    const AcDbObjectId skirting = make(1703, CVxAcWallDerocate::EKind_TiJiao, 0);
    const AcDbObjectId plain = make(1704, CVxAcWallDerocate::EKind_WallDe, 0);
    const AcDbObjectId drawn = make(1704, CVxAcWallDerocate::EKind_WallDe, 1);
    // A wall finish that lost its host: nothing for the room to assign.
    const AcDbObjectId orphan = make(1704, CVxAcWallDerocate::EKind_WallDe, 0);
    ASSERT_EQ(1, CWallReDe::SetZxIdFromWallDe(orphan, AcDbObjectId()));
    AcArray<AcDbObjectId> ids;
    for (const AcDbObjectId& id : {wainscot, skirting, plain, drawn, orphan})
        ids.append(id);

    ASSERT_EQ(1, Logic().UpdateComOfRoomDes(1711, ids));
    ExpectFinish<CVxAcWallDerocate>(wainscot, L"VX_墙装饰", 1706, L"瓷砖墙裙 1200");
    EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(wainscot));
    EXPECT_EQ(1703, Read<CVxAcEntity>(skirting, [](const CVxAcEntity& e) { return e.GetComId(); }));
    EXPECT_EQ(1, DePubFun::IsFreedomDrawOfEnt(skirting)) << "the room names no skirting";
    EXPECT_EQ(1, DePubFun::GetDrawNameOfWallDe(skirting));
    ExpectFinish<CVxAcWallDerocate>(plain, L"VX_墙装饰", 1754, L"瓷砖墙面");
    EXPECT_EQ(0, Read<CVxAcWallDerocate>(plain, [](const CVxAcWallDerocate& e) { return int(e.GetTag()); }));
    EXPECT_EQ(1704, Read<CVxAcEntity>(drawn, [](const CVxAcEntity& e) { return e.GetComId(); }));
    EXPECT_EQ(1704, Read<CVxAcEntity>(orphan, [](const CVxAcEntity& e) { return e.GetComId(); }));
    EXPECT_EQ(1, DePubFun::IsFreedomDrawOfEnt(orphan)) << "no host, so the room assigns nothing";
    EXPECT_EQ(1, DePubFun::GetDrawNameOfWallDe(orphan));

    // A wainscot held open by a reader refuses its component: the pass
    // stops there, the finish before it keeps its change and the one after
    // it is not visited.
    const AcDbObjectId before = make(1704, CVxAcWallDerocate::EKind_WallDe, 0);
    const AcDbObjectId held = make(1706, CVxAcWallDerocate::EKind_QiangQun, 0);
    const AcDbObjectId after = make(1704, CVxAcWallDerocate::EKind_WallDe, 0);
    AcArray<AcDbObjectId> second;
    for (const AcDbObjectId& id : {before, held, after})
        second.append(id);
    AcDbObject* reader = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(reader, held, AcDb::kForRead));
    EXPECT_EQ(0, Logic().UpdateComOfRoomDes(1711, second));
    reader->close();
    EXPECT_EQ(1754, Read<CVxAcEntity>(before, [](const CVxAcEntity& e) { return e.GetComId(); }));
    EXPECT_EQ(1704, Read<CVxAcEntity>(after, [](const CVxAcEntity& e) { return e.GetComId(); }));
}

// Component of a room's ceiling or floor, and refitting a line finish.
TEST_F(FactoryTest, SetComOfFaceDeAndMoveLineDeToBorder)
{
    AcDbPolyline outline;
    SetRect(outline, 0, 0, 3000, 3000);
    AcDbObjectId floor;
    ASSERT_EQ(1, Logic().CreateFloorEnt(1702, outline, floor, 1));
    ASSERT_EQ(1, Logic().SetComOfFaceDe(1722, floor));
    ExpectFinish<CVxAcFloor>(floor, L"VX_楼地面", 1722, L"防滑地砖楼地面"); // keeps its layer
    EXPECT_EQ(0, Logic().SetComOfFaceDe(-5, floor));
    EXPECT_EQ(0, Logic().SetComOfFaceDe(1722, AcDbObjectId()));

    AcDbObjectId de;
    ASSERT_EQ(1, Logic().CreateWallDeEnt(1704, CGeBorder({0, 100, 0}, {6000, 100, 0}), de));
    const CGeBorder arc({0, 200, 0}, {3000, 200, 0}, 0.25);
    ASSERT_EQ(1, Logic().MoveLineDeToBorder(de, arc));
    ExpectSameLine(arc, LineOf(de));
    EXPECT_EQ(0, Logic().MoveLineDeToBorder(floor, arc));
}

} // namespace
