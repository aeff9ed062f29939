/*
 * Carries one named slot record between an entity and memory, tied to a single database. The id
 * overloads open the entity and hand over to the pointer overloads, which do the checks and the
 * transfer. The database is fixed at construction, by the first object read or by the first
 * non-null id set, and later calls are checked against it.
 */
#include "CDataOP.h"

#include "VxKernelOpen.h"

#include "acdb/AcDbDatabase.h"

namespace VXData_Im {

CDataOP::CDataOP(const CString& name, AcDbDatabase* db) : m_record(name), m_db(db) {}

bool CDataOP::AcceptDatabase(AcDbDatabase* db)
{
    if (!db)
        return false;
    if (!m_db)
        m_db = db;
    return m_db == db;
}

int CDataOP::GetDataFromObj(const AcDbObjectId& id)
{
    m_record.clear();
    TVxKernelOpen<AcDbObject> obj(id, AcDb::kForRead);
    if (!obj.IsOpen())
        return obj.Status();
    return GetDataFromObj(&*obj);
}

int CDataOP::GetDataFromObj(const AcDbObject* obj)
{
    m_record.clear();
    if (!obj)
        return Acad::eNullObjectPointer;
    // Accepting comes before the lookup, so a first read that ends in eKeyNotFound has already
    // fixed m_db.
    if (!AcceptDatabase(obj->database()))
        return Acad::eWrongDatabase;
    return m_record.readFrom(obj) ? Acad::eOk : Acad::eKeyNotFound;
}

int CDataOP::GetObjIdArr(int slot, AcArray<AcDbObjectId>& ids) const
{
    ids = m_record.ids(slot, m_db);
    return m_record.hasSlot(slot) ? 1 : 0;
}

int CDataOP::GetObjId(int slot, AcDbObjectId& id, bool onlyLive) const
{
    for (const AcDbObjectId& entry : m_record.ids(slot, m_db)) {
        // Without onlyLive the loop ends at the first entry: a null there gives 0 even when later
        // entries are set.
        if (!onlyLive) {
            if (entry.isNull())
                return 0;
            id = entry;
            return 1;
        }
        if (!entry.isNull() && entry.isValid() && !entry.isErased()) {
            id = entry;
            return 1;
        }
    }
    return 0;
}

int CDataOP::SetObjIdArr(int slot, const AcArray<AcDbObjectId>& ids)
{
    // Works on a copy, so a refused list leaves m_db unchanged: with m_db null and ids from two
    // databases, the result is 0 and m_db stays null.
    AcDbDatabase* db = m_db;
    for (const AcDbObjectId& id : ids) {
        if (id.isNull())
            continue;
        if (!db)
            db = id.database();
        if (id.database() != db)
            return 0;
    }
    m_db = db;
    m_record.setIds(slot, ids);
    return 1;
}

int CDataOP::SetObjId(int slot, const AcDbObjectId& id)
{
    AcArray<AcDbObjectId> ids;
    if (!id.isNull())
        ids.append(id);
    return SetObjIdArr(slot, ids);
}

int CDataOP::SetDataToObj(const AcDbObjectId& id) const
{
    if (m_db && !id.isNull() && id.database() != m_db)
        return Acad::eWrongDatabase;
    TVxKernelOpen<AcDbObject> obj(id, AcDb::kForWrite);
    if (!obj.IsOpen())
        return obj.Status();
    return SetDataToObj(&*obj);
}

int CDataOP::SetDataToObj(AcDbObject* obj) const
{
    if (!obj)
        return Acad::eNullObjectPointer;
    if (!obj->isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (m_db && obj->database() != m_db)
        return Acad::eWrongDatabase;
    return m_record.writeTo(obj);
}

} // namespace VXData_Im
