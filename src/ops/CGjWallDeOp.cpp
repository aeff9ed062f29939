/*
 * Ties wall finishes, skirting and wainscot to the surfaces they lie on. The database road splits
 * the finishes into those still on their host, which only get their tag renewed, and the rest,
 * which are related again. The attach road relates all given finishes to an ordered list of hosts.
 * After a floor copy, skirting and wainscot copies are moved from the source wall finish to its
 * copy.
 */
#include "CGjWallDeOp.h"

#include "DeLineOpHosts.h"
#include "DeOpSelFilter.h"

#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "common/DeRelationRecords.h"
#include "common/IsEntOfClass.h"
#include "common/WithOpen.h"
#include "common/Stamped.h"
#include "common/WallDeRelation.h"
#include "logic/DecorateLogic.h"

#include "acdb/AcDbIdMapping.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcWallDerocate.h"

#include "modelwall/CWallReDe.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxarxbase/VxFunObject.h"
#include "vxacentbase/CVxAcWallDerocate.h"

CGjWallDeOp::~CGjWallDeOp() = default;

int CGjWallDeOp::IsMyEntity(const AcDbObjectId& id) { return IsEntOfClass<CVxAcWallDerocate>(id); }

int CGjWallDeOp::IsMyComType(int comType)
{
    // The comparisons bind before the conditional, so this is a closed range: 703 and 706 give 1,
    // 702 and 707 give 0.
    return comType >= 703 && comType <= 706 ? 1 : 0;
}

int CGjWallDeOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcWallDerocate::GetFilterForWallDerocate(), filter); }

namespace {

const wchar_t kValidStamp[] = L"\n FILE:CGjWallDeOp 20/10/2008 15:07";
const wchar_t kTipStamp[] = L"\n FILE:DeOp 22/5/2008 13:37";
constexpr int kColumnKind = 1;

} // namespace

int CGjWallDeOp::ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid)
{
    return DePubFun::Stamped(kValidStamp, [&]() -> int { return ValidateLines(ids, valid); });
}

int CGjWallDeOp::GetTipInfoImp(const AcDbObjectId& id, CString& /*title*/, CString& text, CString& /*extra1*/,
                               CString& /*extra2*/)
{
    return LineTipInfo(id, text, kTipStamp);
}

int CGjWallDeOp::UpDateFromDbImp(const AcDbObjectIdArray& ids, int /*flags*/)
{
    if (ids.isEmpty())
        return 0;
    // One database serves the whole list, so the finishes are expected to share a drawing.
    AcDbDatabase* db = ids[0].database();
    AcDbObjectIdArray offHost;
    for (const AcDbObjectId& id : ids) {
        // A finish off its host skips the tagging, since the host it would be tagged from no
        // longer applies; it waits for the relation step after the loop.
        if (!DePubFun::IsWallDeOnHost(id)) {
            offHost.append(id);
            continue;
        }
        // Starts afresh for each finish. When no host can be found, ETag_None is what gets
        // written, replacing the earlier tag.
        int surfaceClass = CVxAcWallDerocate::ETag_None;
        AcDbObjectId host;
        if (CWallReDe::GetZxIdFromWallDe(id, host))
            CDecorateLogic::Instance()->GetHostKind(host, surfaceClass);
        // The number from GetHostKind is cast without a check, so its values must stay in step
        // with ETag_T.
        DePubFun::SetTagOfWallDe(id, static_cast<CVxAcWallDerocate::ETag_T>(surfaceClass));
    }
    CWallDeRelation relation;
    relation.RelateDes(db, offHost, 1, 0);
    // Comes after the relation step, so component ids are settled on the renewed hosts and tags,
    // and it covers all ids, not just those that were off their host.
    CDecorateLogic::Instance()->UpdateComIdOfDes(ids);
    return 1;
}

void CGjWallDeOp::UpdateAttachImp(const AcDbObjectIdArray& entities, const AcDbObjectIdArray& attachObjects)
{
    if (entities.isEmpty())
        return;
    // Two passes and a final append fix the order by kind whatever the order of the input: an
    // insulation layer, a wall and a column arrive at RelateDesToHosts as wall, layer, column.
    // Objects of other kinds are dropped.
    AcDbObjectIdArray hosts;
    for (const AcDbObjectId& id : attachObjects)
        if (VxFun::ent::IsKindOf(id, CVxAcWall::desc()) || VxFun::ent::IsKindOf(id, CVxAcMKQ::desc()))
            hosts.append(id);
    for (const AcDbObjectId& id : attachObjects)
        if (VxFun::ent::IsKindOf(id, CVxAcBwc::desc()))
            hosts.append(id);
    hosts.append(DeOp::ObjectsOfKind(attachObjects, kColumnKind));
    CWallDeRelation relation;
    relation.RelateDesToHosts(entities[0].database(), entities, hosts, 0);
}

int CGjWallDeOp::AfterCopyFloorImp(const AcDbIdMapping& mapping)
{
    AcDbObjectIdArray sources, copies;
    // Skirting and wainscot share the class of plain wall finishes, so these parallel lists hold
    // the pieces and their possible owners alike.
    ZQPubFun::GetIdsCreateInCloneMap(mapping, CVxAcWallDerocate::desc(), sources, copies);
    for (const AcDbObjectId& copy : copies) {
        AcDbObjectId owner;
        int wainscot = 0;
        const int piece = DePubFun::WithOpen<CVxAcWallDerocate>(copy, AcDb::kForRead, L".\\DeOp", 0,
                                                                [&](CVxAcWallDerocate& de) {
                                                                    // Stored outside the callback because the kind is
                                                                    // needed again when the link is made. Plain finishes
                                                                    // return 0 and are skipped, as they hang on no other
                                                                    // finish.
                                                                    wainscot = de.IsQiangQun();
                                                                    if (!wainscot && !de.IsTiJiao())
                                                                        return 0;
                                                                    de.GetAttachWallDe(owner);
                                                                    return 1;
                                                                });
        if (!piece || owner.isNull())
            continue;
        // The copy still names the wall finish it was copied from: it hangs
        // on that finish's copy instead.
        const int index = DePubFun::FindIdByHandle(owner.handle(), sources);
        // An owner found at sources[3] leads to copies[3]. If the owner was not copied, the index
        // is negative and the piece keeps the link it came with.
        if (index >= 0)
            CDecorateLogic::Instance()->LinkQQTJToWallDe(copies[index], wainscot ? 1 : 0, copy);
    }
    return 1;
}
