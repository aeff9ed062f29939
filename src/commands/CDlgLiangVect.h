// The beam-side dialog (modal, template 219 "单梁装饰"): which sides of a
// beam get a beam finish.
//
// The caller sets the beam's component id, runs the dialog with the
// module's resources current and, after OK, takes the side text. The side
// list comes from the beam component's section attribute "JMBianOrder"
// (side names joined by "|"); each side starts as getting a finish
// ("<side>$1"), and the user switches sides off ("<side>$0") and on again.
// OK joins the list with "|" into the side text; before OK, and after any
// other end, the text is empty. A component without a section drawing
// ("VectorID") gives the box "查找配筋图ID出错" and the dialog ends
// cancelled. The section preview itself is not modelled: every side of the
// order counts as drawn.
//
// The dialog owns its side list and text; it holds no entity and no
// project data beyond the component id.
#pragma once

#include "CDialog_Common.h"

#include "mfc/CStringArray.h"

class CDlgLiangVect : public CDialog_Common {
public:
    explicit CDlgLiangVect(CWnd* pParentWnd = nullptr);
    ~CDlgLiangVect() override;

    // The beam's component id; set before DoModal.
    void SetComId(int comId) { m_comId = comId; }
    int GetComId() const { return m_comId; }

    // A copy of the side text ("" before OK).
    CString GetBianStr() const { return m_bianStr; }
    // The side list as it stands.
    const CStringArray& GetBianList() const { return m_bianList; }

    // Switches one side: the entry of exactly that side (name + "$1" or
    // name + "$0") goes from "$1" to "$0" or back. 1 when an entry was
    // switched; 0 (nothing changed) for an empty name or a side missing from
    // the list.
    int ToggleSide(const CString& name);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The preview's click (-161 from control 490): a hit on a segment
    // switches the side of the segment's name and sets the segment's pen
    // (the modified colour for a side switched off, white for one switched
    // on). Other hits do nothing; a side missing from the list, or anything
    // thrown, gives the box "Error:OnVectorGetClick" with the list
    // unchanged.
    void OnVectorGetClick(NMHDR* hdr, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    // The side list from the component's "JMBianOrder": one entry per side
    // name, each marked as getting a finish.
    void LoadBianList();

    int m_comId = -1;
    CStringArray m_bianList;
    CString m_bianStr;
};

// The beam-side question of the common layer (DePubFun::AskLiangVect): runs
// the dialog for the beam component comId with the module's resources
// current. 1 and sides = the side text on OK; 0 with sides untouched on any
// other end. The resource handle pushed for the dialog is popped on every
// way out; an exception from the dialog passes on after that.
int AskLiangSidesByDialog(int comId, CString& sides);
