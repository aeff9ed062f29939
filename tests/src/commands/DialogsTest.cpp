// The module's dialogs: the room options dialog shown by its guard, read by
// mode and check, changed by the user between prompts; the beam-side
// dialog's side text; the resource handle balanced around both.
#include "commands/CDlgCreateFj.h"
#include "commands/CDlgLiangVect.h"
#include "commands/CShowDlgCreateFj.h"
#include "commands/DeResources.h"
#include "commands/DlgCreateFjFun.h"

#include "acad/AcApDocManager.h"
#include "acad/AcEdCommandLine.h"
#include "acad/AcEdInputService.h"
#include "mfc/AfxDialogTemplate.h"
#include "mfc/CWnd.h"
#include "projectdb/ProjectDatabase.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        AcEdInputService::instance().reset();
        AcEdCommandLineLog::instance().clear();
        acDocManagerPtr()->reset();
        m_windows = AfxLiveTopLevelWindowCount();
    }
    void TearDown() override
    {
        EXPECT_EQ(1, CloseDlgCreateFj());
        EXPECT_EQ(0, acDocManagerPtr()->depth()) << "a resource handle was left pushed";
        EXPECT_EQ(0, acDocManagerPtr()->unbalancedPops());
        EXPECT_EQ(m_windows, AfxLiveTopLevelWindowCount()) << "a dialog window was left";
        AcEdInputService::instance().reset();
    }
    static bool Visible()
    {
        CWnd* w = AfxFindLiveDialog(kIddDlgCreateFj);
        return w && w->IsWindowVisible();
    }
    static std::wstring CommandLine() { return AcEdCommandLineLog::instance().text(); }
    int m_windows = 0;
};

TEST_F(Dialogs, NoRoomOptionsBeforeTheFirstShow)
{
    int f = -3, c = -3, w = -3;
    EXPECT_EQ(0, GetDlgCreateFjModes(f, c, w));
    EXPECT_EQ(-3, f);
    EXPECT_EQ(-3, w);
    EXPECT_EQ(0, GetDlgCreateFjBoundVisible());
    EXPECT_EQ(0, SetDlgCreateFjVisible(0));
    EXPECT_EQ(nullptr, AfxFindLiveDialog(kIddDlgCreateFj));
}

TEST_F(Dialogs, GuardShowsDefaultsAndHidesAtTheEndOfItsScope)
{
    {
        CShowDlgCreateFj guard;
        EXPECT_TRUE(Visible());
        EXPECT_EQ(CString(L"选项"), [] {
            CString caption;
            AfxFindLiveDialog(kIddDlgCreateFj)->GetWindowText(caption);
            return caption;
        }());
        int f = -3, c = -3, w = -3;
        EXPECT_EQ(1, GetDlgCreateFjModes(f, c, w));
        EXPECT_EQ(0, f);
        EXPECT_EQ(0, c);
        EXPECT_EQ(0, w);
        EXPECT_EQ(1, GetDlgCreateFjBoundVisible());
        EXPECT_EQ(0, acDocManagerPtr()->depth());
    }
    EXPECT_FALSE(Visible());
    EXPECT_NE(nullptr, AfxFindLiveDialog(kIddDlgCreateFj)); // hidden, not destroyed
}

// The user changes the panel between prompts; a second show keeps the
// settings, and reading the modes leaves the unticked check as it is.
TEST_F(Dialogs, UserSettingsSurviveHideAndShow)
{
    ASSERT_EQ(1, ShowDlgCreateFj(1));
    CDialogAnswer options;
    options.idd = kIddDlgCreateFj;
    options.set(207, L"@2").set(208, L"#1").set(209, L"按墙内边线生成(含保温层)").set(221, L"0");
    auto* dlg = static_cast<CDialog*>(AfxFindLiveDialog(kIddDlgCreateFj));
    ASSERT_TRUE(dlg->RunUserActions(options.actions));
    ASSERT_EQ(1, SetDlgCreateFjVisible(0));
    {
        CShowDlgCreateFj guard;
        int f = -3, c = -3, w = -3;
        EXPECT_EQ(1, GetDlgCreateFjModes(f, c, w));
        EXPECT_EQ(2, f);
        EXPECT_EQ(2, c);
        EXPECT_EQ(1, w);
        EXPECT_EQ(0, GetDlgCreateFjBoundVisible());
    }
}

TEST_F(Dialogs, ModesListTheirItemsInOrderWithTheirData)
{
    ASSERT_EQ(1, ShowDlgCreateFj(0)); // created hidden
    EXPECT_FALSE(Visible());
    auto* dlg = static_cast<CDlgCreateFj*>(CWnd::FromHandlePermanent(AfxFindLiveDialog(kIddDlgCreateFj)->m_hWnd));
    ASSERT_NE(nullptr, dlg);
    struct Row {
        CComboBox* combo;
        const wchar_t* texts[2];
        int data[2];
    } rows[] = {
        {&dlg->m_floorMode, {L"按墙内边线生成", L"按墙中线生成"}, {0, 2}},
        {&dlg->m_ceilingMode, {L"按墙内边线生成", L"按墙中线生成"}, {0, 2}},
        {&dlg->m_wallDeMode, {L"按墙内边线生成", L"按墙内边线生成(含保温层)"}, {0, 1}},
    };
    for (const Row& r : rows) {
        ASSERT_EQ(2, r.combo->GetCount());
        EXPECT_EQ(0, r.combo->GetCurSel());
        for (int i = 0; i < 2; ++i) {
            CString text;
            r.combo->GetLBText(i, text);
            EXPECT_EQ(CString(r.texts[i]), text);
            EXPECT_EQ(r.data[i], static_cast<int>(r.combo->GetItemData(i)));
        }
    }
    // A list without a selection fails its read; the later outputs stay.
    dlg->m_ceilingMode.SetCurSel(-1);
    int f = -3, c = -3, w = -3;
    EXPECT_EQ(0, GetDlgCreateFjModes(f, c, w));
    EXPECT_EQ(0, f);
    EXPECT_EQ(-3, c);
    EXPECT_EQ(-3, w);
}

TEST_F(Dialogs, MissingTemplateIsReportedAndTheDialogCountsAsAbsent)
{
    AfxUnregisterDialogTemplates(GetDeResourceHandle());
    {
        CShowDlgCreateFj guard; // exists even so
        EXPECT_NE(CommandLine().find(L"不能创建对话框."), std::wstring::npos);
        int f = -3, c = -3, w = -3;
        EXPECT_EQ(0, GetDlgCreateFjModes(f, c, w));
        EXPECT_EQ(0, GetDlgCreateFjBoundVisible());
    }
    EXPECT_EQ(0, acDocManagerPtr()->depth());
    RegisterDeDialogTemplates();
    EXPECT_EQ(1, ShowDlgCreateFj(1)); // the kept object gets its window now
    EXPECT_TRUE(Visible());
}

// ---- the beam-side dialog --------------------------------------------------------------

class BeamSides : public Dialogs {
protected:
    void SetUp() override
    {
        Dialogs::SetUp();
        m_project = std::make_unique<vxtest::TestProject>("beam_sides", LR"SQL(
INSERT INTO components (id, name, type, storey_id) VALUES (101, '梁', 101, NULL), (102, '梁空', 101, NULL),
    (103, '梁重', 101, NULL);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (101, 2, 'JMBianOrder', '左|底|右'), (103, 2, 'JMBianOrder', '顶左|左');
)SQL");
        ASSERT_NE(nullptr, m_project->Get());
        RegisterVectorViewClass(); // as the module's load does
    }
    void TearDown() override
    {
        m_project.reset();
        Dialogs::TearDown();
    }
    // Runs the dialog for comId with the module's resources; the answer's
    // actions toggle the given sides, then OK or Cancel.
    static INT_PTR Run(CDlgLiangVect& dlg, int comId, std::vector<CString> toggles, bool ok)
    {
        CDialogAnswer answer;
        answer.idd = kIddDlgLiangVect;
        for (const CString& side : toggles)
            answer.call([side](CDialog& d) { static_cast<CDlgLiangVect&>(d).ToggleSide(side); });
        if (ok)
            answer.ok();
        else
            answer.cancel();
        AcEdInputService::instance().pushDialog(answer);
        acDocManagerPtr()->pushResourceHandle(GetDeResourceHandle());
        dlg.SetComId(comId);
        const INT_PTR result = dlg.DoModal();
        PopResourceHandle();
        return result;
    }
    std::unique_ptr<vxtest::TestProject> m_project; // current for the test
};

TEST_F(BeamSides, SideTextAfterOkOnlyAndToggledSidesReadZero)
{
    struct Case {
        int comId;
        std::vector<CString> toggles;
        bool ok;
        const wchar_t* text;
    } cases[] = {
        {101, {}, true, L"左$1|底$1|右$1"},
        {101, {L"底"}, true, L"左$1|底$0|右$1"},
        {101, {L"底", L"底"}, true, L"左$1|底$1|右$1"},
        {101, {L"右"}, false, L""},
        {102, {}, true, L""},              // no side order: empty list
        {103, {L"左"}, true, L"顶左$1|左$1"}, // found inside "顶左$1": no change
        {101, {L"背"}, true, L"左$1|底$1|右$1"}, // not a side of the beam
    };
    for (const Case& c : cases) {
        CDlgLiangVect dlg;
        EXPECT_EQ(CString(), dlg.GetBianStr());
        EXPECT_EQ(c.ok ? IDOK : IDCANCEL, Run(dlg, c.comId, c.toggles, c.ok));
        EXPECT_EQ(CString(c.text), dlg.GetBianStr()) << c.comId;
        EXPECT_EQ(c.comId, dlg.GetComId());
    }
}

TEST_F(BeamSides, WithoutTheModulesResourcesNoTemplateIsFound)
{
    AfxUnregisterDialogTemplates(GetDeResourceHandle());
    CDlgLiangVect dlg;
    dlg.SetComId(101);
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_EQ(CString(), dlg.GetBianStr());
    RegisterDeDialogTemplates();
}

} // namespace
