/*
 * Edits the offset of a wall finish on a double click. The click is checked and the new length
 * asked for while the entity is only open for read; the document is locked and the entity opened
 * for write after a valid answer. One shared editor object is attached to the entity class on
 * registration and removed on withdrawal.
 */
#include "CWallDeDoubleClick.h"

#include "logic/DecorateLogic.h"

#include "acad/AcApDocManager.h"
#include "acad/AcEdCommandLine.h"
#include "acad/AcEdSelectionSet.h"
#include "qvlogikernel/ZQPropertyDlg.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxcadbase/vxcommon.h"

#include <cwchar>

namespace {

CWallDeDoubleClick* g_editor = nullptr;

// A whole number above 0 written as the whole text; 0 otherwise.
int PositiveLength(const CString& text)
{
    // The end pointer rejects trailing text, so "120" gives 120 and "12a" gives 0. The upper limit
    // also catches values that wcstol clamps on overflow.
    wchar_t* end = nullptr;
    const long v = std::wcstol(text.GetString(), &end, 10);
    if (text.IsEmpty() || *end != L'\0' || v <= 0 || v > 1000000000L)
        return 0;
    return static_cast<int>(v);
}

} // namespace

void CWallDeDoubleClick::startEdit(AcDbEntity* entity, AcGePoint3d pt)
{
    pt.z = 0.0;
    CVxAcWallDerocate* de = CVxAcWallDerocate::cast(entity);
    if (!de) {
        acutPrintf(L"Error: Invalid CVxAcWallDerocate Object");
        return;
    }
    const int oldLength = de->GetOffsetWall();
    CGeBorder edge = de->GetBorder();
    if (oldLength == 0 || !de->IsClickOffsetWall(pt))
        return;
    CString text;
    if (!ZQPubFun::ShowPropertyDlg(L"干挂长度", vxcommon::CStr(oldLength), L"$zhengzs$", L"正整数", text))
        return;
    // A length of 0 or less would put the finish on or across its edge.
    const int newLength = PositiveLength(text);
    if (newLength == 0)
        return;

    const AcApDocLockScope lock; // released on every way out, also by an exception
    if (de->upgradeOpen() != Acad::eOk) {
        acutPrintf(L"Error: Could Not open CVxAcWallDerocate Object");
        return;
    }
    if (newLength != oldLength) {
        // The finish moves to the right of its edge by the difference: from 100 to 150 moves it 50
        // outwards, from 100 to 80 moves it 20 back.
        AcGeVector3d v = edge.GetLeftVector();
        v.negate();
        edge.MoveByZoom(v, newLength - oldLength);
        de->setStartPoint(edge.GetBeginPt());
        de->setEndPoint(edge.GetEndPt());
        de->SetBulge(edge.GetBulge());
        de->SetOffsetWall(newLength);
        de->ClickOffsetWall(0);
    }
    de->unhighlight(AcDbFullSubentPath(), true);
    // The id is taken while the entity is still open, because de must not be used after close.
    const AcDbObjectId id = de->objectId();
    de->close();
    CDecorateLogic::Instance()->RefitWallDeToHost(id);
    acedSSSetFirst(nullptr, nullptr);
}

void RegisterWallDeDoubleClick()
{
    if (!g_editor)
        g_editor = new CWallDeDoubleClick();
    CVxAcWallDerocate::desc()->addX(AcDbDoubleClickEdit::desc(), g_editor);
}

void WithdrawWallDeDoubleClick()
{
    // Detaches only this module's own editor; another one attached since then stays. This comes
    // before the delete, so the class is not left pointing to a freed object.
    if (CVxAcWallDerocate::desc()->getX(AcDbDoubleClickEdit::desc()) == g_editor)
        CVxAcWallDerocate::desc()->delX(AcDbDoubleClickEdit::desc());
    delete g_editor;
    g_editor = nullptr;
}
