#include "CGjFloorOp.h"

#include "DeOpSelFilter.h"

#include "common/DePubFun.h"
#include "vxacentbase/CVxAcFloor.h"

CGjFloorOp::~CGjFloorOp() = default;

int CGjFloorOp::IsMyEntity(const AcDbObjectId& id) { return DePubFun::IsFloorEnt(id); }

int CGjFloorOp::IsMyComType(int comType)
{
    return comType == 702 ? 1 : 0;
}

int CGjFloorOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcFloor::GetFilterForFloor(), filter); }
