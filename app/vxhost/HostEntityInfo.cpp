#include "HostEntityInfo.h"

#include "vxacentbase/CVxAcAreaEnt.h"
#include "vxacentbase/CVxAcEntity.h"

namespace HostEntityInfo {

int storeyOf(const AcDbEntity& entity)
{
    if (const CVxAcEntity* e = CVxAcEntity::cast(&entity))
        return e->GetFloorId();
    return kNoStorey;
}

bool isAreaEntity(const AcDbEntity& entity) { return entity.isKindOf(CVxAcAreaEnt::desc()); }

} // namespace HostEntityInfo
