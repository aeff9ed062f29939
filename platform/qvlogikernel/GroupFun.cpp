#include "GroupFun.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcLiangZZ.h"
#include "vxarxbase/VxFunObject.h"

namespace GroupFun {

namespace {

// The beam a support entity names; null for any other entity.
AcDbObjectId BeamOfSupport(const AcDbObjectId& id)
{
    CVxAcLiangZZ* zz = nullptr;
    if (acdbOpenObject(zz, id, AcDb::kForRead) != Acad::eOk)
        return AcDbObjectId::kNull;
    const AcDbObjectId beam = zz->GetLiangId();
    zz->close();
    return beam;
}

} // namespace

int GetGroup(const AcDbObjectId& id, AcArray<AcDbObjectId>& members)
{
    members.setLogicalLength(0);
    if (!VxFun::ent::IsObjectValid(id))
        return 0;
    AcDbObjectId beam = id;
    if (VxFun::ent::IsKindOf(id, CVxAcLiangZZ::desc()))
        beam = BeamOfSupport(id);
    if (!VxFun::ent::IsObjectValid(beam) || !VxFun::ent::IsKindOf(beam, CVxAcLiang::desc()))
        return 0;
    AcDbDatabase* db = beam.database();
    members.append(beam);
    for (const AcDbObjectId& other : db->modelSpace())
        if (other != beam && VxFun::ent::IsKindOf(other, CVxAcLiangZZ::desc()) && BeamOfSupport(other) == beam)
            members.append(other);
    if (members.length() < 2) {
        members.setLogicalLength(0);
        return 0;
    }
    return 1;
}

} // namespace GroupFun
