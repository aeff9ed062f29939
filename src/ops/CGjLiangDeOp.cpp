#include "CGjLiangDeOp.h"

#include "DeLineOpHosts.h"
#include "DeOpSelFilter.h"

#include "common/IsEntOfClass.h"
#include "common/Stamped.h"
#include "logic/DecorateLogic.h"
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
    if (ids.isEmpty())
        return 0;
    CDecorateLogic::Instance()->UpdateLiangDeOfIds(ids, DeOp::ObjectsOfKind(ids[0].database(), kBeamKind));
    return 1;
}

void CGjLiangDeOp::UpdateAttachImp(const AcDbObjectIdArray& entities, const AcDbObjectIdArray& attachObjects)
{
    CDecorateLogic::Instance()->UpdateLiangDeOfIds(entities, DeOp::ObjectsOfKind(attachObjects, kBeamKind));
}
