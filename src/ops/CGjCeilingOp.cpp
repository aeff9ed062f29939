#include "CGjCeilingOp.h"

#include "DeOpSelFilter.h"

#include "common/DePubFun.h"
#include "vxacentbase/CVxAcCeiling.h"

CGjCeilingOp::~CGjCeilingOp() = default;

int CGjCeilingOp::IsMyEntity(const AcDbObjectId& id) { return DePubFun::IsCeilingEnt(id); }

int CGjCeilingOp::IsMyComType(int comType)
{
    return comType == 710 ? 1 : 0;
}

int CGjCeilingOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcCeiling::GetFilterForCeiling(), filter); }
