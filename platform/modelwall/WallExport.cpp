#include "WallExport.h"

#include "acdb/AcDbArc.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbLine.h"
#include "acdb/AcDbPolyline.h"
#include "vxarxbase/CVxAcDbOpenAction.h"

namespace {

const CString kUnit = L".\\WallExport";

bool IsOuterOutline(const AcDbObjectId& id)
{
    CVxAcDbOpenAction open;
    AcDbObject* obj = nullptr;
    if (open.OpenObject(obj, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
        return false;
    const auto* ent = AcDbEntity::cast(obj);
    if (!ent || ent->layer() != CString(WallExport::kOuterOutlineLayer))
        return false;
    return AcDbLine::cast(ent) || AcDbArc::cast(ent) || AcDbPolyline::cast(ent);
}

} // namespace

namespace WallExport {

int GetWQWBX(AcDbDatabase* db, AcDbObjectIdArray& ids)
{
    ids.removeAll();
    if (!db)
        db = acdbHostApplicationServices()->workingDatabase();
    if (!db)
        return 0;
    for (const AcDbObjectId& id : db->modelSpace())
        if (IsOuterOutline(id))
            ids.append(id);
    return 1;
}

} // namespace WallExport
