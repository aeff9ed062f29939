/*
 * Lets the user choose wall-finish components from three lists that share one source. The base
 * class's data exchange binds the combo boxes, then each list is filled with names that carry
 * component ids as item data. OnOK turns the selections into plain ids, which the getters can
 * still return once the windows are gone. Opening the component window rebuilds all three lists,
 * so earlier selections are dropped.
 */
#include "CDlgAutoWallDe.h"

#include "DeResources.h"
#include "DlgCreateFjFun.h"

#include "common/DeComType.h"
#include "mfc/CDataExchange.h"
#include "projectdb/AccessProject_ComponentsTable.h"
#include "projectdb/ZQComponentManager.h"
#include "vxcadbase/vxcommon.h"
#include "vxcomsservice/CVXUI_Context.h"

#include <cwchar>

namespace {

constexpr int kNoComponent = -1;
constexpr int kOuterWallDeType = 705;

// The item data of a list's selection; -1 for none or a typed text.
int SelectedComId(const CComboBox& combo)
{
    const int sel = combo.GetCurSel();
    // GetCurSel gives a negative index when no row is selected, and that must not reach
    // GetItemData.
    return sel < 0 ? kNoComponent : static_cast<int>(combo.GetItemData(sel));
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgAutoWallDe, CAcUiDialog)
    ON_BN_CLICKED(209, &CDlgAutoWallDe::OnBnClickedProp)
END_MESSAGE_MAP()

CDlgAutoWallDe::CDlgAutoWallDe(CWnd* pParentWnd) : CAcUiDialog(kIddDlgAutoWallDe, pParentWnd) {}

CDlgAutoWallDe::~CDlgAutoWallDe() = default;

BOOL CDlgAutoWallDe::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the combo members to their controls;
    // filling them earlier would address no window.
    CAcUiDialog::OnInitDialog();
    FillWallDeCombo(m_concrete);
    FillWallDeCombo(m_brick);
    FillWallDeCombo(m_other);
    return TRUE;
}

void CDlgAutoWallDe::DoDataExchange(CDataExchange* pDX)
{
    CAcUiDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 211, m_concrete);
    DDX_Control(pDX, 212, m_brick);
    DDX_Control(pDX, 213, m_other);
    DDX_Check(pDX, 210, m_withBwc);
}

void CDlgAutoWallDe::FillWallDeCombo(CComboBox& combo)
{
    combo.ResetContent();
    AddComboItem(combo, L"", kNoComponent);
    // The suite's list format: "name\id" items separated by ";".
    const CString list =
        CAccessProject_ComponentsTable::GetComsListData(CZQComponentManager::GetCurFloorID(), kOuterWallDeType);
    CStringArray items;
    vxcommon::Split(list, L";", items);
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        CStringArray parts;
        // An item "Tile\12" splits into "Tile" and "12" and becomes a row named Tile with data 12.
        // Items without an id part or with an empty name are skipped.
        if (vxcommon::Split(items[i], L"\\", parts) < 2 || parts[0].IsEmpty())
            continue;
        AddComboItem(combo, parts[0], std::wcstol(parts[1].GetString(), nullptr, 10));
    }
    SelectComboItemOfData(combo, kNoComponent);
}

void CDlgAutoWallDe::OnBnClickedProp()
{
    // The dialog gives way to the editor while the component window is opened;
    // CompleteEditorCommand(TRUE) brings it back before the lists are refilled.
    BeginEditorCommand();
    CVXUI_Context::Open_GJXX(-1, 105);
    CompleteEditorCommand(TRUE);
    FillWallDeCombo(m_concrete);
    FillWallDeCombo(m_brick);
    FillWallDeCombo(m_other);
}

void CDlgAutoWallDe::OnOK()
{
    // A failed exchange leaves the dialog open and the stored ids unchanged.
    if (!UpdateData(TRUE))
        return;
    m_concreteComId = SelectedComId(m_concrete);
    m_brickComId = SelectedComId(m_brick);
    m_otherComId = SelectedComId(m_other);
    EndDialog(IDOK);
}
