// Room relation repair: finishes relinked to a chosen room, the relations
// of all rooms rebuilt from the finishes of the drawing, and the components
// of finishes re-derived from their rooms.
//
// A relation written here never lists an id twice or an erased id: a
// doubled entry would count a finish twice in the room's quantities.
#include "DecorateLogic.h"

#include "common/DeData.h"
#include "common/DePrecision.h"
#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "common/TVxAcDbOpenAcTion.h"

#include "acdb/AcDbOpen.h"
#include "modelwall/CWallReDe.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CFjReDe.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcEntity.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxarxbase/VxFunObject.h"

namespace {

const wchar_t* const kUnit = L".\\DecorateLogicRoomRepair";

constexpr int kAppendWallDes = 1;
constexpr double kCoverTol = DePrecision::kJoinTol;

// Unopened stands for an id that is not valid, Other for a valid entity that belongs in no room
// list. RelinkDesToRoom stops at the first and passes over the second.
enum class FinishClass { Unopened, Ceiling, Floor, WallDe, Other };

FinishClass ClassOf(const AcDbObjectId& id)
{
    if (!VxFun::ent::IsObjectValid(id))
        return FinishClass::Unopened;
    if (VxFun::ent::IsKindOf(id, CVxAcCeiling::desc()))
        return FinishClass::Ceiling;
    if (VxFun::ent::IsKindOf(id, CVxAcFloor::desc()))
        return FinishClass::Floor;
    if (VxFun::ent::IsKindOf(id, CVxAcWallDerocate::desc()))
        return FinishClass::WallDe;
    return FinishClass::Other;
}

// A room's relation reduced to its live entries.
struct RoomLists {
    AcArray<AcDbObjectId> ceilings;
    AcDbObjectId floor;
    AcArray<AcDbObjectId> wallDes;

    static RoomLists ReadValid(const AcDbObjectId& room)
    {
        RoomLists lists, raw;
        CFjReDe::GetReToJf(room, raw.ceilings, raw.floor, raw.wallDes);
        VxFun::ent::GetObjectValid(raw.ceilings, lists.ceilings);
        VxFun::ent::GetObjectValid(raw.wallDes, lists.wallDes);
        // An invalid floor leaves the null id, which RepairRoomRelations reads as a room still
        // free to take a floor.
        if (VxFun::ent::IsObjectValid(raw.floor))
            lists.floor = raw.floor;
        return lists;
    }
    // Adds a finish by its class; 0 for a finish of no room list.
    int Add(const AcDbObjectId& id, FinishClass cls)
    {
        // Ceilings and wall finishes accumulate, while a floor replaces the one before it. Repeats
        // are let in here and removed by Write.
        switch (cls) {
        case FinishClass::Ceiling:
            ceilings.append(id);
            return 1;
        case FinishClass::Floor:
            floor = id;
            return 1;
        case FinishClass::WallDe:
            wallDes.append(id);
            return 1;
        default:
            return 0;
        }
    }
    int Write(const AcDbObjectId& room, int flag)
    {
        DePubFun::RemoveRepeatIds(ceilings);
        DePubFun::RemoveRepeatIds(wallDes);
        return CFjReDe::SetReToJf(room, ceilings, floor, wallDes, flag);
    }
};

} // namespace

// Nothing is stored until the whole list has been gone through, so an invalid id returns 0 with
// the room's relation unchanged. Of several floors given, the last one is kept.
int CDecorateLogic::RelinkDesToRoom(const AcArray<AcDbObjectId>& finishes, const AcDbObjectId& room, int flag)
{
    RoomLists lists = RoomLists::ReadValid(room);
    for (const AcDbObjectId& id : finishes) {
        const FinishClass cls = ClassOf(id);
        if (cls == FinishClass::Unopened)
            return 0;
        lists.Add(id, cls);
    }
    return lists.Write(room, flag) ? 1 : 0;
}

int CDecorateLogic::RepairRoomRelations(const AcArray<AcDbObjectId>& finishes)
{
    AcArray<AcDbObjectId> working;
    for (const AcDbObjectId& id : finishes)
        if (VxFun::ent::IsObjectValid(id))
            working.append(id);

    // Finishes that name their room join it.
    AcArray<AcDbObjectId> unnamed;
    for (const AcDbObjectId& id : working) {
        AcDbObjectId room;
        CString attr;
        if (!DePubFun::GetFjOfDecorate(id, room, attr) || !VxFun::ent::IsObjectValid(room)) {
            unnamed.append(id);
            continue;
        }
        // The relation is read and written anew for each finish because several may name the same
        // room; each must see the entry added before it.
        RoomLists lists = RoomLists::ReadValid(room);
        lists.Add(id, ClassOf(id));
        lists.Write(room, kAppendWallDes);
    }
    working = unnamed;

    // Every room cleaned to its live entries.
    AcArray<AcDbObjectId> rooms;
    ZQPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CVxAcRoom::desc(), rooms);
    // This also rewrites rooms that gain nothing in the geometry pass, which writes only on a
    // match.
    for (const AcDbObjectId& room : rooms)
        RoomLists::ReadValid(room).Write(room, kAppendWallDes);

    // The rest by geometry, each finish to the first room that takes it.
    for (const AcDbObjectId& room : rooms) {
        CGeArea outline;
        // A room without an area is skipped before the working list is touched, so its finishes
        // remain on offer to later rooms.
        if (!VxFun::GetArea(room, outline))
            continue;
        RoomLists lists = RoomLists::ReadValid(room);
        AcArray<AcDbObjectId> left;
        bool matched = false;
        for (const AcDbObjectId& id : working) {
            const FinishClass cls = ClassOf(id);
            bool take = false;
            // The test sees entries added in this same loop, so geometry gives a room at most one
            // ceiling, and only if it had none. With two covered ceilings, the first is taken and
            // the second goes on to later rooms. The floor follows the same rule; wall finishes
            // have no such limit.
            if (lists.ceilings.isEmpty() && cls == FinishClass::Ceiling) {
                CGeArea own;
                take = VxFun::GetArea(id, own) && outline.IsCover(own, kCoverTol);
            } else if (lists.floor.isNull() && cls == FinishClass::Floor) {
                CGeArea own;
                take = VxFun::GetArea(id, own) && outline.IsCover(own, kCoverTol);
            } else if (cls == FinishClass::WallDe) {
                const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(id);
                take = !border.IsNull() && outline.IsBorderIn(border, DePrecision::kPointTol);
            }
            if (take) {
                lists.Add(id, cls);
                matched = true;
            } else {
                left.append(id);
            }
        }
        // Taken finishes drop out here, which keeps a finish from joining a second room.
        working = left;
        if (matched)
            lists.Write(room, kAppendWallDes);
    }
    return 1;
}

int CDecorateLogic::UpdateComIdOfDes(const AcArray<AcDbObjectId>& finishes)
{
    AcArray<AcDbObjectId> noComponent, wallDes;
    for (const AcDbObjectId& id : finishes) {
        int freeDrawn = 0, comId = 0;
        bool isWallDe = false, isArea = false;
        {
            // The block ends the read before anything below works on the same finish, including
            // SetFreedomDrawOfEnt.
            TVxAcDbOpenAcTion<CVxAcEntity> open;
            CVxAcEntity* ent = nullptr;
            if (open.Open(ent, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
                continue;
            freeDrawn = ent->IsFreedomDraw();
            comId = ent->GetComId();
            isWallDe = ent->isKindOf(CVxAcWallDerocate::desc());
            isArea = ent->isKindOf(CVxAcCeiling::desc()) || ent->isKindOf(CVxAcFloor::desc());
        }
        if (isWallDe)
            wallDes.append(id);
        if ((isWallDe || isArea) && comId <= 0) {
            // It is given its room's component below: not marked.
            noComponent.append(id);
            continue;
        }
        // Finishes already marked as freely drawn stay so, and those of other kinds without a
        // component have nothing to compare.
        if (freeDrawn || comId <= 0)
            continue;
        int roomCom = -1;
        // The fallback of -1 can never equal comId, which is positive at this point. A finish with
        // component 7 and no room component is therefore marked as freely drawn.
        if (!DePubFun::GetComIdForReToFj(id, roomCom))
            roomCom = -1;
        if (roomCom != comId)
            DePubFun::SetFreedomDrawOfEnt(id, 1);
    }

    for (const AcDbObjectId& id : noComponent) {
        int roomCom = -1;
        // Without a room component there is nothing to hand over, so the finish stays as it is.
        if (!DePubFun::GetComIdForReToFj(id, roomCom))
            continue;
        const CString name = CZQComponentManager::GetComName(roomCom);
        TVxAcDbOpenAcTion<CVxAcEntity> open;
        CVxAcEntity* ent = nullptr;
        if (open.Open(ent, id, AcDb::kForWrite, false, kUnit, __LINE__) != Acad::eOk)
            continue;
        // A refused component ends the call before the tag loop below; finishes handled earlier
        // keep their new component.
        if (!ent->SetComId(roomCom))
            return 0;
        ent->SetName(name);
    }

    for (const AcDbObjectId& id : wallDes) {
        AcDbObjectId host;
        int surfaceClass = CVxAcWallDerocate::ETag_None;
        // The chain stops at the first failed step, and ETag_None is set again because GetHostKind
        // may have written a value outside the range. The range check has to precede the cast to
        // ETag_T below.
        if (!CWallReDe::GetZxIdFromWallDe(id, host) || host.isNull() || !GetHostKind(host, surfaceClass) ||
            surfaceClass < CVxAcWallDerocate::ETag_Class0 || surfaceClass > CVxAcWallDerocate::ETag_None)
            surfaceClass = CVxAcWallDerocate::ETag_None;
        DePubFun::SetTagOfWallDe(id, static_cast<CVxAcWallDerocate::ETag_T>(surfaceClass));
    }
    return 1;
}
