#include "CGjLiangDeOp.h"

#include "DeOpSelFilter.h"

#include "common/IsEntOfClass.h"
#include "vxacentbase/CVxAcLiangDerocate.h"

CGjLiangDeOp::~CGjLiangDeOp() = default;

int CGjLiangDeOp::IsMyEntity(const AcDbObjectId& id) { return IsEntOfClass<CVxAcLiangDerocate>(id); }

int CGjLiangDeOp::IsMyComType(int comType)
{
    return comType == 713 ? 1 : 0;
}

int CGjLiangDeOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcLiangDerocate::GetFilterForLiangDerocate(), filter); }
