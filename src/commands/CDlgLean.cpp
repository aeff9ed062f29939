/*
 * Takes a base elevation and a tilt angle, and converts both for the caller. The elevation mode
 * found at init decides the label and also whether GetBaseBG subtracts the storey's elevation.
 */
#include "CDlgLean.h"

#include "DeResources.h"

#include "acad/VXMessageBox.h"
#include "mfc/CDataExchange.h"
#include "projectdb/ZQComponentManager.h"
#include "vxcomsservice/CComsService.h"

CDlgLean::CDlgLean(CWnd* pParentWnd) : CVxDialogBase(kIddDlgLean, pParentWnd) {}

CDlgLean::~CDlgLean() = default;

BOOL CDlgLean::OnInitDialog()
{
    CVxDialogBase::OnInitDialog();
    const int comType = CZQComponentManager::GetComType(m_comId);
    // The result is ignored because a failure leaves m_refMode as it was, 0 by default, and so
    // selects the storey label.
    GetFloorBGInfo(comType, m_refMode, m_storeyElev);
    SetDlgItemText(216, m_refMode == 1 ? L"基线工程标高:" : L"基线楼层标高:");
    return TRUE;
}

void CDlgLean::DoDataExchange(CDataExchange* pDX)
{
    CVxDialogBase::DoDataExchange(pDX);
    DDX_Text(pDX, 214, m_baseBG);
    DDX_Text(pDX, 215, m_angle);
}

int CDlgLean::GetFloorBGInfo(int comType, int& refMode, double& storeyElev)
{
    // Locals receive the service's values, so the caller's outputs change only on success.
    int baseBg = 0, absFlag = 0;
    if (!CComsService::GetCurFloorBGInfo_ComType(comType, CComsService::kCurrentFloor, baseBg, absFlag)) {
        UIFunction::VXMessageBox(L"无法知道是工程标高还是楼层标高!", L"", MB_OK);
        return 0;
    }
    refMode = absFlag;
    storeyElev = static_cast<double>(baseBg);
    return 1;
}

// With a storey at 3000, an entry of 6000 gives 3000 in mode 1 and stays 6000 otherwise.
double CDlgLean::GetBaseBG() const { return m_refMode == 1 ? m_baseBG - m_storeyElev : m_baseBG; }

// The default 30 degrees gives about 0.5236.
double CDlgLean::GetLeanAngle() const { return m_angle / 180.0 * 3.141592653589793; }
