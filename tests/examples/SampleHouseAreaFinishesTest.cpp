// Floors, ceilings and a roof on the sample house (examples/house), made as
// a user makes them on storey 1 (storey 2 hidden): a floor and a ceiling
// at a point picked in each room, the roof on the roof slab of storey 2.
// The drawing is saved and read back, and the host's summary and pictures
// show the finishes.
//
// Storey 1's bathroom (6000..10000 x 4500..8000 on the centre lines) lies
// under the storey slab 1401 up to y = 5500 and under the lowered slab
// 1402 (top 2950) beyond, so its ceiling, which follows its slab (1710,
// bottom 同板底), comes in two pieces.
#include "logic/DecorateLogic.h"

#include "ops/DeOpSingletons.h"

#include "DrawingSummary.h"
#include "commands/CDerocateHIM.h"
#include "StoreyPicture.h"
#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "acad/AcEdEntitySelection.h"
#include "acad/AcEdInputService.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbDrawingFile.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/VxKernelHostOps.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcAreaEnt.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxarxbase/VxFunObject.h"
#include "vxacentbase/CVxAcWallJoints.h"
#include "vxacentbase/VxAcEntInit.h"
#include "vxcadbase/CGeArea.h"
#include "support/TestDrawing.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

const std::string kHouseDir = std::string(VX_EXAMPLES_DIR) + "/house";

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class SampleHouseAreaFinishesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VxAcEntInitClasses();
        m_project = std::make_unique<vxtest::TestProject>("house_area", CString(ReadText(kHouseDir + "/project.sql")));
        ASSERT_NE(nullptr, m_project->Get());
        ASSERT_EQ(1, m_project->Get()->SetStoreyShown(2, false));
        CString error;
        m_db = AcDbDrawingFile::read(CString(kHouseDir + "/drawing.json"), error);
        ASSERT_TRUE(m_db) << error.ToUtf8();
        ASSERT_EQ(1, CVxAcWallJoints().UpdateJoints(m_db.get()));
        ASSERT_EQ(1, VxKernelInitHostOps());
        GetFloorOp(), GetCeilingOp(), GetRoofOp(), GetRoomOp();
        AcEdEntitySelection::setCurrentView(std::nullopt);
        m_working = std::make_unique<vxtest::WorkingDatabaseScope>(m_db.get());
        Input().reset();
    }
    void TearDown() override
    {
        Input().reset();
        EXPECT_EQ(0, acdbOpenObjectCount()) << "an open was not closed";
        DeleteDecorateLogic();
        m_working.reset();
        ReleaseFloorOp(), ReleaseCeilingOp(), ReleaseRoofOp(), ReleaseRoomOp();
        VxKernelReleaseHostOps();
        m_db.reset();
        m_project.reset();
    }
    static AcEdInputService& Input() { return AcEdInputService::instance(); }
    static CDecorateLogic& Logic() { return *CDecorateLogic::Instance(); }
    static double AreaOf(const AcDbObjectId& id)
    {
        AcDbPolyline pl;
        vxtest::Read<CVxAcAreaEnt>(id, [&](const CVxAcAreaEnt& e) { return e.GetBound(pl); });
        CGeArea a;
        a.ResignFrom(pl);
        return a.GetArea();
    }
    // The slab of the drawing with that component.
    AcDbObjectId SlabOf(int comId)
    {
        AcDbObjectIdArray slabs;
        ZQPubFun::GetObjsOfKey(m_db.get(), 20, slabs);
        for (const AcDbObjectId& id : slabs)
            if (ZQPubFun::GetComIdFromObjId(id) == comId)
                return id;
        ADD_FAILURE() << "no slab of component " << comId;
        return {};
    }

    std::unique_ptr<vxtest::TestProject> m_project;
    std::unique_ptr<AcDbDatabase> m_db;
    std::unique_ptr<vxtest::WorkingDatabaseScope> m_working;
};

TEST_F(SampleHouseAreaFinishesTest, FinishesShowInTheSummaryAndThePictures)
{
    // The user picks the living room, the kitchen and the bathroom.
    CString error;
    ASSERT_TRUE(Input().pushScript(L"point 3000,2000\npoint 8000,2000\npoint 8000,6000\nesc\n", error)) << error;
    const int floorComs[] = {1702, 1702, 1722};
    AcArray<AcDbObjectId> floors, ceilings;
    AcArray<AcDbObjectId> bathroom;
    AcGePoint3d pt;
    for (int room = 0; CDerocateHIM::Instance()->GetPtInArea(pt, 0) == RTNORM; ++room) {
        ASSERT_LT(room, 3);
        AcDbObjectId floor;
        ASSERT_EQ(1, Logic().DrawFloorAround(pt, 0, floorComs[room], floor));
        floors.append(floor);
        AcArray<AcDbObjectId> pieces;
        ASSERT_EQ(1, Logic().DrawCeilingAround(pt, 0, 1710, pieces));
        ceilings.append(pieces);
        if (room == 2)
            bathroom = pieces;
    }
    ASSERT_EQ(3, floors.length());

    // The bathroom's ceiling: a piece under each slab, draw-name 1.
    ASSERT_EQ(2, bathroom.length());
    const AcDbObjectId slabs[] = {SlabOf(1401), SlabOf(1402)};
    const double areas[] = {3800.0 * 950.0, 3800.0 * 2400.0};
    for (int i = 0; i < 2; ++i) {
        AcDbObjectId slab;
        ASSERT_EQ(1, DePubFun::GetBanOfCeiling(bathroom[i], slab));
        EXPECT_EQ(slabs[i], slab);
        EXPECT_NEAR(areas[i], AreaOf(bathroom[i]), 2 * 100.0 * 100.0) << "up to two column corners";
        EXPECT_EQ(1, vxtest::Read<CVxAcCeiling>(bathroom[i], [](const CVxAcCeiling& c) { return c.GetDrawName(); }));
    }
    const int ceilingCount = ceilings.length();
    EXPECT_EQ(4, ceilingCount);

    // The roof on the roof slab of storey 2.
    ASSERT_EQ(1, CZQComponentManager::SetCurComID(2731));
    AcArray<AcDbObjectId> slabIds, roofs;
    slabIds.append(SlabOf(2401));
    ASSERT_EQ(1, Logic().CreateRoofsOfBans(slabIds, 0, roofs));
    ASSERT_EQ(1, roofs.length());

    // Saved and read back, as the host would open the drawing next time.
    vxtest::TempTestDir dir("house_area");
    const CString file = dir.PathOf("house-with-finishes.json");
    ASSERT_EQ(Acad::eOk, AcDbDrawingFile::write(*m_db, file, error)) << error.ToUtf8();
    auto saved = AcDbDrawingFile::read(file, error);
    ASSERT_TRUE(saved) << error.ToUtf8();

    const std::string summary =
        DrawingSummary::collect(*saved).format({{1, CString(L"首层")}, {2, CString(L"二层")}}).ToUtf8();
    EXPECT_NE(std::string::npos, summary.find("CVxAcFloor")) << summary;
    EXPECT_NE(std::string::npos, summary.find("CVxAcCeiling")) << summary;
    EXPECT_NE(std::string::npos, summary.find("CVxAcRoof")) << summary;
    EXPECT_NE(std::string::npos, summary.find("VX_楼地面")) << summary;
    EXPECT_NE(std::string::npos, summary.find("VX_卫生间地面")) << summary;
    EXPECT_NE(std::string::npos, summary.find("VX_天棚")) << summary;
    EXPECT_NE(std::string::npos, summary.find("VX_屋面")) << summary;

    const std::string first = StoreyPicture::render(*saved, 1, L"首层").svg;
    EXPECT_EQ(3u, Count(first, "class=\"CVxAcFloor\""));
    EXPECT_EQ(4u, Count(first, "class=\"CVxAcCeiling\""));
    EXPECT_EQ(0u, Count(first, "class=\"CVxAcRoof\""));
    const std::string second = StoreyPicture::render(*saved, 2, L"二层").svg;
    EXPECT_EQ(1u, Count(second, "class=\"CVxAcRoof\""));
    EXPECT_EQ(0u, Count(second, "class=\"CVxAcFloor\""));
}

} // namespace

namespace {

// The rooms of both storeys from their walls and columns, each storey shown
// in turn as the user works on it: every room comes with its ceiling, floor,
// wall finishes, skirting and wainscot; the host's summary and both storeys'
// pictures show them after a save and a read.
TEST_F(SampleHouseAreaFinishesTest, RoomsWithFinishesOnBothStoreys)
{
    GetWallDeOp(), GetBwcOp(), GetPoleDeOp();
    struct Release {
        ~Release() { ReleaseWallDeOp(), ReleaseBwcOp(), ReleasePoleDeOp(); }
    } release;
    const struct {
        int storey, other, roomCom, rooms;
    } storeys[] = {{1, 2, 1701, 3}, {2, 1, 2701, 4}};
    for (const auto& s : storeys) {
        ASSERT_EQ(1, m_project->Get()->SetStoreyShown(s.storey, true));
        ASSERT_EQ(1, m_project->Get()->SetStoreyShown(s.other, false));
        ASSERT_EQ(1, CZQComponentManager::SetCurComID(s.roomCom));
        Logic().CollectBoundObjs(0);
        AcArray<AcDbObjectId> selection = Logic().GetWallIds();
        selection.append(Logic().GetPoleIds());
        AcArray<AcDbObjectId> out;
        ASSERT_EQ(1, Logic().CreateRoomsOfSelection(selection, 0, 0, 0, out));
        int rooms = 0;
        for (const AcDbObjectId& id : out) {
            if (!VxFun::ent::IsKindOf(id, CVxAcRoom::desc()))
                continue;
            ++rooms;
            AcArray<AcDbObjectId> wallDes, ceilings;
            AcDbObjectId floor;
            DePubFun::GetFjDeRelation(id, wallDes, floor, ceilings);
            EXPECT_FALSE(ceilings.isEmpty()) << "storey " << s.storey;
            EXPECT_FALSE(floor.isNull()) << "storey " << s.storey;
            EXPECT_GE(wallDes.length(), 4) << "storey " << s.storey;
        }
        EXPECT_EQ(s.rooms, rooms) << "storey " << s.storey;
    }

    vxtest::TempTestDir dir("house_rooms");
    const CString file = dir.PathOf("house-with-rooms.json");
    CString error;
    ASSERT_EQ(Acad::eOk, AcDbDrawingFile::write(*m_db, file, error)) << error.ToUtf8();
    auto saved = AcDbDrawingFile::read(file, error);
    ASSERT_TRUE(saved) << error.ToUtf8();
    const std::string summary =
        DrawingSummary::collect(*saved).format({{1, CString(L"首层")}, {2, CString(L"二层")}}).ToUtf8();
    for (const char* what : {"CVxAcRoom", "CVxAcWallDerocate", "VX_房间", "VX_墙装饰"})
        EXPECT_NE(std::string::npos, summary.find(what)) << what << "\n" << summary;
    const std::string first = StoreyPicture::render(*saved, 1, L"首层").svg;
    const std::string second = StoreyPicture::render(*saved, 2, L"二层").svg;
    EXPECT_EQ(3u, Count(first, "class=\"CVxAcRoom\""));
    EXPECT_EQ(4u, Count(second, "class=\"CVxAcRoom\""));
    EXPECT_LT(12u, Count(first, "class=\"CVxAcWallDerocate\""));
    EXPECT_LT(16u, Count(second, "class=\"CVxAcWallDerocate\""));
}

} // namespace
