// An id-list record of the kernel: a named record on an entity whose
// numbered slots each hold a list of objects (kept as handles, so the lists
// survive a save and a load). Names and slots are those of RelationSlots.h
// ("FJDeOfRelation" on a room, "LiangOfGjModel" on a beam).
//
// The record is a value: read it from an entity (GetDataFromObj), get and
// replace slots, write it back (SetDataToObj); nothing reaches the drawing
// before SetDataToObj, and slots that are not touched keep what was read.
// Statuses are the host's (Acad::ErrorStatus): 0 is success.
//
// The database given at construction is the one whose objects the slots
// name (a null database takes that of the first entity read or id set);
// entities and ids of another database are refused. Functions that take an
// id open the entity themselves and close it before returning.
#pragma once

#include "CSlotRecord.h"

#include "acdb/AcArray.h"
#include "acdb/AcDbObject.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CString.h"

class AcDbDatabase;

namespace VXData_Im {

class CDataOP {
public:
    CDataOP(const CString& name, AcDbDatabase* db);

    const CString& GetName() const { return m_record.name(); }
    AcDbDatabase* GetDatabase() const { return m_db; }

    // Reads the record from the entity (erased entities refused). 0 when
    // read; otherwise the failure (eKeyNotFound: no well-formed record of
    // this name; an open status; eWrongDatabase) and the record is empty.
    int GetDataFromObj(const AcDbObjectId& id);
    int GetDataFromObj(const AcDbObject* obj);

    // The slot's list as stored (order and repeats kept), replacing ids'
    // content. 1 when the slot exists, else 0 with ids emptied.
    int GetObjIdArr(int slot, AcArray<AcDbObjectId>& ids) const;
    // The slot's first entry: 1 and id when it is not null. With onlyLive,
    // the first entry that names an existing, not erased object. Else 0 with
    // id untouched.
    int GetObjId(int slot, AcDbObjectId& id, bool onlyLive = false) const;

    // Replaces the slot's list (order, repeats and null entries kept). 0
    // (nothing changed) when an id belongs to another database, else 1.
    int SetObjIdArr(int slot, const AcArray<AcDbObjectId>& ids);
    // A list of the one id; a null id gives an empty list.
    int SetObjId(int slot, const AcDbObjectId& id);
    void RemoveSlot(int slot) { m_record.removeSlot(slot); }
    void Clear() { m_record.clear(); }
    bool IsEmpty() const { return m_record.isEmpty(); }

    // Writes the record onto the entity, replacing its record of this name.
    // 0 when written; otherwise the failure, and the entity is unchanged.
    int SetDataToObj(const AcDbObjectId& id) const;
    // The same onto an entity the caller holds open for write.
    int SetDataToObj(AcDbObject* obj) const;

private:
    bool AcceptDatabase(AcDbDatabase* db);

    CSlotRecord m_record;
    AcDbDatabase* m_db = nullptr;
};

} // namespace VXData_Im
