#include "DeResources.h"

#include "acad/AcApDocManager.h"
#include "common/DeConstants.h"
#include "mfc/AfxDialogTemplate.h"
#include "mfc/AfxWndClass.h"
#include "mfc/MfcExceptions.h"

#include <cstdint>

namespace {

// The room options: how floors, ceilings and wall finishes follow the walls,
// and whether all boundaries are visible. The mode lists keep the order in
// which the dialog fills them (unsorted).
CDialogTemplate DlgCreateFjTemplate()
{
    CDialogTemplate t(kIddDlgCreateFj, L"选项");
    t.groupBox(0, L"生成方式")
        .label(0, L"楼地面:")
        .label(0, L"天  棚:")
        .label(0, L"墙装饰:")
        .comboList(207)
        .comboList(208)
        .comboList(209)
        .checkBox(221, L"是否边界都可见")
        .label(0, L"* 勾选上将可大大加快速度，但要求边界都可见");
    return t;
}

// The point-creation options: the outline mode of floors and ceilings and
// whether all boundaries are visible.
CDialogTemplate DlgPtCreateTemplate()
{
    CDialogTemplate t(kIddDlgPtCreate, L"生成设置");
    t.label(225, L"生成方式")
        .comboList(207)
        .checkBox(221, L"是否边界都可见")
        .label(0, L"* 勾选上将可大大加快速度，但要求边界都可见");
    return t;
}

// The offset of dry-hung wall finishes (no caption).
CDialogTemplate DlgGGZSTemplate()
{
    CDialogTemplate t(kIddDlgGGZS, L"");
    t.label(0, L"偏移尺寸").edit(218).label(0, L"(mm)");
    return t;
}

// The range of beam finishes: two radios, each under its picture.
CDialogTemplate DlgLiangDeTemplate()
{
    CDialogTemplate t(kIddDlgLiangDe, L"范围设置");
    t.label(0, L"")  // bitmap 218, above radio 213
        .label(0, L"") // bitmap 217, above radio 212
        .radio(213, L"考虑梁顶", true)
        .radio(212, L"不考虑梁顶");
    return t;
}

// The tilt method: three points or a base line and an angle.
CDialogTemplate DlgBianXieTemplate()
{
    CDialogTemplate t(kIddDlgBianXie, L"变斜方式");
    t.button(IDOK, L"确定", true)
        .button(IDCANCEL, L"取消")
        .groupBox(0, L"方式选择")
        .radio(204, L"三点确定", true)
        .radio(205, L"基线角度确定");
    return t;
}

// The components of the automatic exterior wall finishes.
CDialogTemplate DlgAutoWallDeTemplate()
{
    CDialogTemplate t(kIddDlgAutoWallDe, L"自动布置外墙装饰");
    t.button(IDOK, L"确定", true)
        .button(IDCANCEL, L"取消")
        .button(209, L"进入属性")
        .label(0, L"砼墙面")
        .label(0, L"砖墙面")
        .label(0, L"其他墙面")
        .comboEdit(211, true)
        .comboEdit(212, true)
        .comboEdit(213, true)
        .checkBox(210, L"保温层");
    return t;
}

// The tilt of a ceiling or roof about its base line.
CDialogTemplate DlgLeanTemplate()
{
    CDialogTemplate t(kIddDlgLean, L"倾斜设置");
    t.button(IDOK, L"确定", true)
        .button(IDCANCEL, L"取消")
        .label(216, L"基线标高")
        .edit(214)
        .label(0, L"倾斜角度")
        .edit(215)
        .label(0, L"(mm)");
    return t;
}

// The beam sides: a section preview whose sides the user switches off.
CDialogTemplate DlgLiangVectTemplate()
{
    CDialogTemplate t(kIddDlgLiangVect, L"单梁装饰");
    t.button(IDOK, L"确定", true)
        .button(IDCANCEL, L"取消")
        .label(0, L"请选择不生成单梁装饰的梁边，红色为不生成的梁边")
        .groupBox(0, L"")
        .custom(490, L"CVectorView", L"自定义1");
    return t;
}

const wchar_t kVectorViewClass[] = L"CVectorView";
HINSTANCE g_vectorViewOwner = nullptr; // the module handle the class was registered under

HINSTANCE& ResourceHandle()
{
    static HINSTANCE module = nullptr;
    return module;
}

} // namespace

HINSTANCE GetDeResourceHandle()
{
    HINSTANCE& module = ResourceHandle();
    if (!module) {
        module = AfxNewModuleHandle(L"VxDecorate");
        RegisterDeDialogTemplates();
    }
    return module;
}

void SetDeResourceHandle(HINSTANCE module)
{
    ResourceHandle() = module;
    if (module)
        RegisterDeDialogTemplates();
}

void RegisterDeDialogTemplates()
{
    const HINSTANCE module = GetDeResourceHandle();
    AfxRegisterDialogTemplate(module, DlgCreateFjTemplate());
    AfxRegisterDialogTemplate(module, DlgLiangVectTemplate());
    AfxRegisterDialogTemplate(module, DlgPtCreateTemplate());
    AfxRegisterDialogTemplate(module, DlgGGZSTemplate());
    AfxRegisterDialogTemplate(module, DlgLiangDeTemplate());
    AfxRegisterDialogTemplate(module, DlgBianXieTemplate());
    AfxRegisterDialogTemplate(module, DlgAutoWallDeTemplate());
    AfxRegisterDialogTemplate(module, DlgLeanTemplate());
}

void PopResourceHandle() { acDocManagerPtr()->popResourceHandle(); }

void RegisterVectorViewClass()
{
    const HINSTANCE module = GetDeResourceHandle();
    WNDCLASSW info;
    if (GetClassInfoW(module, kVectorViewClass, &info))
        return;
    WNDCLASSW wc;
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &DefWindowProcW;
    wc.hInstance = module;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_MENU + 1));
    wc.lpszClassName = kVectorViewClass;
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
    g_vectorViewOwner = module;
}

void UnregisterVectorViewClass()
{
    if (g_vectorViewOwner)
        UnregisterClassW(kVectorViewClass, g_vectorViewOwner);
    g_vectorViewOwner = nullptr;
}
