#include "CWallReDe.h"

#include "acdb/AcDbDatabase.h"
#include "qvlogikernel/CSlotRecord.h"
#include "vxarxbase/CVxAcDbOpenAction.h"

namespace {

const CString kUnit = L".\\WallReDe";

// A live (existing, not erased) object of db.
bool IsLiveIn(const AcDbObjectId& id, const AcDbDatabase* db)
{
    return !id.isNull() && id.database() == db && id.isValid() && !id.isErased();
}

int GetHost(const CString& record, int slot, const AcDbObjectId& finish, AcDbObjectId& host)
{
    CVxAcDbOpenAction open;
    AcDbObject* obj = nullptr;
    if (open.OpenObject(obj, finish, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
        return 0;
    CSlotRecord rec(record);
    if (!rec.readFrom(obj))
        return 0;
    const AcDbObjectId found = rec.id(slot, obj->database());
    if (!IsLiveIn(found, obj->database()))
        return 0;
    host = found;
    return 1;
}

int SetHost(const CString& record, int slot, const AcDbObjectId& finish, const AcDbObjectId& host)
{
    CVxAcDbOpenAction open;
    AcDbObject* obj = nullptr;
    if (open.OpenObject(obj, finish, AcDb::kForWrite, false, kUnit, __LINE__) != Acad::eOk)
        return 0;
    if (!host.isNull() && !IsLiveIn(host, obj->database()))
        return 0;
    CSlotRecord rec(record);
    rec.readFrom(obj); // a missing or malformed record starts empty
    if (host.isNull())
        rec.removeSlot(slot);
    else
        rec.setId(slot, host);
    return rec.writeTo(obj) == Acad::eOk ? 1 : 0;
}

} // namespace

int CWallReDe::GetZxIdFromWallDe(const AcDbObjectId& finish, AcDbObjectId& host)
{
    return GetHost(kWallDeRecord, kWallDeHostSlot, finish, host);
}

int CWallReDe::SetZxIdFromWallDe(const AcDbObjectId& finish, const AcDbObjectId& host)
{
    return SetHost(kWallDeRecord, kWallDeHostSlot, finish, host);
}

int CWallReDe::GetZxIdFromBwc(const AcDbObjectId& bwc, AcDbObjectId& wall)
{
    return GetHost(kBwcRecord, kBwcHostSlot, bwc, wall);
}

int CWallReDe::SetZxIdFromBwc(const AcDbObjectId& bwc, const AcDbObjectId& wall)
{
    return SetHost(kBwcRecord, kBwcHostSlot, bwc, wall);
}
