// The kernel's generic commands run from a vxhost script (GENCMD) on the
// sample project: a drawing of two slabs far from the house (W, top 3000,
// over x 100000..103000; E, top 2800, over x 103000..106000), a wall
// finish along y = 100000 under both, one with its own top under W alone
// and a ceiling under W. The host fails a script whose command leaves an
// object open or answers unused, so a passing run has put its state back.
#include "HostTestSupport.h"
#include "support/TestDrawing.h"

#include "acdb/AcDbDrawingFile.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxacentbase/VxAcEntInit.h"
#include "vxacentdata/OdBGLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

// The slabs reach from 1000 below kY to 4000 above it, so the wall finish at y = kY crosses their
// inside and does not lie on an edge.
constexpr double kX = 100000, kY = 100000;

// Builds the drawing in memory, writes it to in.json and gives it to a separate vxhost process;
// the result comes back only through out.json and the captured output. Handles, kept as text, are
// what ties an entity built here to a script argument and to the printed result.
class GenCommandScriptTest : public hosttest::TempDirTest {
protected:
    void SetUp() override
    {
        // The base must make the folder first: path() below builds on m_dir.
        TempDirTest::SetUp();
        VxAcEntInitClasses();
        // The host works on a copy in the temporary folder, so a run cannot change the sample
        // project other tests may read.
        std::filesystem::copy_file(VX_EXAMPLE_HOUSE_DB, path("project.db"));
        AcDbDatabase db;
        w = Slab(db, kX, 3000);
        e = Slab(db, kX + 3000, 2800);
        wallDe = WallDe(db, kX, kX + 6000, false);
        // Runs over x 100500..102500, wholly under W, while wallDe crosses the slab joint at x =
        // 103000.
        own = WallDe(db, kX + 500, kX + 2500, true);
        auto* ceiling = new CVxAcCeiling();
        AcDbPolyline outline;
        // 100 inside W on every side: x 100100..102900 within 100000..103000, y 99100..103900
        // within 99000..104000.
        vxtest::SetRect(outline, kX + 100, kY - 900, kX + 2900, kY + 3900);
        ceiling->SetBound(outline);
        ceiling->SetComId(1710);
        ceiling->SetFloorId(1);
        // The local pointer hides the member of the same name, so this-> is needed to store the
        // handle.
        this->ceiling = Append(db, ceiling);
        CString error;
        ASSERT_EQ(Acad::eOk, AcDbDrawingFile::write(db, CString(path("in.json")), error)) << error.ToUtf8();
    }

    // Adds the entity, closes it and returns its handle in upper-case hex, the form the script
    // takes; a value of 31 gives "1F". The caller must not use its pointer afterwards, so all
    // properties are set before this call.
    static std::string Append(AcDbDatabase& db, AcDbEntity* ent)
    {
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, db.appendToModelSpace(ent, id));
        ent->close();
        std::ostringstream hex;
        hex << std::hex << std::uppercase << id.handle().value();
        return hex.str();
    }
    static std::string Slab(AcDbDatabase& db, double x0, double top)
    {
        AcDbPolyline outline;
        vxtest::SetRect(outline, x0, kY - 1000, x0 + 3000, kY + 4000);
        auto* ban = new CVxAcBan();
        ban->SetBound(outline);
        ban->SetThickness(120);
        ban->SetTopBG(top);
        ban->SetComId(1401);
        ban->SetFloorId(1);
        return Append(db, ban);
    }
    // Wall finish along y = kY. With ownTop it gets a top of its own, 2500 at both ends, below the
    // tops of both slabs (3000 and 2800).
    static std::string WallDe(AcDbDatabase& db, double x0, double x1, bool ownTop)
    {
        auto* de = new CVxAcWallDerocate();
        de->setStartPoint({x0, kY, 0});
        de->setEndPoint({x1, kY, 0});
        de->SetComId(1704);
        de->SetFloorId(1);
        if (ownTop) {
            de->GetBGData()->AppendBGMode(OdBGData::kTopUserSet);
            de->GetBGData()->SetDingBG(2500, 2500);
        }
        return Append(db, de);
    }

    // Runs the script on in.json and loads out.json into m_out, but only after exit code 0. After
    // a failed run m_out keeps its earlier value, null in a fresh fixture, so a test must assert
    // the exit code before it calls Count.
    hosttest::RunResult Run(const std::string& script)
    {
        hosttest::writeFile(path("run.scr"), script);
        auto r = hosttest::runHost(m_dir, {"--project", path("project.db"), "--drawing", path("in.json"), "--script",
                                           path("run.scr"), "--save", path("out.json")});
        if (r.exitCode == 0) {
            CString error;
            m_out = AcDbDrawingFile::read(CString(path("out.json")), error);
            EXPECT_TRUE(m_out) << error.ToUtf8();
        }
        return r;
    }
    // Live model-space entities of class T in the saved drawing.
    template <class T>
    int Count() const
    {
        int n = 0;
        const AcDbObjectIdArray ids = m_out->modelSpace();
        for (int i = 0; i < ids.length(); ++i) {
            T* ent = nullptr;
            // Opening through a T pointer does the filtering: an entity of another class gives an
            // error and is not counted. Each one opened is closed again at once.
            if (acdbOpenObject(ent, ids[i], AcDb::kForRead) == Acad::eOk) {
                ++n;
                ent->close();
            }
        }
        return n;
    }

    std::string w, e, wallDe, own, ceiling;
    std::unique_ptr<AcDbDatabase> m_out;
};

TEST_F(GenCommandScriptTest, EveryCommandObjectRunsFromAScriptAndLeavesTheHostClean)
{
    // The five commands share one host process and one drawing, so each works on what the one
    // before left. The last names a slab, which has no command object for GJOP_GDTZ.
    const auto r = Run("GENCMD Area3D " + ceiling + "\n" +
                       "GENCMD GJOP_GDTZ " + own + " VALUES 2600 0\n" +
                       "GENCMD GJOP_SBTG " + wallDe + " " + own + " SLABS " + w + " " + e + "\n" +
                       "GENCMD GJOP_AREASBTG " + ceiling + " SLABS " + w + " " + e + "\n" +
                       "GENCMD GJOP_GDTZ " + w + "\n");
    // Must stop the test on failure, since Count below dereferences m_out.
    ASSERT_EQ(0, r.exitCode) << r.out << r.err;
    EXPECT_NE(std::string::npos, r.out.find("Area3D: component 1710")) << r.out;
    EXPECT_NE(std::string::npos, r.out.find("GJOP_GDTZ " + own + ": 1")) << r.out;
    EXPECT_NE(std::string::npos, r.out.find("GJOP_SBTG " + wallDe + ": 1")) << r.out;
    EXPECT_NE(std::string::npos, r.out.find("GJOP_AREASBTG " + ceiling + ": 1")) << r.out;
    // An entity that no command object handles is reported in the output but is no fault: the exit
    // code above is still 0.
    EXPECT_NE(std::string::npos, r.out.find("GJOP_GDTZ " + w + ": no command object handles it")) << r.out;
    // The wall finish under both slabs became two; the one under W stayed.
    EXPECT_EQ(3, Count<CVxAcWallDerocate>());
    EXPECT_EQ(1, Count<CVxAcCeiling>());
}

// Two separate runs are needed, because the first fault ends a script. Both output streams are
// searched together, so the test does not depend on which one carries the message.
TEST_F(GenCommandScriptTest, BadArgumentsStopTheScriptWithAMessage)
{
    const auto r = Run("GENCMD GJOP_SBTG FFFFFF\n");
    EXPECT_NE(0, r.exitCode);
    EXPECT_NE(std::string::npos, (r.out + r.err).find("no live object of handle \"FFFFFF\"")) << r.out << r.err;
    // The handle is a live one here, so the value 2 after BYPROP is the only thing to refuse.
    const auto bad = Run("GENCMD GJOP_GDTZ " + own + " BYPROP 2\n");
    EXPECT_NE(0, bad.exitCode);
    EXPECT_NE(std::string::npos, (bad.out + bad.err).find("BYPROP takes 0 or 1")) << bad.out << bad.err;
}

} // namespace
