#include "CGjRoomOp.h"

#include "DeOpSelFilter.h"

#include "common/DePubFun.h"
#include "vxacentbase/CVxAcRoom.h"

CGjRoomOp::~CGjRoomOp() = default;

int CGjRoomOp::IsMyEntity(const AcDbObjectId& id) { return DePubFun::IsRoomEnt(id); }

int CGjRoomOp::IsMyComType(int comType)
{
    return comType == 701 ? 1 : 0;
}

int CGjRoomOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcRoom::GetFilterForRoom(), filter); }
