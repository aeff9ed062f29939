/*
 * Follows a script from its text to the commands it runs. HostScript::parse turns the text into
 * numbered lines, and HostCommandLine finds the commands among them and passes the other lines on
 * through a HostAnswerChannel. The fixture registers small commands that misbehave in one way
 * each. They are plain functions, so they share state with the tests through globals that SetUp
 * must set before a command runs.
 */
#include "HostCommandLine.h"
#include "HostScript.h"

#include "acad/AcEdCommandLine.h"
#include "acad/AcEdGetInput.h"
#include "acad/AcEdInputService.h"
#include "acdb/AcDbLine.h"
#include "acdb/AcDbOpen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace {

TEST(HostScriptTest, DropsCommentsAndBlankLinesAndKeepsLineNumbers)
{
    const auto lines = HostScript::parse("\xEF\xBB\xBF; heading\r\n\nSAVE out.json ; trailing\n"
                                         "  \"a;b\" ; quoted ; stays\n>   \n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[0].text, L"SAVE out.json");
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[1].text, L"\"a;b\"");
    EXPECT_EQ(lines[2].text, L">");

    // An escaped quote inside quotes does not end them, so the ';' after it
    // is part of the answer, not a comment.
    const auto escaped = HostScript::parse("string \"a\\\";b\" ; comment\n");
    ASSERT_EQ(escaped.size(), 1u);
    EXPECT_EQ(escaped[0].text, L"string \"a\\\";b\"");
    // Filled beforehand, so the check below proves that the call empties it.
    CString answer = L"x";
    EXPECT_TRUE(HostScript::isForcedAnswer(lines[2].text, answer));
    EXPECT_TRUE(answer.IsEmpty()); // "> " alone is an empty answer

    // Here the quotes are removed and the double space makes no empty word; parse above leaves
    // quotes in the text.
    const auto words = HostScript::splitWords(L"SVG \"my file.svg\"  2");
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[1], L"my file.svg");
}

// Records the answers a module command would receive.
class RecordingAnswers : public HostAnswerChannel {
public:
    // Refuses the one text "refused", which gives tests a way to provoke a bad answer, and queues
    // everything else.
    bool pushAnswer(const CString& text, CString& error) override
    {
        if (text == L"refused") {
            error = L"no such answer";
            return false;
        }
        queued.push_back(text);
        return true;
    }
    // Empties the queue and returns how many answers were in it, which is how the command line
    // learns that a command left some unused.
    int discardUnusedAnswers() override
    {
        const int n = static_cast<int>(queued.size());
        queued.clear();
        return n;
    }
    std::vector<CString> queued;
};

// Points into the running test's fixture, so it is valid only while that test runs.
RecordingAnswers* g_answers = nullptr;
std::vector<std::vector<CString>> g_taken; // answers each TAKETWO run took
int g_runs = 0;

// Takes two answers at most and does not fail on fewer: with one queued it records one, and with
// none it records an empty list.
void takeTwo()
{
    ++g_runs;
    std::vector<CString> got;
    for (int i = 0; i < 2 && !g_answers->queued.empty(); ++i) {
        got.push_back(g_answers->queued.front());
        g_answers->queued.erase(g_answers->queued.begin());
    }
    g_taken.push_back(got);
}
void throwing() { throw std::runtime_error("boom"); }
AcDbDatabase* g_db = nullptr;
// Kept so that the test can close the line after the fault; otherwise the database could not be
// released properly.
AcDbLine* g_leftOpen = nullptr;
void leavesOpen()
{
    g_leftOpen = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    g_db->appendToModelSpace(g_leftOpen, id); // stays open for write: the fault
}
// Reaches the command line through active(), so it works only while one is running a command.
void quit() { HostCommandLine::active()->requestQuit(); }
// Asks again until it gets a number: with no answer left it would never end.
int g_loopPrompts = 0;
// The loop returns on RTNORM alone. With no answers left, it ends only if the input service breaks
// off the prompt instead of returning from it.
void loopsOnCancel()
{
    int v = 0;
    for (;;) {
        ++g_loopPrompts;
        if (acedGetInt(L"\nN:", &v) == RTNORM)
            return;
    }
}
void noArgs() {}

// Two groups are registered because they are treated differently: after a TESTMOD command the rest
// of the line is one answer, while after a command of the host's own group each word is one.
class HostCommandLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_answers = &answers;
        g_db = &db;
        g_taken.clear();
        g_runs = 0;
        acedRegCmds->addCommand(L"TESTMOD", L"TAKETWO", L"取二", ACRX_CMD_MODAL, takeTwo);
        acedRegCmds->addCommand(L"TESTMOD", L"THROWS", L"", ACRX_CMD_MODAL, throwing);
        acedRegCmds->addCommand(L"TESTMOD", L"LEAVESOPEN", L"", ACRX_CMD_MODAL, leavesOpen);
        acedRegCmds->addCommand(L"TESTMOD", L"LOOPS", L"", ACRX_CMD_MODAL, loopsOnCancel);
        acedRegCmds->addCommand(HostCommandLine::kHostGroup, L"QUIT", L"", ACRX_CMD_MODAL, quit);
        acedRegCmds->addCommand(HostCommandLine::kHostGroup, L"NOARGS", L"", ACRX_CMD_MODAL, noArgs);
    }
    void TearDown() override
    {
        // The command stack outlives the fixture, so both groups must go before the next SetUp
        // registers them again.
        acedRegCmds->removeGroup(L"TESTMOD");
        acedRegCmds->removeGroup(HostCommandLine::kHostGroup);
    }
    // Each call makes a new HostCommandLine, so a quit request does not carry over to the next
    // script; the answer queue is shared.
    bool run(const std::string& script, CString& error)
    {
        HostCommandLine cl(answers);
        return cl.runScript(HostScript::parse(script), error);
    }

    RecordingAnswers answers;
    AcDbDatabase db;
};

TEST_F(HostCommandLineTest, HandsTheFollowingLinesToTheCommandInOrder)
{
    CString error;
    // The first TAKETWO gets the rest of its own line and the forced answer. The comment line is
    // skipped, and the local name starts the second run with "a b" as its single answer.
    ASSERT_TRUE(run("taketwo 100,200\n> TAKETWO\n; comment\n取二 a b\n", error)) << error.ToUtf8();
    ASSERT_EQ(g_taken.size(), 2u);
    EXPECT_EQ(g_taken[0], (std::vector<CString>{L"100,200", L"TAKETWO"})); // forced answer, not a command
    EXPECT_EQ(g_taken[1], (std::vector<CString>{L"a b"}));                 // local name; the rest of the line is one answer
}

TEST_F(HostCommandLineTest, StopsAtTheFirstFaultWithItsLine)
{
    struct Case {
        const char* script;
        const char* message;
        int runs; // TAKETWO runs before the stop
    };
    const Case cases[] = {
        {"TAKETWO\na\nb\nNOSUCH x\nTAKETWO\n",
         "line 4: \"NOSUCH x\" is no command, and TAKETWO (line 1) did not take it as an answer", 1},
        {"NOARGS x y\n", "line 1: NOARGS did not take 2 answer(s)", 0}, // a host command's words
        {"; start\nNOSUCH 1\nTAKETWO\n", "line 2: unknown command \"NOSUCH\"", 0},
        {"> 5\nTAKETWO\n", "line 1: answer \"5\" given while no command is running", 0},
        {"TAKETWO refused\nTAKETWO\n", "line 1: answer \"refused\" for TAKETWO cannot be given: no such answer", 0},
        {"THROWS\nTAKETWO\n", "line 1: THROWS failed: boom", 0},
        {"TAKETWO\nQUIT\nTAKETWO\n", nullptr, 1},
    };
    for (const Case& c : cases) {
        // SetUp runs once per test, not per case, so the counter is reset here.
        g_runs = 0;
        CString error;
        const bool ok = run(c.script, error);
        EXPECT_EQ(ok, c.message == nullptr) << c.script;
        if (c.message) {
            EXPECT_NE(error.ToUtf8().find(c.message), std::string::npos) << error.ToUtf8();
        }
        EXPECT_EQ(g_runs, c.runs) << c.script;
        // No fault may leave answers queued, or the next command would receive them.
        EXPECT_TRUE(answers.queued.empty()) << c.script;
    }
}

TEST_F(HostCommandLineTest, ARunawayCommandIsStoppedAndTheNextOneAsksAgain)
{
    // The input service is one instance for the whole process, so failed prompts counted by an
    // earlier test must not shorten the first run.
    AcEdInputService::instance().reset();
    // The second pass is the real check: if the count of failed prompts carried over, LOOPS would
    // be stopped before it had asked 50 times again.
    for (int run_ = 0; run_ < 2; ++run_) {
        g_loopPrompts = 0;
        CString error;
        EXPECT_FALSE(run("LOOPS\n", error));
        EXPECT_NE(error.ToUtf8().find("LOOPS failed: *Cancel* (50 prompts in a row without a value"), std::string::npos)
            << error.ToUtf8();
        EXPECT_EQ(g_loopPrompts, AcEdInputService::kMaxFailedInARow) << "each command starts its own count";
    }
    AcEdInputService::instance().reset();
}

TEST_F(HostCommandLineTest, ACommandThatLeavesAnObjectOpenIsAFault)
{
    CString error;
    EXPECT_FALSE(run("LEAVESOPEN\n", error));
    EXPECT_NE(error.ToUtf8().find("LEAVESOPEN left 1 object(s) open"), std::string::npos) << error.ToUtf8();
    // Close what the faulty command left open so the database can go.
    ASSERT_NE(g_leftOpen, nullptr);
    // The pointer is still good because the fault is only reported; the command line does not
    // close the object itself.
    g_leftOpen->close();
    EXPECT_EQ(acdbOpenObjectCount(), 0);
}

// Unlike a script, the terminal goes on after a fault: NOSUCH is reported, TAKETWO still runs with
// its one answer, and QUIT ends the session before the last line. The result is 1 after this
// fault.
TEST_F(HostCommandLineTest, TerminalReportsFaultsAndGoesOn)
{
    std::istringstream in("NOSUCH\nTAKETWO x\nQUIT\nTAKETWO\n");
    HostCommandLine cl(answers);
    // The log is shared by the whole process, so older text could satisfy the search below.
    AcEdCommandLineLog::instance().clear();
    EXPECT_EQ(cl.runInteractive(in), 1);
    EXPECT_EQ(g_runs, 1);
    EXPECT_NE(AcEdCommandLineLog::instance().textAsCString().Find(L"Unknown command \"NOSUCH\""), -1);
}

} // namespace
