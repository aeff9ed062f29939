// The finishes module's commands run end to end: vxhost on the sample
// house (examples/house) with a script per command, the drawing saved and
// read back, and what the command made or changed counted by class. The
// host itself fails a script whose command leaves an object open, the
// resource-handle stack unbalanced, object snaps suspended or answers
// unused, so every passing script has put the host's state back.
#include "HostTestSupport.h"

#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "qvlogikernel/CFjReDe.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcEntity.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxacentbase/VxAcEntInit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

const std::string kDrawing = std::string(VX_EXAMPLES_DIR) + "/house/drawing.json";

using Counts = std::map<std::string, int>;

// The host classes of the house, which no command of the module changes.
const Counts kHosts = {{"CVxAcBan", 3}, {"CVxAcLiang", 2}, {"CVxAcMKQ", 6}, {"CVxAcPole", 12}, {"CVxAcWall", 14}};

class ModuleCommandsTest : public hosttest::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        VxAcEntInitClasses();
        // Scripts switch the storeys shown: each test has its own project.
        std::filesystem::copy_file(VX_EXAMPLE_HOUSE_DB, path("project.db"));
    }

    // Runs the script; the saved drawing is read into m_db.
    hosttest::RunResult Run(const std::string& script)
    {
        hosttest::writeFile(path("run.scr"), script);
        std::filesystem::remove(path("out.json"));
        auto r = hosttest::runHost(m_dir, {"--project", path("project.db"), "--drawing", kDrawing, "--script",
                                           path("run.scr"), "--save", path("out.json")});
        m_db.reset();
        if (r.exitCode == 0) {
            CString error;
            m_db = AcDbDrawingFile::read(CString(path("out.json")), error);
            EXPECT_TRUE(m_db) << error.ToUtf8();
        }
        return r;
    }
    // Model-space entities of the saved drawing by class, hosts left out
    // when they are as the house has them.
    Counts Made() const
    {
        Counts all;
        const AcDbObjectIdArray ids = m_db->modelSpace();
        for (int i = 0; i < ids.length(); ++i) {
            AcDbEntity* e = nullptr;
            EXPECT_EQ(acdbOpenObject(e, ids[i], AcDb::kForRead), Acad::eOk);
            ++all[CString(e->isA()->name()).ToUtf8()];
            e->close();
        }
        for (const auto& [cls, n] : kHosts)
            if (all[cls] == n)
                all.erase(cls);
        return all;
    }
    template <class T>
    std::vector<AcDbObjectId> Of() const
    {
        std::vector<AcDbObjectId> out;
        const AcDbObjectIdArray ids = m_db->modelSpace();
        for (int i = 0; i < ids.length(); ++i) {
            T* e = nullptr;
            if (acdbOpenObject(e, ids[i], AcDb::kForRead) == Acad::eOk) {
                out.push_back(ids[i]);
                e->close();
            }
        }
        return out;
    }

    std::unique_ptr<AcDbDatabase> m_db;
};

// Storey 1's walls and columns (handles 1 to D), for the room selection.
const char* const kStorey1Hosts = "select handles 1 2 3 4 5 6 7 8 9 A B C D\n";

struct Case {
    const char* name;
    std::string script;
    Counts made; // classes added by the command (hosts unchanged)
};

TEST_F(ModuleCommandsTest, EachCommandMakesItsFinishes)
{
    const Case cases[] = {
        {"floor by rectangle", "STOREY 1\nSETCOM 1702\nVX_ZS_DRAWLDM_RECT\npoint 100,100\npoint 2000,2000\n",
         {{"CVxAcFloor", 1}}},
        {"floor by outline, drawn outline erased",
         "STOREY 1\nSETCOM 1702\nVX_ZS_DRAWLDM_FREE\npoint 100,100\npoint 2000,100\npoint 2000,2000\nkword C\n",
         {{"CVxAcFloor", 1}}},
        {"floors at two points", "STOREY 1\nSETCOM 1702\nVX_ZS_DRAWLDM_PT\npoint 7000,1000\npoint 7000,6000\ncancel\n",
         {{"CVxAcFloor", 2}}},
        {"floor at a door", "STOREY 1\nSETCOM 1702\nVX_ZS_DRAWLDM_DOOR\nselect handles 11\n", {{"CVxAcFloor", 1}}},
        {"ceiling by rectangle", "STOREY 1\nSETCOM 1720\nVX_ZS_DRAWTP_RECT\npoint 100,100\npoint 2000,2000\n",
         {{"CVxAcCeiling", 1}}},
        {"ceiling by outline",
         "STOREY 1\nSETCOM 1720\nVX_ZS_DRAWTP_FREE\npoint 100,100\npoint 2000,100\npoint 2000,2000\nkword C\n",
         {{"CVxAcCeiling", 1}}},
        // The kitchen's ceiling and the bathroom's, which comes in two
        // pieces under its two slabs.
        {"ceilings at two points", "STOREY 1\nSETCOM 1710\nVX_ZS_DRAWTP_PT\npoint 7000,1000\npoint 7000,6000\ncancel\n",
         {{"CVxAcCeiling", 3}}},
        {"ceiling under a slab", "STOREY 1\nSETCOM 1720\nVX_ZS_DRAWTP_BAN\nselect handles F\nnone\n",
         {{"CVxAcCeiling", 1}}},
        {"roof by rectangle", "STOREY 2\nSETCOM 2731\nVX_ZS_DRAWWM_RECT\npoint 100,100\npoint 2000,2000\n",
         {{"CVxAcRoof", 1}}},
        {"roof by outline",
         "STOREY 2\nSETCOM 2731\nVX_ZS_DRAWWM_FREE\npoint 100,100\npoint 2000,100\npoint 2000,2000\nkword C\n",
         {{"CVxAcRoof", 1}}},
        {"roof at a point", "STOREY 2\nSETCOM 2731\nVX_ZS_DRAWWM_PT\npoint 8000,7000\ncancel\n", {{"CVxAcRoof", 1}}},
        {"roof on a slab", "STOREY 2\nSETCOM 2731\nVX_ZS_DRAWWM_BAN\nselect handles 22\nnone\n", {{"CVxAcRoof", 1}}},
        {"column finishes of one column", "STOREY 1\nSETCOM 1707\nVX_ZS_LAYPOLEDE\nselect handles C\ncancel\n",
         {{"CVxAcPoleDerocate", 4}}},
        {"wall finish on a wall side", "STOREY 1\nSETCOM 1704\nVX_ZS_LAYWALLDE\nhandle 3 9900,2000\ncancel\n",
         {{"CVxAcWallDerocate", 1}}},
        {"offset wall finish", "STOREY 1\nSETCOM 1704\nVX_ZS_LAYWALLDE_OFFSET\nhandle 3 9900,2000\nint 50\ncancel\n",
         {{"CVxAcWallDerocate", 1}}},
        {"dry-hung finish along a drawn line, offset 0",
         "STOREY 1\nSETCOM 1704\nVX_ZS_DRAWGGZS_FREE\noptions 209 218=0\npoint 9900,1000\npoint 9900,3000\nnone\n",
         {{"CVxAcWallDerocate", 1}}},
        {"beam finish on a beam", "STOREY 1\nSETCOM 1713\nVX_ZS_DRAWLIANG_CROSS\nhandle E 3000,4000\nnone\ndialog 219 ok\n",
         {{"CVxAcLiangDerocate", 1}}},
        {"insulation on a wall side", "STOREY 1\nSETCOM 1712\nVX_ZS_LAYBWC\nhandle 3 10100,2000\ncancel\n",
         {{"CVxAcBwc", 1}}},
        {"wall finish along a drawn line",
         "STOREY 1\nSETCOM 1704\nVX_ZS_DRAWDE_FREE\npoint 9900,1000\npoint 9900,3000\nnone\ncancel\n",
         {{"CVxAcWallDerocate", 1}}},
        {"insulation along a drawn line",
         "STOREY 1\nSETCOM 1712\nVX_ZS_DRAWDE_FREE\npoint 10100,1000\npoint 10100,3000\nnone\ncancel\n",
         {{"CVxAcBwc", 1}}},
        {"rooms of a selection",
         std::string("STOREY 1\nSETCOM 1701\nVX_ZS_DRAWFJ_Area\n") + kStorey1Hosts, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Run(c.script);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        if (std::string(c.name) == "rooms of a selection") {
            const Counts made = Made();
            EXPECT_GT(made.count("CVxAcRoom"), 0u);
            EXPECT_EQ(made.at("CVxAcRoom"), made.at("CVxAcFloor")) << "a floor per room";
            EXPECT_GE(made.at("CVxAcCeiling"), made.at("CVxAcRoom"));
            EXPECT_GT(made.at("CVxAcWallDerocate"), 0);
            EXPECT_FALSE(made.count("AcDbPolyline")) << "no temporary outline left";
            continue;
        }
        EXPECT_EQ(Made(), c.made) << r.out;
    }
}

TEST_F(ModuleCommandsTest, RefusedOrCancelledInputMakesNothing)
{
    const Case cases[] = {
        {"dry-hung offset that is no number",
         "STOREY 1\nSETCOM 1704\nVX_ZS_DRAWGGZS_FREE\noptions 209 218=12abc\npoint 9900,1000\npoint 9900,3000\nnone\n"
         "msgbox ok\n",
         {}},
        {"dry-hung offset below zero",
         "STOREY 1\nSETCOM 1704\nVX_ZS_DRAWGGZS_FREE\noptions 209 218=-1\npoint 9900,1000\npoint 9900,3000\nnone\n"
         "msgbox ok\n",
         {}},
        {"Esc at the first point of the floor loop", "STOREY 1\nSETCOM 1702\nVX_ZS_DRAWLDM_PT\ncancel\n", {}},
        {"Esc at the first point of the ceiling loop", "STOREY 1\nSETCOM 1710\nVX_ZS_DRAWTP_PT\ncancel\n", {}},
        {"Esc at the tilt", "STOREY 1\nVX_ZS_LEANTP_BASELINE\ncancel\nVX_ZS_LEANWM_BASELINE\ncancel\n", {}},
        {"Esc at the beam pick", "STOREY 1\nSETCOM 1713\nVX_ZS_DRAWLIANG_CROSS\nhandle E 3000,4000\ncancel\n", {}},
        {"beam side dialog cancelled",
         "STOREY 1\nSETCOM 1713\nVX_ZS_DRAWLIANG_CROSS\nhandle E 3000,4000\nnone\ndialog 219 cancel\n", {}},
        {"reverse, repair and the turn-up editors cancelled",
         "VX_ZS_REVERSE\ncancel\nVX_ZS_REPAIR\nnone\nSETCOM 1702\nVX_ZS_DRAWLDM_QJGDSEL\ncancel\n"
         "VX_ZS_DRAWLDM_QJGDALL\ncancel\nVX_ZS_SHOWLDM_QJGD\ncancel\nVX_ZS_WMQJ\ncancel\nVX_ZS_MULTISELWMQJ\ncancel\n"
         "VX_ZS_LAYQQTJ\ncancel\n",
         {}},
        {"rectangle cancelled", "STOREY 1\nSETCOM 1701\nVX_ZS_DRAWFJ_RECT\ncancel\n", {}},
        // A floor component makes no line finish; each drawn line is erased.
        {"line of a floor component",
         "STOREY 1\nSETCOM 1702\nVX_ZS_DRAWDE_FREE\npoint 9900,1000\npoint 9900,3000\nnone\n"
         "point 100,100\npoint 900,100\nnone\ncancel\n",
         {}},
        {"exterior insulation without a component is silent", "SETCOM -1\nVX_ZS_WQBWC\n", {}},
        {"room point cancelled", "STOREY 1\nSETCOM 1711\nVX_ZS_DRAWFJ_PT\ncancel\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Run(c.script);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(Made(), c.made) << r.out;
    }
    // The dry-hung refusal says why.
    const auto r = Run("STOREY 1\nSETCOM 1704\nVX_ZS_DRAWGGZS_FREE\noptions 209 218=abc\npoint 9900,1000\n"
                       "point 9900,3000\nnone\nmsgbox ok\n");
    EXPECT_NE(r.out.find("偏移尺寸不能小于零！"), std::string::npos) << r.out;
}

// Tilting by point: the kernel's elevation view of the selected ceilings or
// roofs. A typed value sets the elevation (no longer following component
// and host), Enter keeps it, R follows again, and Esc at the selection or at
// the value changes nothing.
TEST_F(ModuleCommandsTest, TiltByPointEditsTheElevationOfCeilingsAndRoofs)
{
    struct Tilt {
        const char* name;
        std::string make; // a ceiling or roof of its storey
        const char* command;
        const char* before; // the value the view shows first
    };
    const Tilt tilts[] = {
        {"ceiling", "STOREY 1\nSETCOM 1720\nVX_ZS_DRAWTP_RECT\npoint 100,100\npoint 2000,2000\n", "VX_ZS_LEANTP_PT",
         "2600.000 (按属性)"},
        {"roof", "STOREY 2\nSETCOM 2731\nVX_ZS_DRAWWM_RECT\npoint 100,100\npoint 2000,2000\n", "VX_ZS_LEANWM_PT",
         "3000.000 (按属性)"},
    };
    auto byProp = [this](const char* name) {
        const auto ids = std::string(name) == "ceiling" ? Of<CVxAcCeiling>() : Of<CVxAcRoof>();
        EXPECT_EQ(ids.size(), 1u);
        CVxAcAreaEnt* e = nullptr;
        EXPECT_EQ(acdbOpenObject(e, ids.at(0), AcDb::kForRead), Acad::eOk);
        const int flag = e->IsBGWithProp();
        e->close();
        return flag;
    };
    for (const Tilt& t : tilts) {
        SCOPED_TRACE(t.name);
        const std::string cmd = std::string(t.command) + "\n";
        // Esc at the selection, then Esc at the value: nothing written.
        auto r = Run(t.make + cmd + "cancel\n" + cmd + "select all\ncancel\n");
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_NE(r.out.find(t.before), std::string::npos) << r.out;
        EXPECT_EQ(byProp(t.name), 1);
        // A value, shown again by a second view where Enter keeps it.
        r = Run(t.make + cmd + "select all\nreal 6500\n" + cmd + "select all\nnone\n");
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_NE(r.out.find("Dibg: 6500.000\n"), std::string::npos) << r.out;
        EXPECT_EQ(byProp(t.name), 0);
        // R makes it follow component and host again.
        r = Run(t.make + cmd + "select all\nreal 6500\n" + cmd + "select all\nkword R\n" + cmd + "select all\nnone\n");
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(byProp(t.name), 1);
        EXPECT_NE(r.out.rfind(t.before), r.out.find(t.before)) << "shown following again: " << r.out;
    }
}

// A room at a picked point comes with its floor, ceiling and wall finishes.
TEST_F(ModuleCommandsTest, RoomAtAPoint)
{
    const auto r = Run("STOREY 1\nSETCOM 1711\nVX_ZS_DRAWFJ_PT\npoint 7000,1000\ncancel\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const Counts made = Made();
    EXPECT_EQ(made.at("CVxAcRoom"), 1);
    EXPECT_EQ(made.at("CVxAcFloor"), 1);
    EXPECT_EQ(made.at("CVxAcCeiling"), 1);
    EXPECT_GT(made.at("CVxAcWallDerocate"), 0);
    const auto rooms = Of<CVxAcRoom>();
    ASSERT_EQ(rooms.size(), 1u);
    AcArray<AcDbObjectId> ceilings, wallDes;
    AcDbObjectId floor;
    ASSERT_EQ(CFjReDe::GetReToJf(rooms[0], ceilings, floor, wallDes), 1);
    EXPECT_FALSE(floor.isNull());
    EXPECT_EQ(ceilings.length(), 1);
    EXPECT_EQ(wallDes.length(), made.at("CVxAcWallDerocate"));
}

// Exterior wall finishes: without the outer-wall outline only the box; with
// it, a cancelled dialog makes nothing and OK lays the finishes.
TEST_F(ModuleCommandsTest, ExteriorWallFinishesNeedTheOuterWallOutline)
{
    auto r = Run("VX_ZS_WQDE\nmsgbox ok\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("请先生成外墙外边线"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("dialog 207"), std::string::npos) << "no dialog without the outline";
    EXPECT_EQ(Made(), Counts{});

    // The house with its outer-wall outline (the outer faces, bay left out).
    CString error;
    auto house = AcDbDrawingFile::read(CString(kDrawing), error);
    ASSERT_TRUE(house) << error.ToUtf8();
    house->addLayer({L"VX_外墙外边线", 7});
    auto* outline = new AcDbPolyline();
    const AcGePoint2d corners[] = {{-120, -100}, {10100, -100}, {10100, 8100}, {-120, 8100}};
    for (unsigned i = 0; i < 4; ++i)
        outline->addVertexAt(i, corners[i]);
    outline->setClosed(true);
    outline->setLayer(L"VX_外墙外边线");
    AcDbObjectId id;
    ASSERT_EQ(house->appendToModelSpace(outline, id), Acad::eOk);
    outline->close();
    const std::string withOutline = path("house-outline.json");
    ASSERT_EQ(AcDbDrawingFile::write(*house, CString(withOutline), error), Acad::eOk) << error.ToUtf8();
    house.reset();
    auto run = [&](const std::string& script) {
        hosttest::writeFile(path("run.scr"), script);
        auto res = hosttest::runHost(m_dir, {"--project", path("project.db"), "--drawing", withOutline, "--script",
                                             path("run.scr"), "--save", path("out.json")});
        m_db = res.exitCode == 0 ? AcDbDrawingFile::read(CString(path("out.json")), error) : nullptr;
        return res;
    };
    r = run("STOREY 1\nVX_ZS_WQDE\ndialog 207 cancel\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    ASSERT_TRUE(m_db);
    EXPECT_EQ(Of<CVxAcWallDerocate>().size(), 0u);
    r = run("STOREY 1\nVX_ZS_WQDE\ndialog 207 211=@1705 212=@1705 213=@1705 ok\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    ASSERT_TRUE(m_db);
    EXPECT_GT(Of<CVxAcWallDerocate>().size(), 0u) << r.out;
}

// The double-click editor of a dry-hung wall finish: the finish laid 100
// inside the east wall's inner face (x 9800, running south) moves away from
// its wall by the change of its length and back; a click away from its
// offset part, a length that is no whole number above 0 and a wall (no
// editor) change nothing. The host fails the script when the editor leaves
// the document locked or the entity open.
TEST_F(ModuleCommandsTest, DoubleClickEditsTheDryHangLength)
{
    struct Step {
        const char* dblclick; // the answers after DBLCLICK
        double x;             // the finish's line afterwards
        int length;
    };
    const Step steps[] = {
        {"handle 26 9800,2000\ndialog 30101 30103=150 ok\n", 9750, 150},
        {"handle 26 9000,2000\n", 9750, 150}, // away from the offset part: no dialog
        {"handle 26 9750,2000\ndialog 30101 30103=abc ok 30103=0 ok 30103=100 ok\n", 9800, 100},
        {"handle 26 9800,2000\ndialog 30101 ok\n", 9800, 100}, // the same value: only refitted
        {"handle 26 9800,2000\ndialog 30101 cancel\n", 9800, 100},
        {"handle 3 9900,2000\n", 9800, 100}, // a wall has no double-click editor
    };
    std::string script = "STOREY 1\nSETCOM 1704\nVX_ZS_LAYWALLDE_OFFSET\nhandle 3 9900,2000\nint 100\ncancel\n";
    for (const Step& step : steps) {
        script += std::string("DBLCLICK ") + step.dblclick;
        SCOPED_TRACE(script);
        const auto r = Run(script);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        const auto des = Of<CVxAcWallDerocate>();
        ASSERT_EQ(des.size(), 1u);
        CVxAcWallDerocate* de = nullptr;
        ASSERT_EQ(acdbOpenObject(de, des[0], AcDb::kForRead), Acad::eOk);
        const CGeBorder line = de->GetBorder();
        const int length = de->GetOffsetWall();
        de->close();
        EXPECT_NEAR(line.GetBeginPt().x, step.x, 1e-6);
        EXPECT_NEAR(line.GetEndPt().x, step.x, 1e-6);
        EXPECT_EQ(length, step.length);
    }
}

// The repair takes 1 or 2 only: any other number is asked again.
TEST_F(ModuleCommandsTest, RepairAsksAgainUntilOneOrTwo)
{
    const auto r = Run("STOREY 1\nSETCOM 1701\nVX_ZS_DRAWFJ_Area\n" + std::string(kStorey1Hosts) +
                       "VX_ZS_REPAIR\nint 3\nint 0\nint 2\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    size_t asked = 0;
    for (size_t at = r.out.find("是否单个修复"); at != std::string::npos; at = r.out.find("是否单个修复", at + 1))
        ++asked;
    EXPECT_EQ(asked, 3u) << r.out;
    // The batch repair keeps each room's floor and ceilings listed.
    for (const AcDbObjectId& room : Of<CVxAcRoom>()) {
        AcArray<AcDbObjectId> ceilings, wallDes;
        AcDbObjectId floor;
        ASSERT_EQ(CFjReDe::GetReToJf(room, ceilings, floor, wallDes), 1);
        EXPECT_FALSE(floor.isNull());
        EXPECT_GT(ceilings.length(), 0);
    }
}

// After the rebuild every room lists its plain wall finishes first and
// its skirting and wainscot after them; the count of pieces is the same.
TEST_F(ModuleCommandsTest, RebuildOfSkirtingAndWainscotKeepsRoomsInOrder)
{
    const std::string rooms = "STOREY 1\nSETCOM 1701\nVX_ZS_DRAWFJ_Area\n" + std::string(kStorey1Hosts);
    auto r = Run(rooms);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const int before = Made().at("CVxAcWallDerocate");
    r = Run(rooms + "VX_ZS_REBUILDQQTJ\n");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_EQ(Made().at("CVxAcWallDerocate"), before);
    for (const AcDbObjectId& room : Of<CVxAcRoom>()) {
        AcArray<AcDbObjectId> ceilings, wallDes;
        AcDbObjectId floor;
        ASSERT_EQ(CFjReDe::GetReToJf(room, ceilings, floor, wallDes), 1);
        bool piecesBegun = false;
        for (int i = 0; i < wallDes.length(); ++i) {
            CVxAcWallDerocate* w = nullptr;
            ASSERT_EQ(acdbOpenObject(w, wallDes[i], AcDb::kForRead), Acad::eOk);
            AcDbObjectId attached;
            const bool piece = w->GetAttachWallDe(attached) && !attached.isNull();
            w->close();
            if (piece)
                piecesBegun = true;
            else
                EXPECT_FALSE(piecesBegun) << "a plain wall finish after a piece, entry " << i;
        }
    }
}

} // namespace
