/*
 * Collects the slabs touching an area finish, then the holes of those slabs. The candidates are
 * narrowed step by step: all slabs of the database, those on the same level, those whose bodies
 * touch.
 */
#include "CEntExDataManager.h"

#include "CRegistOpSingle.h"
#include "ZQPubFun.h"
#include "ZQPubFunGeo.h"

#include "acdb/AcDbOpen.h"
#include "vxacentbase/CVxAcAreaEnt.h"
#include "vxacentbase/CVxAcBan.h"

int CEntExDataManager::GetRelative(const AcDbObjectId& id, AcDbObjectIdArray& ids)
{
    ids.setLogicalLength(0);
    {
        AcDbEntity* ent = nullptr;
        if (!id.isValid() || acdbOpenAcDbEntity(ent, id, AcDb::kForRead, false) != Acad::eOk)
            return 0;
        const bool area = ent->isKindOf(CVxAcAreaEnt::desc());
        ent->close();
        if (!area)
            return 0;
    }
    AcDbObjectIdArray slabs, touching;
    ZQPubFun::GetObjsOfKey(id.database(), CRegistOpSingle::EOpSingle_Ban, slabs);
    ZQPubFun::RemoveEntNotOnSameLevel(id, slabs);
    ZQPubFun::GetObjIn(id, slabs, touching);
    // The slabs are listed before any is opened, so one that cannot be opened still appears in ids
    // and only its holes are left out.
    ids = touching;
    for (const AcDbObjectId& slab : touching) {
        AcDbEntity* ent = nullptr;
        if (acdbOpenAcDbEntity(ent, slab, AcDb::kForRead, false) != Acad::eOk)
            continue;
        if (const auto* ban = CVxAcBan::cast(ent)) {
            AcDbObjectIdArray holes;
            ban->GetHole(holes);
            ids.append(holes);
        }
        ent->close();
    }
    return 1;
}
