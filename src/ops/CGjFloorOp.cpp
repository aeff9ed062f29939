#include "CGjFloorOp.h"

#include "DeOpSelFilter.h"

#include "common/DeConstants.h"
#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "vxacentbase/CVxAcFloor.h"

CGjFloorOp::~CGjFloorOp() = default;

int CGjFloorOp::IsMyEntity(const AcDbObjectId& id) { return DePubFun::IsFloorEnt(id); }

int CGjFloorOp::IsMyComType(int comType)
{
    return comType == 702 ? 1 : 0;
}

int CGjFloorOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcFloor::GetFilterForFloor(), filter); }

int CGjFloorOp::ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid)
{
    AcDbObjectIdArray passed;
    CGjOp::ValideOperateImp(ids, passed);
    valid.setLogicalLength(0);
    return DePubFun::KeepValidRelated(passed, DeConst::kFloorOfRelation, 0, valid, 0);
}
