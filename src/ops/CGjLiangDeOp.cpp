/*
 * Keeps beam finishes tied to their beams. Both update roads end in
 * CDecorateLogic::UpdateLiangDeOfIds and differ only in where the beams come from: the whole
 * drawing or a given list. After a floor copy the tie is a stored beam handle, which is moved from
 * the source beam to its copy.
 */
#include "CGjLiangDeOp.h"

#include "DeLineOpHosts.h"
#include "DeOpSelFilter.h"

#include "common/DeRelationRecords.h"
#include "common/IsEntOfClass.h"
#include "common/WithOpen.h"
#include "common/Stamped.h"
#include "logic/DecorateLogic.h"

#include "acdb/AcDbIdMapping.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxacentbase/CVxAcLiangDerocate.h"

CGjLiangDeOp::~CGjLiangDeOp() = default;

int CGjLiangDeOp::IsMyEntity(const AcDbObjectId& id) { return IsEntOfClass<CVxAcLiangDerocate>(id); }

int CGjLiangDeOp::IsMyComType(int comType)
{
    return comType == 713 ? 1 : 0;
}

int CGjLiangDeOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcLiangDerocate::GetFilterForLiangDerocate(), filter); }

namespace {

constexpr int kBeamKind = 27;

} // namespace

int CGjLiangDeOp::UpDateFromDbImp(const AcDbObjectIdArray& ids, int /*flags*/)
{
    // The first id supplies the database below, so an empty list has to leave here; the beams of
    // that one drawing serve the whole list.
    if (ids.isEmpty())
        return 0;
    CDecorateLogic::Instance()->UpdateLiangDeOfIds(ids, DeOp::ObjectsOfKind(ids[0].database(), kBeamKind));
    return 1;
}

void CGjLiangDeOp::UpdateAttachImp(const AcDbObjectIdArray& entities, const AcDbObjectIdArray& attachObjects)
{
    CDecorateLogic::Instance()->UpdateLiangDeOfIds(entities, DeOp::ObjectsOfKind(attachObjects, kBeamKind));
}

int CGjLiangDeOp::AfterCopyFloorImp(const AcDbIdMapping& mapping)
{
    AcDbObjectIdArray sources, copies, sourceBeams, copiedBeams;
    // Each pair of arrays runs in parallel: the entry at one index in the copies belongs to the
    // source at the same index.
    ZQPubFun::GetIdsCreateInCloneMap(mapping, CVxAcLiangDerocate::desc(), sources, copies);
    ZQPubFun::GetIdsCreateInCloneMap(mapping, CVxAcLiang::desc(), sourceBeams, copiedBeams);
    for (const AcDbObjectId& copy : copies) {
        AcDbHandle beam;
        DePubFun::WithOpen<CVxAcLiangDerocate>(copy, AcDb::kForRead, L".\\DeOp", 0, [&](CVxAcLiangDerocate& de) {
            beam = de.GetLianghd();
            return 1;
        });
        if (beam.isNull())
            continue;
        // The copied finish still holds the source beam's handle. Found at index 2 of sourceBeams,
        // it is replaced by the handle of copiedBeams[2]; a beam outside the copied set gives a
        // negative index and the finish keeps its handle.
        const int index = DePubFun::FindIdByHandle(beam, sourceBeams);
        if (index < 0)
            continue;
        DePubFun::WithOpen<CVxAcLiangDerocate>(copy, AcDb::kForWrite, L".\\DeOp", 0, [&](CVxAcLiangDerocate& de) {
            de.SetLianghd(copiedBeams[index].handle());
            return 1;
        });
    }
    return 1;
}
