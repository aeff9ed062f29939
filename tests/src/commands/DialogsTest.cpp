// The module's dialogs: the room options dialog shown by its guard, read by
// mode and check, changed by the user between prompts; the beam-side
// dialog's side text; the resource handle balanced around both.
#include "commands/CDlgCreateFj.h"
#include "commands/CDlgGGZS.h"
#include "commands/CDlgLiangDe.h"
#include "commands/CDlgPtCreate.h"
#include "commands/CDlgLiangVect.h"
#include "commands/CShowDlgCreateFj.h"
#include "commands/DeResources.h"
#include "commands/DlgCreateFjFun.h"

#include "acad/AcApDocManager.h"
#include "acad/AcEdCommandLine.h"
#include "acad/AcEdInputService.h"
#include "mfc/AfxDialogTemplate.h"
#include "mfc/CWnd.h"
#include "qvvectorview/CVectorView.h"
#include "projectdb/ProjectDatabase.h"
#include "support/TestProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// The option dialogs outlive the calls that show them, so each test has to start without one and
// leave none behind. The fixture closes them and checks that windows and resource handles are
// balanced.
class Dialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        AcEdInputService::instance().reset();
        AcEdCommandLineLog::instance().clear();
        acDocManagerPtr()->reset();
        // Windows are compared with this starting count, not with zero, so windows that existed
        // before the test do not matter.
        m_windows = AfxLiveTopLevelWindowCount();
    }
    void TearDown() override
    {
        // Closing comes before the window count, since even a hidden panel still owns a live
        // window. It returns 1 also when no dialog was ever made.
        EXPECT_EQ(1, CloseDlgCreateFj());
        // The two counters cover opposite mistakes: depth shows a push without its pop,
        // unbalancedPops a pop without its push.
        EXPECT_EQ(0, acDocManagerPtr()->depth()) << "a resource handle was left pushed";
        EXPECT_EQ(0, acDocManagerPtr()->unbalancedPops());
        EXPECT_EQ(m_windows, AfxLiveTopLevelWindowCount()) << "a dialog window was left";
        AcEdInputService::instance().reset();
    }
    static bool Visible()
    {
        // The lookup also finds hidden windows, so visibility needs its own check.
        CWnd* w = AfxFindLiveDialog(kIddDlgCreateFj);
        return w && w->IsWindowVisible();
    }
    static std::wstring CommandLine() { return AcEdCommandLineLog::instance().text(); }
    int m_windows = 0;
};

TEST_F(Dialogs, NoRoomOptionsBeforeTheFirstShow)
{
    // -3 is not a mode of any list, so finding it afterwards proves that the outputs were not
    // written.
    int f = -3, c = -3, w = -3;
    EXPECT_EQ(0, GetDlgCreateFjModes(f, c, w));
    EXPECT_EQ(-3, f);
    EXPECT_EQ(-3, w);
    EXPECT_EQ(0, GetDlgCreateFjBoundVisible());
    // Hiding a dialog that does not exist returns 0 and must not create one.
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
        // The guard is still alive here, so the module's resource handle is needed only while the
        // window is being created and is not held for the guard's lifetime.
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
    // The answers use three ways to choose a list item: "@2" by its item data, "#1" by its
    // position, and plain text by its caption. Position 1 of list 208 carries data 2, so both 207
    // and 208 read back as 2. The "0" for 221 unticks the check.
    options.set(207, L"@2").set(208, L"#1").set(209, L"按墙内边线生成(含保温层)").set(221, L"0");
    auto* dlg = static_cast<CDialog*>(AfxFindLiveDialog(kIddDlgCreateFj));
    ASSERT_TRUE(dlg->RunUserActions(options.actions));
    ASSERT_EQ(1, SetDlgCreateFjVisible(0));
    {
        // The guard finds the existing dialog and only shows it again; building a new one would
        // bring back mode 0 and the ticked check.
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
    // The lookup gives a plain window, while the test needs the dialog's own combo members, so the
    // object is fetched through its handle and cast to its class.
    auto* dlg = static_cast<CDlgCreateFj*>(CWnd::FromHandlePermanent(AfxFindLiveDialog(kIddDlgCreateFj)->m_hWnd));
    ASSERT_NE(nullptr, dlg);
    // The data values are what the mode getters return, and they differ from the positions: the
    // second item is 2 for floor and ceiling but 1 for the third list.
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
    // The lists are read in the order floor, ceiling, wall. Floor has already been written as 0
    // when the ceiling read fails, so after a result of 0 callers must not rely on any of the
    // three outputs.
    EXPECT_EQ(0, GetDlgCreateFjModes(f, c, w));
    EXPECT_EQ(0, f);
    EXPECT_EQ(-3, c);
    EXPECT_EQ(-3, w);
}

TEST_F(Dialogs, MissingTemplateIsReportedAndTheDialogCountsAsAbsent)
{
    // Without templates the window cannot be created. The guard still constructs and reports to
    // the command line, and the getters then answer as if there were no dialog.
    AfxUnregisterDialogTemplates(GetDeResourceHandle());
    {
        CShowDlgCreateFj guard; // exists even so
        EXPECT_NE(CommandLine().find(L"不能创建对话框."), std::wstring::npos);
        int f = -3, c = -3, w = -3;
        EXPECT_EQ(0, GetDlgCreateFjModes(f, c, w));
        EXPECT_EQ(0, GetDlgCreateFjBoundVisible());
    }
    EXPECT_EQ(0, acDocManagerPtr()->depth());
    // The fixture does not register templates, so the test must put them back itself, both for the
    // next show and for the tests that follow.
    RegisterDeDialogTemplates();
    EXPECT_EQ(1, ShowDlgCreateFj(1)); // the kept object gets its window now
    EXPECT_TRUE(Visible());
}

// ---- the other option dialogs -------------------------------------------------------------

class OptionDialogs : public Dialogs {
protected:
    // These dialogs must be closed before the base TearDown runs, because it counts the windows
    // still alive.
    void TearDown() override
    {
        EXPECT_EQ(1, CloseDlgPtCreate());
        EXPECT_EQ(1, CloseDlgGGZS());
        EXPECT_EQ(1, CloseDlgLiangDe());
        Dialogs::TearDown();
    }
    static CDialog* Live(UINT idd) { return static_cast<CDialog*>(AfxFindLiveDialog(idd)); }
    // False means either hidden or absent, so tests that care about the difference also check
    // Live.
    static bool Shown(UINT idd) { return Live(idd) && Live(idd)->IsWindowVisible(); }
    // The dialog must have been shown before, since Live is used here without a null check. A
    // failed assertion leaves only this helper, and the calling test goes on.
    static void Act(UINT idd, const CDialogAnswer& a) { ASSERT_TRUE(Live(idd)->RunUserActions(a.actions)); }
};

TEST_F(OptionDialogs, BeforeTheFirstShowReadsAreNeutralAndNothingIsMade)
{
    EXPECT_EQ(0, GetDlgPtCreateMode());
    EXPECT_EQ(0, GetDlgPtCreateBoundVisible());
    ShowDlgPtCreateModeRow(SW_HIDE);
    // Without a dialog the offset reads 0.0, not the 300.0 that a fresh dialog offers, so callers
    // can receive zero here.
    EXPECT_EQ(0.0, GetDlgGGZSOffset());
    // This getter answers 1 without a dialog, the same as the default of a fresh one, while the
    // other getters answer 0.
    EXPECT_EQ(1, GetDlgLiangDeBeamTop());
    struct Row {
        UINT idd;
        int (*setVisible)(int);
        int (*close)();
    } rows[] = {{kIddDlgPtCreate, SetDlgPtCreateVisible, CloseDlgPtCreate},
                {kIddDlgGGZS, SetDlgGGZSVisible, CloseDlgGGZS},
                {kIddDlgLiangDe, SetDlgLiangDeVisible, CloseDlgLiangDe}};
    // Hiding reports 0 for a missing dialog, but closing reports 1, so a close can be called at
    // any time. Neither may leave a window behind.
    for (const Row& r : rows) {
        EXPECT_EQ(0, r.setVisible(0)) << r.idd;
        EXPECT_EQ(1, r.close()) << r.idd;
        EXPECT_EQ(nullptr, AfxFindLiveDialog(r.idd)) << r.idd;
    }
}

TEST_F(OptionDialogs, AFreshDialogHasItsDefaultsAndShowZeroMakesItHidden)
{
    struct Row {
        UINT idd;
        int (*show)(int);
        const wchar_t* caption;
    } rows[] = {{kIddDlgPtCreate, ShowDlgPtCreate, L"生成设置"},
                {kIddDlgGGZS, ShowDlgGGZS, L""},
                {kIddDlgLiangDe, ShowDlgLiangDe, L"范围设置"},
                {kIddDlgCreateFj, ShowDlgCreateFj, L"选项"}};
    for (const Row& r : rows) {
        // The argument 0 creates the dialog without showing it; the later call with 1 makes that
        // same window visible.
        ASSERT_EQ(1, r.show(0)) << r.idd;
        ASSERT_NE(nullptr, Live(r.idd));
        EXPECT_FALSE(Shown(r.idd)) << r.idd;
        CString caption;
        Live(r.idd)->GetWindowText(caption);
        EXPECT_EQ(CString(r.caption), caption);
        EXPECT_EQ(1, r.show(1));
        EXPECT_TRUE(Shown(r.idd));
    }
    // Mode 0 is the default on every machine, whatever the lists' order.
    int f = -3, c = -3, w = -3;
    EXPECT_EQ(1, GetDlgCreateFjModes(f, c, w));
    EXPECT_EQ(0, f + c + w);
    EXPECT_EQ(0, GetDlgPtCreateMode());
    EXPECT_EQ(1, GetDlgPtCreateBoundVisible());
    EXPECT_EQ(300.0, GetDlgGGZSOffset());
    // The field text carries one decimal, while the number is read from it as a double.
    EXPECT_EQ(CString(L"300.0"), GetDlgGGZSOffsetText());
    EXPECT_EQ(1, GetDlgLiangDeBeamTop());
    EXPECT_EQ(0, acDocManagerPtr()->depth());
}

TEST_F(OptionDialogs, UserSettingsSurviveAHideAndASecondShow)
{
    ASSERT_EQ(1, ShowDlgPtCreate(1));
    ASSERT_EQ(1, ShowDlgLiangDe(1));
    // "@2" selects the item whose data is 2, and "0" unticks the check, so both settings differ
    // from their defaults before the dialog is hidden.
    Act(kIddDlgPtCreate, CDialogAnswer().set(207, L"@2").set(221, L"0"));
    Act(kIddDlgLiangDe, CDialogAnswer().set(212, L"1"));
    EXPECT_EQ(1, SetDlgPtCreateVisible(0));
    EXPECT_EQ(1, SetDlgLiangDeVisible(0));
    EXPECT_EQ(1, ShowDlgPtCreate(1));
    EXPECT_EQ(2, GetDlgPtCreateMode()) << "the mode is read without touching the controls";
    EXPECT_EQ(0, GetDlgPtCreateBoundVisible());
    // Only radio 212 was set. The beam-top answer changes because the two radios exclude each
    // other, and it is read while this dialog is still hidden.
    EXPECT_EQ(0, GetDlgLiangDeBeamTop()) << "the other radio unticks 213";

    // The mode row hides and shows label 225 and list 207.
    ShowDlgPtCreateModeRow(SW_HIDE);
    EXPECT_FALSE(Live(kIddDlgPtCreate)->GetDlgItem(225)->IsWindowVisible());
    EXPECT_FALSE(Live(kIddDlgPtCreate)->GetDlgItem(207)->IsWindowVisible());
    ShowDlgPtCreateModeRow(SW_SHOW);
    EXPECT_TRUE(Live(kIddDlgPtCreate)->GetDlgItem(207)->IsWindowVisible());
}

// Typing is checked at once but never corrected: a box warns the user, and the text stays. The
// getter then returns the leading number, so -5 comes through as -5.0 and 12abc as 12.0. Callers
// must be ready for zero and negative offsets.
TEST_F(OptionDialogs, OffsetTextsAreCheckedAsTypedAndReadAsTheirLeadingNumber)
{
    ASSERT_EQ(1, ShowDlgGGZS(1));
    struct Case {
        const wchar_t* text;
        const wchar_t* box; // null: none
        double offset;
    } cases[] = {
        {L"-5", L"偏移尺寸小于零！请输入大于零的数值。", -5.0},
        {L"abc", L"偏移尺寸非数值!请输入数字", 0.0},
        {L"12abc", L"偏移尺寸非数值!请输入数字", 12.0},
        {L"0", nullptr, 0.0},
        {L"250.5", nullptr, 250.5},
    };
    for (const Case& c : cases) {
        // The reset drops the boxes of the case before, so the count of one belongs to this text
        // alone. The dialog itself stays open across the cases.
        AcEdInputService::instance().reset();
        Act(kIddDlgGGZS, CDialogAnswer().set(218, c.text));
        const auto& boxes = AcEdInputService::instance().messageBoxes();
        if (c.box) {
            ASSERT_EQ(1u, boxes.size()) << CString(c.text).ToUtf8();
            EXPECT_EQ(CString(c.box), boxes[0].text);
            EXPECT_EQ(CString(), boxes[0].caption);
            EXPECT_EQ(static_cast<UINT>(MB_OK), boxes[0].type);
        } else {
            // Zero brings no box, although the warning asks for a number greater than zero; only
            // values below zero trigger it.
            EXPECT_TRUE(boxes.empty()) << CString(c.text).ToUtf8();
        }
        EXPECT_EQ(c.offset, GetDlgGGZSOffset()) << CString(c.text).ToUtf8();
        EXPECT_EQ(CString(c.text), GetDlgGGZSOffsetText()) << "the text stays as typed";
    }
}

TEST_F(OptionDialogs, ADialogWhoseWindowCannotBeMadeIsAbsent)
{
    AfxUnregisterDialogTemplates(GetDeResourceHandle());
    EXPECT_EQ(0, ShowDlgPtCreate(1));
    EXPECT_EQ(0, ShowDlgGGZS(1));
    EXPECT_NE(CommandLine().find(L"不能创建对话框."), std::wstring::npos);
    // Unlike the room options dialog, which keeps its object and gets a window at the next show, a
    // failed show here leaves nothing behind.
    EXPECT_EQ(0, SetDlgPtCreateVisible(1)) << "no dialog kept without its window";
    EXPECT_EQ(0, GetDlgPtCreateBoundVisible());
    EXPECT_EQ(0.0, GetDlgGGZSOffset());
    // The resource handle has to be popped on the failing path too.
    EXPECT_EQ(0, acDocManagerPtr()->depth());
    RegisterDeDialogTemplates();
    EXPECT_EQ(1, ShowDlgPtCreate(1));
    EXPECT_EQ(1, GetDlgPtCreateBoundVisible());
}

// ---- the beam-side dialog --------------------------------------------------------------

class BeamSides : public Dialogs {
protected:
    void SetUp() override
    {
        Dialogs::SetUp();
        // Each component covers one situation. 101 has three sides and a drawing, 102 a drawing
        // but no side order, and 103 a side name that ends in another side's name. 104 has sides
        // but no drawing id, and 105 has a negative one.
        m_project = std::make_unique<vxtest::TestProject>("beam_sides", LR"SQL(
INSERT INTO components (id, name, type, storey_id) VALUES (101, '梁', 101, NULL), (102, '梁空', 101, NULL),
    (103, '梁重', 101, NULL), (104, '无图梁', 101, NULL), (105, '坏图梁', 101, NULL);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (101, 2, 'JMBianOrder', '左|底|右'), (103, 2, 'JMBianOrder', '顶左|左'), (104, 2, 'JMBianOrder', '左|右'),
    (105, 2, 'JMBianOrder', '左|右'), (105, 2, 'VectorID', '-3'),
    (101, 2, 'VectorID', '11'), (102, 2, 'VectorID', '12'), (103, 2, 'VectorID', '13');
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
        // The whole answer is queued before DoModal, which plays it back. The toggles therefore
        // run on the live dialog, after its sides have been loaded and before OK or Cancel.
        CDialogAnswer answer;
        answer.idd = kIddDlgLiangVect;
        for (const CString& side : toggles)
            answer.call([side](CDialog& d) { static_cast<CDlgLiangVect&>(d).ToggleSide(side); });
        if (ok)
            answer.ok();
        else
            answer.cancel();
        AcEdInputService::instance().pushDialog(answer);
        // DoModal does not switch resources by itself, so the caller pushes the module's handle
        // and pops it afterwards. The component id must also be set first, since the dialog loads
        // its sides from it.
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
    // The text lists each side as name$flag, joined by "|", with 1 for a side that is kept and 0
    // for one switched off. Toggling 底 once gives 底$0, and toggling it twice restores 底$1. After
    // Cancel the text stays empty.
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
        {103, {L"左"}, true, L"顶左$1|左$0"}, // the side itself, not the one whose name ends in it
        {103, {L"顶左"}, true, L"顶左$0|左$1"},
        {101, {L"背"}, true, L"左$1|底$1|右$1"}, // not a side of the beam
    };
    for (const Case& c : cases) {
        CDlgLiangVect dlg;
        EXPECT_EQ(CString(), dlg.GetBianStr());
        EXPECT_EQ(c.ok ? IDOK : IDCANCEL, Run(dlg, c.comId, c.toggles, c.ok));
        EXPECT_EQ(CString(c.text), dlg.GetBianStr()) << c.comId;
        // The id can still be read after Cancel, although the side text is then empty.
        EXPECT_EQ(c.comId, dlg.GetComId());
    }
}

TEST_F(BeamSides, ClicksOnThePreviewSwitchSidesAndTheirPens)
{
    // Each row is one click and the pen expected after it. The clicks run in order on the same
    // dialog, so the second one on 右 depends on the first.
    struct Click {
        int hitKind;
        const wchar_t* side;
        COLORREF pen; // after the click
        bool box;
    };
    const Click clicks[] = {
        {NMVECTORVIEWCLICK::kHitSegment, L"底", CVectorViewParm_Parms::m_ModifColor, false},
        {NMVECTORVIEWCLICK::kHitSegment, L"右", CVectorViewParm_Parms::m_ModifColor, false},
        {NMVECTORVIEWCLICK::kHitSegment, L"右", RGB(255, 255, 255), false}, // twice: restored
        {NMVECTORVIEWCLICK::kHitLine, L"左", RGB(1, 2, 3), false},          // not a segment: nothing
        {NMVECTORVIEWCLICK::kHitSegment, L"背", RGB(1, 2, 3), true},        // no such side
    };
    CDialogAnswer answer;
    answer.idd = kIddDlgLiangVect;
    // The lambda captures clicks by reference, which holds because it runs inside DoModal below,
    // while the array is still in scope.
    answer.call([&](CDialog& d) {
        for (const Click& c : clicks) {
            NMVECTORVIEWCLICK n;
            n.code = static_cast<UINT>(kVectorViewClickCode);
            n.hitKind = c.hitKind;
            n.sideName = c.side;
            // The handler answers by writing a colour into this struct. The odd starting colour
            // makes it visible when the handler leaves the pen alone, as for a line hit or an
            // unknown side.
            n.pen = RGB(1, 2, 3);
            // The notification is sent as if by the preview control 490, and the send returns
            // after the dialog has handled it, so the pen can be checked straight away.
            AfxSendNotifyToParent(d.GetDlgItem(490)->m_hWnd, n);
            EXPECT_EQ(c.pen, n.pen) << CString(c.side).ToUtf8();
        }
    });
    answer.ok();
    AcEdInputService::instance().pushDialog(answer);
    acDocManagerPtr()->pushResourceHandle(GetDeResourceHandle());
    CDlgLiangVect dlg;
    dlg.SetComId(101);
    EXPECT_EQ(IDOK, dlg.DoModal());
    PopResourceHandle();
    // 底 was clicked once and reads 0, 右 was clicked twice and is back at 1, and the line hit on 左
    // changed nothing.
    EXPECT_EQ(CString(L"左$1|底$0|右$1"), dlg.GetBianStr());
    // One box for five clicks: only the side name that the beam does not have is reported.
    ASSERT_EQ(1u, AcEdInputService::instance().messageBoxes().size());
    EXPECT_EQ(CString(L"Error:OnVectorGetClick"), AcEdInputService::instance().messageBoxes()[0].text);
}

TEST_F(BeamSides, WithoutASectionDrawingTheDialogSaysSoAndEndsCancelled)
{
    for (int comId : {104, 105}) {
        AcEdInputService::instance().reset();
        CDlgLiangVect dlg;
        // OK was scripted, yet the result is IDCANCEL, because the dialog ends itself once it
        // finds no usable drawing id.
        EXPECT_EQ(IDCANCEL, Run(dlg, comId, {}, true)) << comId;
        EXPECT_EQ(CString(), dlg.GetBianStr());
        // Both components do have a side order in the project, but without a drawing the list
        // stays empty too.
        EXPECT_EQ(0, dlg.GetBianList().GetSize());
        ASSERT_EQ(1u, AcEdInputService::instance().messageBoxes().size());
        EXPECT_EQ(CString(L"查找配筋图ID出错"), AcEdInputService::instance().messageBoxes()[0].text);
        // Run queued an OK for a dialog that closed on its own, so whatever is left of it is
        // dropped here and cannot reach a later dialog.
        AcEdInputService::instance().clearAnswers();
    }
}

TEST_F(BeamSides, WithoutTheModulesResourcesNoTemplateIsFound)
{
    // Neither the templates nor the pushed handle are present, so the window is never created. MFC
    // reports that as -1, which callers must tell apart from IDCANCEL.
    AfxUnregisterDialogTemplates(GetDeResourceHandle());
    CDlgLiangVect dlg;
    dlg.SetComId(101);
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_EQ(CString(), dlg.GetBianStr());
    // Other tests expect the templates to be registered, so they are restored before leaving.
    RegisterDeDialogTemplates();
}

} // namespace
