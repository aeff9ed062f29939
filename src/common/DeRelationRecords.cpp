#include "DeRelationRecords.h"
#include "Stamped.h"

#include "DePrecision.h"
#include "BwcGeometry.h"
#include "DeComType.h"
#include "DeData.h"
#include "DePubFun.h"
#include "TVxAcDbOpenAcTion.h"


#include "acad/AcApDocManager.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcadStatus.h"
#include "mfc/WinDef.h"
#include "modelwall/CWallReDe.h"
#include "qvlogikernel/CDataOP.h"
#include "qvlogikernel/CFjReDe.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/CGjOp.h"
#include "qvlogikernel/CGjRelate.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/RelationSlots.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunData.h"
#include "qvlogikernel/ZQPubFunIntersect.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxarxbase/VxFunObject.h"
#include "vxarxbase/VxPrint.h"
#include "vxcadbase/CGeBorder.h"
#include "vxzqgjdata/GjParamZs.h"

namespace DePubFun {

namespace {

// The unit named in open reports and in the place of printed messages.
const CString kOpenUnit = L".\\DePubFun";
const CString kPlaceUnit = L"DePubFun";

const wchar_t kUnknownType[] = L"ZQPubFun::GetComIdForReToFj 发现未知类型!";
const wchar_t kNoRoom[] = L"严重错误:未能取得房间!";
const wchar_t kRoomStamp[] = L"\n FILE:ZQPubFun 20/5/2008 18:37";
const wchar_t kGetBanStamp[] = L"\n FILE:VxWallH 20/3/2008 13:30";
const wchar_t kSetBanStamp[] = L"\n FILE:VxWallH 20/3/2008 15:37";

// The write status of the beam records when a list cannot be stored.
constexpr int kWriteRefused = Acad::eWrongDatabase;
// GetLiangModelIds: the slot holds no valid id.
constexpr int kNoModelIds = 11;

// Half-width beyond which a wall finish's middle is no longer on its host.
constexpr double kReachMargin = DePrecision::kBoxMargin;
constexpr double kParallelAngle = DePrecision::kParallelAngle;
constexpr double kParallelTol = DePrecision::kPointTol;
constexpr double kPerpAngle = DePrecision::kFineParallelAngle;

using VxFun::ent::Erase;
using VxFun::ent::IsKindOf;
using VxFun::ent::IsObjectValid;

void PrintWithPlace(const wchar_t* message, int line) { VxFun::oth::VxAcutPrintf(message, kPlaceUnit, line); }

// Where a finish keeps its room, and which room attribute names its
// component.
struct RoomSlotOfFinish {
    const wchar_t* record = nullptr;
    int slot = 0;
    CString attr;        // empty when it could not be chosen
    bool attrRead = true; // false: the host's component could not be read
};

// The room attribute of a wall finish's host surface class: strTnqm without
// a host; empty (attrRead false) when the host's component id or type
// cannot be read.
void ChooseWallDeAttr(const AcDbObjectId& wallDe, RoomSlotOfFinish& out)
{
    AcDbObjectId host;
    if (!CWallReDe::GetZxIdFromWallDe(wallDe, host)) {
        out.attr = GjParam::Zs::strTnqm;
        return;
    }
    int hostComId = -1;
    int hostType = -1;
    if (!ZQPubFun::GetComIdFromObjId(host, hostComId) || !ZQPubFun::TransComIdToComType(hostComId, hostType)) {
        out.attrRead = false;
        return;
    }
    switch (GetHostSurfaceClass(hostType)) {
    case kHostSurfaceTnqm:
        out.attr = GjParam::Zs::strTnqm;
        break;
    case kHostSurfaceZnqm:
        out.attr = GjParam::Zs::strZnqm;
        break;
    default:
        out.attr = GjParam::Zs::strQnqm;
        break;
    }
}

// The record, room slot and attribute of a finish by its class. With
// piecesOwnAttr a wainscot gives strQq and a skirting strTjx. false for a
// class that keeps no room.
bool ChooseRoomSlot(const AcDbObjectId& finish, bool piecesOwnAttr, RoomSlotOfFinish& out)
{
    if (IsFloorEnt(finish)) {
        out = {RelationSlots::kFloorRecord, RelationSlots::kFloorRoomSlot, GjParam::Zs::strLdm, true};
        return true;
    }
    if (IsCeilingEnt(finish)) {
        out = {RelationSlots::kCeilingRecord, RelationSlots::kCeilingRoomSlot, GjParam::Zs::strTp, true};
        return true;
    }
    if (IsWallDerocateEnt(finish)) {
        out.record = RelationSlots::kWallDeRecord;
        out.slot = RelationSlots::kWallDeRoomSlot;
        if (piecesOwnAttr && IsQiangQunDe(finish))
            out.attr = GjParam::Zs::strQq;
        else if (piecesOwnAttr && IsTiJiaoDe(finish))
            out.attr = GjParam::Zs::strTjx;
        else
            ChooseWallDeAttr(finish, out);
        return true;
    }
    return false;
}

// The room's component id through the room operation (kind 10); -1 when
// there is no room operation or the room cannot be read.
int RoomComId(const AcDbObjectId& room)
{
    int roomComId = -1;
    CGjOp* roomOp = nullptr;
    if (CRegistOpSingle::GetMe(CRegistOpSingle::EOpSingle_Room, roomOp) && roomOp)
        roomOp->GetEntComId(room, roomComId);
    return roomComId;
}

// The stored slab when it is among the candidates; else the candidate that
// overlaps the finish most, stored with set.
template <class GetFn, class SetFn>
int UpdateBan(const AcDbObjectId& finish, const AcArray<AcDbObjectId>& candidates, AcDbObjectId& slab, GetFn get,
              SetFn set)
{
    AcDbObjectId stored;
    if (get(finish, stored) && candidates.contains(stored)) {
        slab = stored;
        return 1;
    }
    AcDbObjectId chosen;
    if (!ZQPubFun::GetLargeIntersect(finish, candidates, chosen))
        return 0;
    set(finish, chosen);
    slab = chosen;
    return 1;
}

// The host line and reach of a wall finish's host. false when the host is
// neither a wall nor an insulation layer that opens.
bool GetHostLineAndReach(const AcDbObjectId& host, CGeBorder& hostLine, double& reach)
{
    {
        TVxAcDbOpenAcTion<CVxAcWall> open;
        CVxAcWall* wall = nullptr;
        if (open.Open(wall, host, AcDb::kForRead, false, kOpenUnit, __LINE__) == Acad::eOk) {
            hostLine = wall->GetLCent();
            reach = wall->GetQH() / 2.0;
            return true;
        }
    }
    if (!IsKindOf(host, CVxAcBwc::desc()))
        return false;
    TVxAcDbOpenAcTion<CVxAcBwc> open;
    CVxAcBwc* bwc = nullptr;
    if (open.Open(bwc, host, AcDb::kForRead, false, kOpenUnit, __LINE__) != Acad::eOk)
        return false; // an unreadable layer gives no host line to test against
    hostLine = bwc->GetBorder();
    open.Close();
    double width = 0.0;
    if (!GetOneLineWidth(host, width))
        return false;
    reach = width;
    return true;
}

// The installed beam-side question (null while the module is not loaded).
DePubFun::PFN_AskLiangSides g_pAskLiangSides = nullptr;

} // namespace

// ---- the component a room assigns to a finish ---------------------------------

int GetComIdForReToFj(const AcDbObjectId& finish, int& comId)
{
    return DePubFun::Stamped(kRoomStamp, [&]() -> int {
        if (!IsObjectValid(finish))
            return 0;
        RoomSlotOfFinish choice;
        if (!ChooseRoomSlot(finish, false, choice)) {
            PrintWithPlace(kUnknownType, __LINE__);
            return 0;
        }
        CGjRelate record(choice.record, finish.database());
        if (!record.GetDataFrom(finish))
            return 0; // no room to ask: nothing to pass to the data service
        AcDbObjectId room;
        if (!record.GetObjId(choice.slot, room)) {
            PrintWithPlace(kNoRoom, __LINE__);
            return 0;
        }
        if (!choice.attrRead || choice.attr.IsEmpty())
            return 0;
        const int roomComId = RoomComId(room);
        if (roomComId <= 0)
            return 0;
        return ZQPubFun::Data::GetDataFromDataServe(roomComId, choice.attr, comId);
    });
}

// ---- rooms of finishes ------------------------------------------------------------

int GetFjOfDecorate(const AcDbObjectId& finish, AcDbObjectId& room, CString& attr)
{
    return DePubFun::Stamped(kRoomStamp, [&]() -> int {
        if (!IsObjectValid(finish))
            return 0;
        RoomSlotOfFinish choice;
        if (!ChooseRoomSlot(finish, true, choice)) {
            PrintWithPlace(kUnknownType, __LINE__);
            return 0;
        }
        if (choice.attrRead)
            attr = choice.attr;
        CGjRelate record(choice.record, finish.database());
        if (!record.GetDataFrom(finish))
            return 0;
        return record.GetObjId(choice.slot, room) ? 1 : 0;
    });
}

void GetFjDeRelation(const AcDbObjectId& room, AcArray<AcDbObjectId>& wallDes, AcDbObjectId& floor,
                     AcArray<AcDbObjectId>& ceilings)
{
    wallDes.setLogicalLength(0);
    ceilings.setLogicalLength(0);
    floor = AcDbObjectId();
    VXData_Im::CDataOP record(RelationSlots::kRoomRecord, room.database());
    if (record.GetDataFromObj(room) != Acad::eOk)
        return;
    record.GetObjIdArr(RelationSlots::kRoomCeilingsSlot, ceilings);
    record.GetObjIdArr(RelationSlots::kRoomWallDesSlot, wallDes);
    record.GetObjId(RelationSlots::kRoomFloorSlot, floor, false);
}

void CollectFjRelated(const AcDbObjectId& room, AcArray<AcDbObjectId>& ids)
{
    AcArray<AcDbObjectId> wallDes, ceilings;
    AcDbObjectId floor;
    GetFjDeRelation(room, wallDes, floor, ceilings);
    ids.append(ceilings);
    ids.append(wallDes);
    ids.append(floor);
}

void EraseFjWithRelated(const AcArray<AcDbObjectId>& ids)
{
    AcArray<AcDbObjectId> all;
    for (int i = 0; i < ids.length(); ++i) {
        if (!IsKindOf(ids[i], CVxAcRoom::desc()))
            continue;
        AcArray<AcDbObjectId> ceilings, wallDes;
        AcDbObjectId floor;
        CFjReDe::GetReToJf(ids[i], ceilings, floor, wallDes);
        all.append(ceilings);
        all.append(floor);
        all.append(wallDes);
    }
    all.append(ids);
    Erase(all);
}

int KeepValidRelated(const AcArray<AcDbObjectId>& ids, const CString& record, int slot,
                     AcArray<AcDbObjectId>& kept, int mode)
{
    for (int i = 0; i < ids.length(); ++i) {
        if (CGjRelate::CheckReValide(ids[i], record, slot, mode) == 1)
            kept.append(ids[i]);
        else
            Erase(ids[i]);
    }
    return kept.isEmpty() ? 0 : 1;
}

// ---- slabs of ceilings and roofs ----------------------------------------------------

int GetBanOfCeiling(const AcDbObjectId& ceiling, AcDbObjectId& slab)
{
    return DePubFun::Stamped(kGetBanStamp, [&]() -> int {
        if (!IsObjectValid(ceiling))
            return 0;
        CGjRelate record(RelationSlots::kCeilingRecord, ceiling.database());
        AcDbObjectId stored;
        if (!record.GetDataFrom(ceiling) || !record.GetObjId(RelationSlots::kCeilingSlabSlot, stored))
            return 0;
        if (!IsKindOf(stored, CVxAcBan::desc()))
            return 0;
        slab = stored;
        return 1;
    });
}

int SetBanOfCeiling(const AcDbObjectId& ceiling, const AcDbObjectId& slab)
{
    return DePubFun::Stamped(kSetBanStamp, [&]() -> int {
        if (!IsObjectValid(ceiling) || !IsObjectValid(slab))
            return 0;
        CGjRelate record(RelationSlots::kCeilingRecord, ceiling.database());
        record.GetDataFrom(ceiling); // a ceiling without a record starts an empty one
        if (!record.SetObjId(RelationSlots::kCeilingSlabSlot, slab))
            return 0;
        return record.SetDataTo(ceiling);
    });
}

int GetBanOfRoof(const AcDbObjectId& roof, AcDbObjectId& slab)
{
    return DePubFun::Stamped(kGetBanStamp, [&]() -> int {
        if (!IsObjectValid(roof))
            return 0;
        CGjRelate record(RelationSlots::kRoofRecord, roof.database());
        AcDbObjectId stored;
        if (!record.GetDataFrom(roof) || !record.GetObjId(RelationSlots::kRoofSlabSlot, stored))
            return 0;
        if (!IsObjectValid(stored))
            return 0; // an erased slab is not handed out
        slab = stored;
        return 1;
    });
}

int SetBanOfRoof(const AcDbObjectId& roof, const AcDbObjectId& slab)
{
    return DePubFun::Stamped(kSetBanStamp, [&]() -> int {
        if (!IsObjectValid(roof) || !IsObjectValid(slab))
            return 0;
        CGjRelate record(RelationSlots::kRoofRecord, roof.database());
        if (!record.SetObjId(RelationSlots::kRoofSlabSlot, slab))
            return 0;
        return record.SetDataTo(roof);
    });
}

int UpdateBanOfCeiling(const AcDbObjectId& ceiling, const AcArray<AcDbObjectId>& candidates, AcDbObjectId& slab)
{
    return UpdateBan(ceiling, candidates, slab, GetBanOfCeiling, SetBanOfCeiling);
}

int UpdateBanOfRoof(const AcDbObjectId& roof, const AcArray<AcDbObjectId>& candidates, AcDbObjectId& slab)
{
    return UpdateBan(roof, candidates, slab, GetBanOfRoof, SetBanOfRoof);
}

// ---- wall finishes --------------------------------------------------------------------

int IsWallDeOnHost(const AcDbObjectId& finish)
{
    AcDbObjectId host;
    if (!CWallReDe::GetZxIdFromWallDe(finish, host))
        return 0;
    CGeBorder hostLine;
    double reach = 0.0;
    if (!GetHostLineAndReach(host, hostLine, reach) || hostLine.IsNull())
        return 0;

    const CGeBorder line = CGeLineOpr::Instance()->CreateBorder(finish);
    if (line.IsNull() || !CGeLineOpr::Instance()->IsParallel(line, hostLine, kParallelAngle, kParallelTol))
        return 0;

    const AcGePoint3d m = line.GetPointLCent();
    const AcGePoint3d c = hostLine.GetClosestPoint(m);
    if (m.distanceTo(c) >= reach + kReachMargin)
        return 0;
    const CGeBorder toMiddle(c, m);
    if (toMiddle.IsNull())
        return 1; // the middle lies on the host line itself
    // Square to the host line at c: its tangent there (the line itself for
    // a straight host).
    const CGeBorder tangent(c, c + hostLine.GetTanVct(c));
    return tangent.IsPerpTo(toMiddle, kPerpAngle) ? 1 : 0;
}

int GetTJAndQQOfWallDe(const AcDbObjectId& wallDe, AcDbObjectId& wainscot, AcDbObjectId& skirting)
{
    int result = 0;
    {
        TVxAcDbOpenAcTion<CVxAcWallDerocate> open;
        CVxAcWallDerocate* de = nullptr;
        if (open.Open(de, wallDe, AcDb::kForRead, false, kOpenUnit, __LINE__) != Acad::eOk)
            return 0;
        result = de->GetTJAndQQ(skirting, wainscot);
    }
    if (result) {
        if (!IsQiangQunDe(wainscot))
            wainscot = AcDbObjectId();
        if (!IsTiJiaoDe(skirting))
            skirting = AcDbObjectId();
    }
    return result;
}

int FindIdByHandle(const AcDbHandle& handle, const AcArray<AcDbObjectId>& ids)
{
    for (int i = 0; i < ids.length(); ++i)
        if (ids[i].handle() == handle)
            return i;
    return -1;
}

// ---- beam finishes of a beam ------------------------------------------------------------

int SetLiangOfLiangDe(const AcDbObjectId& beam, const AcDbObjectId& liangDe)
{
    TVxAcDbOpenAcTion<CVxAcLiangDerocate> open;
    CVxAcLiangDerocate* de = nullptr;
    if (open.Open(de, liangDe, AcDb::kForWrite, false, kOpenUnit, __LINE__) != Acad::eOk)
        return 0;
    de->SetLianghd(beam.handle());
    return 1;
}

int GetLiangModelIds(const AcDbObjectId& beam, AcArray<AcDbObjectId>& ids, const CString& record, int slot)
{
    ids.setLogicalLength(0);
    VXData_Im::CDataOP data(record, beam.database());
    if (data.GetDataFromObj(beam) == Acad::eOk) {
        AcArray<AcDbObjectId> stored;
        data.GetObjIdArr(slot, stored);
        VxFun::ent::GetObjectValid(stored, ids);
    }
    return ids.isEmpty() ? kNoModelIds : 0;
}

int SetLiangModelIds(const AcDbObjectId& beam, const AcArray<AcDbObjectId>& ids, const CString& record, int slot)
{
    VXData_Im::CDataOP data(record, beam.database());
    data.GetDataFromObj(beam); // a beam without the record starts an empty one
    if (!data.SetObjIdArr(slot, ids))
        return kWriteRefused;
    return data.SetDataToObj(beam);
}

int AddLiangModelId(const AcDbObjectId& beam, const AcDbObjectId& id, const CString& record, int slot)
{
    // The class filter below tests against this entity; one that does not
    // open would filter every id out and wipe the list.
    {
        TVxAcDbOpenAcTion<AcDbObject> open;
        AcDbObject* obj = nullptr;
        const Acad::ErrorStatus es = open.Open(obj, id, AcDb::kForRead, false, kOpenUnit, __LINE__);
        if (es != Acad::eOk)
            return es;
    }
    AcArray<AcDbObjectId> ids;
    GetLiangModelIds(beam, ids, record, slot);
    ids.append(id);
    RemoveRepeatIds(ids);
    RemoveInvalidOfClass(id, ids);
    return SetLiangModelIds(beam, ids, record, slot);
}

int RemoveLiangModelId(const AcDbObjectId& beam, int slot, const AcDbObjectId& id)
{
    AcArray<AcDbObjectId> ids;
    GetLiangModelIds(beam, ids, RelationSlots::kBeamRecord, slot);
    const int at = ids.find(id);
    if (at >= 0)
        ids.removeAt(at);
    return SetLiangModelIds(beam, ids, RelationSlots::kBeamRecord, slot);
}

int RemoveInvalidOfClass(const AcDbObjectId& reference, AcArray<AcDbObjectId>& ids)
{
    AcRxClass* cls = nullptr;
    {
        TVxAcDbOpenAcTion<AcDbObject> open;
        AcDbObject* obj = nullptr;
        if (open.Open(obj, reference, AcDb::kForRead, false, kOpenUnit, __LINE__) == Acad::eOk)
            cls = obj->isA();
    }
    for (int i = ids.length() - 1; i >= 0; --i) {
        const bool keep = cls ? IsKindOf(ids[i], cls) != 0 : IsObjectValid(ids[i]);
        if (!keep)
            ids.removeAt(i);
    }
    return 0;
}

int AddLiangDeToLiang(const AcDbObjectId& beam, const AcDbObjectId& liangDe)
{
    return AddLiangModelId(beam, liangDe, RelationSlots::kBeamRecord, RelationSlots::kBeamFinishesSlot);
}

int GetLiangDesOfLiang(const AcDbObjectId& beam, AcArray<AcDbObjectId>& liangDes)
{
    return GetLiangModelIds(beam, liangDes, RelationSlots::kBeamRecord, RelationSlots::kBeamFinishesSlot);
}

int AskLiangVect(const AcDbObjectId& beam, CString& sides)
{
    int comId = -1;
    {
        TVxAcDbOpenAcTion<CVxAcLiang> open;
        CVxAcLiang* liang = nullptr;
        if (open.Open(liang, beam, AcDb::kForRead, false, kOpenUnit, __LINE__) != Acad::eOk)
            return 0;
        comId = liang->GetComId();
    }
    if (!g_pAskLiangSides)
        return 0;
    CString answer;
    if (!g_pAskLiangSides(comId, answer))
        return 0;
    sides = answer;
    return 1;
}

void SetAskLiangSidesHook(PFN_AskLiangSides ask) { g_pAskLiangSides = ask; }

PFN_AskLiangSides GetAskLiangSidesHook() { return g_pAskLiangSides; }

} // namespace DePubFun
