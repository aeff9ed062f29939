// The module as the host loads it: its entry points, its 59 commands with
// their guard and help, and load, unload and load again through the host's
// module table.
#include "commands/DeCommandTable.h"
#include "commands/DeModule.h"
#include "commands/DeResources.h"
#include "commands/DerocateCmd.h"
#include "commands/CDlgGGZS.h"
#include "commands/CDlgLiangDe.h"
#include "commands/CDlgPtCreate.h"
#include "commands/DlgCreateFjFun.h"
#include "logic/DecorateLogic.h"
#include "support/TestProject.h"

#include "HostCommandLine.h"
#include "HostInput.h"
#include "HostModuleTable.h"
#include "HostScript.h"

#include "acad/AcApDocManager.h"
#include "acad/AcEdCommandLine.h"
#include "acad/AcEdInputService.h"
#include "acad/AcRxDynamicLinker.h"
#include "acad/AcUi.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbDrawingFile.h"
#include "acdb/AcDbOpen.h"
#include "common/DeRelationRecords.h"
#include "mfc/AfxDialogTemplate.h"
#include "mfc/AfxWndClass.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CDataTransportManager.h"
#include "qvlogikernel/CRegisterForCmd.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/SubCallBack.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/VxAcEntInit.h"
#include "vxbaseclass/CModuleTracker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// RegisteredOps looks at these eight kinds only, so a kind the module gains has to be added here
// to be counted.
const int kOpKinds[] = {9, 8, 7, 10, 11, 5, 6, 87};

// Keeps the order of the command list, because the tests use a command's position as its row in
// kDeCommandTable. The commands are copied, so the result does not depend on the registry
// afterwards.
std::vector<AcEdCommand> ModuleCommands()
{
    std::vector<AcEdCommand> mine;
    for (const AcEdCommand& c : acedRegCmds->commands())
        if (c.group == kDeCommandGroup)
            mine.push_back(c);
    return mine;
}

int RegisteredOps()
{
    int n = 0;
    for (int kind : kOpKinds) {
        CGjOp* op = nullptr;
        n += CRegistOpSingle::GetMe(kind, op) ? 1 : 0;
    }
    return n;
}

// SetUp prepares the project and the drawing but does not load the module. A test calls Load when
// it is ready, which lets it first arrange a failure or work with no module at all.
class ModuleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { VxAcEntInitClasses(); }
    void SetUp() override
    {
        AcEdInputService::instance().reset();
        AcEdCommandLineLog::instance().clear();
        AcEdDiagnosticLog::instance().clear();
        acDocManagerPtr()->reset();
        m_project = std::make_unique<vxtest::TestProject>("module", LR"SQL(
INSERT INTO storeys (id, name, bottom_elevation, height, shown, sort_order) VALUES (1, '首层', 0, 3000, 1, 1);
INSERT INTO components (id, name, type, storey_id) VALUES (2001, '地面1', 702, 1);
)SQL");
        ASSERT_NE(nullptr, m_project->Get());
        // No current component to begin with: a command that needs one stops at its guard until
        // the test sets one.
        CZQComponentManager::SetCurComID(-1);
        m_working = std::make_unique<AcDbWorkingDatabaseScope>(&m_db);
    }
    void TearDown() override
    {
        // The table goes first, since the module is expected to be unloaded along with it; the
        // check of IsDecorateAppLoaded below relies on that in tests that never call unloadAll.
        m_table.reset();
        m_working.reset();
        EXPECT_EQ(0, acdbOpenObjectCount());
        EXPECT_EQ(0, acDocManagerPtr()->depth()) << "a resource handle was left pushed";
        // Catches the opposite mistake to the depth check: a pop without a push, which a final
        // depth of 0 would not reveal.
        EXPECT_EQ(0, acDocManagerPtr()->unbalancedPops());
        EXPECT_FALSE(IsDecorateAppLoaded());
        AcEdInputService::instance().reset();
    }
    HostModuleTable& Load()
    {
        m_table = std::make_unique<HostModuleTable>();
        CString error;
        // An EXPECT because the function returns a value, where the ASSERT macros do not compile.
        // A failed load is therefore reported and the test still goes on.
        EXPECT_TRUE(m_table->loadAll(error)) << error.ToUtf8();
        return *m_table;
    }
    static std::wstring CommandLine() { return AcEdCommandLineLog::instance().text(); }

    std::unique_ptr<vxtest::TestProject> m_project;
    // Declared before m_working, which holds its address, so the scope is destroyed first.
    AcDbDatabase m_db;
    std::unique_ptr<AcDbWorkingDatabaseScope> m_working;
    std::unique_ptr<HostModuleTable> m_table;
};

TEST_F(ModuleTest, TheTableHasItsRowsInOrderWithNamesFlagsAndComponentTests)
{
    // Checks the static table first, then the commands that loading makes of it. The 59 rows are
    // 20 old names, 38 guarded commands and the one help command.
    ASSERT_EQ(59, kDeCommandCount);
    int oldNames = 0, guarded = 0, needComponent = 0, localDiffers = 0;
    for (const DeCommandRow& row : kDeCommandTable) {
        oldNames += row.kind == DeCommandRow::kOldName;
        guarded += row.kind == DeCommandRow::kGuarded;
        needComponent += row.needsComponent;
        localDiffers += row.localName != nullptr;
        // Only a guarded row may ask for a component, as the other kinds have no guard to test it.
        EXPECT_TRUE(row.kind == DeCommandRow::kGuarded || !row.needsComponent) << CString(row.globalName).ToUtf8();
    }
    EXPECT_EQ(20, oldNames);
    EXPECT_EQ(38, guarded);
    EXPECT_EQ(27, needComponent);
    // A row without a local name is registered with its global name as the local one. The two that
    // have their own are rows 28 and 35 in the spots below; row 28 differs only in letter case.
    EXPECT_EQ(2, localDiffers);

    Load();
    const std::vector<AcEdCommand> cmds = ModuleCommands();
    // Guards the indexing below, which goes up to row 58.
    ASSERT_EQ(59u, cmds.size());
    struct Spot {
        int row;
        const wchar_t* global;
        const wchar_t* local;
    };
    // Written out by hand because the loop after it compares the commands with the table itself,
    // and would not notice a row that had moved within the table.
    const Spot spots[] = {
        {0, L"DTEST", L"DTEST"},
        {14, L"ZCMD", L"ZCMD"},
        {20, L"VX_ZS_DRAWFJ", L"VX_ZS_DRAWFJ"},
        {21, L"VX_ZS_REPAIR", L"VX_ZS_REPAIR"},
        {25, L"VX_ZS_DRAWFJ_Area", L"VX_ZS_DRAWFJ_Area"},
        {28, L"VX_ZS_LAYWALLDE", L"VX_ZS_LayWALLDE"},
        {35, L"VX_ZS_DRAWLDM_PT", L"VX_ZS_DRAWFLOOR_PT"},
        {39, L"VX_ZS_DRAWLDM_QJGDALL", L"VX_ZS_DRAWLDM_QJGDALL"},
        {58, L"VX_ZS_DRAWLIANG_CROSS", L"VX_ZS_DRAWLIANG_CROSS"},
    };
    for (const Spot& s : spots) {
        EXPECT_EQ(CString(s.global), cmds[static_cast<size_t>(s.row)].globalName) << s.row;
        EXPECT_EQ(CString(s.local), cmds[static_cast<size_t>(s.row)].localName) << s.row;
    }
    for (size_t i = 0; i < cmds.size(); ++i) {
        EXPECT_EQ(CString(kDeCommandTable[i].globalName), cmds[i].globalName) << i;
        EXPECT_EQ(3, cmds[i].flags) << i;
        // The callback is found by row number, so a row moved without its callback would run
        // another command's body.
        EXPECT_EQ(DeCommandCallback(static_cast<int>(i)), cmds[i].callback) << i;
    }
    // The lookup takes any case and the local name.
    ASSERT_TRUE(acedRegCmds->lookupCmd(L"vx_zs_drawfj_area").has_value());
    // Asserted because the next line dereferences the result of the same lookup.
    ASSERT_TRUE(acedRegCmds->lookupCmd(L"VX_ZS_DRAWFLOOR_PT").has_value());
    EXPECT_EQ(CString(L"VX_ZS_DRAWLDM_PT"), acedRegCmds->lookupCmd(L"VX_ZS_DRAWFLOOR_PT")->globalName);
}

// Bodies that ask nothing and print nothing on the command line in an empty
// drawing: the rebuild, and the exterior finishes, which only show a box.
bool IsSilentWithoutInput(const wchar_t* name)
{
    // Compared as a CString, by content; two plain wchar_t pointers would be compared by address.
    for (const wchar_t* silent : {L"VX_ZS_REBUILDQQTJ", L"VX_ZS_WQDE", L"VX_ZS_WQBWC"})
        if (CString(name) == silent)
            return true;
    return false;
}

TEST_F(ModuleTest, WithoutAComponentTheMarkedCommandsDoNothingAndTheOthersRun)
{
    Load();
    // The first pass has no component and the second has 2001. Of the 38 guarded commands, 27 must
    // stop in the first pass, and none may stop in the second.
    for (int withComponent = 0; withComponent < 2; ++withComponent) {
        CZQComponentManager::SetCurComID(withComponent ? 2001 : -1);
        for (int i = 0; i < kDeCommandCount; ++i) {
            const DeCommandRow& row = kDeCommandTable[i];
            if (row.kind != DeCommandRow::kGuarded)
                continue;
            // Cleared for each command, so any text found afterwards was printed by this one.
            AcEdCommandLineLog::instance().clear();
            // One answer: a body that runs prompts (and takes it) or says it
            // is not built; a command stopped by the component test does
            // neither.
            AcEdInputService::instance().pushPoint(AcGePoint3d(1, 2, 0));
            DeCommandCallback(i)();
            // A command stopped by its guard leaves the log empty and the one answer pending,
            // which gives false. Printing something or taking the point is enough to give true.
            const bool ran =
                !CommandLine().empty() || AcEdInputService::instance().pendingAnswers() == 0;
            const bool stopped = !withComponent && row.needsComponent;
            if (stopped) {
                EXPECT_FALSE(ran) << CString(row.globalName).ToUtf8();
            } else if (!row.body) {
                // A row without a body still has to say so, and its message must contain the
                // command's global name.
                EXPECT_NE(std::wstring::npos, CommandLine().find(row.globalName)) << "the not-built message";
            } else if (!IsSilentWithoutInput(row.globalName)) {
                // The silent commands are left out: they neither print nor take the point, so ran
                // would be false even though their body did run.
                EXPECT_TRUE(ran) << CString(row.globalName).ToUtf8();
            }
            // A leftover point would spoil the next round: with two queued, a command that takes
            // one still leaves one pending and would look as if it had not run.
            AcEdInputService::instance().clearAnswers();
            EXPECT_EQ(0, acdbOpenObjectCount()) << CString(row.globalName).ToUtf8();
            EXPECT_EQ(0, acDocManagerPtr()->depth()) << CString(row.globalName).ToUtf8();
        }
    }
    CZQComponentManager::SetCurComID(-1);
}

TEST_F(ModuleTest, OldNamesReturnAtOnceAndTheHelpPrintsItsTextVerbatim)
{
    Load();
    for (int i = 0; i < kDeCommandCount; ++i) {
        if (kDeCommandTable[i].kind != DeCommandRow::kOldName)
            continue;
        // The point is bait: an old name that prompted for anything would take it, and the count
        // below would no longer be 1.
        AcEdInputService::instance().pushPoint(AcGePoint3d(0, 0, 0));
        DeCommandCallback(i)();
        // The log is not cleared between commands, so this also fails if an earlier one printed.
        EXPECT_EQ(L"", CommandLine()) << i;
        EXPECT_EQ(1u, AcEdInputService::instance().pendingAnswers());
        AcEdInputService::instance().clearAnswers();
    }
    const std::wstring help = kDeCommandHelpText;
    // The length together with the two passages searched for pins the text down without repeating
    // all of it here.
    EXPECT_EQ(255u, help.size());
    EXPECT_EQ(0u, help.find(L" \n DTEST:测试命令 \n DrawLineTypeDerocate: 绘制装饰 \n"));
    EXPECT_NE(std::wstring::npos, help.find(L" \n WQHBWC:  外墙保温层\t\t \n CREATEWM:绘制屋面 \t\t"));
    acedRegCmds->lookupCmd(L"ZCMD")->callback();
    // An exact match works because the callback is called directly, so the host echoes no command
    // name, and the old names before it printed nothing.
    EXPECT_EQ(help, CommandLine());
}

// The rows are made by hand and given straight to RunGuardedCommand, so this test needs no loaded
// module.
TEST_F(ModuleTest, ABodyThatThrowsEndsItsCommandAndTheRecoveryCopyGoesBesideTheDrawing)
{
    vxtest::TempTestDir dir("module_crash");
    const CString drawing = dir.PathOf("plan.json");
    {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anything reads it. Its content is no drawing, which makes any overwrite show.
        std::ofstream(drawing.ToUtf8()) << "the user's drawing";
    }
    m_db.setFileName(drawing);
    // Asks for no component, so the body is reached although SetUp left none current.
    const DeCommandRow throwing = {L"THROWS", nullptr, DeCommandRow::kGuarded, false,
                                   [](CDerocateCmd&) { throw std::runtime_error("body failed"); }};
    EXPECT_NO_THROW(RunGuardedCommand(throwing));
    EXPECT_NE(std::wstring::npos, CommandLine().find(L"[crash] body failed")) << CString(CommandLine()).ToUtf8();
    std::ifstream original(drawing.ToUtf8());
    std::string kept;
    std::getline(original, kept);
    EXPECT_EQ("the user's drawing", kept) << "the drawing is never overwritten";
    EXPECT_TRUE(std::filesystem::exists((drawing + L".recover").ToUtf8()));
    // Writing the recovery copy must not rename the drawing, or the next ordinary save would go to
    // the .recover file.
    EXPECT_EQ(drawing, m_db.fileName()) << "the drawing keeps its own file";
    CString error;
    // Existing is not enough: the copy also has to read back as a drawing.
    EXPECT_NE(nullptr, AcDbDrawingFile::read(drawing + L".recover", error)) << error.ToUtf8();

    // A body that throws with the component test passed and one that throws
    // something that is no exception class end alike.
    CZQComponentManager::SetCurComID(2001);
    const DeCommandRow strange = {L"STRANGE", nullptr, DeCommandRow::kGuarded, true,
                                  [](CDerocateCmd&) { throw 42; }};
    EXPECT_NO_THROW(RunGuardedCommand(strange));
    // The log still holds the first crash, so the search is for the text that only an exception of
    // unknown type gives.
    EXPECT_NE(std::wstring::npos, CommandLine().find(L"[crash] unknown exception"));
    CZQComponentManager::SetCurComID(-1);
    m_db.setFileName(CString());
}

TEST_F(ModuleTest, LoadUnloadAndLoadAgainRegisterEverythingOnceAndWithdrawIt)
{
    HostModuleTable& table = Load();
    ASSERT_EQ(1u, table.modules().size());
    // The address of the host's module record serves as the application id; both rounds pass it to
    // the entry point.
    void* appId = const_cast<HostModule*>(&table.modules()[0]);
    EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(appId));
    EXPECT_TRUE(acrxDynamicLinker->isAppMDIAware(appId));
    EXPECT_TRUE(AcUiIsInitialised());
    EXPECT_EQ(table.modules()[0].instance, GetDeModuleInstance());
    EXPECT_EQ(GetDeModuleInstance(), GetDeResourceHandle()) << "the module's resources are its instance";
    EXPECT_NE(nullptr, AfxFindDialogTemplate(kIddDlgCreateFj));

    // Round 0 tests the first load and round 1 the reload made at the end of round 0, so anything
    // the unload left behind shows up as a wrong count. The last reload is undone by TearDown.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(IsDecorateAppLoaded());
        EXPECT_EQ(59u, ModuleCommands().size());
        EXPECT_EQ(8, RegisteredOps());
        EXPECT_EQ(8u, CRegisterForCmd::GetOpsForDeleteCmd().size());
        EXPECT_NE(nullptr, SubCallBack::g_pGetDingbgFromAttachEnt);
        EXPECT_NE(nullptr, DePubFun::GetAskLiangSidesHook());
        EXPECT_TRUE(AfxIsWindowClassRegistered(L"CVectorView"));
        CTransportProp* lineProps = CDataTransportManager::Instance()->GetTreeProps(6);
        CTransportProp* areaProps = CDataTransportManager::Instance()->GetTreeProps(7);
        // Asserted because the class names are read through these pointers below.
        ASSERT_NE(nullptr, lineProps);
        ASSERT_NE(nullptr, areaProps);
        EXPECT_STREQ("CTransportPropForLineTypeDe", lineProps->GetRuntimeClass()->m_lpszClassName);
        EXPECT_STREQ("CTransportPropForAreaTypeDe", areaProps->GetRuntimeClass()->m_lpszClassName);

        // A second init registers nothing twice.
        CGjOp* floorOp = nullptr;
        // The pointer is kept to compare after the second init: the same address shows that the
        // operation was neither replaced nor made anew.
        CRegistOpSingle::GetMe(9, floorOp);
        EXPECT_EQ(AcRx::kRetOK, acrxEntryPoint(AcRx::kInitAppMsg, appId));
        EXPECT_EQ(59u, ModuleCommands().size());
        CGjOp* again = nullptr;
        CRegistOpSingle::GetMe(9, again);
        EXPECT_EQ(floorOp, again);
        // A second registration would show here as more than eight entries.
        EXPECT_EQ(8u, CRegisterForCmd::GetOpsForDeleteCmd().size());
        EXPECT_EQ(lineProps, CDataTransportManager::Instance()->GetTreeProps(6));
        EXPECT_EQ(areaProps, CDataTransportManager::Instance()->GetTreeProps(7));

        // State made by a command goes with the unload.
        ASSERT_EQ(1, ShowDlgCreateFj(0));
        ASSERT_EQ(1, ShowDlgPtCreate(0));
        ASSERT_EQ(1, ShowDlgGGZS(0));
        ASSERT_EQ(1, ShowDlgLiangDe(0));
        // Set to 0 because a fresh logic object starts at 1. Reading 1 after the reload proves
        // that the old object did not survive.
        CDecorateLogic::Instance()->SetSelectMode(0);

        table.unloadAll();
        EXPECT_FALSE(IsDecorateAppLoaded());
        EXPECT_TRUE(ModuleCommands().empty());
        EXPECT_EQ(0, RegisteredOps());
        EXPECT_TRUE(CRegisterForCmd::GetOpsForDeleteCmd().empty());
        EXPECT_EQ(nullptr, SubCallBack::g_pGetDingbgFromAttachEnt);
        EXPECT_EQ(nullptr, DePubFun::GetAskLiangSidesHook());
        EXPECT_EQ(nullptr, CDataTransportManager::Instance()->GetTreeProps(6)) << "the transports were withdrawn";
        EXPECT_EQ(nullptr, CDataTransportManager::Instance()->GetTreeProps(7));
        EXPECT_FALSE(AfxIsWindowClassRegistered(L"CVectorView"));
        // Returns 0 when there is no dialog to act on. The four Show calls above each returned 1,
        // so the dialogs did exist before the unload.
        EXPECT_EQ(0, SetDlgCreateFjVisible(1)) << "the dialogs were closed";
        EXPECT_EQ(0, SetDlgPtCreateVisible(1));
        EXPECT_EQ(0, SetDlgGGZSVisible(1));
        EXPECT_EQ(0, SetDlgLiangDeVisible(1));
        EXPECT_EQ(0, vxcommon::CModuleTracker::Depth());

        CString error;
        ASSERT_TRUE(table.loadAll(error)) << error.ToUtf8();
        EXPECT_EQ(1, CDecorateLogic::Instance()->GetSelectMode()) << "a fresh logic object";
    }
}

TEST_F(ModuleTest, OtherMessagesDoNothingAndTheEntryAlwaysAnswersOk)
{
    Load();
    // The count before the messages is the reference, so the test holds whatever number of
    // commands the table has.
    const size_t before = ModuleCommands().size();
    for (AcRx::AppMsgCode m : {AcRx::kNullMsg, AcRx::kLoadDwgMsg, AcRx::kUnloadDwgMsg, AcRx::kQuitMsg, AcRx::kSaveMsg})
        EXPECT_EQ(AcRx::kRetOK, acrxEntryPoint(m, nullptr));
    EXPECT_EQ(before, ModuleCommands().size());
    EXPECT_TRUE(IsDecorateAppLoaded());
}

TEST_F(ModuleTest, AFailedWindowClassLeavesTheModuleLoadedWithoutThePreview)
{
    // The refusal is global, so it is set before Load and lifted straight after. Load does not
    // abort on a failure, so the lifting line is reached and later tests can register the class
    // again.
    AfxSetClassRegistrationRefused(true);
    Load();
    AfxSetClassRegistrationRefused(false);
    EXPECT_NE(std::wstring::npos, CommandLine().find(L"CVectorView could not be registered"));
    EXPECT_FALSE(AfxIsWindowClassRegistered(L"CVectorView"));
    EXPECT_EQ(59u, ModuleCommands().size());
    EXPECT_EQ(8, RegisteredOps()) << "the steps after the window class ran";
    EXPECT_NE(nullptr, SubCallBack::g_pGetDingbgFromAttachEnt);
    // The unload has to cope with a window class that was never registered and still withdraw the
    // operations.
    m_table->unloadAll();
    EXPECT_EQ(0, RegisteredOps());
}

TEST_F(ModuleTest, ADetachWithoutAnAttachStillReportsTheUnload)
{
    // Load is not called here, so no instance has been recorded yet, and the detach has to take
    // the module's name from the handle it is given.
    ASSERT_EQ(nullptr, GetDeModuleInstance());
    HINSTANCE never = AfxNewModuleHandle(L"VxDecorate-unattached");
    EXPECT_EQ(TRUE, DllMain(never, DLL_PROCESS_DETACH, nullptr));
    const std::wstring diag = AcEdDiagnosticLog::instance().text();
    // The build date and time come from the module's own getters, so the expected text follows
    // each build.
    EXPECT_NE(std::wstring::npos, diag.find(L"module VxDecorate-unattached detached (built " +
                                            std::wstring(GetDeBuildDate()) + L" " + GetDeBuildTime() + L")"))
        << CString(diag).ToUtf8();
    EXPECT_NE(std::wstring::npos, diag.find(L"module VxDecorate-unattached: begins 2002"));
    EXPECT_EQ(TRUE, DllMain(never, DLL_THREAD_ATTACH, nullptr)) << "thread messages do nothing";
}

// A script of every old name and the help: the drawing is unchanged, no
// object is left open and the resource-handle stack is balanced.
TEST_F(ModuleTest, AScriptOfTheEmptyCommandsAndTheHelpLeavesTheDrawingAsItWas)
{
    AcDbObjectId wall;
    {
        // Appending hands the wall to the database but leaves it open, so close is needed;
        // otherwise the count of open objects at the end would be 1.
        auto* w = new CVxAcWall();
        w->setStartPoint({0, 0, 0});
        w->setEndPoint({3000, 0, 0});
        ASSERT_EQ(Acad::eOk, m_db.appendToModelSpace(w, wall));
        w->close();
    }
    // Taken before Load, so the comparison also covers any change that loading itself might make
    // to the drawing.
    const std::string before = AcDbDrawingFile::writeToText(m_db);
    Load();
    std::string script;
    std::wstring transcript; // the host echoes each command; only the help prints
    for (const DeCommandRow& row : kDeCommandTable) {
        // Guarded commands are skipped because they would prompt. That leaves 21 commands: the 20
        // old names and the help.
        if (row.kind == DeCommandRow::kGuarded)
            continue;
        script += CString(row.globalName).ToUtf8() + "\n";
        // The expected text grows in step with the script, one echo for each command, so the
        // comparison at the end also checks the order in which they ran.
        transcript += L"\nCommand: " + std::wstring(row.globalName) + L"\n";
        if (row.kind == DeCommandRow::kHelp)
            transcript += kDeCommandHelpText;
    }
    HostInput input;
    HostCommandLine line(input);
    CString error;
    ASSERT_TRUE(line.runScript(HostScript::parse(script), error)) << error.ToUtf8();
    // The full text is compared, so a single stray character from an old name fails the test.
    EXPECT_EQ(transcript, CommandLine());
    EXPECT_EQ(before, AcDbDrawingFile::writeToText(m_db));
    EXPECT_EQ(0, acdbOpenObjectCount());
    EXPECT_EQ(0, acDocManagerPtr()->depth());
}

} // namespace
