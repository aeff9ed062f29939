// Temporary-entity guard: erases the entities it holds when it goes out of
// scope, whichever way the scope is left (return or exception).
//
// Operations that draw helper entities into the working drawing (closing
// polylines of the room search, construction outlines) hand the ids to a
// guard right after each entity joins the database, so the drawing is never
// left holding them. The guard owns ids only, never open objects: each id is
// opened for write, erased and closed in turn. Ids that are null, of a
// database already gone, or erased already are passed over.
//
// Not copyable; movable, so a guard can be handed up to the caller that
// decides when the helpers may go.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

class CEraseEnt {
public:
    CEraseEnt() = default;
    explicit CEraseEnt(const AcDbObjectId& id);
    explicit CEraseEnt(const AcDbObjectIdArray& ids);
    ~CEraseEnt();

    CEraseEnt(const CEraseEnt&) = delete;
    CEraseEnt& operator=(const CEraseEnt&) = delete;
    CEraseEnt(CEraseEnt&& other) noexcept;
    CEraseEnt& operator=(CEraseEnt&& other) noexcept;

    void Append(const AcDbObjectId& id);
    void Append(const AcDbObjectIdArray& ids);
    // The held list itself: functions that append their temporary ids to a
    // list can fill the guard directly.
    AcDbObjectIdArray& GetIds() { return m_ids; }
    const AcDbObjectIdArray& GetIds() const { return m_ids; }
    // Forgets every id without erasing (the entities are kept after all).
    void Release() { m_ids.removeAll(); }
    // Erases now and empties the list. Returns the number of entities
    // erased; an entity that cannot be opened for write stays and is not
    // counted. Never throws.
    int EraseAll() noexcept;

private:
    AcDbObjectIdArray m_ids;
};
