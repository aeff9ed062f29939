/*
 * Looks up the host that a wall finish's slot record names and, when it no longer stands, makes
 * the finish free-drawn without a host tag.
 */
#include "CCorrectByGJ.h"

#include "CSlotRecord.h"
#include "RelationSlots.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "vxacentbase/CVxAcWallDerocate.h"

int CCorrectByGJ::CorrectWallDe(const AcDbObjectId& id)
{
    CVxAcWallDerocate* de = nullptr;
    if (acdbOpenObject(de, id, AcDb::kForWrite) != Acad::eOk)
        return 0;
    CSlotRecord rec(RelationSlots::kWallDeRecord);
    const AcDbObjectId host =
        rec.readFrom(de) ? rec.id(RelationSlots::kWallDeHostSlot, de->database()) : AcDbObjectId();
    const bool hostStands = !host.isNull() && host.isValid() && !host.isErased();
    // A finish already drawn free is skipped, so its tag stays as it was.
    if (!de->IsFreedomDraw() && !hostStands) {
        de->SetFreedomDraw(1);
        de->SetTag(CVxAcWallDerocate::ETag_None);
    }
    de->close();
    return 1;
}
