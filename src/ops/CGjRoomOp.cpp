/*
 * Brings a room's finishes into line with the room's component and serves its tip text and
 * highlighting. Both update roads meet in RetypeRoom, which runs the base update, reads the room's
 * relation record, re-types ceilings, floor and wall finishes, and writes the record back. The
 * roads differ only in the wall pass: one may create and erase skirting and wainscot, the other
 * re-types what exists.
 */
#include "CGjRoomOp.h"

#include "DeOpSelFilter.h"

#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "common/Stamped.h"
#include "logic/DecorateLogic.h"

#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CFjReDe.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxarxbase/VxFunObject.h"
#include "vxarxbase/VxPrint.h"
#include "vxbaseclass/CParms.h"
#include "vxcomsservice/CComsService.h"
#include "vxzqgjdata/GjParamZs.h"

namespace {

const CString kPlaceUnit = L".\\DeOp";
const wchar_t kHighLightStamp[] = L"\n FILE:DeOp 7/4/2008 10:46";
const wchar_t kTipStamp[] = L"\n FILE:DeOp 22/5/2008 13:41";

// A ceiling or floor that does not follow its room is left alone; one that
// does takes the component its room names under key, or is freed from the
// room when it names none.
void RetypeFaceDe(const AcDbObjectId& face, int roomComId, const wchar_t* key)
{
    // Tested first, so a free-drawn face keeps its component even when the room names another one.
    if (DePubFun::IsFreedomDrawOfEnt(face))
        return;
    const int comId = CDecorateLogic::GetRoomAttrCom(roomComId, key);
    if (comId <= 0) {
        // Once this flag is set, later passes return at the check above, so naming a component in
        // the room again does not by itself bring the face back.
        DePubFun::SetFreedomDrawOfEnt(face, 1);
        DePubFun::SetDrawNameOfDe(face, 1);
        return;
    }
    CDecorateLogic::Instance()->SetComOfFaceDe(comId, face);
}

// The room, its wall finishes, ceilings and floor (null when none).
AcDbObjectIdArray RoomWithRelated(const AcDbObjectId& room)
{
    AcDbObjectIdArray ids;
    DePubFun::CollectFjRelated(room, ids);
    ids.append(room);
    return ids;
}

} // namespace

CGjRoomOp::~CGjRoomOp() = default;

int CGjRoomOp::IsMyEntity(const AcDbObjectId& id) { return DePubFun::IsRoomEnt(id); }

int CGjRoomOp::IsMyComType(int comType)
{
    return comType == 701 ? 1 : 0;
}

int CGjRoomOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcRoom::GetFilterForRoom(), filter); }

int CGjRoomOp::UpDateByComIdImp(const AcDbObjectIdArray& rooms, int flags)
{
    // A failing room only lowers the answer; the rooms after it are still processed.
    int all = 1;
    for (int i = 0; i < rooms.length(); ++i)
        if (!UpDateRoomDe(rooms[i], flags))
            all = 0;
    return all;
}

int CGjRoomOp::UpDateRoomDe(const AcDbObjectId& room, int flags) { return RetypeRoom(room, flags, true); }

int CGjRoomOp::UpDateFromDbImp(const AcDbObjectId& room, int flags) { return RetypeRoom(room, flags, false); }

int CGjRoomOp::RetypeRoom(const AcDbObjectId& room, int flags, bool rebuildWallDes)
{
    if (!IsMyEntity(room))
        return 0; // no room record is written onto anything else
    // Kept until the end: a 0 here does not stop the re-typing, but it makes the final answer 0.
    const int result = CDecorateAreaOp::UpDateFromDbImp(room, flags);

    AcDbObjectIdArray ceilings, wallDes;
    AcDbObjectId floor;
    CFjReDe::GetReToJf(room, ceilings, floor, wallDes);
    // Input and output are the same array, so dead ids drop out before anything is re-typed and do
    // not return to the record.
    VxFun::ent::GetObjectValid(ceilings, ceilings);
    VxFun::ent::GetObjectValid(wallDes, wallDes);
    // A dead floor id becomes null, which both skips the floor step and clears the floor in the
    // record written below.
    if (!VxFun::ent::IsObjectValid(floor))
        floor = AcDbObjectId();

    const int roomComId = ZQPubFun::GetComIdFromObjId(room);
    for (int i = 0; i < ceilings.length(); ++i)
        RetypeFaceDe(ceilings[i], roomComId, GjParam::Zs::strTp);
    if (!floor.isNull())
        RetypeFaceDe(floor, roomComId, GjParam::Zs::strLdm);

    // UpdateRoomWallDe rewrites wallDes with created pieces added and erased ones gone, so this
    // has to run before the record is written from that list.
    const int wallsDone = rebuildWallDes ? UpdateRoomWallDe(roomComId, wallDes)
                                         : CDecorateLogic::Instance()->UpdateComOfRoomDes(roomComId, wallDes);
    // The record lists what the pass left, also when it stopped early.
    const int written = CFjReDe::SetReToJf(room, ceilings, floor, wallDes, 0);
    // With result 1, wallsDone 0 and written 1 the answer is 0, although the record has been
    // written.
    return result && wallsDone && written ? result : 0;
}

int CGjRoomOp::UpdateRoomWallDe(int roomComId, AcDbObjectIdArray& wallDes)
{
    AcDbObjectIdArray wainscot, skirting, others;
    for (int i = 0; i < wallDes.length(); ++i) {
        // The tests run in this order, so each finish lands in exactly one list; a piece answering
        // to both would count as wainscot.
        if (DePubFun::IsQiangQunDe(wallDes[i]))
            wainscot.append(wallDes[i]);
        else if (DePubFun::IsTiJiaoDe(wallDes[i]))
            skirting.append(wallDes[i]);
        else
            others.append(wallDes[i]);
    }

    const int wainscotCom = CDecorateLogic::GetRoomAttrCom(roomComId, GjParam::Zs::strQq);
    // Both group passes take the plain finishes as the base for new pieces and leave that list
    // unchanged, so they can run before the plain finishes are re-typed.
    ApplyComToWallDes(others, wainscot, wainscotCom, CZQComponentManager::GetComName(wainscotCom));
    const int skirtingCom = CDecorateLogic::GetRoomAttrCom(roomComId, GjParam::Zs::strTjx);
    ApplyComToWallDes(others, skirting, skirtingCom, CZQComponentManager::GetComName(skirtingCom));

    int done = 1;
    // A refusal ends the loop through done; finishes already handled keep their new component, and
    // the lists are still joined below.
    for (int i = 0; i < others.length() && done; ++i) {
        if (DePubFun::GetDrawNameOfWallDe(others[i]))
            continue;
        done = CDecorateLogic::Instance()->SetWallDeComOfHost(roomComId, others[i]);
    }

    wallDes = others;
    wallDes.append(wainscot);
    wallDes.append(skirting);
    return done;
}

void CGjRoomOp::ApplyComToWallDes(const AcDbObjectIdArray& others, AcDbObjectIdArray& group, int comId,
                                  const CString& name)
{
    // With comId 50, two members and three plain finishes, the members are re-typed. With no
    // members and three plain finishes, control falls to the creation branch. With both lists
    // empty, this branch is taken and its loop does nothing, so creation is not called without a
    // base.
    if (comId > 0 && (!group.isEmpty() || others.isEmpty())) {
        for (int i = 0; i < group.length(); ++i) {
            if (DePubFun::GetDrawNameOfWallDe(group[i]))
                continue;
            ZQPubFun::SetComIdToObjId(group[i], comId);
            ZQPubFun::SetComName(group[i], name);
        }
        return;
    }
    if (comId > 0) {
        CDecorateLogic::Instance()->CreateQQTJOfWallDes(others, comId, group, 0);
        return;
    }
    // Runs from the end because removeAt shifts the later entries down; going forward would skip
    // the entry after each removal.
    for (int i = group.length() - 1; i >= 0; --i) {
        if (DePubFun::GetDrawNameOfWallDe(group[i]))
            continue;
        VxFun::ent::Erase(group[i], true);
        group.removeAt(i);
    }
}

int CGjRoomOp::GetTipInfoImp(const AcDbObjectId& room, CString&, CString& text, CString&, CString&)
{
    return DePubFun::Stamped(kTipStamp, [&]() -> int {
        // Stays -1 if the lookup sets nothing, and is then passed on to the parameter read as it
        // is.
        int comId = -1;
        DePubFun::GetComIdOfEnt(room, comId);
        CParms parms;
        const int read = CComsService::Instance()->GetGJDisAttParm(comId, parms);
        if (!read)
            VxFun::oth::VxAcutPrintf(L"CComsService::Instance()->GetGJDisAttParm 调用失败!", kPlaceUnit, __LINE__);
        // Assigned on failure too, so text does not keep what the caller had in it.
        text = parms.GetParmsInfo(0);
        return read ? 1 : 0;
    });
}

int CGjRoomOp::HighLightImp(const AcDbObjectId& room)
{
    return DePubFun::Stamped(kHighLightStamp, [&]() -> int {
        // The room goes in together with its finishes; removing the highlight builds the list
        // afresh, so it covers the finishes related at that moment.
        VxFun::ent::HighLight(RoomWithRelated(room), true);
        return 1;
    });
}

int CGjRoomOp::UnHighLightImp(const AcDbObjectId& room)
{
    return DePubFun::Stamped(kHighLightStamp, [&]() -> int {
        VxFun::ent::HighLight(RoomWithRelated(room), false);
        return 1;
    });
}

int CGjRoomOp::NeedZoomForHightLight() { return 1; }
