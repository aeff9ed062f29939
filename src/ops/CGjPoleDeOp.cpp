#include "CGjPoleDeOp.h"

#include "DeOpSelFilter.h"

#include "common/IsEntOfClass.h"
#include "vxacentbase/CVxAcPoleDerocate.h"

CGjPoleDeOp::~CGjPoleDeOp() = default;

int CGjPoleDeOp::IsMyEntity(const AcDbObjectId& id) { return IsEntOfClass<CVxAcPoleDerocate>(id); }

int CGjPoleDeOp::IsMyComType(int comType)
{
    return comType == 707 ? 1 : 0;
}

int CGjPoleDeOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcPoleDerocate::GetFilterForPoleDerocate(), filter); }
