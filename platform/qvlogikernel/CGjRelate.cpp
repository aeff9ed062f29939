#include "CGjRelate.h"

#include "RelationSlots.h"
#include "VxKernelOpen.h"

#include "acdb/AcDbDatabase.h"

namespace {

bool IsLiveIn(const AcDbObjectId& id, const AcDbDatabase* db)
{
    return !id.isNull() && id.database() == db && id.isValid() && !id.isErased();
}

} // namespace

CGjRelate::CGjRelate(const CString& name, AcDbDatabase* db) : m_record(name), m_db(db) {}

bool CGjRelate::AcceptDatabase(AcDbDatabase* db)
{
    if (!db)
        return false;
    if (!m_db)
        m_db = db;
    return m_db == db;
}

bool CGjRelate::GetDataFrom(const AcDbObjectId& id)
{
    m_record.clear();
    TVxKernelOpen<AcDbObject> obj(id, AcDb::kForRead);
    return obj.IsOpen() && GetDataFrom(&*obj);
}

bool CGjRelate::GetDataFrom(const AcDbObject* obj)
{
    m_record.clear();
    if (!obj || !AcceptDatabase(obj->database()))
        return false;
    return m_record.readFrom(obj);
}

bool CGjRelate::GetObjId(int slot, AcDbObjectId& id) const
{
    const AcDbObjectId found = m_record.id(slot, m_db);
    if (found.isNull())
        return false;
    id = found;
    return true;
}

bool CGjRelate::GetHandle(int slot, AcDbHandle& handle) const
{
    const std::vector<AcDbHandle> hs = m_record.handles(slot);
    if (hs.empty() || hs.front().isNull())
        return false;
    handle = hs.front();
    return true;
}

bool CGjRelate::SetObjId(int slot, const AcDbObjectId& id)
{
    if (id.isNull()) {
        m_record.removeSlot(slot);
        return true;
    }
    if (!AcceptDatabase(id.database()))
        return false;
    m_record.setId(slot, id);
    return true;
}

void CGjRelate::SetHandle(int slot, const AcDbHandle& handle)
{
    if (handle.isNull())
        m_record.removeSlot(slot);
    else
        m_record.setHandles(slot, {handle});
}

int CGjRelate::SetDataTo(const AcDbObjectId& id) const
{
    if (m_db && id.database() != m_db)
        return 0;
    TVxKernelOpen<AcDbObject> obj(id, AcDb::kForWrite);
    return obj.IsOpen() ? SetDataTo(&*obj) : 0;
}

int CGjRelate::SetDataTo(AcDbObject* obj) const
{
    if (!obj || !obj->isWriteEnabled() || (m_db && obj->database() != m_db))
        return 0;
    return m_record.writeTo(obj) == Acad::eOk ? 1 : 0;
}

int CGjRelate::CheckReValide(const AcDbObjectId& id, const CString& name, int slot, int mode)
{
    AcDbDatabase* db = id.database();
    if (!IsLiveIn(id, db))
        return 0;
    CGjRelate rec(name, db);
    AcDbObjectId target;
    if (!rec.GetDataFrom(id) || !rec.GetObjId(slot, target) || !IsLiveIn(target, db))
        return 0;
    if (mode != 0)
        return 1;
    const RelationSlots::RoomLink* link = RelationSlots::FindRoomLinkOfFinish(name.GetString(), slot);
    if (!link)
        return 1;
    TVxKernelOpen<AcDbObject> room(target, AcDb::kForRead);
    CSlotRecord roomRec(RelationSlots::kRoomRecord);
    if (!room.IsOpen() || !roomRec.readFrom(&*room))
        return 0;
    for (const AcDbHandle& h : roomRec.handles(link->roomSlot))
        if (h == id.handle())
            return 1;
    return 0;
}
