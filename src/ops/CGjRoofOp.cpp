#include "CGjRoofOp.h"

#include "DeOpSelFilter.h"

#include "common/DePubFun.h"
#include "vxacentbase/CVxAcRoof.h"

CGjRoofOp::~CGjRoofOp() = default;

int CGjRoofOp::IsMyEntity(const AcDbObjectId& id) { return DePubFun::IsRoofEnt(id); }

int CGjRoofOp::IsMyComType(int comType)
{
    return comType == 711 ? 1 : 0;
}

int CGjRoofOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcRoof::GetFilterForRoof(), filter); }
