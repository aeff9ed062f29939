// vxhost run as a program: arguments, files, scripts and exit codes.
#include "HostTestSupport.h"

#include "acdb/AcDbOpen.h"
#include "projectdb/ProjectDatabase.h"

#include <map>

#include <gtest/gtest.h>

namespace {

using hosttest::readFile;
using hosttest::runHost;
using hosttest::writeFile;

// Runs vxhost with argument lists, script files and typed input, then judges it by exit code,
// output text and the files it leaves. SetUp writes a small drawing to plan.json and keeps its
// text in m_planText, the reference for the byte-exact save checks. The exit codes expected are 0
// for a completed run, 1 for a fault in a file, storey or script, and 2 for an unknown option. The
// tests for refused runs compare the folder with a snapshot, so their input files must be written
// before it is taken.
class VxHostProgramTest : public hosttest::TempDirTest {
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the base version, so it has to be called by hand, and before
        // path() is first used.
        TempDirTest::SetUp();
        auto db = hosttest::makeSmallDrawing();
        CString error;
        ASSERT_EQ(AcDbDrawingFile::write(*db, CString(path("plan.json")), error), Acad::eOk) << error.ToUtf8();
        // The text is read back from disk, so later comparisons are against the bytes the drawing
        // writer really produced.
        m_planText = readFile(path("plan.json"));
    }
    std::string m_planText;
};

TEST_F(VxHostProgramTest, BadArgumentsGiveUsageAndExitCode2)
{
    // The drawing is a good one, which leaves the unknown option as the sole reason for exit code
    // 2.
    const auto r = runHost(m_dir, {"--drawing", path("plan.json"), "--frobnicate"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("unknown option \"--frobnicate\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: vxhost"), std::string::npos);

    const auto help = runHost(m_dir, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--svg FILE"), std::string::npos);
    const auto bare = runHost(m_dir, {});
    EXPECT_EQ(bare.exitCode, 0);
    EXPECT_EQ(bare.out, help.out) << "no arguments: the usage";
}

TEST_F(VxHostProgramTest, UnreadableInputsGiveAClearMessageExitCode1AndWriteNothing)
{
    // The last object is opened by a brace but followed by the array's closing bracket, so this is
    // a syntax error. The next file is well-formed JSON and fails later, on its class name, which
    // is why that message gives a place inside the document rather than a byte.
    writeFile(path("broken.json"), "{\"format\": \"vx-drawing\", \"version\": 1, \"layers\": [], \"objects\": [{]}");
    writeFile(path("wrongclass.json"),
              "{\"format\": \"vx-drawing\", \"version\": 1, \"layers\": [], "
              "\"objects\": [{\"handle\": 5, \"class\": \"NoSuchEntity\"}]}");
    writeFile(path("notadb.db"), "this is no SQLite file");
    writeFile(path("open-quote.scr"), "SUMMARY\nSAVE \"half.json ; the rest is no comment\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Every case also asks for a saved drawing or a picture, so the folder comparison below has an
    // output that could wrongly appear. The storey -1 case shows that a value beginning with a
    // dash is still read as the option's value.
    const Case cases[] = {
        {{"--drawing", path("missing.json"), "--save", path("out.json")}, path("missing.json") + ": cannot open"},
        {{"--drawing", path("broken.json"), "--save", path("out.json")}, "JSON error at byte"},
        {{"--drawing", path("wrongclass.json"), "--save", path("out.json")},
         "/objects/0/class: unknown object class \"NoSuchEntity\""},
        {{"--project", path("notadb.db"), "--drawing", path("plan.json"), "--save", path("out.json")},
         path("notadb.db")},
        {{"--drawing", path("plan.json"), "--script", path("noscript.txt"), "--save", path("out.json")},
         "script " + path("noscript.txt") + ": cannot open"},
        {{"--drawing", path("plan.json"), "--svg", path("nodir/a.svg")}, path("nodir/a.svg") + ": cannot write"},
        {{"--drawing", path("plan.json"), "--svg", path("a.svg"), "--storey", "7"},
         "storey 7 is not a storey of the drawing (1 首层)"},
        {{"--drawing", path("plan.json"), "--svg", path("a.svg"), "--storey", "-1"},
         "storey -1 is not a storey of the drawing (1 首层)"},
        {{"--drawing", path("."), "--save", path("out.json")}, path(".") + ": is a folder, not a file"},
        {{"--drawing", path("plan.json"), "--script", path("open-quote.scr"), "--save", path("out.json")},
         "open-quote.scr:line 2: a quote opened on this line is not closed"},
    };
    // Taken after the bad inputs are written, so they belong to the expected listing.
    const auto before = files();
    for (const Case& c : cases) {
        const auto r = runHost(m_dir, c.args);
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_NE(r.err.find("vxhost: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(files(), before) << c.message; // no output, no temporary left behind
    }
}

TEST_F(VxHostProgramTest, NothingIsWrittenOverAFileTheRunReads)
{
    CString error;
    ASSERT_EQ(1, CProjectDatabase::CreateFromSqlScript(L"", CString(path("p.db")), error)) << error.ToUtf8();
    writeFile(path("s.scr"), "SUMMARY\n");
    writeFile(path("save-project.scr"), "SAVE " + path("p.db") + "\n");
    writeFile(path("picture-drawing.scr"), "SVG " + path("plan.json") + " 1\n");
    // The link's target is relative and resolves against the link's own folder, so it reaches
    // plan.json whatever the working directory is.
    std::filesystem::create_symlink("plan.json", path("link.json"));
    // A hard link is a second name for the same file and has no target to follow, so comparing
    // resolved paths would not reveal the match; the host has to compare file identity.
    std::filesystem::create_hard_link(path("plan.json"), path("hard.json"));
    // The folder must exist, or sub/../plan.json would not resolve to the drawing.
    std::filesystem::create_directory(path("sub"));
    const std::string d = path("plan.json"), p = path("p.db"), s = path("s.scr");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The expected texts may be just a part of the message, as they are searched for in the error
    // output. The one.out case differs from the rest: that file does not exist yet, so two outputs
    // must be matched without a file on disk to compare.
    const Case cases[] = {
        {{"--drawing", d, "--svg", d}, "--svg " + d + " is the drawing (--drawing " + d + ")"},
        {{"--drawing", d, "--save", d}, "--save " + d + " is the drawing (--drawing " + d + ")"},
        {{"--drawing", d, "--save", path("link.json")}, "--save " + path("link.json") + " is the drawing"},
        {{"--drawing", path("hard.json"), "--svg", d}, "--svg " + d + " is the drawing (--drawing " + path("hard.json")},
        {{"--drawing", d, "--svg", path("sub/../plan.json")}, "is the drawing (--drawing " + d + ")"},
        {{"--project", p, "--drawing", d, "--save", p}, "--save " + p + " is the project database (--project " + p + ")"},
        {{"--project", p, "--svg", p}, "--svg " + p + " is the project database"},
        {{"--drawing", d, "--script", s, "--svg", s}, "--svg " + s + " is the script (--script " + s + ")"},
        {{"--drawing", d, "--svg", path("one.out"), "--save", path("one.out")},
         "--svg " + path("one.out") + " and --save " + path("one.out") + " name one file"},
        {{"--project", p, "--drawing", d, "--script", path("save-project.scr")},
         "line 1: SAVE " + p + " is the project database"},
        {{"--drawing", d, "--script", path("picture-drawing.scr")}, "line 1: SVG " + d + " is the drawing"},
    };
    // Contents are kept as well as names, because an overwritten input would leave the list of
    // names unchanged. Folders are skipped, as sub has no text to read.
    std::map<std::string, std::string> before;
    for (const std::string& name : files())
        if (!std::filesystem::is_directory(path(name)))
            before[name] = readFile(path(name));
    for (const Case& c : cases) {
        const auto r = runHost(m_dir, c.args);
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        std::map<std::string, std::string> after;
        for (const std::string& name : files())
            if (!std::filesystem::is_directory(path(name)))
                after[name] = readFile(path(name));
        EXPECT_EQ(after, before) << c.message << ": every input byte for byte, and no new file";
    }
    // A save that replaced the link by a regular file with the same text would pass the byte
    // comparison, so the link itself is checked too.
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.json")));
}

TEST_F(VxHostProgramTest, ScriptRunsHostCommandsAndAFailingScriptSavesNothing)
{
    // The last line would fail the run if it were read, as FROB does below, so exit code 0 proves
    // that QUIT ends the script.
    writeFile(path("ok.scr"), "; list, then save elsewhere\nSUMMARY\nSAVE " + path("copy.json") +
                                  "\nSVG " + path("one.svg") + " 1\nQUIT\nNOSUCH after quit is not read\n");
    const auto ok = runHost(m_dir, {"--drawing", path("plan.json"), "--script", path("ok.scr")});
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
    EXPECT_NE(ok.out.find("Command: SUMMARY"), std::string::npos) << ok.out;
    EXPECT_NE(ok.out.find("Entities: 4"), std::string::npos) << ok.out;
    EXPECT_EQ(readFile(path("copy.json")), m_planText);
    EXPECT_NE(readFile(path("one.svg")).find("</svg>"), std::string::npos);

    writeFile(path("bad.scr"), "SUMMARY\n\nFROB 1 2\n");
    // The save asked for on the command line must wait for the script's outcome: the script fails
    // here, so never.json must not appear.
    const auto bad = runHost(m_dir, {"--drawing", path("plan.json"), "--script", path("bad.scr"), "--save",
                                     path("never.json")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("bad.scr:line 3: \"FROB 1 2\" is no command, and SUMMARY (line 1) did not take it"), std::string::npos) << bad.err;
    EXPECT_FALSE(std::filesystem::exists(path("never.json")));

    // A host command given more answers than it takes is a fault too.
    writeFile(path("extra.scr"), "SAVE " + path("x.json") + " surplus\n");
    const auto extra = runHost(m_dir, {"--drawing", path("plan.json"), "--script", path("extra.scr")});
    EXPECT_EQ(extra.exitCode, 1);
    EXPECT_NE(extra.err.find("line 1: SAVE did not take 1 answer(s)"), std::string::npos) << extra.err;
}

TEST_F(VxHostProgramTest, SaveRoundTripKeepsTheDrawingExactly)
{
    const auto r = runHost(m_dir, {"--drawing", path("plan.json"), "--save", path("saved.json"), "--summary"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("By layer:"), std::string::npos);
    EXPECT_EQ(readFile(path("saved.json")), m_planText);

    // Saving onto its own file (no name) rewrites the same text.
    const auto again = runHost(m_dir, {"--drawing", path("saved.json"), "--save"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(readFile(path("saved.json")), m_planText);
    CString error;
    // Equal text shows that nothing changed; reading it in-process also shows that it loads, with
    // the same four entities the script test finds in the summary.
    auto db = AcDbDrawingFile::read(CString(path("saved.json")), error);
    ASSERT_TRUE(db) << error.ToUtf8();
    EXPECT_EQ(db->modelSpace().length(), 4);
}

TEST_F(VxHostProgramTest, TerminalRunsCommandsUntilQuit)
{
    // The commands are typed in lower case although the help lists them in upper case. WHAT is
    // unknown but does not end the session: the save after it still writes t.json and the run
    // exits with 0, whereas an unknown command in a script gives 1.
    const auto r = runHost(m_dir, {"--drawing", path("plan.json")
                                   , "--interactive"},
                           "help\nWHAT\nsave " + path("t.json") + "\nquit\nsave " + path("never.json") + "\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("VXHOST     SUMMARY"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Unknown command \"WHAT\""), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(path("t.json")));
    // This save was typed after quit, so its file shows whether input is still obeyed past that
    // point.
    EXPECT_FALSE(std::filesystem::exists(path("never.json")));
}

} // namespace
