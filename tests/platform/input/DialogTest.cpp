// Dialogs and message boxes answered by a script: a modeless option panel
// changed between prompts, modal dialogs ended by OK, Cancel, a failed
// validation or an exception, the resource-handle balance around them, and
// message boxes with and without a queued answer.
#include "InputTestSupport.h"

#include "acad/AcApResourceHandleScope.h"
#include "acad/AcEdGetInput.h"
#include "acad/VXMessageBox.h"
#include "mfc/AfxDialogTemplate.h"
#include "mfc/AfxWndClass.h"
#include "mfc/CButton.h"
#include "mfc/CComboBox.h"
#include "mfc/CDataExchange.h"
#include "mfc/CDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CStringArray.h"

#include <stdexcept>

namespace {

// Runs three small test dialogs and message boxes from queued answers and checks results, members
// and the log. moduleHandle registers the templates and the preview's window class once per
// process, and DialogTest gives its tests that handle. A test queues answers, pushes the module's
// resources, opens a dialog and lets the queue drive its controls. After each test the fixture
// checks that the resource stack is back at depth 0 and that no dialog window is left.
constexpr UINT kOptionsDlg = 204;
constexpr UINT kSidesDlg = 219;
constexpr UINT kNumberDlg = 208;

HINSTANCE moduleHandle()
{
    // The lambda runs on the first call only. A test that unregisters the window class must
    // therefore register it again itself, as calling moduleHandle once more would not.
    static HINSTANCE module = [] {
        HINSTANCE h = AfxNewModuleHandle(L"input-tests");
        // The flag true on the combo lists makes them sorted, which the index checks further down
        // rely on.
        AfxRegisterDialogTemplate(h, CDialogTemplate(kOptionsDlg, L"选项")
                                         .groupBox(0, L"生成方式")
                                         .comboList(207, true)
                                         .comboList(209, true)
                                         .checkBox(221, L"是否边界都可见")
                                         .radio(230, L"one", true)
                                         .radio(231, L"two")
                                         .edit(240));
        AfxRegisterDialogTemplate(h, CDialogTemplate(kSidesDlg, L"单梁装饰")
                                         .button(IDOK, L"确定", true)
                                         .button(IDCANCEL, L"取消")
                                         .custom(490, L"CVectorView", L"自定义1"));
        AfxRegisterDialogTemplate(h, CDialogTemplate(kNumberDlg, L"倾斜设置")
                                         .button(IDOK, L"确定", true)
                                         .button(IDCANCEL, L"取消")
                                         .edit(214)
                                         .edit(215));
        // The preview's window class, as the module registers it at load.
        WNDCLASSW wc;
        // The class is tied to this module: another module can neither remove it nor register the
        // same name.
        wc.hInstance = h;
        wc.lpszClassName = L"CVectorView";
        AfxRegisterClass(&wc);
        return h;
    }();
    return module;
}

// An option panel: two sorted mode lists with item data, a check box, a
// radio group and an edit whose changes are counted.
class COptionsDlg : public CDialog {
public:
    COptionsDlg() : CDialog(kOptionsDlg) {}
    CComboBox m_floor;
    CComboBox m_wall;
    int m_boundVisible = 1;
    int m_choice = 0;
    int m_edits = 0;

    // The base call comes first because its data exchange attaches m_floor and m_wall to their
    // controls. The lists are sorted, so item data is set through the index AddString returns:
    // "centre line" goes in at 0 and pushes "inner faces" to 1. Index 0 of m_floor therefore
    // carries data 2, not 0.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_floor.SetItemData(m_floor.AddString(L"inner faces"), 0);
        m_floor.SetItemData(m_floor.AddString(L"centre line"), 2);
        m_wall.SetItemData(m_wall.AddString(L"inner faces"), 0);
        m_wall.SetItemData(m_wall.AddString(L"inner faces (with insulation)"), 1);
        m_floor.SetCurSel(0);
        m_wall.SetCurSel(0);
        return TRUE;
    }
    // Runs in both directions: members to controls when the dialog opens, controls to members on
    // UpdateData(TRUE). The radio group is given by its first button, and m_choice is the position
    // in the group, so 231 reads as 1.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, 207, m_floor);
        DDX_Control(pDX, 209, m_wall);
        DDX_Check(pDX, 221, m_boundVisible);
        DDX_Radio(pDX, 230, m_choice);
    }
    void OnEditChange() { ++m_edits; }
    DECLARE_MESSAGE_MAP()
};

// Ties change notifications of edit 240 to the counter.
BEGIN_MESSAGE_MAP(COptionsDlg, CDialog)
    ON_EN_CHANGE(240, &COptionsDlg::OnEditChange)
END_MESSAGE_MAP()

// A modal side chooser: clicks on the preview toggle a side; OK joins the
// sides into the result.
class CSidesDlg : public CDialog {
public:
    CSidesDlg() : CDialog(kSidesDlg) {}
    CStringArray m_sides;
    CString m_result;
    int m_inits = 0;

    // The sides are filled when the dialog opens, so OK without any click gives both of them with
    // $1.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        ++m_inits;
        m_sides.Add(L"左$1");
        m_sides.Add(L"右$1");
        return TRUE;
    }
    // The result is built only on OK; a cancelled dialog leaves m_result empty. The first side
    // gets no separator, giving "左$1|右$1".
    void OnOK() override
    {
        CDialog::OnOK();
        for (INT_PTR i = 0; i < m_sides.GetSize(); ++i)
            m_result += (i ? L"|" : L"") + m_sides[i];
    }
    // Toggles the first entry and leaves the second alone. It relies on OnInitDialog having filled
    // the array.
    void OnPreviewClick(NMHDR*, LRESULT*) { m_sides[0] = m_sides[0] == L"左$1" ? L"左$0" : L"左$1"; }
    DECLARE_MESSAGE_MAP()
};

// The code and control id must match what clickPreview sends, or the handler is not reached.
BEGIN_MESSAGE_MAP(CSidesDlg, CDialog)
    ON_NOTIFY(-161, 490, &CSidesDlg::OnPreviewClick)
END_MESSAGE_MAP()

// Two numbers checked by the data exchange.
class CNumberDlg : public CDialog {
public:
    CNumberDlg() : CDialog(kNumberDlg) {}
    double m_base = 0.0;
    double m_angle = 30.0;
    // The defaults 0 and 30 appear in the edits on opening. On OK the text is converted back, and
    // text that is no number keeps the dialog from closing.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, 214, m_base);
        DDX_Text(pDX, 215, m_angle);
    }
};

// Stands in for the preview control by sending its notification to the parent dialog, so the
// message map is tested along with the handler. It needs a dialog that has control 490.
void clickPreview(CDialog& dlg)
{
    NMHDR hdr;
    hdr.code = static_cast<UINT>(-161);
    AfxSendNotifyToParent(dlg.GetDlgItem(490)->m_hWnd, hdr);
}

class DialogTest : public InputTest {
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        module = moduleHandle();
    }
    // The checks come before the base TearDown, while the state the test left behind can still be
    // seen.
    void TearDown() override
    {
        EXPECT_EQ(acDocManagerPtr()->depth(), 0) << "a resource handle was left pushed";
        EXPECT_EQ(AfxLiveTopLevelWindowCount(), 0) << "a dialog window was left";
        InputTest::TearDown();
    }
    // The beam-side question as the module asks it: resources pushed around
    // the dialog, IDOK gives the sides.
    int askSides(CString& sides)
    {
        // Declared before the dialog, so the dialog is destroyed first and the handle is popped
        // last, on a return as well as on an exception.
        AcApResourceHandleScope resources(module);
        CSidesDlg dlg;
        // Any result but IDOK leaves the caller's string untouched, which the tests see as
        // "unset".
        if (dlg.DoModal() != IDOK)
            return 0;
        sides = dlg.m_result;
        return 1;
    }
    HINSTANCE module = nullptr;
};

TEST_F(DialogTest, ModalAnswersOkCancelAndUnanswered)
{
    // Button 1 is IDOK, so clicking it counts as OK. A click on the preview does not end the
    // dialog, and an answer that runs out with the dialog open cancels it. A missing control is
    // logged and skipped, and the ok after it still takes effect.
    struct Case {
        const wchar_t* answer;
        int result;
        const char* sides;
        const char* note;
    } cases[] = {
        {L"dialog 219 ok", 1, "左$1|右$1", "dialog 219: ended with OK"},
        {L"dialog * click 1", 1, "左$1|右$1", "ended with OK"},
        {L"dialog 219 cancel", 0, "unset", "dialog 219: ended with Cancel"},
        {L"", 0, "unset", "dialog 219: no answer; cancelled"},
        {L"dialog 219 click 490", 0, "unset", "still open after its answer; cancelled"},
        {L"dialog 219 click 77 ok", 1, "左$1|右$1", "control 77: no such control"},
    };
    for (const Case& c : cases) {
        // Clears what the previous row left, so the rows do not depend on one another.
        input().reset();
        script(c.answer);
        CString sides = L"unset";
        EXPECT_EQ(askSides(sides), c.result) << CString(c.answer).ToUtf8();
        EXPECT_EQ(sides.ToUtf8(), c.sides) << CString(c.answer).ToUtf8();
        EXPECT_NE(uiLog().find(c.note), std::string::npos) << uiLog();
        EXPECT_EQ(input().pendingAnswers(), 0u);
    }
}

TEST_F(DialogTest, ADialogWhosePreviewClassIsNotRegisteredIsNotMade)
{
    moduleHandle();
    ASSERT_TRUE(AfxIsWindowClassRegistered(L"cvectorview")) << "class names ignore case";
    // UnregisterClassW with another module's handle fails and leaves the class in place.
    ASSERT_EQ(UnregisterClassW(L"CVectorView", AfxNewModuleHandle(L"other")), FALSE) << "only its module removes it";
    ASSERT_EQ(UnregisterClassW(L"CVectorView", moduleHandle()), TRUE);
    script(L"dialog 219 ok");
    CString sides = L"unset";
    // A dialog with an unregistered control class is not created, so DoModal cannot return IDOK
    // although the queued answer says ok.
    EXPECT_EQ(askSides(sides), 0);
    EXPECT_EQ(sides, CString(L"unset"));
    EXPECT_NE(uiLog().find("control 490 of window class \"CVectorView\", which is not registered"), std::string::npos)
        << uiLog();
    input().clearAnswers();

    // Registration: refused while the system refuses, idempotent for its
    // module, refused for another module's name.
    WNDCLASSW wc;
    wc.hInstance = moduleHandle();
    wc.lpszClassName = L"CVectorView";
    AfxSetClassRegistrationRefused(true);
    EXPECT_EQ(AfxRegisterClass(&wc), FALSE);
    // The switch has to go back off before the class can be registered again.
    AfxSetClassRegistrationRefused(false);
    // This also restores the class for later tests, since moduleHandle does its registration just
    // once.
    EXPECT_EQ(AfxRegisterClass(&wc), TRUE);
    EXPECT_EQ(AfxRegisterClass(&wc), TRUE);
    WNDCLASSW other = wc;
    other.hInstance = AfxNewModuleHandle(L"other");
    EXPECT_EQ(AfxRegisterClass(&other), FALSE);
    WNDCLASSW info;
    ASSERT_EQ(GetClassInfoW(nullptr, L"CVectorView", &info), TRUE);
    // The refused registration did not change the owner.
    EXPECT_EQ(info.hInstance, moduleHandle());
}

TEST_F(DialogTest, NotificationsReachTheMessageMap)
{
    CDialogAnswer answer;
    answer.idd = kSidesDlg;
    // The actions run in the order they are chained. Three clicks are an odd number, so the left
    // side ends at $0; two would bring it back to $1.
    answer.call(clickPreview).call(clickPreview).call(clickPreview).ok();
    input().pushDialog(answer);
    CString sides;
    ASSERT_EQ(askSides(sides), 1);
    EXPECT_EQ(sides, CString(L"左$0|右$1"));
}

TEST_F(DialogTest, ExceptionInTheDialogStillPopsTheResourcesAndDestroysTheWindow)
{
    CDialogAnswer answer;
    // No dialog id is set, and the answer still reaches this dialog. The exception leaves DoModal
    // and unwinds through askSides, whose locals clean up.
    answer.call([](CDialog&) { throw std::runtime_error("preview failed"); });
    input().pushDialog(answer);
    CString sides;
    EXPECT_THROW(askSides(sides), std::runtime_error);
    // TearDown checks the resource depth and the live windows.
}

TEST_F(DialogTest, AnswerForAnotherDialogIsLeftAndThisOneCancelled)
{
    script(L"dialog 300 ok\nint 4");
    CString sides;
    EXPECT_EQ(askSides(sides), 0);
    // Both answers are still queued: one that does not fit at the head of the queue is neither
    // used up nor skipped to reach the next.
    EXPECT_EQ(input().pendingAnswers(), 2u);
    input().clearAnswers();
}

TEST_F(DialogTest, FailedValidationShowsTheMessageAndKeepsTheDialogOpen)
{
    // One line for each DoModal below. In the first, "abc" fails on OK, the answer has nothing
    // more to do and the open dialog is cancelled.
    script(L"dialog 208 214=abc ok\ndialog 208 214=3500 215=45 ok");
    {
        AcApResourceHandleScope resources(module);
        CNumberDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.m_base, 0.0);
        // The message box took its default button and left the second dialog's answer in the
        // queue.
        ASSERT_EQ(input().messageBoxes().size(), 1u);
        EXPECT_EQ(input().messageBoxes()[0].text, CString(L"Please enter a number."));
        CNumberDlg again;
        ASSERT_EQ(again.DoModal(), IDOK);
        EXPECT_EQ(again.m_base, 3500.0);
        EXPECT_EQ(again.m_angle, 45.0);
    }
}

TEST_F(DialogTest, NumberFieldsRefuseInfinityAndNan)
{
    // 1e999 is written as an ordinary number but is beyond the range of a double, whose largest
    // value is about 1.8e308.
    for (const wchar_t* text : {L"inf", L"-INF", L"nan", L"1e999"}) {
        input().reset();
        script(CString(L"dialog 208 214=") + text + L" ok");
        AcApResourceHandleScope resources(module);
        CNumberDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << CString(text).ToUtf8();
        EXPECT_EQ(dlg.m_base, 0.0) << CString(text).ToUtf8();
        ASSERT_EQ(input().messageBoxes().size(), 1u) << CString(text).ToUtf8();
        EXPECT_EQ(input().messageBoxes()[0].text, CString(L"Please enter a number."));
    }
}

TEST_F(DialogTest, ModelessPanelIsChangedBetweenPrompts)
{
    // A modeless dialog outlives the call that creates it, so it is made on the heap and deleted
    // by hand below.
    COptionsDlg* dlg = new COptionsDlg;
    {
        // The module's resources are needed only while Create looks up the template; the panel
        // then works without them.
        AcApResourceHandleScope resources(module);
        ASSERT_TRUE(dlg->Create(kOptionsDlg, acedGetAcadFrame()));
    }
    dlg->ShowWindow(SW_SHOW);
    EXPECT_EQ(static_cast<int>(dlg->m_floor.GetItemData(dlg->m_floor.GetCurSel())), 2)
        << "sorted: \"centre line\" comes first";
    EXPECT_EQ(dlg->m_edits, 0);

    // An options line is applied on the way to the next prompt, and the int line after it answers
    // that prompt. The first acedGetInt thus uses the first two lines and leaves the other two for
    // the second.
    script(L"options 204 207=\"inner faces\" 209=@1 221=0 231=1 240=12\nint 1\noptions 204 207=#5\nint 2");
    int v = 0;
    ASSERT_EQ(acedGetInt(L"\nN:", &v), RTNORM);
    EXPECT_EQ(static_cast<int>(dlg->m_floor.GetItemData(dlg->m_floor.GetCurSel())), 0);
    EXPECT_EQ(static_cast<int>(dlg->m_wall.GetItemData(dlg->m_wall.GetCurSel())), 1);
    EXPECT_EQ(dlg->m_boundVisible, 1) << "members change only through UpdateData";
    // Copies the controls into the members through DoDataExchange; until then m_boundVisible keeps
    // its old 1.
    ASSERT_TRUE(dlg->UpdateData(TRUE));
    EXPECT_EQ(dlg->m_boundVisible, 0);
    EXPECT_EQ(dlg->m_choice, 1);
    EXPECT_EQ(dlg->m_edits, 1);

    // An option that cannot be applied is logged, and the prompt still gets its number.
    ASSERT_EQ(acedGetInt(L"\nN:", &v), RTNORM);
    EXPECT_NE(uiLog().find("control 207: no item fits \"#5\""), std::string::npos) << uiLog();
    EXPECT_EQ(static_cast<int>(dlg->m_floor.GetItemData(dlg->m_floor.GetCurSel())), 0) << "unchanged";

    dlg->ShowWindow(SW_HIDE);
    script(L"options 204 221=1\nint 3");
    ASSERT_EQ(acedGetInt(L"\nN:", &v), RTNORM);
    EXPECT_NE(uiLog().find("control 221: the control is hidden"), std::string::npos) << "a hidden panel takes no clicks";

    // The window goes before the object. TearDown would report a window that was still alive.
    dlg->DestroyWindow();
    delete dlg;
    script(L"options 204 221=1\nint 3");
    ASSERT_EQ(acedGetInt(L"\nN:", &v), RTNORM);
    EXPECT_NE(uiLog().find("dialog 204 is not open"), std::string::npos);
}

TEST_F(DialogTest, TemplatesAreFoundInTheCurrentResourcesFirst)
{
    HINSTANCE other = AfxNewModuleHandle(L"other");
    // Uses the same id as the module's own template, so the lookup has two to choose from.
    AfxRegisterDialogTemplate(other, CDialogTemplate(kSidesDlg, L"other's").button(IDOK, L"OK"));
    EXPECT_EQ(AfxFindDialogTemplate(kSidesDlg)->caption(), CString(L"单梁装饰")) << "first registered wins";
    {
        AcApResourceHandleScope resources(other);
        EXPECT_EQ(acDocManagerPtr()->depth(), 1);
        EXPECT_EQ(AfxFindDialogTemplate(kSidesDlg)->caption(), CString(L"other's"));
    }
    // Removes the second template again, so later lookups of this id are not affected.
    AfxUnregisterDialogTemplates(other);
    EXPECT_EQ(AfxFindDialogTemplate(999), nullptr);
    CDialog missing(999);
    // Without a template DoModal gives -1, which differs from both IDOK and IDCANCEL.
    EXPECT_EQ(missing.DoModal(), -1);
    EXPECT_FALSE(missing.Create(999));
}

TEST_F(DialogTest, UnbalancedPopIsIgnoredAndCounted)
{
    const HINSTANCE before = AfxGetResourceHandle();
    // Pops with nothing pushed. The depth stays at 0 and does not go negative, so a later push and
    // pop still balance.
    acDocManagerPtr()->popResourceHandle();
    EXPECT_EQ(acDocManagerPtr()->depth(), 0);
    EXPECT_EQ(acDocManagerPtr()->unbalancedPops(), 1);
    EXPECT_EQ(AfxGetResourceHandle(), before);
}

TEST_F(DialogTest, ComboBoxIndicesAndItemData)
{
    COptionsDlg dlg;
    {
        AcApResourceHandleScope resources(module);
        ASSERT_TRUE(dlg.Create(kOptionsDlg));
    }
    CComboBox& cb = dlg.m_floor;
    EXPECT_EQ(static_cast<int>(cb.GetItemData(-1)), -1) << "no selection reads as -1";
    // The list already holds "centre line" and "inner faces" from OnInitDialog. With Alpha and
    // beta sorted in before them, there are four items.
    EXPECT_EQ(cb.AddString(L"Alpha"), 0) << "sorted, case-insensitive";
    EXPECT_EQ(cb.AddString(L"beta"), 1);
    // Index -1 appends, so "aaa" lands at 4, although sorting would have put it first.
    EXPECT_EQ(cb.InsertString(-1, L"aaa"), 4) << "insert never sorts";
    // Item 2 is "centre line". Deleting "Alpha" at 0 moves it to 1, and the selection moves with
    // it.
    cb.SetCurSel(2);
    cb.DeleteString(0);
    EXPECT_EQ(cb.GetCurSel(), 1) << "the selection follows its item";
    // An index past the end does more than fail: it also clears the current selection.
    EXPECT_EQ(cb.SetCurSel(9), CB_ERR);
    EXPECT_EQ(cb.GetCurSel(), CB_ERR);
    // FindString matches the start of an item without regard to case; FindStringExact needs the
    // whole text, so "centre" does not find "centre line".
    EXPECT_EQ(cb.FindString(-1, L"CEN"), 1);
    EXPECT_EQ(cb.FindStringExact(-1, L"centre"), CB_ERR);
    auto* same = static_cast<CComboBox*>(dlg.GetDlgItem(207));
    EXPECT_EQ(same, &dlg.m_floor) << "GetDlgItem gives the attached member";
    auto* wall = static_cast<CComboBox*>(dlg.GetDlgItem(209));
    EXPECT_EQ(wall->GetCount(), 2);
    EXPECT_EQ(dlg.GetDlgItem(555), nullptr);
}

TEST_F(DialogTest, MessageBoxesTakeTheirAnswerOrTheDefault)
{
    // Without an answer the default button is taken: the first, or the second with MB_DEFBUTTON2.
    // "msgbox yes" does not fit a box with just OK, so it is used up but does not count as
    // scripted. "int 3" is no message box answer and stays queued, hence left = 1.
    struct Case {
        const wchar_t* queued;
        UINT flags;
        int answer;
        bool scripted;
        size_t left;
    } cases[] = {
        {L"", MB_YESNO | MB_ICONINFORMATION, IDYES, false, 0},
        {L"", MB_YESNO | MB_DEFBUTTON2, IDNO, false, 0},
        {L"msgbox no", MB_YESNO, IDNO, true, 0},
        {L"msgbox yes", MB_OK, IDOK, false, 0},
        {L"int 3", MB_OKCANCEL, IDOK, false, 1},
        {L"msgbox cancel", MB_OKCANCEL, IDCANCEL, true, 0},
    };
    for (const Case& c : cases) {
        // The box count of 1 below and the leftover "int 3" both depend on this reset.
        input().reset();
        script(c.queued);
        EXPECT_EQ(UIFunction::VXMessageBox(L"\n 是否尝试误差设置？", L"", c.flags), c.answer) << CString(c.queued).ToUtf8();
        ASSERT_EQ(input().messageBoxes().size(), 1u);
        EXPECT_EQ(input().messageBoxes()[0].scripted, c.scripted);
        EXPECT_EQ(input().pendingAnswers(), c.left);
        // The text passed in starts with a line break and a space; the log shows it without them.
        EXPECT_NE(uiLog().find("[message box] 是否尝试误差设置？ -> "), std::string::npos) << uiLog();
    }
    input().reset();
    EXPECT_EQ(AfxMessageBox(L"plain"), IDOK);
    EXPECT_EQ(commandLine(), "") << "message boxes stay off the command line";
}

} // namespace
