// The sample house: its checked-in drawing is what the generator makes, and
// it fits its project.
#include "HostTestSupport.h"

#include "acdb/AcDbOpen.h"
#include "projectdb/ProjectDatabase.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/VxAcEntInit.h"

#include <gtest/gtest.h>

namespace {

// Holds the sample house's checked-in drawing, its project database and the programs that make and
// show it against one another. The first test reruns the generator, the second opens the drawing
// in-process and looks up its entities in the project, and the last two run the host on the same
// inputs. The totals of 19 entities on storey 1 and 18 on storey 2 appear twice, as entity counts
// and as SVG group counts, so a change to the house must update both.
const std::string kDrawing = std::string(VX_EXAMPLES_DIR) + "/house/drawing.json";

class SampleHouseTest : public hosttest::TempDirTest {};

TEST_F(SampleHouseTest, CheckedInDrawingIsTheGeneratorsOutput)
{
    const std::string out = path("house.json");
    // The quotes keep a path with spaces as one shell argument.
    const std::string cmd = std::string("'") + MAKE_HOUSE_DRAWING_PROGRAM + "' '" + VX_EXAMPLE_HOUSE_DB + "' '" +
                            out + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // Comparing inside EXPECT_TRUE makes a mismatch print the rebuild hint instead of two whole
    // drawings.
    EXPECT_TRUE(hosttest::readFile(out) == hosttest::readFile(kDrawing))
        << "examples/house/drawing.json is out of date: cmake --build build --target house_drawing";
}

TEST_F(SampleHouseTest, EveryEntityFitsTheProject)
{
    // Registration comes before the read, because the reader turns down a class name it does not
    // know.
    VxAcEntInitClasses();
    CString error;
    auto project = CProjectDatabase::Open(CString(VX_EXAMPLE_HOUSE_DB), error);
    ASSERT_TRUE(project) << error.ToUtf8();
    auto db = AcDbDrawingFile::read(CString(kDrawing), error);
    ASSERT_TRUE(db) << error.ToUtf8();

    std::map<int, int> perStorey;
    int arcWalls = 0, lColumns = 0, doors = 0;
    const AcDbObjectIdArray ids = db->modelSpace();
    for (int i = 0; i < ids.length(); ++i) {
        CVxAcEntity* e = nullptr;
        ASSERT_EQ(acdbOpenObject(e, ids[i], AcDb::kForRead), Acad::eOk);
        CComponentRecord com;
        // An assertion rather than an expectation, since the checks below compare fields of com
        // that a failed lookup would not have supplied.
        ASSERT_TRUE(project->FindComponent(e->GetComId(), com)) << e->GetComId();
        EXPECT_EQ(com.storeyId, e->GetFloorId()) << e->GetComId();
        EXPECT_EQ(com.name, e->GetName());
        EXPECT_EQ(e->GetComId() / 1000, e->GetFloorId()); // 1xxx on storey 1, 2xxx on storey 2
        EXPECT_TRUE(db->hasLayer(e->layer()));
        ++perStorey[e->GetFloorId()];
        AcDbPolyline outline;
        EXPECT_EQ(e->GetBound(outline), 1) << e->isA()->name();
        if (const CVxAcWall* w = CVxAcWall::cast(e)) {
            EXPECT_TRUE(outline.isClosed());
            arcWalls += w->IsArc();
        }
        // An L-shaped outline has six corners and a rectangular one four, so the vertex count
        // picks out the L columns.
        if (CVxAcPole::cast(e) && outline.numVerts() == 6)
            ++lColumns;
        if (const CVxAcMKQ* m = CVxAcMKQ::cast(e)) {
            ++doors;
            CVxAcWall* host = nullptr;
            // The host wall is opened while its opening is still open; both are closed before the
            // next entity, which the open count after the loop relies on.
            ASSERT_EQ(acdbOpenObject(host, m->GetHostWall(), AcDb::kForRead), Acad::eOk);
            EXPECT_EQ(host->GetFloorId(), m->GetFloorId());
            host->close();
        }
        e->close();
    }
    // Comparing whole maps also checks the keys: an entity on a storey other than 1 or 2 would add
    // a third entry and fail here.
    EXPECT_EQ(perStorey, (std::map<int, int>{{1, 19}, {2, 18}}));
    EXPECT_EQ(arcWalls, 1);
    EXPECT_EQ(lColumns, 2);
    EXPECT_EQ(doors, 6);
    EXPECT_EQ(acdbOpenObjectCount(), 0);
}

TEST_F(SampleHouseTest, HostDrawsEachStorey)
{
    for (const char* storey : {"1", "2"}) {
        const std::string svg = path(std::string("storey-") + storey + ".svg");
        const auto r = hosttest::runHost(m_dir, {"--project", VX_EXAMPLE_HOUSE_DB, "--drawing", kDrawing, "--summary",
                                                 "--svg", svg, "--storey", storey});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find("By storey:"), std::string::npos);
        const std::string text = hosttest::readFile(svg);
        size_t groups = 0;
        // The search resumes one character past the last hit, so a group is counted once and the
        // loop ends at npos.
        for (size_t at = text.find("<g class=\""); at != std::string::npos; at = text.find("<g class=\"", at + 1))
            ++groups;
        EXPECT_EQ(groups, std::string(storey) == "1" ? 19u : 18u) << storey;
        EXPECT_NE(text.find("class=\"CVxAcWall\""), std::string::npos);
    }
}

TEST_F(SampleHouseTest, DemoScriptLoadsTheModuleAndShowsItsHelpAndCommands)
{
    const auto r = hosttest::runHost(m_dir, {"--project", VX_EXAMPLE_HOUSE_DB, "--drawing", kDrawing, "--script",
                                             std::string(VX_EXAMPLES_DIR) + "/house/demo.scr"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // HELP lists the module's commands beside the host's, ZCMD prints the
    // module's help.
    EXPECT_NE(r.out.find("  VXHOST     HELP"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  VX         VX_ZS_DRAWLDM_PT (VX_ZS_DRAWFLOOR_PT)"), std::string::npos) << r.out;
    // One string spans the echoed command and the start of the help, so nothing may be printed
    // between them.
    EXPECT_NE(r.out.find("Command: ZCMD\n \n DTEST:测试命令 \n DrawLineTypeDerocate: 绘制装饰"), std::string::npos)
        << r.out;
}

} // namespace
