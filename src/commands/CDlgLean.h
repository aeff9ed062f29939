// The tilt of a ceiling or roof about its base line (modal, template 208
// "倾斜设置"): the base elevation (edit 214, mm) and the tilt angle in
// degrees (edit 215, 30 by default).
//
// The caller sets the finish's component id and the base elevation as the
// dialog shows it, runs the dialog and, after OK, reads GetBaseBG (the base
// elevation relative to the storey) and GetLeanAngle (radians). At init
// the dialog asks the component service how elevations of the finish's
// component type are given: as project elevations (mode 1; label 216 reads
// "基线工程标高:", and GetBaseBG subtracts the storey's elevation) or
// relative to the storey (label "基线楼层标高:"). When the service cannot
// tell, the box "无法知道是工程标高还是楼层标高!" says so and the value is
// taken as relative. A value that is no number keeps the dialog open with
// the standard message.
#pragma once

#include "qvlogikernel/CVxDialogBase.h"

class CDlgLean : public CVxDialogBase {
public:
    explicit CDlgLean(CWnd* pParentWnd = nullptr);
    ~CDlgLean() override;

    void SetBaseBG(double baseBG) { m_baseBG = baseBG; }
    void SetComId(int comId) { m_comId = comId; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The storey's elevation and the elevation mode of comType on the
    // current storey: 1 when known, else 0 after the message box (outputs
    // untouched).
    int GetFloorBGInfo(int comType, int& refMode, double& storeyElev);

    double GetBaseBG() const;
    double GetLeanAngle() const;
    int GetRefMode() const { return m_refMode; }
    double GetStoreyElev() const { return m_storeyElev; }

private:
    int m_comId = -1;
    int m_refMode = 0;         // 1: project elevations
    double m_storeyElev = 0.0; // the storey's elevation, known at init
    double m_baseBG = 0.0;     // edit 214
    double m_angle = 30.0;     // edit 215, degrees
};
