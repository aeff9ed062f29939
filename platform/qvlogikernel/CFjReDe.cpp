#include "CFjReDe.h"

#include "CDataOP.h"
#include "CGjRelate.h"
#include "CSlotRecord.h"
#include "RelationSlots.h"
#include "VxKernelOpen.h"

#include "acdb/AcDbDatabase.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

using RelationSlots::kRoomLinkCount;
using RelationSlots::kRoomLinks;
using RelationSlots::kRoomRecord;

bool IsLiveIn(const AcDbObjectId& id, const AcDbDatabase* db)
{
    return !id.isNull() && id.database() == db && id.isValid() && !id.isErased();
}

// One change of one record on one object.
struct Edit {
    enum Kind {
        kSetList,      // slot := list
        kSetId,        // slot := value
        kClearIfNames, // slot removed when its entry is value
        kRemoveEntry,  // every entry value removed from the slot's list
    };
    Kind kind;
    const wchar_t* record;
    int slot;
    AcDbObjectId value;
    AcArray<AcDbObjectId> list;
};

// Applies an edit to an object open for write.
void ApplyEdit(AcDbObject* obj, const Edit& e)
{
    CSlotRecord rec(e.record);
    rec.readFrom(obj); // a missing or malformed record starts empty
    std::vector<AcDbHandle> hs = rec.handles(e.slot);
    switch (e.kind) {
    case Edit::kSetList:
        rec.setIds(e.slot, e.list);
        break;
    case Edit::kSetId:
        rec.setId(e.slot, e.value);
        break;
    case Edit::kClearIfNames:
        if (hs.empty() || hs.front() != e.value.handle())
            return;
        rec.removeSlot(e.slot);
        break;
    case Edit::kRemoveEntry: {
        const auto end = std::remove(hs.begin(), hs.end(), e.value.handle());
        if (end == hs.end())
            return;
        hs.erase(end, hs.end());
        rec.setHandles(e.slot, hs);
        break;
    }
    }
    rec.writeTo(obj); // slots are the table's small numbers: cannot be refused
}

// The changes of one relation write, grouped by object. Apply opens every
// object for write before it changes any, so a write is whole or nothing.
class CRelationPlan {
public:
    void Add(const AcDbObjectId& target, Edit edit) { m_edits[target].push_back(std::move(edit)); }

    int Apply() const
    {
        std::vector<std::unique_ptr<TVxKernelOpen<AcDbObject>>> opened;
        for (const auto& [target, edits] : m_edits) {
            opened.push_back(std::make_unique<TVxKernelOpen<AcDbObject>>(target, AcDb::kForWrite));
            if (!opened.back()->IsOpen())
                return 0; // everything opened so far is closed again
        }
        size_t i = 0;
        for (const auto& [target, edits] : m_edits) {
            AcDbObject* obj = &**opened[i++];
            for (const Edit& e : edits)
                ApplyEdit(obj, e);
        }
        return 1;
    }

private:
    std::map<AcDbObjectId, std::vector<Edit>> m_edits;
};

// The room a finish names in the finish side of a link, or null.
AcDbObjectId RoomNamedBy(const AcDbObjectId& finish, const RelationSlots::RoomLink& link)
{
    AcDbDatabase* db = finish.database();
    CGjRelate rec(link.finishRecord, db);
    AcDbObjectId room;
    if (rec.GetDataFrom(finish) && rec.GetObjId(link.finishSlot, room) && IsLiveIn(room, db))
        return room;
    return AcDbObjectId();
}

// An object of db, erased or not.
bool ExistsIn(const AcDbObjectId& id, const AcDbDatabase* db)
{
    return !id.isNull() && id.database() == db && id.isValid();
}

// Appends the non-null ids of in to out; false when one is not an object of
// the room's database or is the room itself.
bool TakeFinishes(const AcArray<AcDbObjectId>& in, const AcDbObjectId& room, AcArray<AcDbObjectId>& out)
{
    for (const AcDbObjectId& id : in) {
        if (id.isNull())
            continue;
        if (!ExistsIn(id, room.database()) || id == room)
            return false;
        out.append(id);
    }
    return true;
}

} // namespace

int CFjReDe::GetReToJf(const AcDbObjectId& room, AcArray<AcDbObjectId>& ceilings, AcDbObjectId& floor,
                       AcArray<AcDbObjectId>& wallDes)
{
    ceilings.setLogicalLength(0);
    floor.setNull();
    wallDes.setLogicalLength(0);
    VXData_Im::CDataOP rec(kRoomRecord, room.database());
    if (room.isNull() || rec.GetDataFromObj(room) != Acad::eOk)
        return 0;
    AcArray<AcDbObjectId> ids;
    rec.GetObjIdArr(RelationSlots::kRoomCeilingsSlot, ids);
    for (const AcDbObjectId& id : ids)
        if (!id.isNull())
            ceilings.append(id);
    rec.GetObjId(RelationSlots::kRoomFloorSlot, floor);
    rec.GetObjIdArr(RelationSlots::kRoomWallDesSlot, ids);
    for (const AcDbObjectId& id : ids)
        if (!id.isNull())
            wallDes.append(id);
    return 1;
}

int CFjReDe::SetReToJf(const AcDbObjectId& room, const AcArray<AcDbObjectId>& ceilings, const AcDbObjectId& floor,
                       const AcArray<AcDbObjectId>& wallDes, int flag)
{
    AcDbDatabase* db = room.database();
    if (!IsLiveIn(room, db))
        return 0;

    // The new lists, in the order of kRoomLinks.
    AcArray<AcDbObjectId> lists[kRoomLinkCount];
    if (!TakeFinishes(ceilings, room, lists[RelationSlots::kCeilingLink])
        || !TakeFinishes(AcArray<AcDbObjectId>{floor}, room, lists[RelationSlots::kFloorLink])
        || !TakeFinishes(wallDes, room, lists[RelationSlots::kWallDeLink]))
        return 0;

    // The lists the room holds now.
    AcArray<AcDbObjectId> before[kRoomLinkCount];
    {
        VXData_Im::CDataOP rec(kRoomRecord, db);
        if (rec.GetDataFromObj(room) == Acad::eOk)
            for (int i = 0; i < kRoomLinkCount; ++i)
                rec.GetObjIdArr(kRoomLinks[i].roomSlot, before[i]);
    }
    if (flag != 0) {
        AcArray<AcDbObjectId>& walls = lists[RelationSlots::kWallDeLink];
        AcArray<AcDbObjectId> merged;
        for (const AcDbObjectId& id : before[RelationSlots::kWallDeLink])
            if (IsLiveIn(id, db) && id != room)
                merged.append(id);
        for (const AcDbObjectId& id : walls)
            if (!merged.contains(id))
                merged.append(id);
        walls = merged;
    }

    CRelationPlan plan;
    for (int i = 0; i < kRoomLinkCount; ++i) {
        const RelationSlots::RoomLink& link = kRoomLinks[i];
        plan.Add(room, Edit{Edit::kSetList, kRoomRecord, link.roomSlot, AcDbObjectId(), lists[i]});
        for (const AcDbObjectId& finish : lists[i]) {
            if (finish.isErased())
                continue; // listed as given; an erased object's own record is left alone
            const AcDbObjectId previous = RoomNamedBy(finish, link);
            if (!previous.isNull() && previous != room)
                plan.Add(previous, Edit{Edit::kRemoveEntry, kRoomRecord, link.roomSlot, finish, {}});
            plan.Add(finish, Edit{Edit::kSetId, link.finishRecord, link.finishSlot, room, {}});
        }
        for (const AcDbObjectId& finish : before[i])
            if (IsLiveIn(finish, db) && finish != room && !lists[i].contains(finish))
                plan.Add(finish, Edit{Edit::kClearIfNames, link.finishRecord, link.finishSlot, room, {}});
    }
    return plan.Apply();
}

int CFjReDe::GetAttachedRoom(const AcDbObjectId& finish, AcDbObjectId& room)
{
    room.setNull();
    if (finish.isNull())
        return 0;
    for (const RelationSlots::RoomLink& link : kRoomLinks) {
        const AcDbObjectId named = RoomNamedBy(finish, link);
        if (!named.isNull()) {
            room = named;
            return 1;
        }
    }
    return 0;
}

int CFjReDe::AppendWallDeToRoom(const AcDbObjectId& room, const AcDbObjectId& wallDe)
{
    AcArray<AcDbObjectId> ceilings, walls;
    AcDbObjectId floor;
    GetReToJf(room, ceilings, floor, walls); // a room without a record starts empty
    if (!walls.contains(wallDe))
        walls.append(wallDe);
    return SetReToJf(room, ceilings, floor, walls, 0);
}

int CFjReDe::RemoveDeFromRoom(const AcDbObjectId& room, const AcDbObjectId& finish)
{
    AcArray<AcDbObjectId> ceilings, walls;
    AcDbObjectId floor;
    GetReToJf(room, ceilings, floor, walls);
    while (ceilings.remove(finish)) {
    }
    while (walls.remove(finish)) {
    }
    if (floor == finish)
        floor.setNull();
    return SetReToJf(room, ceilings, floor, walls, 0);
}
