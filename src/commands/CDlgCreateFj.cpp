/*
 * Fills three mode lists whose rows pair a display text with a mode value as item data. Readers
 * should go by that data, because a row's index depends on the list's sorting.
 */
#include "CDlgCreateFj.h"

#include "DeResources.h"
#include "DlgCreateFjFun.h"

#include "common/DeConstants.h"
#include "mfc/CDataExchange.h"

CDlgCreateFj::CDlgCreateFj(CWnd* pParentWnd) : CDialog(kIddDlgCreateFj, pParentWnd) {}

CDlgCreateFj::~CDlgCreateFj() = default;

BOOL CDlgCreateFj::OnInitDialog()
{
    // Binds the combo members through DoDataExchange, so it must come before the first
    // AddComboItem.
    CDialog::OnInitDialog();
    AddComboItem(m_wallDeMode, DeConst::kWallLineModeInner, DeConst::kWallLineInner);
    AddComboItem(m_wallDeMode, DeConst::kWallLineModeInnerWithBwc, DeConst::kWallLineInnerWithBwc);
    // Floor and ceiling offer the same two modes; the wall list differs in its second row.
    for (CComboBox* combo : {&m_floorMode, &m_ceilingMode}) {
        AddComboItem(*combo, DeConst::kWallLineModeInner, DeConst::kWallLineInner);
        AddComboItem(*combo, DeConst::kWallLineModeCentre, DeConst::kWallLineCentre);
    }
    // Mode 0 is the default of every list, wherever the list sorts it.
    SelectComboItemOfData(m_floorMode, DeConst::kWallLineInner);
    SelectComboItemOfData(m_ceilingMode, DeConst::kWallLineInner);
    SelectComboItemOfData(m_wallDeMode, DeConst::kWallLineInner);
    return TRUE;
}

void CDlgCreateFj::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 207, m_floorMode);
    DDX_Control(pDX, 208, m_ceilingMode);
    DDX_Control(pDX, 209, m_wallDeMode);
    // Updates m_boundVisible only during an exchange, so a reader needs UpdateData(TRUE) first.
    DDX_Check(pDX, 221, m_boundVisible);
}
