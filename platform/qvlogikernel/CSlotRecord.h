// A named record of numbered slots, each a list of object handles, kept on
// an entity.
//
// The kernel's relation records (a finish's room, host wall or slab; a
// room's ceilings, floor and wall finishes; a beam's finishes) are stored in
// this form under the record's name, so they are written into the drawing
// with the entity and point at the same objects after a save and a load.
//
// Stored layout, as typed items: for each slot in increasing order an int16
// slot number, an int32 count, then count handles.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObject.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CString.h"

#include <map>
#include <vector>

class CSlotRecord {
public:
    CSlotRecord() = default;
    explicit CSlotRecord(const CString& name) : m_name(name) {}

    const CString& name() const { return m_name; }

    // Reads the record from an object open for read; false (and an empty
    // record) when the object carries no record of this name or it is
    // malformed.
    bool readFrom(const AcDbObject* obj);
    // Writes the record onto an object open for write; eOutOfRange (and
    // nothing written) when a slot number does not fit in 16 bits.
    Acad::ErrorStatus writeTo(AcDbObject* obj) const;

    bool hasSlot(int slot) const { return m_slots.count(slot) != 0; }
    // Ids of a slot, resolved in db; empty when the slot is absent.
    AcArray<AcDbObjectId> ids(int slot, AcDbDatabase* db) const;
    // The first id of a slot, or null.
    AcDbObjectId id(int slot, AcDbDatabase* db) const;
    std::vector<AcDbHandle> handles(int slot) const;
    void setIds(int slot, const AcArray<AcDbObjectId>& ids);
    void setId(int slot, const AcDbObjectId& id);
    void setHandles(int slot, const std::vector<AcDbHandle>& handles);
    void removeSlot(int slot) { m_slots.erase(slot); }
    void clear() { m_slots.clear(); }
    bool isEmpty() const { return m_slots.empty(); }

private:
    CString m_name;
    std::map<int, std::vector<AcDbHandle>> m_slots;
};
