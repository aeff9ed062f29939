// Floors, ceilings and roofs without a room search, end to end on small
// drawings: on drawn outlines, on slabs (with and without the outer-wall
// split), in door openings; the tilt about a base line; reversing line
// finishes.
#include "AreaDeTestSupport.h"

#include "common/DeBGFun.h"
#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "acdb/AcDbLine.h"
#include "modelwall/WallExport.h"
#include "qvlogikernel/BGOpr.h"
#include "vxarxbase/VxLayer.h"
#include "vxacentbase/CVxAcMKQ.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

using areadetest::AreaDeTest;
using vxtest::SetRect;

class AreaFinishTest : public AreaDeTest {
protected:
    // A drawn polyline (the user's outline) on the rectangle.
    AcDbObjectId Drawn(double x0, double y0, double x1, double y1)
    {
        auto* pl = new AcDbPolyline();
        SetRect(*pl, x0, y0, x1, y1);
        return Append(pl);
    }
    void Current(int comId) { ASSERT_EQ(1, CZQComponentManager::SetCurComID(comId)); }
    static double AreaOf(const AcDbObjectId& id) { return OutlineOf(id).GetArea(); }
    static int FreeDrawn(const AcDbObjectId& id) { return DePubFun::IsFreedomDrawOfEnt(id); }
    // The top plane a finish stores of its own: the three points' z.
    static std::array<double, 3> PlaneZ(const AcDbObjectId& id)
    {
        return vxtest::Read<CVxAcAreaEnt>(id, [](const CVxAcAreaEnt& e) {
            return std::array<double, 3>{e.GetPtOn1().z, e.GetPtOn2().z, e.GetPtOn3().z};
        });
    }
    static double BottomAt(const AcDbObjectId& id, AcGePoint3d at)
    {
        double v = NAN;
        EXPECT_EQ(1, BGOpr::GetDiBGAtPoint(id, at, v));
        return v;
    }
};

// A floor on a drawn outline: the current component, its layer, the
// outline, free-drawn; the drawn polyline is left as it was. Drawing it
// again replaces the first; a ceiling at another elevation stays beside
// one on the same outline.
TEST_F(AreaFinishTest, FinishesOnDrawnOutlines)
{
    Current(702);
    const AcDbObjectId drawn = Drawn(0, 0, 6000, 4000);
    AcArray<AcDbObjectId> ids;
    ids.append(drawn); // what the caller held stays
    ASSERT_EQ(1, Logic().CreateFloorOfEnt(drawn, ids));
    ASSERT_EQ(2, ids.length());
    const AcDbObjectId floor = ids[1];
    vxtest::Read<CVxAcFloor>(floor, [](const CVxAcFloor& f) {
        EXPECT_EQ(702, f.GetComId());
        EXPECT_EQ(CString(L"VX_楼地面"), f.layer());
        EXPECT_EQ(CString(L"地砖楼地面"), f.GetName());
        return 0;
    });
    EXPECT_DOUBLE_EQ(24e6, AreaOf(floor));
    EXPECT_EQ(1, FreeDrawn(floor));
    EXPECT_TRUE(Alive(drawn));

    AcArray<AcDbObjectId> again;
    ASSERT_EQ(1, Logic().CreateFloorOfEnt(Drawn(0, 0, 6000, 4000), again));
    EXPECT_FALSE(Alive(floor)) << "the earlier floor on the same outline and elevation is replaced";
    EXPECT_EQ(1, LiveOf<CVxAcFloor>().length());

    // Ceilings: 710 follows the storey (no slab: 3000), 7101 sits at 2800.
    Current(710);
    AcArray<AcDbObjectId> ceilings;
    ASSERT_EQ(1, Logic().CreateCeilingOfEnt(Drawn(0, 0, 6000, 4000), ceilings));
    Current(7101);
    ASSERT_EQ(1, Logic().CreateCeilingOfEnt(Drawn(0, 0, 6000, 4000), ceilings));
    ASSERT_EQ(2, ceilings.length());
    EXPECT_TRUE(Alive(ceilings[0])) << "another elevation: no duplicate";
    EXPECT_TRUE(Alive(ceilings[1]));
    EXPECT_EQ(1, FreeDrawn(ceilings[1]));

    Current(711);
    AcArray<AcDbObjectId> roofs;
    AcDbPolyline outline;
    SetRect(outline, 0, 0, 6000, 4000);
    ASSERT_EQ(1, Logic().CreateRoofOfPoly(outline, roofs));
    ASSERT_EQ(1, Logic().CreateRoofOfPoly(outline, roofs));
    EXPECT_EQ(1, LiveOf<CVxAcRoof>().length());
    EXPECT_EQ(1, FreeDrawn(roofs[1]));
}

// Refusals: no current component, an outline that is no polyline, a
// degenerate outline. Nothing is made or printed.
TEST_F(AreaFinishTest, RefusalsMakeNothing)
{
    ASSERT_EQ(1, CZQComponentManager::SetCurComID(-1));
    const AcDbObjectId drawn = Drawn(0, 0, 6000, 4000);
    AcArray<AcDbObjectId> ids, slabs;
    EXPECT_EQ(0, Logic().CreateFloorOfEnt(drawn, ids));
    EXPECT_EQ(0, Logic().CreateCeilingOfEnt(drawn, ids));
    EXPECT_EQ(0, Logic().CreateRoofOfEnt(drawn, ids));
    slabs.append(AddSlab(0, 0, 6000, 4000, 3000));
    EXPECT_EQ(0, Logic().CreateCeilingsOfBans(slabs, 0, ids));
    EXPECT_EQ(0, Logic().CreateRoofsOfBans(slabs, 0, ids));
    EXPECT_EQ(0, Logic().CreateFloorsAtDoors(slabs, ids));

    Current(702);
    const AcDbObjectId wall = AddWall({0, 0, 0}, {1000, 0, 0});
    EXPECT_EQ(0, Logic().CreateFloorOfEnt(wall, ids)) << "a wall is no drawn outline";
    const AcDbObjectId point = Drawn(5, 5, 5.5, 5.5);
    EXPECT_EQ(0, Logic().CreateFloorOfEnt(point, ids));
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_TRUE(LiveOf<CVxAcAreaEnt>().isEmpty());
    EXPECT_EQ(L"", AcEdCommandLineLog::instance().text());
}

// Fixture of the slabs: the box room with slab W (top 3000) over its west
// half, slab E (top 2800) over its east half and a 90 x 100 sliver (top
// 2900) inside. Ceilings follow their slab's bottom face; the sliver is too
// small for one; an existing ceiling on W's outline at another elevation
// is replaced.
TEST_F(AreaFinishTest, CeilingsAndRoofsOfSlabs)
{
    AddBoxWalls(0, 0, 6000, 4000);
    const AcDbObjectId west = AddSlab(0, 0, 3000, 4000, 3000);
    const AcDbObjectId east = AddSlab(3000, 0, 6000, 4000, 2800);
    const AcDbObjectId sliver = AddSlab(1000, 1000, 1090, 1100, 2900);
    const AcDbObjectId old = AddArea<CVxAcCeiling>(0, 0, 3000, 4000, 7101);
    Current(710);
    AcArray<AcDbObjectId> slabs, ids;
    slabs.append(west);
    slabs.append(east);
    slabs.append(sliver);
    ASSERT_EQ(1, Logic().CreateCeilingsOfBans(slabs, 0, ids));
    ASSERT_EQ(2, ids.length());
    EXPECT_FALSE(Alive(old)) << "slab ceilings replace ceilings on their outline whatever the elevation";
    const AcDbObjectId expectedSlab[] = {west, east};
    const double expectedBottom[] = {2880, 2680};
    for (int i = 0; i < 2; ++i) {
        AcDbObjectId slab;
        ASSERT_EQ(1, DePubFun::GetBanOfCeiling(ids[i], slab));
        EXPECT_EQ(expectedSlab[i], slab);
        EXPECT_DOUBLE_EQ(12e6, AreaOf(ids[i]));
        EXPECT_EQ(1, FreeDrawn(ids[i]));
        EXPECT_DOUBLE_EQ(expectedBottom[i], BottomAt(ids[i], {1500.0 + 3000 * i, 2000, 0}));
    }

    Current(711);
    AcArray<AcDbObjectId> roofs;
    slabs.removeAll();
    slabs.append(west);
    ASSERT_EQ(1, Logic().CreateRoofsOfBans(slabs, 0, roofs));
    ASSERT_EQ(1, Logic().CreateRoofsOfBans(slabs, 0, roofs));
    ASSERT_EQ(2, roofs.length());
    EXPECT_FALSE(Alive(roofs[0]));
    AcDbObjectId slab;
    ASSERT_EQ(1, DePubFun::GetBanOfRoof(roofs[1], slab));
    EXPECT_EQ(west, slab);
}

// The split by the outer-wall outline: a slab reaching past the building
// is cut at the outline segment crossing it; a closed outline wholly inside
// the slab would leave a hole, so that slab gets one ceiling on its whole
// outline; without the switch the outline is not read.
TEST_F(AreaFinishTest, SlabSplitByTheOuterWallOutline)
{
    Current(710);
    VxLayer::CreateNewLayer(WallExport::kOuterOutlineLayer, {});
    const AcDbObjectId slab = AddSlab(0, 0, 8000, 4000, 3000);
    auto* line = new AcDbLine(AcGePoint3d(6000, -500, 0), AcGePoint3d(6000, 4500, 0));
    line->setLayer(WallExport::kOuterOutlineLayer);
    Append(line);
    AcArray<AcDbObjectId> slabs, ids;
    slabs.append(slab);
    ASSERT_EQ(1, Logic().CreateCeilingsOfBans(slabs, 1, ids));
    ASSERT_EQ(2, ids.length());
    EXPECT_DOUBLE_EQ(24e6 + 8e6, AreaOf(ids[0]) + AreaOf(ids[1]));
    EXPECT_DOUBLE_EQ(24e6, std::max(AreaOf(ids[0]), AreaOf(ids[1])));

    AcArray<AcDbObjectId> whole;
    ASSERT_EQ(1, Logic().CreateCeilingsOfBans(slabs, 0, whole));
    ASSERT_EQ(1, whole.length());
    EXPECT_DOUBLE_EQ(32e6, AreaOf(whole[0]));

    const AcDbObjectId other = AddSlab(10000, 0, 13000, 3000, 3000);
    auto* inner = new AcDbPolyline();
    SetRect(*inner, 11000, 1000, 12000, 2000);
    inner->setLayer(WallExport::kOuterOutlineLayer);
    Append(inner);
    slabs.removeAll();
    slabs.append(other);
    AcArray<AcDbObjectId> fallback;
    ASSERT_EQ(1, Logic().CreateCeilingsOfBans(slabs, 1, fallback));
    ASSERT_EQ(1, fallback.length()) << "a failed split gives one ceiling on the whole slab";
    EXPECT_DOUBLE_EQ(9e6, AreaOf(fallback[0]));
}

// Floors in openings: the box room with a 900-wide door in its south wall
// gives one 900 x 240 floor, free-drawn; doing it again replaces it;
// without the kernel's opening operation nothing is made.
TEST_F(AreaFinishTest, FloorsInDoorOpenings)
{
    AddBoxWalls(0, 0, 6000, 4000);
    AcDbPolyline outline;
    SetRect(outline, 1000, -120, 1900, 120);
    auto* door = new CVxAcMKQ();
    door->SetBound(outline);
    door->SetComId(601);
    door->SetFloorId(1);
    const AcDbObjectId opening = Append(door);
    Current(702);
    AcArray<AcDbObjectId> openings, ids;
    openings.append(opening);
    ASSERT_EQ(1, Logic().CreateFloorsAtDoors(openings, ids));
    ASSERT_EQ(1, ids.length());
    EXPECT_DOUBLE_EQ(900.0 * 240.0, AreaOf(ids[0]));
    EXPECT_TRUE(OutlineOf(ids[0]).IsSame([&] {
        CGeArea a;
        a.ResignFrom(outline);
        return a;
    }(), 1.0));
    EXPECT_EQ(1, FreeDrawn(ids[0]));
    ASSERT_EQ(1, Logic().CreateFloorsAtDoors(openings, ids));
    EXPECT_FALSE(Alive(ids[0]));
    EXPECT_EQ(1, LiveOf<CVxAcFloor>().length());

    VxKernelReleaseHostOps();
    EXPECT_EQ(0, Logic().CreateFloorsAtDoors(openings, ids));
    EXPECT_EQ(1, LiveOf<CVxAcFloor>().length());
}

// The tilt table: the base line from (0, 0) to (6000, 0), the lift point
// 1000 off it.
struct TiltCase {
    const char* name;
    AcGePoint3d base1, base2, lift;
    double angle;
    int result;
    double liftZ; // the lift point's z afterwards (base at 100)
};

const TiltCase kTilts[] = {
    {"angle 0: level", {0, 0, 0}, {6000, 0, 0}, {2000, 1000, 0}, 0.0, 1, 100.0},
    {"pi/4 at 1000: +1000", {0, 0, 0}, {6000, 0, 0}, {2000, 1000, 0}, std::numbers::pi / 4, 1, 1100.0},
    {"beyond the line's end, other side", {0, 0, 0}, {6000, 0, 0}, {9000, -1000, 0}, std::numbers::pi / 4, 1, 1100.0},
    {"a negative angle lowers", {0, 0, 0}, {6000, 0, 0}, {2000, 1000, 0}, -std::numbers::pi / 4, 1, -900.0},
    {"base1 = base2: refused", {0, 0, 0}, {0, 0, 0}, {2000, 1000, 0}, 0.5, 0, 0.0},
    {"lift point on the base line: refused", {0, 0, 0}, {6000, 0, 0}, {3000, 0.5, 0}, 0.5, 0, 0.0},
};

TEST_F(AreaFinishTest, TiltAboutABaseLine)
{
    const AcDbObjectId ceiling = AddArea<CVxAcCeiling>(0, 0, 6000, 4000, 710);
    const AcDbObjectId roof = AddArea<CVxAcRoof>(0, 0, 6000, 4000, 711);
    for (const TiltCase& c : kTilts) {
        SCOPED_TRACE(c.name);
        for (const AcDbObjectId& id : {ceiling, roof}) {
            const auto before = PlaneZ(id);
            AcGePoint3d b1 = c.base1, b2 = c.base2, lift = c.lift;
            const int r = id == ceiling ? Logic().LeanCeilingByBaseLine(id, b1, b2, lift, 100.0, c.angle)
                                        : Logic().LeanRoofByBaseLine(id, b1, b2, lift, 100.0, c.angle);
            ASSERT_EQ(c.result, r);
            if (c.result) {
                EXPECT_DOUBLE_EQ(100.0, b1.z);
                EXPECT_DOUBLE_EQ(100.0, b2.z);
                EXPECT_NEAR(c.liftZ, lift.z, 1e-9);
                const auto z = PlaneZ(id);
                EXPECT_DOUBLE_EQ(100.0, z[0]);
                EXPECT_DOUBLE_EQ(100.0, z[1]);
                EXPECT_NEAR(c.liftZ, z[2], 1e-9);
            } else {
                EXPECT_EQ(before, PlaneZ(id)) << "a refused tilt leaves the finish as it was";
                EXPECT_EQ(c.lift.z, lift.z);
            }
        }
    }
    AcGePoint3d b1{0, 0, 0}, b2{6000, 0, 0}, lift{0, 1000, 0};
    EXPECT_EQ(0, Logic().LeanCeilingByBaseLine(AddLine<CVxAcWallDerocate>({0, 0, 0}, {1, 0, 0}, 704), b1, b2, lift,
                                               0, 0.1))
        << "no area finish";
    ReleaseCeilingOp();
    EXPECT_EQ(0, Logic().LeanCeilingByBaseLine(ceiling, b1, b2, lift, 0, 0.1)) << "no ceiling operation";
}

TEST_F(AreaFinishTest, ReverseDes)
{
    AcArray<AcDbObjectId> ids;
    EXPECT_EQ(1, Logic().ReverseDes(ids));
    ids.append(AddLine<CVxAcWallDerocate>({0, 0, 0}, {3000, 0, 0}, 704));
    ids.append(AcDbObjectId::kNull);
    EXPECT_EQ(1, Logic().ReverseDes(ids));
    vxtest::Read<CVxAcWallDerocate>(ids[0], [](const CVxAcWallDerocate& w) {
        EXPECT_TRUE(w.startPoint().isEqualTo({3000, 0, 0}));
        EXPECT_TRUE(w.endPoint().isEqualTo({0, 0, 0}));
        return 0;
    });
}

} // namespace
