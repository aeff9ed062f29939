// A relation record of the kernel: a named record on an entity whose
// numbered slots each hold one object (kept as its handle, so the link
// survives a save and a load). Names and slots are those of RelationSlots.h.
//
// The record is a value: read it from an entity (GetDataFrom), get and set
// slots, and write it back (SetDataTo); nothing reaches the drawing before
// SetDataTo. Slots that are not touched keep what was read, so a writer of
// one slot never loses the others.
//
// The database given at construction is the one whose objects the slots
// name; a record is read from and written to entities of that database only
// (a null database takes the database of the first entity read or id set).
// Functions that take an id open the entity themselves and close it before
// returning; they fail when the entity is held open against them.
#pragma once

#include "CSlotRecord.h"

#include "acdb/AcDbObject.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CString.h"

class AcDbDatabase;

class CGjRelate {
public:
    CGjRelate(const CString& name, AcDbDatabase* db);

    const CString& GetName() const { return m_record.name(); }
    AcDbDatabase* GetDatabase() const { return m_db; }

    // Reads the record from the entity (erased entities refused). true when
    // the entity carries a well-formed record of this name; otherwise false
    // and the record is empty.
    bool GetDataFrom(const AcDbObjectId& id);
    // The same from an entity the caller holds open (for read or write).
    bool GetDataFrom(const AcDbObject* obj);

    // true and the object of the slot when the slot holds a non-null entry;
    // else false with id untouched. Whether that object still exists is the
    // caller's test.
    bool GetObjId(int slot, AcDbObjectId& id) const;
    bool GetHandle(int slot, AcDbHandle& handle) const;
    // Stores id in the slot; a null id empties the slot. false (nothing
    // changed) for an id of another database.
    bool SetObjId(int slot, const AcDbObjectId& id);
    // Stores the handle in the slot; a null handle empties the slot.
    void SetHandle(int slot, const AcDbHandle& handle);
    void RemoveSlot(int slot) { m_record.removeSlot(slot); }
    void Clear() { m_record.clear(); }
    bool IsEmpty() const { return m_record.isEmpty(); }

    // Writes the record onto the entity, replacing its record of this name.
    // 1 when written; 0 (entity unchanged) when it cannot be opened for
    // write or belongs to another database.
    int SetDataTo(const AcDbObjectId& id) const;
    // The same onto an entity the caller holds open for write.
    int SetDataTo(AcDbObject* obj) const;

    // Is the relation still sound? 1 when all of these hold, else 0:
    //  - id is an existing, not erased object that carries record `name`;
    //  - slot `slot` of it names an existing, not erased object of the same
    //    database;
    //  - when mode is 0 and (name, slot) is the room side of a room link
    //    (RelationSlots::kRoomLinks: a floor's, ceiling's or wall finish's
    //    room), that room's record lists id in the matching slot.
    // Any other mode checks existence only. Nothing is printed or changed.
    static int CheckReValide(const AcDbObjectId& id, const CString& name, int slot, int mode);

private:
    bool AcceptDatabase(AcDbDatabase* db);

    CSlotRecord m_record;
    AcDbDatabase* m_db = nullptr;
};
