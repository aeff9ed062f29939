#include "CDlgCreateFj.h"

#include "DeResources.h"

#include "common/DeConstants.h"
#include "mfc/CDataExchange.h"

namespace {

void AddMode(CComboBox& combo, const CString& text, int mode)
{
    const int at = combo.AddString(text.GetString());
    combo.SetItemData(at, static_cast<DWORD_PTR>(mode));
}

} // namespace

CDlgCreateFj::CDlgCreateFj(CWnd* pParentWnd) : CDialog(kIddDlgCreateFj, pParentWnd) {}

CDlgCreateFj::~CDlgCreateFj() = default;

BOOL CDlgCreateFj::OnInitDialog()
{
    CDialog::OnInitDialog();
    AddMode(m_wallDeMode, DeConst::kWallLineModeInner, DeConst::kWallLineInner);
    AddMode(m_wallDeMode, DeConst::kWallLineModeInnerWithBwc, DeConst::kWallLineInnerWithBwc);
    for (CComboBox* combo : {&m_floorMode, &m_ceilingMode}) {
        AddMode(*combo, DeConst::kWallLineModeInner, DeConst::kWallLineInner);
        AddMode(*combo, DeConst::kWallLineModeCentre, DeConst::kWallLineCentre);
    }
    m_floorMode.SetCurSel(0);
    m_ceilingMode.SetCurSel(0);
    m_wallDeMode.SetCurSel(0);
    return TRUE;
}

void CDlgCreateFj::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 207, m_floorMode);
    DDX_Control(pDX, 208, m_ceilingMode);
    DDX_Control(pDX, 209, m_wallDeMode);
    DDX_Check(pDX, 221, m_boundVisible);
}
