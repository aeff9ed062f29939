/*
 * Lets the user switch beam sides on and off by clicking segments of a section preview. Init
 * builds a list of entries made of a side name and a state suffix, clicks flip the suffix, and
 * OnOK joins the entries into the text the caller fetches. Component data is only read, so the
 * joined text is the sole result.
 */
#include "CDlgLiangVect.h"

#include "DeResources.h"

#include "acad/VXMessageBox.h"
#include "qvvectorview/CVectorView.h"

#include "acad/AcApResourceHandleScope.h"

#include "projectdb/ComParmsSet_ParmName.h"
#include "projectdb/ComponentsContainer.h"

namespace {

const wchar_t kSideOrderAttr[] = L"JMBianOrder";
// These suffixes are part of the returned text as well as the list's state marks, so a change here
// also changes what callers receive.
const wchar_t kSideOn[] = L"$1";
const wchar_t kSideOff[] = L"$0";

} // namespace

BEGIN_MESSAGE_MAP(CDlgLiangVect, CDialog_Common)
    ON_NOTIFY(kVectorViewClickCode, 490, &CDlgLiangVect::OnVectorGetClick)
END_MESSAGE_MAP()

CDlgLiangVect::CDlgLiangVect(CWnd* pParentWnd) : CDialog_Common(kIddDlgLiangVect, pParentWnd) {}

CDlgLiangVect::~CDlgLiangVect() = default;

BOOL CDlgLiangVect::OnInitDialog()
{
    CDialog_Common::OnInitDialog();
    m_bianList.RemoveAll();
    if (CComponentsContainer::GetComParms_VectorID(m_comId) == 0) {
        UIFunction::VXMessageBox(L"查找配筋图ID出错", L"", MB_OK);
        // Without a section nothing can be chosen: the question ends as
        // cancelled, never with an empty side text as its answer.
        EndDialog(IDCANCEL);
        return FALSE;
    }
    LoadBianList();
    return TRUE;
}

void CDlgLiangVect::LoadBianList()
{
    m_bianList.RemoveAll();
    CString order;
    // Without the attribute the list stays empty and the dialog still opens; OK then yields an
    // empty text.
    if (!CComponentsContainer::GetComAttribute(m_comId, CComParmsSet_ParmName::Vector_ParmType, kSideOrderAttr,
                                               order))
        return;
    int at = 0;
    for (;;) {
        const CString side = order.Tokenize(L"|", at);
        // Tokenize sets the position to -1 only when no token is left, so the last side is still
        // added. An order "A|B" gives "A$1" and "B$1".
        if (at < 0)
            break;
        if (!side.IsEmpty())
            m_bianList.Add(side + kSideOn);
    }
}

int CDlgLiangVect::ToggleSide(const CString& name)
{
    if (name.IsEmpty())
        return 0;
    // The entry of exactly this side: its name is the part before "$" (a
    // side whose name ends another side's name is a side of its own).
    for (INT_PTR i = 0; i < m_bianList.GetSize(); ++i) {
        // Whole entries are compared, and the function returns after the first match: "A$1"
        // becomes "A$0", and a second call restores it. If a name occurs twice, only its first
        // entry is switched.
        if (m_bianList[i] == name + kSideOn)
            m_bianList[i] = name + kSideOff;
        else if (m_bianList[i] == name + kSideOff)
            m_bianList[i] = name + kSideOn;
        else
            continue;
        return 1;
    }
    return 0;
}

void CDlgLiangVect::OnVectorGetClick(NMHDR* hdr, LRESULT* result)
{
    if (result)
        *result = 0;
    auto* click = static_cast<NMVECTORVIEWCLICK*>(hdr);
    // Keeps exceptions from leaving the notification handler and passing into the window's message
    // dispatch.
    try {
        if (click->hitKind != NMVECTORVIEWCLICK::kHitSegment || click->sideName.IsEmpty())
            return;
        if (!ToggleSide(click->sideName)) {
            UIFunction::VXMessageBox(L"Error:OnVectorGetClick", L"", MB_OK);
            return;
        }
        // ToggleSide reports only that it found the side, so the new state is read back from the
        // list to choose the pen.
        bool off = false;
        for (INT_PTR i = 0; i < m_bianList.GetSize(); ++i)
            if (m_bianList[i] == click->sideName + kSideOff)
                off = true;
        click->pen = off ? CVectorViewParm_Parms::m_ModifColor : RGB(255, 255, 255);
    } catch (...) {
        UIFunction::VXMessageBox(L"Error:OnVectorGetClick", L"", MB_OK);
    }
}

void CDlgLiangVect::OnOK()
{
    // The base call ends the modal loop but the object lives on, so the text can be built
    // afterwards; the caller reads it after DoModal returns. A list of "A$1" and "B$0" gives
    // "A$1|B$0".
    CDialog_Common::OnOK();
    CString joined;
    for (INT_PTR i = 0; i < m_bianList.GetSize(); ++i) {
        if (i > 0)
            joined += L"|";
        joined += m_bianList[i];
    }
    m_bianStr = joined;
}

int AskLiangSidesByDialog(int comId, CString& sides)
{
    const AcApResourceHandleScope resources(GetDeResourceHandle()); // popped after the dialog is gone
    CDlgLiangVect dlg;
    dlg.SetComId(comId);
    if (dlg.DoModal() != IDOK)
        return 0;
    // Written only after IDOK, which leaves the caller's text alone on a cancel.
    sides = dlg.GetBianStr();
    return 1;
}
