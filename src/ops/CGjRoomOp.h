// The kernel's operation on rooms (component type 701), operation kind 10.
//
// A room owns its finishes through its relation record ("FJDeOfRelation":
// ceilings, floor, wall finishes with skirting and wainscot); the room's
// component names, by its attributes, the components of those finishes.
// The operation highlights a room with everything related to it, gives the
// tip text of its component, and brings a room's finishes back in line with
// the room component. Everything else is the area-finish behaviour.
//
// A process-wide singleton made and registered by GetRoomOp() and
// released by ReleaseRoomOp() (DeOpSingletons.h). Stateless apart from its
// room map, which no operation uses.
#pragma once

#include "CDecorateAreaOp.h"

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

#include <map>

class CGjRoomOp : public CDecorateAreaOp {
public:
    // The operation kind it is registered under.
    static constexpr int kOpKind = 10;

    CGjRoomOp() = default;
    ~CGjRoomOp() override;

    // 1 when the id is valid and opens for read as a CVxAcRoom.
    int IsMyEntity(const AcDbObjectId& id) override;
    // 1 for component type 701, else 0.
    int IsMyComType(int comType) override;
    // A new filter for CVxAcRoom; the caller frees it (acutRelRb).
    int GetSelFilter(resbuf*& filter) override;

    // The kernel's road for a changed room component: UpDateRoomDe for
    // each room in order. 1 when every room was brought in line.
    int UpDateByComIdImp(const AcDbObjectIdArray& rooms, int flags) override;

    // Re-types one room's finishes from its component, as UpDateFromDbImp,
    // but the wall finishes go through UpdateRoomWallDe: skirting and
    // wainscot are made where the component now names them and the room has
    // none, and erased where it names none (pieces with the draw-name flag
    // stay). The record then lists the live ceilings and floor and the
    // rebuilt wall list. The kernel's result; 0 when a wall finish refused
    // its component (the pieces made so far are kept in the record) or the
    // record cannot be written.
    virtual int UpDateRoomDe(const AcDbObjectId& room, int flags);

protected:
    // Re-typing from the database: after the kernel's own update, the
    // room's live ceilings and floor that are not free-drawn take the
    // components the room names (strTp, strLdm) or, when it names none,
    // become free-drawn with the draw-name flag; the wall finishes are
    // re-typed in place (CDecorateLogic::UpdateComOfRoomDes); the record is
    // written back with the live finishes only. The kernel's result; 0 when
    // a wall finish refused its component or the record cannot be written.
    int UpDateFromDbImp(const AcDbObjectId& room, int flags) override;
    using CDecorateAreaOp::UpDateFromDbImp;

    // The display attributes of the room's component as text (the second
    // string; the others are not touched). 1; when the attributes cannot
    // be read, "CComsService::Instance()->GetGJDisAttParm 调用失败!" is
    // printed with its place, text is emptied and the answer is 0.
    int GetTipInfoImp(const AcDbObjectId& room, CString& title, CString& text, CString& extra1,
                      CString& extra2) override;
    // Highlights / removes the highlight of the room's wall finishes,
    // ceilings and floor and of the room itself. 1.
    int HighLightImp(const AcDbObjectId& room) override;
    int UnHighLightImp(const AcDbObjectId& room) override;

    // The wall pass of UpDateRoomDe over the room's live wall finishes:
    // wainscot (strQq) and skirting (strTjx) groups through
    // ApplyComToWallDes, then each plain wall finish without the draw-name
    // flag takes the component its room names for its host
    // (CDecorateLogic::SetWallDeComOfHost). wallDes is rewritten as the
    // plain finishes, then the wainscot, then the skirting, also when the
    // pass stops. 1; 0 when a plain finish refused its component (the pass
    // stops there).
    int UpdateRoomWallDe(int roomComId, AcDbObjectIdArray& wallDes);
    // One skirting or wainscot group for the component comId (named name):
    //  - comId > 0 and (the group not empty or no plain finishes): every
    //    member without the draw-name flag gets the component and name;
    //  - comId > 0, the group empty, plain finishes present: new pieces are
    //    laid along the plain finishes (CDecorateLogic::CreateQQTJOfWallDes,
    //    draw-name flag 0) and land in the group;
    //  - comId <= 0: members without the draw-name flag are erased and taken
    //    out of the group.
    void ApplyComToWallDes(const AcDbObjectIdArray& others, AcDbObjectIdArray& group, int comId, const CString& name);

private:
    // 1: zoom to the room when the kernel highlights it.
    int NeedZoomForHightLight() override;

    // The re-typing of both roads; the wall pass is UpdateRoomWallDe when
    // rebuildWallDes, else the in-place re-typing.
    int RetypeRoom(const AcDbObjectId& room, int flags, bool rebuildWallDes);

    // Room -> finish ids; made empty with the operation and destroyed with
    // it.
    std::map<AcDbObjectId, AcDbObjectIdArray> m_roomDes;
};
