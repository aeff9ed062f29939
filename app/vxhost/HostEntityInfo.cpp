/*
 * Finds an entity's storey and recognises area entities by their runtime class.
 */
#include "HostEntityInfo.h"

#include "vxacentbase/CVxAcAreaEnt.h"
#include "vxacentbase/CVxAcEntity.h"
#include "projectdb/ZQComponentManager.h"

namespace HostEntityInfo {

int storeyOf(const AcDbEntity& entity)
{
    const CVxAcEntity* e = CVxAcEntity::cast(&entity);
    if (!e)
        return kNoStorey;
    if (e->GetFloorId() > 0)
        return e->GetFloorId();
    // Stays 0 unless the component lookup fills it; only a positive storey from a successful
    // lookup counts.
    int comFloor = 0;
    return CZQComponentManager::GetFloorId(e->GetComId(), comFloor) && comFloor > 0 ? comFloor : 0;
}

bool isAreaEntity(const AcDbEntity& entity) { return entity.isKindOf(CVxAcAreaEnt::desc()); }

} // namespace HostEntityInfo
