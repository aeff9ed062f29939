// The module table with a module linked in the way the host links one.
#include "HostCommandLine.h"
#include "HostModuleTable.h"
#include "HostScript.h"

#include <gtest/gtest.h>

#include "HostInput.h"

#include <sstream>

#include "acad/AcEdInputService.h"
#include "acad/adscodes.h"

// State of the linked module, which lasts for the whole process. Tests clear it before use or
// compare with an earlier value.
extern std::vector<int> g_fakeModuleMessages;
int fakeModuleRuns();
extern std::vector<int> g_askStatus;
extern AcGePoint3d g_askPoint;
extern int g_askInt;

namespace {

// Refuses every answer, so a script line wrongly taken for an answer would make the run fail.
class NoAnswers : public HostAnswerChannel {
public:
    bool pushAnswer(const CString&, CString& error) override
    {
        error = L"none";
        return false;
    }
    int discardUnusedAnswers() override { return 0; }
};

TEST(HostModuleTest, LinkedModuleIsLoadedItsCommandsRunAndItIsUnloaded)
{
    const std::vector<HostModule> linked = HostModuleTable::linkedModules();
    // Stops the test before linked[0] would read from an empty list.
    ASSERT_EQ(linked.size(), 1u);
    EXPECT_EQ(linked[0].name, L"VxDecorate");
    g_fakeModuleMessages.clear();
    {
        // The table lives in an inner block because its destructor does the unloading; the checks
        // after the block depend on it having run.
        HostModuleTable table;
        CString error;
        ASSERT_TRUE(table.loadAll(error)) << error.ToUtf8();
        EXPECT_EQ(table.loadedCount(), 1);
        const auto cmd = acedRegCmds->lookupCmd(L"假命令");
        ASSERT_TRUE(cmd.has_value());
        // 3 is ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET (1 + 2), the flags the module
        // registered, found here through the local name.
        EXPECT_EQ(cmd->flags, 3);

        NoAnswers answers;
        HostCommandLine line(answers);
        // The module offers no way to reset its run counter, so only the difference counts.
        const int runsBefore = fakeModuleRuns();
        // Lower case and a leading underscore must lead to the same command, hence two runs.
        ASSERT_TRUE(line.runScript(HostScript::parse("FAKECMD\n_fakecmd\n"), error)) << error.ToUtf8();
        EXPECT_EQ(fakeModuleRuns() - runsBefore, 2);
    } // the table unloads what it loaded
    EXPECT_EQ(g_fakeModuleMessages, (std::vector<int>{AcRx::kInitAppMsg, AcRx::kUnloadAppMsg}));
    EXPECT_FALSE(acedRegCmds->lookupCmd(L"FAKECMD").has_value());
}

// One HostInput serves as the answer channel of the command line, while the module's prompts ask
// the input service. The recorded statuses show that the two are connected.
TEST(HostModuleTest, ScriptAnswersReachTheModulesPromptsThroughTheInputService)
{
    HostModuleTable table;
    CString error;
    ASSERT_TRUE(table.loadAll(error));
    HostInput input;
    HostCommandLine line(input);
    struct Case {
        const char* script;
        bool ok;
        // One status per prompt the command got to; empty means it never ran.
        std::vector<int> status;
        const char* message;
    };
    // In the third case the bad answer is refused before FAKEASK starts, so no status is recorded.
    // In the fourth both prompts are served first, and only then is the surplus "int 4" reported.
    const Case cases[] = {
        {"FAKEASK point 10,20\nint 7\n", true, {RTNORM, RTNORM}, nullptr},
        // No answer left: the prompt is cancelled, the script goes on.
        {"FAKEASK point 10,20\n", true, {RTNORM, RTCAN}, nullptr},
        {"FAKEASK\npont 1,2\n", false, {}, "line 2: answer \"pont 1,2\" for FAKEASK cannot be given: unknown"},
        {"FAKEASK point 1,2\nint 3\nint 4\n", false, {RTNORM, RTNORM}, "line 3: \"int 4\" is no command"},
    };
    for (const Case& c : cases) {
        g_askStatus.clear();
        g_askInt = 0;
        error.Empty();
        EXPECT_EQ(line.runScript(HostScript::parse(c.script), error), c.ok) << c.script << error.ToUtf8();
        EXPECT_EQ(g_askStatus, c.status) << c.script;
        if (c.message) {
            EXPECT_NE(error.ToUtf8().find(c.message), std::string::npos) << error.ToUtf8();
        }
        // Holds after the failing cases too: a leftover answer would go to the first prompt of the
        // next case.
        EXPECT_EQ(AcEdInputService::instance().pendingAnswers(), 0u);
    }
    // The last case above left other values behind, so the good script runs again before the
    // values are checked. A point given as 10,20 gets z = 0.
    g_askStatus.clear();
    ASSERT_TRUE(line.runScript(HostScript::parse("FAKEASK point 10,20\nint 7\n"), error));
    EXPECT_EQ(g_askPoint, AcGePoint3d(10, 20, 0));
    EXPECT_EQ(g_askInt, 7);
}

TEST(HostModuleTest, OnTheTerminalPromptsReadTheirAnswersFromIt)
{
    HostModuleTable table;
    CString error;
    ASSERT_TRUE(table.loadAll(error));
    // Commands and answers come from this one stream, so input and line must share it. The first
    // FAKEASK reads "point 3,4" and the empty line; the second finds the stream at its end for
    // both prompts.
    std::istringstream terminal("FAKEASK\npoint 3,4\n\nFAKEASK\n");
    HostInput input(&terminal);
    HostCommandLine line(input);
    g_askStatus.clear();
    EXPECT_EQ(line.runInteractive(terminal), 0);
    // Enter alone is "none"; at the end of the input the prompt is cancelled.
    EXPECT_EQ(g_askStatus, (std::vector<int>{RTNORM, RTNONE, RTCAN, RTCAN}));
    // The cancelled prompts of the second run left the point from the first untouched.
    EXPECT_EQ(g_askPoint, AcGePoint3d(3, 4, 0));
}

// Each module adds its letter and the message number, where 1 is init and 2 is unload: "A1" means
// A was initialised.
std::vector<std::string> g_order;
AcRx::AppRetCode moduleA(AcRx::AppMsgCode m, void*)
{
    g_order.push_back("A" + std::to_string(m));
    return AcRx::kRetOK;
}
// Fails at init only; it still accepts the unload message that follows its refusal.
AcRx::AppRetCode moduleRefusing(AcRx::AppMsgCode m, void*)
{
    g_order.push_back("R" + std::to_string(m));
    return m == AcRx::kInitAppMsg ? AcRx::kRetError : AcRx::kRetOK;
}
AcRx::AppRetCode moduleNeverReached(AcRx::AppMsgCode m, void*)
{
    g_order.push_back("N" + std::to_string(m));
    return AcRx::kRetOK;
}

TEST(HostModuleTest, ARefusingModuleStopsTheLoadAndTheLoadedOnesAreUnloadedLastFirst)
{
    g_order.clear();
    {
        HostModuleTable table({{L"A", moduleA}, {L"Refuses", moduleRefusing}, {L"N", moduleNeverReached}});
        CString error;
        EXPECT_FALSE(table.loadAll(error));
        EXPECT_EQ(error, L"module Refuses refused to load");
        // Only A counts as loaded; the refusing module does not.
        EXPECT_EQ(table.loadedCount(), 1);
    }
    // A1 loads and R1 refuses, so N is never called. R2 shows that the refusing module also gets
    // an unload, ahead of A2, which the table sends by the end of the block.
    EXPECT_EQ(g_order, (std::vector<std::string>{"A1", "R1", "R2", "A2"}));
}

} // namespace
