// The drawing file: exact round trip with ids and handles kept, broken files
// that load nothing and name the place of the fault, and saves that never
// leave a half-written file.
#include "AcDbTestSupport.h"

#include "acdb/AcDbArc.h"
#include "acdb/AcDbDrawingFile.h"
#include "acdb/AcDbInputFile.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using namespace acdbtest;

// The tests only read from this folder. A test that needs a changed drawing edits the text in
// memory or saves into the fixture's own directory, so the data files stay the same for the tests
// that follow.
const fs::path kDrawings = fs::path(VX_TEST_DATA_DIR) / "drawings";

// Reads in binary, so that saved files compare byte for byte. A file that cannot be opened gives
// an empty string and no failure here: a comparison then fails at the caller, and an edit that
// searches the text finds nothing and throws from replace().
std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Gives each test an empty directory of its own and checks after it that no object was left open.
// Tests may therefore count directory entries without allowing for files of other tests.
class DrawingFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name together keep runs side by side apart: process 4711
        // running AFailedSaveLeavesTheOldFileIntact works in
        // vx_drawing_4711_AFailedSaveLeavesTheOldFileIntact.
        dir = fs::temp_directory_path() /
              ("vx_drawing_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that crashed before TearDown may have left a directory under the same name once
        // the system reuses its process id. Removing a path that does not exist is no error, so
        // the normal first run passes here too.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        fs::remove_all(dir);
        EXPECT_EQ(0, acdbOpenObjectCount());
    }
    // Counts direct entries of whatever kind, without going into subfolders. The tests that expect
    // 1 have a single drawing in the directory, so a temporary file left beside it shows as 2.
    int EntriesInDir() const
    {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir))
            ++n;
        return n;
    }
    fs::path dir;
};

// A drawing with every kind of content the file carries.
struct Sample {
    AcDbDatabase db;
    // Handles are given out in order of creation: wall, erased, finish, arc. Tests rely on this:
    // the wall is /objects/0 in the saved text, and the arc has the highest handle in the drawing.
    AcDbObjectId wall, finish, arc, erased;

    // Checks with EXPECT because the ASSERT macros return from the function they stand in, which a
    // constructor does not allow. A failure here is reported but does not stop the test.
    Sample()
    {
        // The layer and the application are entered before the finish names them. The reader
        // refuses an entity whose layer or xdata application is not in the drawing's tables, so
        // without these entries the saved sample could not be loaded again.
        AcDbLayerTableRecord layer;
        layer.name = L"VX_墙面装饰";
        layer.colorIndex = 3;
        layer.linetype = L"DASHED";
        layer.isFrozen = true;
        db.addLayer(layer);
        db.registerApp(L"PoleDeOfRelation");
        db.setStoreys({{1, L"首层"}, {2, L"二层"}});
        wall = AddLine(db, 0);
        erased = AddLine(db, 5);
        finish = AddPolyline(db, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {0, 0.5, 0, -0.25});
        AcDbObjectId arcId;
        auto* a = new AcDbArc(AcGePoint3d(1, 2, 3), 50, 0.1, 4.0);
        // The append hands the arc to the database and leaves it open for write, so it needs a
        // close() and no delete. Without the close, the count checked in TearDown would not return
        // to zero.
        db.appendToModelSpace(a, arc);
        a->close();
        Erase(erased);

        AcDbPolyline* pl = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(pl, finish, AcDb::kForWrite));
        pl->setLayer(L"VX_墙面装饰");
        pl->setColorIndex(5);
        pl->setWidthsAt(0, 2, 4);
        pl->setElevation(300);
        // 1.0 / 3 has no short decimal form. It comes back with the same bits only if the writer
        // prints enough digits; a value rounded to six places would fail the exact comparison
        // after loading.
        pl->setXData(L"PoleDeOfRelation", {AcDbTypedValue::text(L"柱"), AcDbTypedValue::real(1.0 / 3)});
        // The wall's handle is the third item, which is why the round trip test looks for it at
        // index 2. Stored as a handle and not as an id, it can be resolved in whichever database
        // the drawing is loaded into.
        pl->setNamedRecord(L"WallDeOfRelation",
                           {AcDbTypedValue::int16(0), AcDbTypedValue::int32(1), AcDbTypedValue::handle(wall.handle())});
        pl->close();
    }
};

TEST_F(DrawingFileTest, SaveAndLoadRoundTripExactlyWithIdsAndHandlesKept)
{
    Sample s;
    const fs::path file = dir / "house.json";
    CString error;
    ASSERT_EQ(Acad::eOk, AcDbDrawingFile::write(s.db, CString(file.string()), error)) << error;
    EXPECT_EQ(1, EntriesInDir()) << "no temporary file stays behind";

    auto loaded = AcDbDrawingFile::read(CString(file.string()), error);
    ASSERT_TRUE(loaded) << error;
    // Comparing the two texts covers everything the writer puts out, but a value the writer left
    // out would be absent from both and still compare equal. The checks below therefore read
    // single values from the loaded database itself.
    EXPECT_EQ(AcDbDrawingFile::writeToText(s.db), AcDbDrawingFile::writeToText(*loaded));

    // Same handles in the same model-space order.
    const AcDbObjectIdArray before = s.db.modelSpace(true), after = loaded->modelSpace(true);
    ASSERT_EQ(before.length(), after.length());
    for (int i = 0; i < before.length(); ++i) {
        EXPECT_EQ(before[i].handle(), after[i].handle());
        // An id belongs to one database. The handles must be equal on both sides, but the loaded
        // ids must refer to the new database and not to the one that was saved.
        EXPECT_EQ(loaded.get(), after[i].database());
    }
    // The ids in s refer to objects of the source database. Pairing the same handle number with
    // the loaded database gives the id of the matching object there.
    const AcDbObjectId finish(loaded.get(), s.finish.asOldId());
    EXPECT_TRUE(AcDbObjectId(loaded.get(), s.erased.asOldId()).isErased());

    // The relation record still points at the wall of the loaded drawing.
    AcDbPolyline* pl = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(pl, finish, AcDb::kForRead));
    AcDbTypedValueList rec;
    ASSERT_EQ(Acad::eOk, pl->getNamedRecord(L"WallDeOfRelation", rec));
    AcDbObjectId wall;
    ASSERT_EQ(Acad::eOk, loaded->getAcDbObjectId(wall, false, rec.at(2).asHandle()));
    EXPECT_TRUE(loaded->isInModelSpace(wall));
    EXPECT_EQ(1.0 / 3, pl->xData(L"PoleDeOfRelation").at(1).asReal()) << "reals keep every bit";
    EXPECT_EQ(L"VX_墙面装饰", pl->layer().str());
    double area = 0;
    pl->getArea(area);
    pl->close();
    // If the values 0.5 and -0.25 given with the vertices were lost in the file, the plain 100 by
    // 100 square would have an area of exactly 10000 and this check would fail.
    EXPECT_GT(area, 10000.0);

    AcDbLayerTableRecord layer;
    ASSERT_EQ(Acad::eOk, loaded->getLayer(L"VX_墙面装饰", layer));
    EXPECT_TRUE(layer.isFrozen);
    EXPECT_EQ(L"DASHED", layer.linetype.str());
    ASSERT_EQ(2u, loaded->storeys().size());
    EXPECT_EQ(L"二层", loaded->storeys()[1].name.str());

    // New objects continue after every loaded handle.
    const AcDbObjectId next = AddLine(*loaded, 9);
    EXPECT_GT(next.asOldId(), s.arc.asOldId());
    // The seed is the handle the next new object gets, and it travels with the file. The first
    // object added after loading therefore gets the handle the source drawing would have given
    // next.
    EXPECT_EQ(s.db.handseed(), next.asOldId());
}

TEST_F(DrawingFileTest, ReadsAHandWrittenFileInAFreshProcess)
{
    // The host's own classes must be known to the reader before any object
    // of theirs was made in the process.
    CString error;
    auto db = AcDbDrawingFile::read(CString((kDrawings / "valid.json").string()), error);
    ASSERT_TRUE(db) << error;
    const AcDbObjectIdArray ms = db->modelSpace();
    ASSERT_EQ(3, ms.length());
    EXPECT_EQ((std::vector<std::uint64_t>{3, 7, 5}),
              (std::vector<std::uint64_t>{ms[0].asOldId(), ms[1].asOldId(), ms[2].asOldId()}))
        << "model space in file order, not handle order";
    // The highest handle in this file is 7, so counting on from the objects would give 8. The seed
    // of 12 shows that the value stored in the file is used when it is the larger one.
    EXPECT_EQ(12u, db->handseed());
    AcDbEntity* ent = nullptr;
    // The third entry is handle 5. Opening it through the base class AcDbEntity and asking for its
    // class shows that the reader built an arc from the class name in the file.
    ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(ent, ms[2], AcDb::kForRead));
    EXPECT_TRUE(ent->isKindOf(AcDbArc::desc()));
    EXPECT_EQ(1, ent->colorIndex());
    ent->close();
}

TEST_F(DrawingFileTest, BrokenFilesLoadNothingAndNameThePlace)
{
    // A place is written as a path from the top of the JSON, with list positions counted from 0.
    // In /objects/1/AcDbObject/records/WallDeOfRelation/2/1 the fault lies in the second object,
    // in the third item of that record. Position 1 within the item is its value, as position 0
    // holds the item code.
    struct Case {
        const char* file;
        const char* place; // the part of the message that locates the fault
    };
    // The large numbers are chosen so that cutting them to 32 bits gives a small, plausible value:
    // 4294967297 is 2^32 + 1 and would become version 1, and 4294968296 is 2^32 + 1000 and would
    // become item code 1000. Handle 18446744073709551615 is 2^64 - 1, so a seed one above it would
    // wrap round to 0.
    const Case cases[] = {
        {"truncated.json", "JSON error at byte"},
        {"not_an_object.json", "expected a drawing object"},
        {"wrong_format.json", "/format: not a drawing file"},
        {"future_version.json", "/version: version 2 is not supported"},
        {"missing_objects.json", "/objects: missing value"},
        {"unknown_class.json", "/objects/2/class: unknown object class \"AcDbSpline\""},
        {"abstract_class.json", "/objects/2/class"},
        {"duplicate_handle.json", "/objects/2/handle: handle 3 is used twice"},
        {"zero_handle.json", "/objects/0/handle"},
        {"dangling_handle.json", "/objects/1/AcDbObject/records/WallDeOfRelation/2/1: no object has handle 99"},
        {"bad_vertex.json", "/objects/1/AcDbPolyline/vertices/1"},
        {"undefined_layer.json", "/objects/0/AcDbEntity/layer: layer \"VX_没有\" is not in the layer table"},
        {"unregistered_xdata_app.json", "/objects/0/AcDbObject/xdata/OtherApp: application not registered"},
        {"bad_item_code.json", "/objects/0/AcDbObject/xdata/PoleDeOfRelation/0/0: unknown item code 1234"},
        {"int16_out_of_range.json", "/objects/0/AcDbObject/xdata/PoleDeOfRelation/1/1"},
        {"bad_radius.json", "/objects/2/AcDbArc/radius"},
        {"missing_section.json", "/objects/0/AcDbLine: missing section"},
        {"duplicate_layer.json", "/layers/2/name"},
        // Values that JSON holds but the reader would have cut to another
        // value, and a section of the wrong kind that was skipped.
        {"number_overflow.json", "not a readable drawing (number out of range at byte 1074)"},
        {"section_not_an_object.json", "/objects/1/AcDbObject: expected an object"},
        {"layer_color_out_of_range.json", "/layers/1/color"},
        {"storey_id_out_of_range.json", "/storeys/1/id: expected an integer (32-bit)"},
        {"version_out_of_range.json", "/version: version 4294967297 is not supported"},
        {"version_zero.json", "/version: version 0 is not supported"},
        {"item_code_out_of_range.json", "/objects/0/AcDbObject/xdata/PoleDeOfRelation/0/0: unknown item code 4294968296"},
        {"no_such_file.json", "cannot open the drawing"},
        // Values a plain JSON reading would take and the database could not
        // keep sound.
        {"duplicate_storey_id.json", "/storeys/1/id: storey 1 is listed twice"},
        {"duplicate_key.json", "/objects/0/AcDbLine/start: key \"start\" given twice"},
        {"last_handle.json", "/objects/2/handle: handle 18446744073709551615 leaves no handle for new objects"},
        {"deep_nesting.json", "/objects/0/deep/0/0/0"},
    };
    auto* services = acdbHostApplicationServices();
    for (const auto& c : cases) {
        const std::string path = (kDrawings / c.file).string();
        CString error;
        auto db = AcDbDrawingFile::read(CString(path), error);
        // EXPECT and not ASSERT, so that one file that fails its check does not keep the files
        // after it from being tried.
        EXPECT_EQ(nullptr, db) << c.file;
        const std::string msg = error.ToUtf8();
        // rfind with start position 0 can match at the very beginning only, which makes it a test
        // for a prefix. The place is then searched for anywhere in the message, as further text
        // may follow it.
        EXPECT_EQ(0u, msg.rfind(path + ": ", 0)) << c.file << ": the message starts with the file: " << msg;
        EXPECT_NE(std::string::npos, msg.find(c.place)) << c.file << ": " << msg;
        // A refused load must not leave its partly filled database behind as the working one, nor
        // any object open. Both are checked per file, so the failure names the file that caused
        // it.
        EXPECT_EQ(nullptr, services->workingDatabase()) << c.file;
        EXPECT_EQ(0, acdbOpenObjectCount()) << c.file;
    }
}

TEST_F(DrawingFileTest, OnlyARegularFileWithinTheLimitIsRead)
{
    const fs::path folder = dir / "folder.json";
    fs::create_directory(folder);
    const fs::path pipe = dir / "pipe.json";
    // Opening a pipe for reading normally waits until some process opens it for writing. A reader
    // that opened the path before looking at its kind would hang this test instead of failing it.
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600));
    // A sparse file past the limit costs no disk.
    const fs::path huge = dir / "huge.json";
    std::ofstream(huge) << "{";
    // One byte over the limit is the smallest size that has to be refused: 1073741824 + 1 gives
    // the 1073741825 in the message. The stream above is a temporary, closed at the end of its
    // statement, so nothing is written after the resize.
    fs::resize_file(huge, AcDbInputFile::kMaxBytes + 1);
    const struct {
        fs::path file;
        const char* message;
    } cases[] = {
        {folder, ": is a folder, not a file"},
        {pipe, ": is not a regular file"},
        {huge, ": is 1073741825 bytes, more than the 1073741824 bytes a drawing may have"},
    };
    for (const auto& c : cases) {
        CString error;
        EXPECT_EQ(nullptr, AcDbDrawingFile::read(CString(c.file.string()), error)) << c.file;
        // The whole message is compared, path included, so a change of wording in the reader needs
        // the same change in the table above.
        EXPECT_EQ(c.file.string() + c.message, error.ToUtf8());
    }
}

TEST_F(DrawingFileTest, AHandleBeyondTheSeedRaisesIt)
{
    std::string text = ReadAll(kDrawings / "valid.json");
    // The 12 is the length of the text searched for, quotes, space and comma included. The comma
    // keeps the search from stopping at a longer number such as 50. If the spacing in valid.json
    // changes, the text is not found and replace() throws std::out_of_range.
    text.replace(text.find("\"handle\": 5,"), 12, "\"handle\": 40,");
    CString error;
    auto db = AcDbDrawingFile::readFromText(text, L"raised", error);
    ASSERT_TRUE(db) << error;
    // The seed becomes the larger of the file's own seed and the highest handle plus one. Here
    // that is 40 + 1 = 41 against 12; in the unchanged file it is 7 + 1 = 8 against 12, and 12
    // stays.
    EXPECT_EQ(41u, db->handseed()) << "the file's seed 12 would give handle 40 a second time";
}

TEST_F(DrawingFileTest, HandlesFarApartAreFoundAndKeptInOrder)
{
    // One handle far beyond the others (the table holds it apart until the
    // drawing grows up to it), then new objects after it.
    for (const std::uint64_t far : {std::uint64_t{3000}, std::uint64_t{40000000000}}) {
        // 40000000000 does not fit in 32 bits, so a handle cut short anywhere between text, table
        // and id would come out as another number. It also rules out a table with one slot for
        // each possible handle up to the highest.
        std::string text = ReadAll(kDrawings / "valid.json");
        text.replace(text.find("\"handle\": 5,"), 12, "\"handle\": " + std::to_string(far) + ",");
        CString error;
        auto db = AcDbDrawingFile::readFromText(text, L"far", error);
        ASSERT_TRUE(db) << error;
        for (int i = 0; i < 2500; ++i) {
            AcDbObjectId id;
            auto* line = new AcDbLine({0.0, double(i), 0.0}, {1.0, double(i), 0.0});
            ASSERT_EQ(Acad::eOk, db->appendToModelSpace(line, id));
            line->close();
            // The loaded far handle is the highest, so new ones follow directly: with far = 3000
            // the 2500 lines get 3001 to 5500.
            EXPECT_EQ(far + 1 + static_cast<std::uint64_t>(i), id.asOldId());
            AcDbObject* obj = nullptr;
            // Each line is looked up as soon as it is added, so a lookup that fails only for a
            // while, as the table grows, is caught at the step where it happens.
            ASSERT_EQ(Acad::eOk, acdbOpenObject(obj, id, AcDb::kForRead));
            obj->close();
        }
        const AcDbObjectIdArray all = db->allObjects();
        // Three objects come from the file and 2500 were added. The ASSERT also guards the fixed
        // indexes used below.
        ASSERT_EQ(2503, all.length()) << far;
        EXPECT_EQ(3u, all[0].asOldId());
        EXPECT_EQ(7u, all[1].asOldId());
        EXPECT_EQ(far, all[2].asOldId());
        // Strictly rising handles also prove that no object is listed twice. Opening everything
        // once more shows that objects added early are still found after the table has grown.
        for (int i = 0; i < all.length(); ++i) {
            if (i > 0) {
                EXPECT_LT(all[i - 1].asOldId(), all[i].asOldId());
            }
            AcDbObject* obj = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(obj, all[i], AcDb::kForRead)) << all[i].asOldId();
            obj->close();
        }
        // One gap between the loaded handles 3 and 7, the number just below the far handle, and
        // the first number after the last new line. With far = 3000 these are 4, 2999 and 5501.
        for (const std::uint64_t missing : {std::uint64_t{4}, far - 1, far + 2501})
            EXPECT_FALSE(db->hasObject(missing)) << missing;

        // The round trip keeps every handle.
        auto again = AcDbDrawingFile::readFromText(AcDbDrawingFile::writeToText(*db), L"again", error);
        ASSERT_TRUE(again) << error;
        const AcDbObjectIdArray back = again->allObjects();
        ASSERT_EQ(all.length(), back.length());
        for (int i = 0; i < all.length(); ++i)
            EXPECT_EQ(all[i].asOldId(), back[i].asOldId());
    }
}

TEST_F(DrawingFileTest, AFailedSaveLeavesTheOldFileIntact)
{
    Sample s;
    const fs::path file = dir / "house.json";
    {
        // These 11 bytes are written before the limit of 64 is set. The stream is a temporary, so
        // the text has reached the file when the statement ends.
        std::ofstream(file) << "old drawing";
    }
    // Make every write past 64 bytes fail (as a full disk would).
    struct rlimit saved {};
    ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &saved));
    // By default the signal SIGXFSZ ends the process when a write goes past the limit. While it is
    // ignored, the write returns an error instead, which is the case the save has to handle.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. A process without special rights may raise it again up to
    // the hard limit, which stays as it was, so the old value can be restored below.
    small.rlim_cur = 64;
    ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &small));
    CString error;
    const Acad::ErrorStatus es = AcDbDrawingFile::write(s.db, CString(file.string()), error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit is lifted first and the handler put back second, so no write can meet the limit
    // with the default handler in place. Both come before the checks, because the limit holds for
    // the whole process, including test output sent to a file.
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(Acad::eFileAccessErr, es);
    EXPECT_NE(std::string::npos, error.ToUtf8().find(file.string())) << error;
    EXPECT_EQ("old drawing", ReadAll(file));
    EXPECT_EQ(1, EntriesInDir()) << "the partial temporary file is removed";
    EXPECT_TRUE(s.db.fileName().IsEmpty()) << "a failed save does not rename the drawing";

    // A directory that does not exist.
    EXPECT_EQ(Acad::eFileAccessErr,
              AcDbDrawingFile::write(s.db, CString((dir / "missing" / "x.json").string()), error));
}

TEST_F(DrawingFileTest, SavesKeepTheFilesModeAndLinks)
{
    Sample s;
    // The file is the text of writeToText plus a final newline. Taken once before the loop, it
    // also shows that saving several times does not change what is saved.
    const std::string saved = AcDbDrawingFile::writeToText(s.db) + "\n";
    struct Case {
        const char* name;
        mode_t mode;
        enum { Plain, SymLink, HardLink } link;
        bool refused;
    };
    const Case cases[] = {
        {"private", 0600, Case::Plain, false},
        {"shared", 0664, Case::Plain, false},
        {"readonly", 0444, Case::Plain, true},
        {"linked", 0640, Case::SymLink, false},
        {"hardlinked", 0600, Case::HardLink, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / (std::string(c.name) + ".json");
        // The file is written before its mode is set, as a file with mode 0444 could not be opened
        // for writing. chmod sets the mode exactly, whereas the mode at creation is reduced by the
        // umask: 0664 could become 0644.
        std::ofstream(file) << "old drawing";
        ASSERT_EQ(0, ::chmod(file.c_str(), c.mode));
        fs::path saveTo = file;
        const fs::path other = dir / (std::string(c.name) + "-other-name.json");
        // The assignment inside the call makes the link the path that is saved to; the other cases
        // save under the file's own name. The link holds just the file name, which is resolved in
        // the link's own directory.
        if (c.link == Case::SymLink)
            fs::create_symlink(file.filename(), saveTo = other);
        if (c.link == Case::HardLink)
            fs::create_hard_link(file, other);

        CString error;
        const Acad::ErrorStatus es = AcDbDrawingFile::write(s.db, CString(saveTo.string()), error);
        struct stat st {};
        ASSERT_EQ(0, ::stat(file.c_str(), &st));
        // The mask drops the bits for the kind of file and keeps the permission, set-id and sticky
        // bits. The mode is read from the real file, also when the save went through the link.
        EXPECT_EQ(c.mode, st.st_mode & 07777) << "the mode the user set is kept";
        // Renaming a new file over an old one needs write permission on the directory, not on the
        // old file. The mode 0444 alone would therefore not stop a replacement by rename, and the
        // save has to refuse by itself.
        if (c.refused) {
            EXPECT_EQ(Acad::eFileAccessErr, es);
            EXPECT_EQ(saveTo.string() + ": is read-only; it is not replaced", error.ToUtf8());
            EXPECT_EQ("old drawing", ReadAll(file));
            continue;
        }
        ASSERT_EQ(Acad::eOk, es) << error;
        EXPECT_EQ(saved, ReadAll(file));
        // Renaming a temporary file onto the path given would replace the link with a regular file
        // and leave the real drawing with its old text. The save must reach the file behind the
        // link.
        if (c.link == Case::SymLink) {
            EXPECT_TRUE(fs::is_symlink(other)) << "the link stays a link";
        }
        // A rename would put a new file under this name: its link count would be 1, and the other
        // name would still show the old drawing. Both names keep the new text only if the existing
        // file is written to.
        if (c.link == Case::HardLink) {
            EXPECT_EQ(2u, st.st_nlink) << "both names still share one file";
            EXPECT_EQ(saved, ReadAll(other));
        }
    }
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(std::string::npos, e.path().filename().string().find(".tmp")) << e.path();
}

TEST_F(DrawingFileTest, ASaveRemovesTemporaryFilesOfAKilledSave)
{
    // A save killed mid-write leaves "<name>.tmp<pid>" of a process now gone.
    const pid_t gone = ::fork();
    // The child leaves through _exit, so it runs no exit handlers and does not write out test
    // output buffered before the fork a second time.
    if (gone == 0)
        ::_exit(0);
    // A failed fork returns -1, which waitpid would take to mean any child. The wait that follows
    // is needed as well: until the child is collected, its process id still counts as existing,
    // and its temporary file would look like one in use.
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const fs::path file = dir / "house.json";
    const fs::path stale = dir / ("house.json.tmp" + std::to_string(gone));
    // The parent process is a number that differs from this test's own and belongs to a process
    // that is normally alive while the test runs. The third file carries the dead process id but
    // another drawing's name, so only its name can protect it.
    const fs::path running = dir / ("house.json.tmp" + std::to_string(::getppid()));
    const fs::path others = dir / ("other.json.tmp" + std::to_string(gone));
    for (const fs::path& p : {stale, running, others})
        std::ofstream(p) << "part of a drawing";

    Sample s;
    CString error;
    ASSERT_EQ(Acad::eOk, AcDbDrawingFile::write(s.db, CString(file.string()), error)) << error;
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(running)) << "a save still running elsewhere keeps its file";
    EXPECT_TRUE(fs::exists(others)) << "only temporary files of the file saved";
}

TEST_F(DrawingFileTest, ANumberTheFileCannotHoldRefusesTheSave)
{
    // JSON has no NaN: written as null it would make the drawing unreadable.
    Sample s;
    AcDbLine* line = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(line, s.wall, AcDb::kForWrite));
    // Only x is not a number, so the message has to point at position 0 of the end point. The wall
    // was the sample's first object, which gives /objects/0 at the front of the path.
    line->setEndPoint(AcGePoint3d(std::numeric_limits<double>::quiet_NaN(), 0, 0));
    line->close();
    const fs::path file = dir / "house.json";
    {
        std::ofstream(file) << "old drawing";
    }
    CString error;
    EXPECT_NE(Acad::eOk, AcDbDrawingFile::write(s.db, CString(file.string()), error));
    EXPECT_NE(std::string::npos, error.ToUtf8().find("/objects/0/AcDbLine/end/0")) << error;
    EXPECT_EQ("old drawing", ReadAll(file));
    // The refused save leaves no temporary file beside the old drawing, just as a failed write
    // does.
    EXPECT_EQ(1, EntriesInDir());
}

TEST_F(DrawingFileTest, LoadedDatabaseStillKeepsTheRules)
{
    CString error;
    auto db = AcDbDrawingFile::read(CString((kDrawings / "valid.json").string()), error);
    ASSERT_TRUE(db) << error;
    EXPECT_TRUE(db->isAppRegistered(L"PoleDeOfRelation"));
    AcDbLayerTableRecord layer;
    ASSERT_EQ(Acad::eOk, db->getLayer(L"VX_墙面装饰", layer));
    EXPECT_TRUE(layer.isOff);
    // Loading by path sets the drawing's file name, to the path exactly as it was passed in.
    EXPECT_EQ(CString((kDrawings / "valid.json").string()), db->fileName());
    // Nothing is left open by the reader, and loaded objects open normally.
    EXPECT_EQ(0, acdbOpenObjectCount());
    AcDbObject* o = nullptr;
    // The id is put together from the database and handle 7, with no search through the model
    // space. The upgrade below succeeds only if the reader left no open of its own on the object.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, AcDbObjectId(db.get(), 7), AcDb::kForRead));
    EXPECT_EQ(Acad::eOk, o->upgradeOpen());
    o->close();
}

// The served range of the geometry: a drawing with an entity beyond it is
// refused whole, naming the entity and the coordinate; one just inside it
// is read.
TEST_F(DrawingFileTest, AnEntityBeyondTheServedRangeRefusesTheDrawing)
{
    struct Case {
        double x;        // where the line starts (it runs 10 along x)
        const char* out; // the coordinate named, empty when the drawing reads
    };
    // The range ends at 1e9 on either side of zero. -1e9 + 10 starts at -999999990 and runs to
    // -999999980, just inside it. 1e308 is still a finite number, so it passes through JSON and
    // has to be caught by the range check.
    const Case cases[] = {
        {4e8, ""},
        {-1e9 + 10, ""},
        {1e10, "x = 10000000000"},
        {-2e9, "x = -2000000000"},
        {1e308, "x = 1e+308"},
    };
    for (const Case& c : cases) {
        AcDbDatabase db;
        // The line at 0 is in range and comes first, so the far line is /objects/1. A message that
        // named the first object, or just the drawing, would fail below.
        AddLine(db, 0);
        const AcDbObjectId far = AddLine(db, c.x);
        const fs::path file = dir / "far.json";
        CString error;
        // The save itself succeeds in all the cases, as the range is checked when a drawing is
        // read.
        ASSERT_EQ(Acad::eOk, AcDbDrawingFile::write(db, CString(file.string()), error)) << error;
        auto read = AcDbDrawingFile::read(CString(file.string()), error);
        // An empty text marks a case that must load. The steps below it expect a refusal and are
        // skipped.
        if (*c.out == 0) {
            EXPECT_TRUE(read) << c.x << ": " << error;
            continue;
        }
        EXPECT_EQ(nullptr, read) << c.x;
        const std::string msg = error.ToUtf8();
        const std::string entity = "entity AcDbLine (handle " + std::to_string(far.handle().value()) + ")";
        EXPECT_NE(std::string::npos, msg.find("/objects/1: " + entity)) << msg;
        EXPECT_NE(std::string::npos, msg.find(c.out)) << msg;
        EXPECT_NE(std::string::npos, msg.find("beyond the range the geometry serves (1000000000 mm")) << msg;
        EXPECT_EQ(0, acdbOpenObjectCount());
    }
}

} // namespace
