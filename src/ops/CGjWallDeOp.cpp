#include "CGjWallDeOp.h"

#include "DeOpSelFilter.h"

#include "common/IsEntOfClass.h"
#include "vxacentbase/CVxAcWallDerocate.h"

CGjWallDeOp::~CGjWallDeOp() = default;

int CGjWallDeOp::IsMyEntity(const AcDbObjectId& id) { return IsEntOfClass<CVxAcWallDerocate>(id); }

int CGjWallDeOp::IsMyComType(int comType)
{
    return comType >= 703 && comType <= 706 ? 1 : 0;
}

int CGjWallDeOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcWallDerocate::GetFilterForWallDerocate(), filter); }
