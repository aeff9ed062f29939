// Bodies of the room, floor, ceiling and roof commands, the tilts, the
// turn-up editors, the reverse and the repair of room relations.
#include "DerocateCmd.h"

#include "CDerocateHIM.h"
#include "CDrawRoomAround.h"
#include "CShowDlgCreateFj.h"
#include "CDlgPtCreate.h"
#include "CMultiSelWmQjOp.h"
#include "DlgCreateFjFun.h"
#include "common/DePubCls/CFloorQjSetter.h"
#include "common/DePubCls/CRoofQjEdges.h"
#include "common/DeSelection.h"
#include "logic/DecorateLogic.h"

#include "acad/AcEdCommandLine.h"
#include "acad/AcEdGetInput.h"
#include "acad/adscodes.h"
#include "acdb/AcDbOpen.h"
#include "projectdb/ProjectVar.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CCmdLogic.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/CCorrectByAxis.h"
#include "qvlogikernel/CEraseEnt.h"
#include "qvlogikernel/CVxLayerManager.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcWallDerocate.h"

namespace {

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

CDecorateLogic& Logic() { return *CDecorateLogic::Instance(); }
CDerocateHIM& Him() { return *CDerocateHIM::Instance(); }

// Finishes are aligned in place through their ids. OutlineBody runs this before Update, so that
// the relation update sees the entities as the alignment left them.
void Align(const AcArray<AcDbObjectId>& ids) { CCorrectByAxis::AlignByAxis(WorkingDb(), ids); }
void Update(const AcArray<AcDbObjectId>& ids) { CCmdLogic::Instance()->UpdateRelation(WorkingDb(), ids); }

// What an outline body does after its logic call.
enum AfterOutline { kNothing = 0, kUpdate = 1, kAlignThenUpdate = 2 };

// One drawn outline (erased when the body ends, made or not), one logic
// call, then the follow-up.
template <class Draw, class Make>
void OutlineBody(Draw draw, Make make, AfterOutline after)
{
    // Starts as a null id that draw fills in. The result of draw, not the id, decides whether
    // there is an outline to work on.
    AcDbObjectId outline;
    const int drawn = draw(outline);
    // Stands before the test of drawn, so that the early return passes through its destructor too.
    // Below the test, an outline left by a failed draw would stay in the drawing.
    CEraseEnt eraseOutline(outline);
    if (!drawn)
        return;
    AcArray<AcDbObjectId> ids;
    // The result of the logic call is not looked at: when nothing was made, ids is still empty and
    // the follow-up runs over an empty list.
    make(outline, ids);
    // Only kAlignThenUpdate aligns, while both kUpdate and kAlignThenUpdate reach the update
    // below. A value added to AfterOutline would therefore also get the update, unless the second
    // test is changed with it.
    if (after == kAlignThenUpdate)
        Align(ids);
    if (after != kNothing)
        Update(ids);
}

// The point loop of floors (kind 9), ceilings (8) and roofs (7): the
// point-creation dialog shown while it runs, the layers of the point-pick
// list only; ceilings and roofs get one relation update over everything
// made, also when nothing was.
void PointLoop(int kind)
{
    ShowDlgPtCreate(1);
    // Roofs (7) have no mode to choose, so their row is hidden. This has to agree with the loop
    // below, which passes mode 0 for kind 7 instead of reading the dialog.
    ShowDlgPtCreateModeRow(kind == 7 ? 0 : 1);
    {
        // The inner block ends the life of the layer manager before the dialog is hidden at the
        // end. The relation update still runs inside the block, while the manager exists.
        AcArray<int> types;
        CDerocateCmd::GetDeLayerComTypes(types);
        CVxLayerManager layers;
        layers.ShowLayersOnlyExcludeCAD(types);
        AcArray<AcDbObjectId> made;
        AcGePoint3d pt;
        // Any status other than RTNORM ends the loop, a cancel as well as an error. What was made
        // by earlier picks stays and still gets its update.
        while (Him().GetPtInArea(pt, 0) == RTNORM) {
            // Component, bound setting and mode are read again after each pick. The dialog stays
            // open during the loop, so a change made between two picks takes effect from the next
            // point on.
            const int comId = CZQComponentManager::GetCurComID();
            Logic().SetSelectMode(GetDlgPtCreateBoundVisible());
            const int mode = kind == 7 ? 0 : GetDlgPtCreateMode();
            if (kind == 9) {
                // Floors are not collected in made, which matches the missing update for kind 9
                // after the loop.
                AcDbObjectId floor;
                Logic().DrawFloorAround(pt, mode, comId, floor);
            } else if (kind == 8) {
                AcArray<AcDbObjectId> ceilings;
                Logic().DrawCeilingAround(pt, mode, comId, ceilings);
                // One point can give several ceilings, so the whole list is added. If two picks
                // give 2 and 3 ceilings, the update after the loop gets 5 ids in one call.
                made.append(ceilings);
            } else {
                // At most one roof comes from a point, and its id is collected only when the call
                // reports success, so a null id from a failed pick does not reach the update.
                AcDbObjectId roof;
                if (Logic().DrawRoofAround(pt, comId, roof))
                    made.append(roof);
            }
        }
        if (kind != 9)
            Update(made);
    }
    SetDlgPtCreateVisible(0);
}

// Ceilings or roofs on selected slabs, then the relation update.
template <class Select, class Make>
void SlabBody(Select select, Make make)
{
    AcArray<AcDbObjectId> slabs;
    // The select step fills split along with the slabs, and it is handed unchanged to make. It is
    // 0 unless the selection sets it.
    int split = 0;
    if (select(slabs, split) != RTNORM)
        return;
    AcArray<AcDbObjectId> ids;
    make(slabs, split, ids);
    Update(ids);
}

// The tilt of a ceiling or roof about a picked base line, only the layers
// of its component type shown; nothing is tilted unless the whole input
// was given.
template <class Input, class Lean>
void LeanBody(int comType, Input input, Lean lean)
{
    // Lives until the end of the body, so the layer choice covers both the picking and the tilt
    // itself.
    CVxLayerManager layers;
    AcArray<int> types;
    types.append(comType);
    layers.ShowLayersOnly(types);
    AcDbObjectId id;
    AcGePoint3d base1, base2, lift;
    // Both values are set here, though lean reads them only after input has reported success and
    // has had the chance to fill them.
    double baseBG = 0.0, angle = 0.0;
    if (input(id, base1, base2, lift, baseBG, angle))
        lean(id, base1, base2, lift, baseBG, angle);
}

} // namespace

void CDerocateCmd::GetDeLayerComTypes(AcArray<int>& types)
{
    static const int kTypes[] = {301, 302, 303, 304, 305, 307, 308, 309, 317, 201, 202,
                                 203, 204, 701, 704, 705, 706, 703, 712, 710, 702, 711};
    // Drops whatever the caller had in the array, so repeated calls with the same array do not
    // pile up types.
    types.setLogicalLength(0);
    for (int t : kTypes)
        types.append(t);
}

// ---- rooms -------------------------------------------------------------------

void CDerocateCmd::ZsDrawFjPt()
{
    AcArray<int> types;
    GetDeLayerComTypes(types);
    CVxLayerManager layers;
    layers.ShowLayersOnlyExcludeCAD(types);
    // Runs after the layers are set, because the picking inside Run should meet only the layers
    // chosen above.
    CDrawRoomAround around;
    around.Run();
}

void CDerocateCmd::DrawFjAroundPt()
{
    // Declared first so that it is destroyed last: locals go in reverse order, so the layer
    // manager ends before the dialog object does.
    CShowDlgCreateFj dialog;
    AcArray<int> types;
    GetDeLayerComTypes(types);
    CVxLayerManager layers;
    layers.ShowLayersOnlyExcludeCAD(types);
    AcGePoint3d pt;
    // The second argument is 1 for rooms, whereas PointLoop passes 0 for floors, ceilings and
    // roofs.
    while (Him().GetPtInArea(pt, 1) == RTNORM) {
        // Modes start at 0, so that without the dialog nothing is read from
        // an unset value.
        int floorMode = 0, ceilingMode = 0, wallDeMode = 0;
        // The result can be ignored because a failed read leaves the remaining outputs alone. If
        // the floor list gives 2 and the ceiling list has no selection, the room is made with
        // modes 2, 0, 0.
        GetDlgCreateFjModes(floorMode, ceilingMode, wallDeMode);
        // The select mode is kept by the shared logic object, not passed as an argument, so it has
        // to be set before the DrawRoomAround call it is meant for.
        Logic().SetSelectMode(GetDlgCreateFjBoundVisible());
        Logic().DrawRoomAround(pt, floorMode, ceilingMode, wallDeMode);
    }
}

void CDerocateCmd::ZsDrawFjFree()
{
    // Rooms drawn freely are aligned within the make step, since no AfterOutline value stands for
    // alignment without a relation update.
    OutlineBody([](AcDbObjectId& id) { return Him().DrawFjFree(id); },
                [](const AcDbObjectId& outline, AcArray<AcDbObjectId>& ids) {
                    Logic().CreateRoomOfPoly(outline, ids);
                    Align(ids);
                },
                kNothing);
}

void CDerocateCmd::ZsDrawFjRect()
{
    // The rectangle version makes its rooms by the same logic call as the free one, but leaves
    // them unaligned.
    OutlineBody([](AcDbObjectId& id) { return Him().DrawFjRect(id); },
                [](const AcDbObjectId& outline, AcArray<AcDbObjectId>& ids) { Logic().CreateRoomOfPoly(outline, ids); },
                kNothing);
    // Outside OutlineBody, so the dialog is hidden even when no rectangle was drawn. When there is
    // no dialog the call does nothing and returns 0.
    SetDlgCreateFjVisible(0);
}

void CDerocateCmd::ZsDrawFjArea()
{
    // Shown before the selection starts, so the options can be set while walls and columns are
    // picked. They are read once, after the selection has ended.
    ShowDlgCreateFj(1);
    AcArray<AcDbObjectId> ids;
    if (Him().SelWallPole(ids) == RTNORM) {
        // A dialog that could not be made leaves the modes at their defaults.
        int floorMode = 0, ceilingMode = 0, wallDeMode = 0;
        GetDlgCreateFjModes(floorMode, ceilingMode, wallDeMode);
        Logic().SetSelectMode(GetDlgCreateFjBoundVisible());
        AcArray<AcDbObjectId> made;
        Logic().CreateRoomsOfSelection(ids, floorMode, ceilingMode, wallDeMode, made);
    }
    SetDlgCreateFjVisible(0);
}

// ---- floors --------------------------------------------------------------------

void CDerocateCmd::ZsDrawLdmPt() { PointLoop(9); }

void CDerocateCmd::ZsDrawLdmFree()
{
    // Floors get neither alignment nor relation update here, unlike the free outlines of ceilings
    // and roofs.
    OutlineBody([](AcDbObjectId& id) { return Him().DrawLdmFree(id); },
                [](const AcDbObjectId& outline, AcArray<AcDbObjectId>& ids) { Logic().CreateFloorOfEnt(outline, ids); },
                kNothing);
}

void CDerocateCmd::ZsDrawLdmRect()
{
    OutlineBody([](AcDbObjectId& id) { return Him().DrawLdmRect(id); },
                [](const AcDbObjectId& outline, AcArray<AcDbObjectId>& ids) { Logic().CreateFloorOfEnt(outline, ids); },
                kNothing);
}

void CDerocateCmd::ZsDrawLdmDoor()
{
    AcArray<AcDbObjectId> doors;
    if (Him().SelDoor(doors) != RTNORM)
        return;
    // Receives the new floors because the logic call needs an output list; nothing further is done
    // with them.
    AcArray<AcDbObjectId> ids;
    Logic().CreateFloorsAtDoors(doors, ids);
}

void CDerocateCmd::ZsDrawLdmQjgd(int mode)
{
    DePubCls::CFloorQjSetter setter;
    // The mode must be set before Run. The second argument is 1 here and 0 in ZsShowLdmQjgd, which
    // uses the same setter with a fixed mode 0.
    setter.SetMode(mode, 1);
    setter.Run();
}

void CDerocateCmd::ZsShowLdmQjgd()
{
    // The flag goes on before the floors are shown again, and off before the second pass after
    // Run. Swapping either pair would show the floors under the previous state of the flag.
    CProjectVar::Instance()->SetLdmQjgdShow(1);
    DePubFun::ShowAllFloors();
    DePubCls::CFloorQjSetter setter;
    setter.SetMode(0, 0);
    setter.Run();
    CProjectVar::Instance()->SetLdmQjgdShow(0);
    DePubFun::ShowAllFloors();
}

// ---- ceilings ------------------------------------------------------------------

void CDerocateCmd::ZsDrawTpPt() { PointLoop(8); }

void CDerocateCmd::ZsDrawTpFree()
{
    // A free outline is followed by alignment and update, a rectangle by the update only; roofs
    // keep the same rule.
    OutlineBody([](AcDbObjectId& id) { return Him().DrawTpFree(id); },
                [](const AcDbObjectId& outline, AcArray<AcDbObjectId>& ids) { Logic().CreateCeilingOfEnt(outline, ids); },
                kAlignThenUpdate);
}

void CDerocateCmd::ZsDrawTpRect()
{
    OutlineBody([](AcDbObjectId& id) { return Him().DrawTpRect(id); },
                [](const AcDbObjectId& outline, AcArray<AcDbObjectId>& ids) { Logic().CreateCeilingOfEnt(outline, ids); },
                kUpdate);
}

void CDerocateCmd::ZsDrawTpBan()
{
    SlabBody([](AcArray<AcDbObjectId>& slabs, int& split) { return Him().SelTpBan(slabs, split); },
             [](const AcArray<AcDbObjectId>& slabs, int split, AcArray<AcDbObjectId>& ids) {
                 Logic().CreateCeilingsOfBans(slabs, split, ids);
             });
}

void CDerocateCmd::ZsLeanTpPt()
{
    // The ceiling kind alone is named and the id list is empty, so no preselected entities are
    // passed on.
    CCmdLogic::Instance()->DoGJOP_ViewBG(AcArray<int>{CRegistOpSingle::EOpSingle_Ceiling}, 1, AcArray<AcDbObjectId>());
}

void CDerocateCmd::ZsLeanTpBaseLine()
{
    // 710 is the ceiling component type, so only its layers are shown during input. It has to
    // match the lambdas below, which ask for and tilt a ceiling.
    LeanBody(
        710,
        [](AcDbObjectId& id, AcGePoint3d& b1, AcGePoint3d& b2, AcGePoint3d& lift, double& bg, double& angle) {
            return Him().GetLeanTpInfo(id, b1, b2, lift, bg, angle);
        },
        [](AcDbObjectId id, AcGePoint3d& b1, AcGePoint3d& b2, AcGePoint3d& lift, double bg, double angle) {
            Logic().LeanCeilingByBaseLine(id, b1, b2, lift, bg, angle);
        });
}

// ---- roofs ----------------------------------------------------------------------

void CDerocateCmd::ZsDrawWmPt() { PointLoop(7); }

void CDerocateCmd::ZsDrawWmFree()
{
    OutlineBody([](AcDbObjectId& id) { return Him().DrawWmFree(id); },
                [](const AcDbObjectId& outline, AcArray<AcDbObjectId>& ids) { Logic().CreateRoofOfEnt(outline, ids); },
                kAlignThenUpdate);
}

void CDerocateCmd::ZsDrawWmRect()
{
    OutlineBody([](AcDbObjectId& id) { return Him().DrawWmRect(id); },
                [](const AcDbObjectId& outline, AcArray<AcDbObjectId>& ids) { Logic().CreateRoofOfEnt(outline, ids); },
                kUpdate);
}

void CDerocateCmd::ZsDrawWmBan()
{
    SlabBody([](AcArray<AcDbObjectId>& slabs, int& split) { return Him().SelWmBan(slabs, split); },
             [](const AcArray<AcDbObjectId>& slabs, int split, AcArray<AcDbObjectId>& ids) {
                 Logic().CreateRoofsOfBans(slabs, split, ids);
             });
}

void CDerocateCmd::ZsLeanWmPt()
{
    CCmdLogic::Instance()->DoGJOP_ViewBG(AcArray<int>{CRegistOpSingle::EOpSingle_Roof}, 1, AcArray<AcDbObjectId>());
}

void CDerocateCmd::ZsLeanWmBaseLine()
{
    // The same sequence as for ceilings, with component type 711 and the roof versions of input
    // and tilt.
    LeanBody(
        711,
        [](AcDbObjectId& id, AcGePoint3d& b1, AcGePoint3d& b2, AcGePoint3d& lift, double& bg, double& angle) {
            return Him().GetLeanWmInfo(id, b1, b2, lift, bg, angle);
        },
        [](AcDbObjectId id, AcGePoint3d& b1, AcGePoint3d& b2, AcGePoint3d& lift, double bg, double angle) {
            Logic().LeanRoofByBaseLine(id, b1, b2, lift, bg, angle);
        });
}

void CDerocateCmd::ZsWmQj()
{
    DePubCls::CRoofQjEdges edges;
    edges.Run();
}

void CDerocateCmd::ZsMultiSelWmQj()
{
    CMultiSelWmQjOp tool;
    tool.Run();
}

// ---- reverse and repair ------------------------------------------------------------

void CDerocateCmd::ZsReverse()
{
    for (;;) {
        // A fresh list for each pass, so finishes reversed in an earlier pass are not reversed
        // back by the next one.
        AcArray<AcDbObjectId> ids;
        if (Him().SelLineDe(ids) != RTNORM)
            return;
        Logic().ReverseDes(ids);
    }
}

void CDerocateCmd::ZsRepair()
{
    // Only 1 (single) and 2 (batch) are answers; anything else is asked
    // again, so a typo never starts a repair of the whole drawing.
    int n = 1;
    for (;;) {
        // The starting 1 is no default answer: any status other than RTNORM leaves the command
        // before n is looked at, with nothing repaired.
        if (acedGetInt(L"\n 是否单个修复1:单个,2:批量:", &n) != RTNORM)
            return;
        if (n == 1 || n == 2)
            break;
        acutPrintf(L"\nPlease answer 1 (single) or 2 (batch).");
    }
    if (n == 1) {
        AcArray<AcDbObjectId> finishes;
        AcDbObjectId room;
        // Preset to 1 and passed to the selection, which may change it. The value after the
        // selection is what the relinking uses.
        int append = 1;
        if (Him().SelRepairObjs(finishes, room, append) != RTNORM)
            return;
        if (room.isNull()) // the room pick selected nothing
            return;
        Logic().RelinkDesToRoom(finishes, room, append);
        return;
    }
    // The batch takes floors, ceilings and wall finishes from the whole working database. They are
    // joined into one list so that the repair sees them together in a single call.
    AcDbObjectIdArray floors, ceilings, wallDes;
    ZQPubFun::GetObjsOfKey(WorkingDb(), CVxAcFloor::desc(), floors);
    ZQPubFun::GetObjsOfKey(WorkingDb(), CVxAcCeiling::desc(), ceilings);
    ZQPubFun::GetObjsOfKey(WorkingDb(), CVxAcWallDerocate::desc(), wallDes);
    AcArray<AcDbObjectId> all;
    all.append(floors);
    all.append(ceilings);
    all.append(wallDes);
    Logic().RepairRoomRelations(all);
}
