// Rooms in bulk (the regions of a selection, the areas a sibling module
// gives) and one room on a drawn outline, each with its ceiling, floor and
// relation; bulk rooms also with their wall finishes over the room tree.
//
// Making the same rooms again replaces them: the older room on an outline
// is erased with the finishes it lists, and older finishes on the new
// finishes' outlines and borders go too, so one room per outline stays,
// with one set of finishes.
#include "DecorateLogic.h"

#include "common/DeData.h"
#include "common/DePubFun.h"

#include "acad/AcEdCommandLine.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CEraseEnt.h"
#include "qvlogikernel/CFjReDe.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxarxbase/VxFunObject.h"
#include "vxzqgjdata/GjParamZs.h"

#include <functional>

namespace {

constexpr int kOnCentreLines = 2;
constexpr int kInnerFaces = 0;
constexpr int kAnyElev = 0;
constexpr int kEraseExisting = 2;
constexpr int kDrawNameSwitchOn = 1; // split pieces get draw-name 0
constexpr int kDrawNameShown = 0;
constexpr int kGenerated = 1;
constexpr int kWithBwc = 1;
constexpr int kRoomMade = 5100;

const wchar_t* const kRoomFailed = L"房间生成失败!";

// What the shared steps made, by kind, in the order made.
struct MadeRooms {
    AcArray<AcDbObjectId> rooms;
    CArray<CGeArea> outlines;
    AcArray<AcDbObjectId> ceilings;
    AcArray<AcDbObjectId> floors;
    AcArray<AcDbObjectId> wallDes;
};

AcDbDatabase* WorkingDb()
{
    return acdbHostApplicationServices()->workingDatabase();
}

AcArray<AcDbObjectId> Slabs(bool shownOnly)
{
    AcArray<AcDbObjectId> slabs;
    ZQPubFun::GetObjsOfKey(WorkingDb(), CRegistOpSingle::EOpSingle_Ban, slabs);
    if (shownOnly)
        ZQPubFun::RemoveEntNotLevelShowed(slabs);
    return slabs;
}

// The ceiling's pieces under the slabs (the whole ceiling erased), or the
// ceiling itself when it is not split.
void SplitCeiling(CDecorateLogic& logic, const AcDbObjectId& ceiling, const AcArray<AcDbObjectId>& slabs,
                  AcArray<AcDbObjectId>& ceilings)
{
    AcArray<AcDbObjectId> pieces;
    if (logic.CreateCeilingsByBG(ceiling, slabs, kDrawNameSwitchOn, pieces)) {
        VxFun::ent::Erase(ceiling, true);
        ceilings.append(pieces);
    } else {
        ceilings.append(ceiling);
    }
}

void ClearFlags(const AcDbObjectId& id)
{
    DePubFun::SetFreedomDrawOfEnt(id, 0);
    DePubFun::SetDrawNameOfDe(id, 0);
}

// Rooms, ceilings, floors and relations of the areas (area i of component
// comOf(i)), then the wall finishes of the rooms made and the removal of
// the finishes they replace.
void MakeRoomsOfAreas(CDecorateLogic& logic, const CArray<CGeArea>& areas, const std::function<int(int)>& comOf,
                      const AcArray<AcDbObjectId>& slabs, int floorMode, int ceilingMode,
                      const AcArray<AcDbObjectId>& boundaryObjs, int bwcMode, MadeRooms& made)
{
    for (int i = 0; i < areas.GetSize(); ++i) {
        const int comId = comOf(i);
        const int ceilingCom = CDecorateLogic::GetRoomAttrCom(comId, GjParam::Zs::strTp);
        const int floorCom = CDecorateLogic::GetRoomAttrCom(comId, GjParam::Zs::strLdm);
        AcDbPolyline roomPl;
        areas[i].GetPoly(roomPl);
        AcDbObjectId room;
        if (!logic.CreateRoomEnt(comId, roomPl, room)) {
            acutPrintf(kRoomFailed);
            continue;
        }
        made.rooms.append(room);
        made.outlines.Add(areas[i]);

        AcDbObjectId ceiling, floor;
        if (ceilingCom > 0) {
            AcDbPolyline pl;
            logic.OffsetRoomPoly(areas[i], ceilingMode, pl);
            if (logic.CreateCeilingEnt(ceilingCom, pl, ceiling))
                ClearFlags(ceiling);
        }
        if (floorCom > 0) {
            AcDbPolyline pl;
            logic.OffsetRoomPoly(areas[i], floorMode, pl);
            if (logic.CreateFloorEnt(floorCom, pl, floor, kGenerated)) {
                ClearFlags(floor);
                made.floors.append(floor);
            }
        }
        AcArray<AcDbObjectId> ceilings;
        if (!ceiling.isNull())
            SplitCeiling(logic, ceiling, slabs, ceilings);
        made.ceilings.append(ceilings);
        CFjReDe::SetReToJf(room, ceilings, floor, AcArray<AcDbObjectId>(), 0);
    }
    if (made.rooms.isEmpty())
        return;
    logic.CreateWallDeOfRooms(made.rooms, made.outlines, boundaryObjs, bwcMode, made.wallDes);

    logic.RemoveSameAreaDe(CRegistOpSingle::EOpSingle_Room, made.rooms, kAnyElev, kEraseExisting);
    logic.RemoveSameAreaDe(CRegistOpSingle::EOpSingle_Ceiling, made.ceilings, kAnyElev, kEraseExisting);
    logic.RemoveSameAreaDe(CRegistOpSingle::EOpSingle_Floor, made.floors, kAnyElev, kEraseExisting);
    AcArray<int> wallTypes;
    wallTypes.append(705);
    wallTypes.append(704);
    logic.RemoveSameDeOfComType(wallTypes, made.wallDes, kAnyElev, kEraseExisting);
}

} // namespace

int CDecorateLogic::CreateRoomsOfSelection(const AcArray<AcDbObjectId>& ids, int floorMode, int ceilingMode,
                                           int wallDeMode, AcArray<AcDbObjectId>& out)
{
    CArray<CGeArea> areas;
    CEraseEnt temps;
    if (!AnalyseRoomsOfObjs(ids, areas, temps.GetIds()))
        return 0;
    const int comId = CZQComponentManager::GetCurComID();
    MadeRooms made;
    MakeRoomsOfAreas(*this, areas, [comId](int) { return comId; }, Slabs(true), floorMode, ceilingMode, ids,
                     wallDeMode == 1 ? 1 : 0, made);
    out.append(made.rooms);
    out.append(made.ceilings);
    out.append(made.floors);
    out.append(made.wallDes);
    return 1;
}

int CDecorateLogic::RecogniseRoomAreas(CArray<CGeArea>& areas)
{
    CollectBoundObjs(0);
    areas.RemoveAll();
    AcArray<AcDbObjectId> objs = m_WallIds;
    objs.append(m_PoleIds);
    objs.append(m_MkqIds);
    CEraseEnt temps;
    return AnalyseRoomsOfObjs(objs, areas, temps.GetIds());
}

int CDecorateLogic::CreateRoomsOfAreas(const AcArray<int>& comIds, const CArray<CGeArea>& areas,
                                       AcArray<AcDbObjectId>& /*unused*/, int flags)
{
    if (comIds.length() < areas.GetSize())
        return 0; // one room component per area, or nothing
    int floorMode = kInnerFaces, ceilingMode = kInnerFaces;
    if (flags > 0 && flags < 4) {
        if (flags & 1)
            floorMode = kOnCentreLines;
        if (flags & 2)
            ceilingMode = kOnCentreLines;
    }
    // The boundary objects of this drawing as they stand now, not as an
    // earlier collection (perhaps of another drawing) left them.
    CollectBoundObjs(0);
    AcArray<AcDbObjectId> objs = m_WallIds;
    objs.append(m_PoleIds);
    objs.append(m_MkqIds);
    MadeRooms made;
    MakeRoomsOfAreas(*this, areas, [&comIds](int i) { return comIds[i]; }, Slabs(false), floorMode, ceilingMode,
                     objs, 0, made);
    return 1;
}

int CDecorateLogic::CreateRoomOfPoly(const AcDbObjectId& outlineId, AcArray<AcDbObjectId>& out)
{
    const AcArray<AcDbObjectId> slabs = Slabs(true);
    CGeArea area;
    if (!VxFun::GetArea(outlineId, area))
        return 0;
    const int comId = CZQComponentManager::GetCurComID();
    AcDbPolyline roomPl;
    area.GetPoly(roomPl);
    AcDbObjectId room;
    if (!CreateRoomEnt(comId, roomPl, room))
        return 0;
    // An older room on this outline goes, with the finishes it lists.
    AcArray<AcDbObjectId> newRoom;
    newRoom.append(room);
    RemoveSameAreaDe(CRegistOpSingle::EOpSingle_Room, newRoom, kAnyElev, kEraseExisting);

    AcDbObjectId ceiling, floor;
    const int ceilingCom = GetRoomAttrCom(comId, GjParam::Zs::strTp);
    const int floorCom = GetRoomAttrCom(comId, GjParam::Zs::strLdm);
    if (ceilingCom > 0) {
        AcDbPolyline pl;
        area.GetPoly(pl);
        if (CreateCeilingEnt(ceilingCom, pl, ceiling))
            ClearFlags(ceiling);
    }
    if (floorCom > 0) {
        AcDbPolyline pl;
        area.GetPoly(pl);
        if (CreateFloorEnt(floorCom, pl, floor, kGenerated))
            ClearFlags(floor);
    }

    // Wall finishes on the hosts the outline runs along.
    AcDbDatabase* db = WorkingDb();
    CGeArea outer = area;
    outer.Reverse(0);
    CArray<CGeBorder> borders = outer.GetBorders();
    for (CGeBorder& b : borders)
        b.SetAttachObj(AcDbObjectId::kNull);
    CArray<CGeBorder> pieces;
    CollectComponentBorders(borders, kWithBwc, 1, pieces);
    for (CGeBorder& b : pieces)
        b.SetAttachObj(AcDbObjectId::kNull);
    GetAttachOfWallDe(db, pieces, kWithBwc, 1);
    JoinBordersWithSameAttach(db, pieces);
    AcArray<AcDbObjectId> wallDes;
    for (const CGeBorder& b : pieces) {
        AcDbObjectId id;
        if (CreateWallDeOfBorder(comId, b, id))
            wallDes.append(id);
    }
    AcArray<AcDbObjectId> related = wallDes;
    for (const wchar_t* key : {GjParam::Zs::strQq, GjParam::Zs::strTjx}) {
        const int pieceCom = GetRoomAttrCom(comId, key);
        if (pieceCom <= 0)
            continue;
        AcArray<AcDbObjectId> made;
        CreateQQTJOfWallDes(wallDes, pieceCom, made, kDrawNameShown);
        related.append(made);
    }

    AcArray<AcDbObjectId> ceilings;
    if (!ceiling.isNull())
        SplitCeiling(*this, ceiling, slabs, ceilings);
    CFjReDe::SetReToJf(room, ceilings, floor, related, 0);

    out.append(room);
    out.append(ceilings);
    if (!floor.isNull())
        out.append(floor);
    return kRoomMade;
}
