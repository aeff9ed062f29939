// The module's modal dialogs run from scripted answers: the exterior
// wall-finish components, the tilt of a ceiling or roof, the tilt method.
#include "commands/CDlgAutoWallDe.h"
#include "commands/CDlgBianXie.h"
#include "commands/CDlgLean.h"
#include "commands/DeResources.h"

#include "acad/AcApDocManager.h"
#include "acad/AcApResourceHandleScope.h"
#include "acad/AcEdInputService.h"
#include "mfc/CWnd.h"
#include "projectdb/ProjectDatabase.h"
#include "support/TestProject.h"
#include "vxcomsservice/CVXUI_Context.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test queues a CDialogAnswer, runs the dialog through a small helper and compares what the
// dialog's getters give afterwards. The project is the part that varies: a test calls Project
// again to replace the one made by SetUp.
class ModalDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        AcEdInputService::instance().reset();
        acDocManagerPtr()->reset();
        // A baseline to compare with in TearDown, so windows that were already live before the
        // test do not count against it.
        m_windows = AfxLiveTopLevelWindowCount();
        Project(L"");
    }
    void TearDown() override
    {
        // A test's handler may capture its local variables by reference, and these are gone by
        // now, so the handler is removed before anything else can call it.
        CVXUI_Context::SetOpenGJXXHandler(nullptr);
        EXPECT_EQ(0, acDocManagerPtr()->depth()) << "a resource handle was left pushed";
        EXPECT_EQ(m_windows, AfxLiveTopLevelWindowCount()) << "a dialog window was left";
        AcEdInputService::instance().reset();
    }
    // Storey 1 at 3000 (current), wall-finish components, the settings.
    static inline const std::wstring kBaseSql = LR"SQL(
INSERT INTO storeys (id, name, bottom_elevation, height, shown, sort_order) VALUES
    (1, '二层', 3000, 3000, 1, 1), (2, '三层', 6000, 3000, 1, 2);
INSERT INTO settings (key, value) VALUES ('current_storey_id', '1');
INSERT INTO components (id, name, type, storey_id) VALUES (3001, '吊顶', 710, 1);
)SQL";
    void Project(const std::wstring& more)
    {
        // The extra statements run after the base rows, so a test can delete or add to them, as
        // the one that removes current_storey_id does.
        const std::wstring sql = kBaseSql + more;
        m_project.reset(); // the old project goes first, with its folder and its current-project scope
        m_project = std::make_unique<vxtest::TestProject>("modal", CString(sql.c_str()));
        ASSERT_NE(nullptr, m_project->Get());
    }
    static void Answer(const CDialogAnswer& a) { AcEdInputService::instance().pushDialog(a); }
    static std::string UiLog() { return CString(AcEdInputService::instance().uiLog()).ToUtf8(); }
    // The texts come in list order, so a test can compare a whole list at once, the empty first
    // row included.
    static std::vector<CString> Items(const CComboBox& combo)
    {
        std::vector<CString> texts;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString t;
            combo.GetLBText(i, t);
            texts.push_back(t);
        }
        return texts;
    }

    std::unique_ptr<vxtest::TestProject> m_project;
    int m_windows = 0;
};

// ---- exterior wall-finish components -------------------------------------------------------

struct AutoWallDeResult {
    // A component id of -1 means that none was chosen.
    INT_PTR end;
    int concrete, brick, other, bwc;
};

AutoWallDeResult RunAutoWallDe()
{
    // The module's resource handle stays pushed while the dialog runs and is popped on return;
    // TearDown checks that the depth is back to 0.
    const AcApResourceHandleScope resources(GetDeResourceHandle());
    CDlgAutoWallDe dlg;
    const INT_PTR end = dlg.DoModal();
    return {end, dlg.GetConcreteComId(), dlg.GetBrickComId(), dlg.GetOtherComId(), dlg.GetWithBwc()};
}

TEST_F(ModalDialogs, WithoutExteriorComponentsEveryListHoldsOnlyTheEmptyRow)
{
    CDialogAnswer a;
    a.idd = kIddDlgAutoWallDe;
    // The cast holds because idd ties this answer to the exterior wall-finish dialog. The checks
    // run while the dialog is open, before OK is pressed.
    a.call([](CDialog& d) {
         auto& dlg = static_cast<CDlgAutoWallDe&>(d);
         for (CComboBox* c : {&dlg.m_concrete, &dlg.m_brick, &dlg.m_other}) {
             EXPECT_EQ(std::vector<CString>{CString()}, Items(*c));
             EXPECT_EQ(0, c->GetCurSel());
         }
     }).ok();
    Answer(a);
    const AutoWallDeResult r = RunAutoWallDe();
    EXPECT_EQ(IDOK, r.end);
    // OK with row 0 selected gives -1, not 0, so callers can tell the empty row from a component.
    EXPECT_EQ(-1, r.concrete);
    EXPECT_EQ(-1, r.brick);
    EXPECT_EQ(-1, r.other);
    EXPECT_EQ(0, r.bwc);
}

TEST_F(ModalDialogs, OkStoresTheChosenComponentsAndCancelLeavesNone)
{
    // With storey 1 current, the lists offer 5001, 5002 and the component without a storey, 5003;
    // 5004 belongs to storey 2 and is left out.
    Project(LR"SQL(
INSERT INTO components (id, name, type, storey_id) VALUES
    (5001, '外墙涂料', 705, 1), (5002, '外墙面砖', 705, 1), (5003, '干挂石材', 705, NULL), (5004, '三层面砖', 705, 2);
)SQL");
    // In the first case, list 211 is set by its text and gives 5002, list 212 by its item data,
    // "@5003", and gives 5003, and the text typed in 213 matches no item and gives -1. In the
    // cancel case 5001 was selected, yet nothing is stored.
    struct Case {
        const char* what;
        CDialogAnswer answer;
        AutoWallDeResult expected;
    } cases[] = {
        {"by text, by data, typed text, check",
         CDialogAnswer().set(211, L"外墙面砖").set(212, L"@5003").set(213, L"没有这种").set(210, L"1").ok(),
         {IDOK, 5002, 5003, -1, 1}},
        {"cancel", CDialogAnswer().set(211, L"外墙涂料").cancel(), {IDCANCEL, -1, -1, -1, 0}},
        {"a component of another storey is no item",
         CDialogAnswer().set(211, L"三层面砖").ok(), {IDOK, -1, -1, -1, 0}},
    };
    for (Case& c : cases) {
        c.answer.idd = kIddDlgAutoWallDe;
        Answer(c.answer);
        const AutoWallDeResult r = RunAutoWallDe();
        EXPECT_EQ(c.expected.end, r.end) << c.what;
        EXPECT_EQ(c.expected.concrete, r.concrete) << c.what;
        EXPECT_EQ(c.expected.brick, r.brick) << c.what;
        EXPECT_EQ(c.expected.other, r.other) << c.what;
        EXPECT_EQ(c.expected.bwc, r.bwc) << c.what;
        // An answer that was not taken must not reach the dialog of the next case.
        AcEdInputService::instance().clearAnswers();
    }
}

TEST_F(ModalDialogs, TheComponentWindowRefillsTheListsAndResetsTheSelections)
{
    // Kept apart because the handler rebuilds the whole project: 5001 has to be given again along
    // with the new 5009.
    const std::wstring one = LR"SQL(INSERT INTO components (id, name, type, storey_id) VALUES (5001, '外墙涂料', 705, 1);)SQL";
    Project(one);
    int opened = 0;
    // The user defines one more component in the component window.
    CVXUI_Context::SetOpenGJXXHandler([&](int floorId, int page) {
        ++opened;
        EXPECT_EQ(-1, floorId);
        EXPECT_EQ(105, page);
        const std::wstring more = one + L"INSERT INTO components (id, name, type, storey_id) VALUES (5009, '新面砖', 705, 1);";
        m_project->Rebuild(CString((kBaseSql + more).c_str()), "project2.db");
    });
    CDialogAnswer a;
    a.idd = kIddDlgAutoWallDe;
    // The order matters: 5001 is selected first, the click on 209 then opens the component window
    // and runs the handler, and the checks see the lists after the refill. Only then is the new
    // 5009 selected in the second list.
    a.set(211, L"外墙涂料").click(209).call([](CDialog& d) {
         auto& dlg = static_cast<CDlgAutoWallDe&>(d);
         // Three rows: the empty one, 5001 and 5009.
         EXPECT_EQ(3, dlg.m_concrete.GetCount()) << "refilled with the new component";
         EXPECT_EQ(0, dlg.m_concrete.GetCurSel()) << "back to the empty row";
         EXPECT_TRUE(dlg.IsWindowVisible()) << "shown again after the editor";
     }).set(212, L"新面砖").ok();
    Answer(a);
    const AutoWallDeResult r = RunAutoWallDe();
    EXPECT_EQ(1, opened);
    EXPECT_EQ(IDOK, r.end);
    // The selection of 5001 made before the click was lost in the refill and not made again.
    EXPECT_EQ(-1, r.concrete);
    EXPECT_EQ(5009, r.brick);
    EXPECT_NE(UiLog().find("dialog 207: hands control to the editor"), std::string::npos) << UiLog();
    EXPECT_NE(UiLog().find("dialog 207: takes control back from the editor"), std::string::npos);
}

// ---- the tilt of a ceiling or roof ---------------------------------------------------------

struct LeanResult {
    INT_PTR end;
    double base, angle;
    CString label;
};

// The base elevation goes in through SetBaseBG and comes back through GetBaseBG, so the result
// shows what the dialog did to it. Component 3001 is the type 710 row of the base project.
LeanResult RunLean(double base, const CDialogAnswer& answer)
{
    AcEdInputService::instance().pushDialog(answer);
    const AcApResourceHandleScope resources(GetDeResourceHandle());
    CDlgLean dlg;
    dlg.SetComId(3001);
    dlg.SetBaseBG(base);
    const INT_PTR end = dlg.DoModal();
    return {end, dlg.GetBaseBG(), dlg.GetLeanAngle(), CString()};
}

TEST_F(ModalDialogs, TheBaseElevationIsGivenRelativeToTheStoreyInBothModes)
{
    struct Case {
        // Mode "1" takes the entered value as a project elevation, so the storey's bottom is
        // subtracted: 3500 - 3000 = 500. Mode "0" takes it as relative to the storey and keeps
        // 3500, and a missing setting acts like "0".
        const wchar_t* mode; // the project's setting; null: none
        double entered;
        double base;
        const wchar_t* label;
    } cases[] = {
        {L"1", 3500, 500, L"基线工程标高:"},
        {L"0", 3500, 3500, L"基线楼层标高:"},
        {nullptr, 3500, 3500, L"基线楼层标高:"},
    };
    for (const Case& c : cases) {
        std::wstring more;
        if (c.mode)
            more = std::wstring(L"INSERT INTO settings (key, value) VALUES ('elevation_mode.710', '") + c.mode + L"');";
        Project(more);
        CDialogAnswer a;
        a.idd = kIddDlgLean;
        std::wstring seen;
        // The label can be read only while the dialog is open, so the callback copies it out to be
        // compared after the run.
        a.call([&](CDialog& d) {
             CString text;
             d.GetDlgItemText(216, text);
             seen = text.GetString();
         }).ok();
        const LeanResult r = RunLean(c.entered, a);
        EXPECT_EQ(IDOK, r.end);
        EXPECT_EQ(c.base, r.base) << (c.mode ? CString(c.mode).ToUtf8() : "none");
        EXPECT_EQ(std::wstring(c.label), seen);
        // 30 degrees in radians, pi / 6; the angle is entered in degrees and returned in radians.
        EXPECT_EQ(0.5235987755982988, r.angle) << "30 degrees by default";
        EXPECT_TRUE(AcEdInputService::instance().messageBoxes().empty());
    }
}

TEST_F(ModalDialogs, AnUnknownReferenceIsSaidAndANonNumberKeepsTheDialogOpen)
{
    // No current storey: the service cannot tell the reference.
    Project(L"DELETE FROM settings WHERE key = 'current_storey_id';");
    CDialogAnswer a;
    a.idd = kIddDlgLean;
    a.set(214, L"2800").set(215, L"45").ok();
    const LeanResult r = RunLean(0, a);
    EXPECT_EQ(IDOK, r.end);
    // Asserted, not just expected, because the next line reads the first message box.
    ASSERT_EQ(1u, AcEdInputService::instance().messageBoxes().size());
    EXPECT_EQ(CString(L"无法知道是工程标高还是楼层标高!"), AcEdInputService::instance().messageBoxes()[0].text);
    // Without a current storey nothing is subtracted, so the entered 2800 comes back as it was.
    EXPECT_EQ(2800.0, r.base) << "taken as relative";
    EXPECT_DOUBLE_EQ(3.141592653589793 / 4, r.angle);

    AcEdInputService::instance().reset();
    Project(L"");
    CDialogAnswer bad;
    bad.idd = kIddDlgLean;
    bad.set(215, L"abc").ok();
    // The script has no further step after the refused OK, so the run is ended as a cancel and the
    // service logs that the dialog was still open.
    const LeanResult refused = RunLean(100, bad);
    EXPECT_EQ(IDCANCEL, refused.end) << "OK refused, the dialog stays open until it is cancelled";
    EXPECT_NE(UiLog().find("still open after its answer"), std::string::npos) << UiLog();
}

// ---- the tilt method ----------------------------------------------------------------------

TEST_F(ModalDialogs, TheTiltMethodIsThreePointsUnlessTheBaseLineIsChosen)
{
    struct Case {
        CDialogAnswer answer;
        int result, method;
    } cases[] = {
        {CDialogAnswer().ok(), 1, 0},
        {CDialogAnswer().set(205, L"1").ok(), 1, 1},
        {CDialogAnswer().set(205, L"1").cancel(), 0, -1},
    };
    for (Case& c : cases) {
        c.answer.idd = kIddDlgBianXie;
        Answer(c.answer);
        // 7 is none of the possible results, which shows that the call writes the method in every
        // case, with -1 on cancel.
        int method = 7;
        EXPECT_EQ(c.result, AskBianXieMode(method));
        EXPECT_EQ(c.method, method);
    }
    // Each call in the loop was given one answer, so this one finds the queue empty.
    int method = 7;
    EXPECT_EQ(0, AskBianXieMode(method)) << "no answer: cancelled";
    EXPECT_EQ(-1, method);
}

} // namespace
