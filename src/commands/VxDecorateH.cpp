// The module's exported interface (VxDecorateH.h).
#include "VxDecorateH.h"

#include "common/CMapA2BArray.h"
#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "common/IsEntOfClass.h"
#include "common/Stamped.h"
#include "logic/DecorateLogic.h"
#include "ops/MeasureDe.h"

#include "acdb/AcDbDatabase.h"
#include "qvlogikernel/CFjReDe.h"
#include "qvlogikernel/CGjOp.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/RelationSlots.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxarxbase/VxFunObject.h"
#include "vxarxbase/VxPrint.h"
#include "vxbaseclass/CTiming.h"

namespace VxDe {

namespace {

const wchar_t kUnit[] = L"VxDecorateH";
const wchar_t kStamp[] = L"\n FILE:VxDecorateH 12/5/2009 10:21";

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

// Each finding carries exactly one entity, so that a message can be traced to its object.
void Finding(std::vector<ZQPubFun::ErrorInfo>& errors, const CString& message, const AcDbObjectId& id)
{
    ZQPubFun::ErrorInfo info;
    info.m_ids.append(id);
    info.m_strInfo = message;
    errors.push_back(info);
}

} // namespace

// -1 stands for no component known, and stays when the floor or the first ceiling gives none.
VXRoomInfo::VXRoomInfo() : m_FloorComId(-1), m_CeilingComId(-1) {}
VXRoomInfo::VXRoomInfo(const VXRoomInfo& other) = default;
VXRoomInfo& VXRoomInfo::operator=(const VXRoomInfo& other) = default;
VXRoomInfo::~VXRoomInfo() = default;

// Looks at the room id only; the ids of floor, ceilings and finishes are not tested.
bool VXRoomInfo::isValide() { return VxFun::ent::IsObjectValid(m_RoomId); }

// Expects a freshly constructed info: component ids are appended to the list without clearing it,
// and the -1 defaults are only overwritten by successful reads.
int GetRoomInfoByRoomId(const AcDbObjectId& roomId, VXRoomInfo& info)
{
    return DePubFun::Stamped(kStamp, [&]() -> int {
        if (!roomId.isValid())
            return 0;
        // This message and the next only report; the body goes on and returns 1. A result of 1
        // therefore does not prove that the relations were read.
        if (!IsEntOfClass<CVxAcRoom>(roomId))
            VxFun::oth::VxAcutPrintf(L"VxDe::GetRoomInfoByRoomId 发现未知实体!", kUnit, __LINE__);
        if (!CFjReDe::GetReToJf(roomId, info.m_CeilingIds, info.m_FloorId, info.m_WallDeIds))
            VxFun::oth::VxAcutPrintf(L"获取关联实体失败!", kUnit, __LINE__);
        // Finishes without a readable component are skipped, so the two lists need not run in
        // parallel. With three finishes, the second unreadable, there are three ids but two
        // component ids.
        for (const AcDbObjectId& de : info.m_WallDeIds) {
            int comId = -1;
            if (DePubFun::GetComIdOfEnt(de, comId))
                info.m_WallDeComIds.append(comId);
        }
        // The first ceiling speaks for all of them, and the test keeps index 0 from being read in
        // an empty list.
        if (!info.m_CeilingIds.isEmpty()) {
            int comId = -1;
            if (DePubFun::GetComIdOfEnt(info.m_CeilingIds[0], comId))
                info.m_CeilingComId = comId;
        }
        // Read into a local first, so that a failed read cannot disturb the -1 in info.
        int floorCom = -1;
        if (DePubFun::GetComIdOfEnt(info.m_FloorId, floorCom))
            info.m_FloorComId = floorCom;
        info.m_RoomId = roomId;
        return 1;
    });
}

// The batch version returns 1 even when single rooms fail; those are only reported, with their
// index counted from 0.
int GetRoomInfoByRoomId(const AcArray<AcDbObjectId>& roomIds, std::vector<VXRoomInfo>& infos)
{
    return DePubFun::Stamped(kStamp, [&]() -> int {
        infos.clear();
        for (int i = 0; i < roomIds.length(); ++i) {
            VXRoomInfo info;
            if (GetRoomInfoByRoomId(roomIds[i], info) != 1) {
                CString message;
                message.Format(L"注意:取得第<<%d>>个房间信息出现失败!", i);
                VxFun::oth::VxAcutPrintf(message, kUnit, __LINE__);
            }
            // Pushed after a failure too, so infos[i] belongs to roomIds[i]. Skipping failed rooms
            // would shift all later entries.
            infos.push_back(info);
        }
        return 1;
    });
}

// Runs in two steps: the finishes of three kinds are first updated from the database, then five
// classes are checked. The update has to come first, so that the checks judge the current state.
int GetInvalideZs(std::vector<ZQPubFun::ErrorInfo>& errors)
{
    return DePubFun::Stamped(kStamp, [&]() -> int {
        errors.clear();
        for (int kind : {CRegistOpSingle::EOpSingle_Bwc, CRegistOpSingle::EOpSingle_WallDe,
                         CRegistOpSingle::EOpSingle_PoleDe}) {
            CGjOp* op = nullptr;
            // A kind without a registered operation is passed over; its entities are still checked
            // below, just not updated beforehand.
            if (!CRegistOpSingle::GetMe(kind, op) || !op)
                continue;
            AcDbObjectIdArray ids;
            ZQPubFun::GetObjsOfKey(WorkingDb(), kind, ids);
            if (!ids.isEmpty())
                op->UpDateFromDb(ids, 9);
        }
        // The overload called here appends and never clears, so the five calls gather in one list
        // that was emptied once at the start.
        GetInvalideZs(CVxAcCeiling::desc(), L"天棚无效", errors);
        GetInvalideZs(CVxAcFloor::desc(), L"楼地面无效", errors);
        GetInvalideZs(CVxAcWallDerocate::desc(), L"墙装饰无效", errors);
        GetInvalideZs(CVxAcPoleDerocate::desc(), L"柱装饰无效", errors);
        GetInvalideZs(CVxAcBwc::desc(), L"保温层无效", errors);
        return 1;
    });
}

int GetInvalideZs(AcRxClass* cls, const CString& message, std::vector<ZQPubFun::ErrorInfo>& errors)
{
    return DePubFun::Stamped(kStamp, [&]() -> int {
        AcDbObjectIdArray ids;
        ZQPubFun::GetObjsOfKey(WorkingDb(), cls, ids);
        for (const AcDbObjectId& id : ids) {
            // The result of the read is ignored because the start value already counts as invalid:
            // an entity that gives no component ends up in the test below.
            int comId = -1;
            DePubFun::GetComIdOfEnt(id, comId);
            if (comId <= 0) {
                Finding(errors, message, id);
                continue;
            }
            // Freely drawn finishes need only a valid component; they are not compared with a
            // room.
            if (DePubFun::IsFreedomDrawOfEnt(id))
                continue;
            // Ceilings and wall finishes follow their room (a roof's room
            // assigns nothing, so it is not asked): the component the room
            // names for this kind of finish, a skirting's and a wainscot's
            // their own attribute.
            if (DePubFun::IsCeilingEnt(id) || DePubFun::IsWallDerocateEnt(id)) {
                AcDbObjectId room;
                CString attr;
                int roomComId = -1;
                // A finish for which no room or no room component is found is not reported, since
                // there is nothing to compare it with.
                if (DePubFun::GetFjOfDecorate(id, room, attr) && DePubFun::GetComIdOfEnt(room, roomComId)) {
                    const int assigned = CDecorateLogic::GetRoomAttrCom(roomComId, attr);
                    // If the room names component 12 and the finish carries 15, it is a finding.
                    // If the room gives 0 or less, nothing is assigned and the finish passes.
                    if (assigned > 0 && assigned != comId)
                        Finding(errors, message, id);
                }
            }
        }
        return 1;
    });
}

// Appends to errors without clearing. 0 means that the check was not carried out, for want of
// rooms or of the door operation, and 1 that it ran, whether or not anything was found.
int GetFjNoDoor(std::vector<ZQPubFun::ErrorInfo>& errors)
{
    return DePubFun::Stamped(kStamp, [&]() -> int {
        AcDbObjectIdArray rooms;
        ZQPubFun::GetObjsOfKey(WorkingDb(), CVxAcRoom::desc(), rooms);
        if (rooms.isEmpty())
            return 0;
        CGjOp* doorOp = nullptr;
        if (!CRegistOpSingle::GetMe(CRegistOpSingle::EOpSingle_MKQ, doorOp) || !doorOp) {
            VxAcutPrintfErrMsg(L"%s", L"无法取得门单件,无法搜索门!");
            return 0;
        }
        AcDbObjectIdArray doors;
        ZQPubFun::GetObjsOfComtype(WorkingDb(), 601, doors);
        // With no doors in the drawing every room is a finding, and the containment search can be
        // left out.
        if (doors.isEmpty()) {
            for (const AcDbObjectId& room : rooms)
                Finding(errors, L"房间无门", room);
            return 1;
        }
        ZQPubFun::ObjInTable table;
        ZQPubFun::GetObjIn(rooms, doors, table, 5.0);
        for (const ZQPubFun::ObjInItem& item : table)
            if (!item.ids || item.ids->isEmpty())
                Finding(errors, L"房间无门", item.container);
        return 1;
    });
}

int UpgradeAttachWall(AcDbDatabase* db, const CMapA2BArray<AcDbHandle, AcDbHandle>& map)
{
    // Only wall finishes are touched, and in them only the host slot of their relation record. The
    // result is 1 whatever the remapping met.
    MeasureDe::RemapHostHandles(db, CVxAcWallDerocate::desc(), RelationSlots::kWallDeRecord,
                                RelationSlots::kWallDeHostSlot, map);
    return 1;
}

int UpgradeComIdRelativeRoom(AcDbDatabase* db) { return MeasureDe::UpdateComIdsFromRooms(db); }

void RecogniseRooms(CArray<CGeArea>& areas)
{
    // Needs a name: an unnamed temporary would be destroyed at the end of this line, before the
    // work starts.
    const CTiming timing(L"VxDe::RecogniseRooms", L"RecogniseRooms");
    CDecorateLogic::Instance()->RecogniseRoomAreas(areas);
}

int CreateRoom(const AcArray<int>& comIds, const CArray<CGeArea>& areas, AcArray<AcDbObjectId>& ids, int flags)
{
    const CTiming timing(L"VxDe::CreateRoom", L"CreateRoom");
    // Passes back the result of the logic call unchanged, with the new rooms in ids.
    return CDecorateLogic::Instance()->CreateRoomsOfAreas(comIds, areas, ids, flags);
}

} // namespace VxDe
