// The components of the automatic exterior wall finishes (modal, template
// 207 "自动布置外墙装饰"): one exterior wall-finish component (type 705)
// for concrete walls (211), brick walls (212) and other walls (213), and
// whether insulation is laid too (check 210).
//
// Each list holds an empty row (no component, item data -1, selected when
// the list is filled) and the type-705 components of the current storey
// (item data = the component id). "进入属性" (209) hands control to the
// suite's component window and refills the lists, which go back to the
// empty row. OK stores the three ids (-1 for the empty row or a typed text
// that is no item) and the check; before OK, and after Cancel, they are -1
// and 0.
#pragma once

#include "acad/CAcUiDialog.h"
#include "mfc/CComboBox.h"

class CDlgAutoWallDe : public CAcUiDialog {
public:
    explicit CDlgAutoWallDe(CWnd* pParentWnd = nullptr);
    ~CDlgAutoWallDe() override;

    int GetConcreteComId() const { return m_concreteComId; }
    int GetBrickComId() const { return m_brickComId; }
    int GetOtherComId() const { return m_otherComId; }
    int GetWithBwc() const { return m_withBwc; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // Refills one list: the empty row, then the storey's components.
    void FillWallDeCombo(CComboBox& combo);
    void OnBnClickedProp();

    CComboBox m_concrete; // 211
    CComboBox m_brick;    // 212
    CComboBox m_other;    // 213

    DECLARE_MESSAGE_MAP()

private:
    int m_withBwc = 0; // check 210
    int m_concreteComId = -1;
    int m_brickComId = -1;
    int m_otherComId = -1;
};
