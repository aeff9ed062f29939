// Bodies of the line-finish commands: wall finishes on picked wall sides,
// offset and dry-hung wall finishes, column finishes, skirting and wainscot,
// and beam finishes on picked beam spans.
#include "DerocateCmd.h"

#include "CDerocateHIM.h"
#include "CDlgAutoWallDe.h"
#include "DeResources.h"
#include "CDlgGGZS.h"
#include "common/DeData.h"
#include "common/DeRelationRecords.h"
#include "common/NumericText.h"
#include "common/TVxAcDbOpenAcTion.h"
#include "logic/DecorateLogic.h"

#include "acad/AcEdCommandLine.h"
#include "acad/VXMessageBox.h"
#include "acad/adscodes.h"
#include "acad/AcApDocManager.h"
#include "acdb/AcDbOpen.h"
#include "modelwall/WallExport.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CCmdLogic.h"
#include "qvlogikernel/CCorrectByAxis.h"
#include "qvlogikernel/CEraseEnt.h"
#include "qvlogikernel/CFjReDe.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcLiangZZ.h"
#include "vxarxbase/VxFunObject.h"

namespace {

const wchar_t kUnit[] = L"DerocateCmdLine.cpp";

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }
CDecorateLogic& Logic() { return *CDecorateLogic::Instance(); }
CDerocateHIM& Him() { return *CDerocateHIM::Instance(); }
void Align(const AcArray<AcDbObjectId>& ids) { CCorrectByAxis::AlignByAxis(WorkingDb(), ids); }

// One finish per picked border until the pick reports failure; each pass
// starts with an empty border and a fresh list.
template <class Pick, class Lay>
void BorderLoop(Pick pick, Lay lay)
{
    for (;;) {
        CGeBorder border;
        if (!pick(border))
            return;
        AcArray<AcDbObjectId> ids;
        lay(border, ids);
    }
}

// One drawn line (erased at the end of the pass, made or not) handed to
// make, the new finishes aligned. false when nothing was drawn.
template <class Make>
bool DrawnLinePass(Make make)
{
    AcDbObjectId line;
    const int drawn = Him().DrawDeFree(line);
    CEraseEnt eraseLine(line);
    if (!drawn)
        return false;
    AcArray<AcDbObjectId> ids;
    make(line, ids);
    Align(ids);
    return true;
}

// The outer-wall outline exists; else the box that asks for it first.
bool HasOuterWallOutline()
{
    AcDbObjectIdArray outline;
    WallExport::GetWQWBX(WorkingDb(), outline);
    if (!outline.isEmpty())
        return true;
    UIFunction::VXMessageBox(L"请先生成外墙外边线", L"", 64);
    return false;
}

} // namespace

void CDerocateCmd::ZsWqDe()
{
    if (!HasOuterWallOutline())
        return;
    acDocManagerPtr()->pushResourceHandle(GetDeResourceHandle());
    struct Pop {
        ~Pop() { PopResourceHandle(); }
    } pop;
    CDlgAutoWallDe dlg;
    // Only OK goes on: a dialog that could not be made (-1) makes nothing.
    if (dlg.DoModal() != IDOK)
        return;
    AcArray<AcDbObjectId> ids;
    Logic().CreateOuterWallDe(dlg.GetConcreteComId(), dlg.GetBrickComId(), dlg.GetOtherComId(), dlg.GetWithBwc(),
                              ids);
}

void CDerocateCmd::ZsWqBwc()
{
    if (CZQComponentManager::GetCurComID() == -1)
        return;
    if (!HasOuterWallOutline())
        return;
    AcArray<AcDbObjectId> ids;
    Logic().CreateOuterBwc(ids);
}

void CDerocateCmd::ZsLayBwc()
{
    BorderLoop([](CGeBorder& b) { return Him().GetBwcBorder(b); },
               [](const CGeBorder& b, AcArray<AcDbObjectId>& ids) { Logic().LayBwc(b, ids); });
}

void CDerocateCmd::ZsDrawDeFree()
{
    while (DrawnLinePass([](const AcDbObjectId& line, AcArray<AcDbObjectId>& ids) {
        switch (CZQComponentManager::GetCurComType()) {
        case 703:
        case 704:
        case 705:
        case 706:
            Logic().CreateWallDeAlongEnt(line, ids);
            break;
        case 707:
            Logic().CreatePoleDeAlongPoly(line, ids);
            break;
        case 712:
            Logic().CreateBwcAlongPoly(line, ids);
            break;
        default: // no line finish of this component type
            break;
        }
    })) {
    }
}

void CDerocateCmd::DrawBwcFree()
{
    if (CZQComponentManager::GetCurComID() == -1)
        return;
    DrawnLinePass(
        [](const AcDbObjectId& line, AcArray<AcDbObjectId>& ids) { Logic().CreateBwcAlongPoly(line, ids); });
}

void CDerocateCmd::DrawWallDeFree()
{
    DrawnLinePass(
        [](const AcDbObjectId& line, AcArray<AcDbObjectId>& ids) { Logic().CreateWallDeAlongEnt(line, ids); });
}

void CDerocateCmd::ZsLayWallDe()
{
    BorderLoop([](CGeBorder& b) { return Him().GetWallDeBorder(b); },
               [](const CGeBorder& b, AcArray<AcDbObjectId>& ids) { Logic().LayWallDe(b, ids); });
}

void CDerocateCmd::ZsLayWallDeOffset()
{
    for (;;) {
        CGeBorder border;
        AcDbObjectId wall;
        int offset = 0;
        if (!Him().GetWallDeOffsetBorder(border, wall, offset))
            return;
        AcArray<AcDbObjectId> ids;
        Logic().LayOffsetWallDe(border, wall, offset, ids);
    }
}

void CDerocateCmd::ZsDrawGgzsFree()
{
    ShowDlgGGZS(1);
    AcArray<AcDbObjectId> ids;
    {
        AcDbObjectId line;
        const int drawn = Him().DrawGgzsFree(line);
        CEraseEnt eraseLine(line);
        if (drawn) {
            // The offset as typed: a text that is no number is refused like a
            // negative one (the dialog's own reading would take "abc" as 0
            // and "12abc" as 12).
            double offset = 0.0;
            if (!DePubFun::ToNumber(GetDlgGGZSOffsetText(), offset) || offset < 0.0)
                UIFunction::VXMessageBox(L"偏移尺寸不能小于零！", L"", 0);
            else
                Logic().DrawDeAlongLine(line, offset, ids);
        }
        Align(ids);
        SetDlgGGZSVisible(0);
    } // the drawn line goes last
}

void CDerocateCmd::ZsLayPoleDe()
{
    for (;;) {
        AcArray<AcDbObjectId> poles;
        if (!Him().SelPole(poles))
            return;
        for (int i = 0; i < poles.length(); ++i) {
            AcArray<AcDbObjectId> ids;
            Logic().CreatePoleDeAlongPoly(poles[i], ids);
            Align(ids);
        }
    }
}

void CDerocateCmd::ZsLayQqtj()
{
    for (;;) {
        AcArray<AcDbObjectId> walls;
        if (!Him().SelWallDe(walls))
            return;
        AcArray<AcDbObjectId> pieces;
        Logic().LayQQTJ(walls, pieces);
    }
}

void CDerocateCmd::ZsRebuildQqtj()
{
    Logic().RepairQQTJLinks();
    AcDbObjectIdArray rooms;
    ZQPubFun::GetObjsOfComtype(WorkingDb(), 701, rooms);
    AcArray<AcDbObjectId> heldByRooms;
    for (int i = 0; i < rooms.length(); ++i) {
        AcArray<AcDbObjectId> ceilings, wallDes;
        AcDbObjectId floor;
        if (!CFjReDe::GetReToJf(rooms[i], ceilings, floor, wallDes)) {
            // Writing back what could not be read would drop the room's
            // ceilings and floor.
            acutPrintf(L"\nThe relation of a room could not be read; its skirting and wainscot are left as they are.");
            continue;
        }
        heldByRooms.append(wallDes);
        AcArray<AcDbObjectId> pieces, handled;
        Logic().RebuildQQTJOfWallDe(wallDes, 0, pieces, handled);
        AcArray<AcDbObjectId> list = handled;
        list.append(pieces);
        CFjReDe::SetReToJf(rooms[i], ceilings, floor, list, 0);
    }
    AcDbObjectIdArray rest;
    AcArray<int> types;
    types.append(704);
    types.append(705);
    ZQPubFun::GetObjsOfComtype(WorkingDb(), types, rest);
    AcArray<AcDbObjectId> walls = rest;
    DePubFun::RemoveRepeatIds(walls);
    DePubFun::RemoveIdsOf(walls, heldByRooms);
    AcArray<AcDbObjectId> pieces, handled;
    Logic().RebuildQQTJOfWallDe(walls, 1, pieces, handled);
}

void CDerocateCmd::ClearLiangPick(AcDbObjectId beam, AcDbObjectId support)
{
    if (support.isNull()) {
        VxFun::ent::HighLight(beam, false);
        return;
    }
    TVxAcDbOpenAcTion<CVxAcLiangZZ> guard;
    CVxAcLiangZZ* zz = nullptr;
    if (guard.Open(zz, support, AcDb::kForWrite, false, kUnit, __LINE__) == Acad::eOk)
        zz->ClearKuaSelected();
}

void CDerocateCmd::ZsDrawLiangCross()
{
    CArray<CDerocateHIM::DePtInfo> infos;
    const int status = Him().GetDePtInfos(infos);
    auto clearAll = [&infos] {
        for (int i = 0; i < infos.GetSize(); ++i)
            ClearLiangPick(infos[i].m_LiangId, infos[i].m_LiangZZ);
    };
    if (status != RTNONE || infos.GetSize() == 0) {
        // Esc, or any other end: no span stays marked in the drawing.
        clearAll();
        return;
    }
    CString sides;
    if (!DePubFun::AskLiangVect(infos[0].m_LiangId, sides)) {
        clearAll();
        return;
    }
    int made = 0;
    for (int i = 0; i < infos.GetSize(); ++i) {
        const CDerocateHIM::DePtInfo& info = infos[i];
        ClearLiangPick(info.m_LiangId, info.m_LiangZZ);
        AcArray<AcDbObjectId> ids;
        if (Logic().CreateLiangDeOnBorder(info.m_CrossLine, sides, info.m_LiangId, ids, info.m_Kua) &&
            ids.length() > 0) {
            DePubFun::AddLiangDeToLiang(info.m_LiangId, ids[0]);
            ++made;
        }
    }
    if (made > 0)
        CCmdLogic::Instance()->RefreshPos();
}
