#include "PoleReDe.h"

#include "CSlotRecord.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"

#include <algorithm>
#include <vector>

namespace PoleReDe {

namespace {

// Closes an object opened here on every path.
class CScopedOpen {
public:
    CScopedOpen(const AcDbObjectId& id, AcDb::OpenMode mode)
    {
        if (acdbOpenObject(m_obj, id, mode) != Acad::eOk)
            m_obj = nullptr;
    }
    ~CScopedOpen()
    {
        if (m_obj)
            m_obj->close();
    }
    CScopedOpen(const CScopedOpen&) = delete;
    CScopedOpen& operator=(const CScopedOpen&) = delete;
    AcDbObject* get() const { return m_obj; }

private:
    AcDbObject* m_obj = nullptr;
};

bool IsLiveIn(const AcDbObjectId& id, const AcDbDatabase* db)
{
    return !id.isNull() && id.database() == db && id.isValid() && !id.isErased();
}

bool Contains(const std::vector<AcDbHandle>& hs, const AcDbHandle& h)
{
    return std::find(hs.begin(), hs.end(), h) != hs.end();
}

// Takes the handles off the list of every other object of db that carries
// the record.
int DetachFromOtherPoles(AcDbDatabase* db, const AcDbObjectId& column, const std::vector<AcDbHandle>& moved)
{
    int written = 0;
    for (const AcDbObjectId& other : db->allObjects()) {
        if (other == column)
            continue;
        std::vector<AcDbHandle> listed;
        {
            CScopedOpen read(other, AcDb::kForRead);
            CSlotRecord rec(kPoleDeRecord);
            if (!read.get() || !rec.readFrom(read.get()))
                continue;
            listed = rec.handles(kFinishSlot);
        }
        if (std::none_of(listed.begin(), listed.end(), [&](const AcDbHandle& h) { return Contains(moved, h); }))
            continue;
        CScopedOpen write(other, AcDb::kForWrite);
        CSlotRecord rec(kPoleDeRecord);
        if (!write.get() || !rec.readFrom(write.get()))
            continue;
        std::vector<AcDbHandle> kept;
        for (const AcDbHandle& h : rec.handles(kFinishSlot))
            if (!Contains(moved, h))
                kept.push_back(h);
        rec.setHandles(kFinishSlot, kept);
        if (rec.writeTo(write.get()) == Acad::eOk)
            ++written;
    }
    return written;
}

} // namespace

int AddDeToPole(const AcDbObjectId& column, const AcArray<AcDbObjectId>& finishes)
{
    AcDbDatabase* db = column.database();
    std::vector<AcDbHandle> added;
    {
        CScopedOpen open(column, AcDb::kForWrite);
        if (!open.get())
            return 0;
        CSlotRecord rec(kPoleDeRecord);
        rec.readFrom(open.get()); // a missing or malformed record starts empty
        std::vector<AcDbHandle> list;
        for (const AcDbHandle& h : rec.handles(kFinishSlot))
            if (!Contains(list, h) && IsLiveIn(AcDbObjectId(db, h.value()), db))
                list.push_back(h);
        for (const AcDbObjectId& f : finishes) {
            if (f == column || !IsLiveIn(f, db))
                continue;
            if (!Contains(added, f.handle()))
                added.push_back(f.handle());
            if (!Contains(list, f.handle()))
                list.push_back(f.handle());
        }
        rec.setHandles(kFinishSlot, list);
        if (rec.writeTo(open.get()) != Acad::eOk)
            return 0;
    }
    if (!added.empty())
        DetachFromOtherPoles(db, column, added);
    return 1;
}

int RemoveDeFromPoles(const AcArray<AcDbObjectId>& finishes)
{
    // Grouped by database: a list names finishes of its own database only.
    std::vector<std::pair<AcDbDatabase*, std::vector<AcDbHandle>>> byDb;
    for (const AcDbObjectId& f : finishes) {
        if (f.isNull() || !f.database())
            continue;
        auto it = std::find_if(byDb.begin(), byDb.end(), [&](const auto& e) { return e.first == f.database(); });
        if (it == byDb.end()) {
            byDb.push_back({f.database(), {}});
            it = byDb.end() - 1;
        }
        if (!Contains(it->second, f.handle()))
            it->second.push_back(f.handle());
    }
    int written = 0;
    for (const auto& [db, handles] : byDb)
        written += DetachFromOtherPoles(db, AcDbObjectId(), handles);
    return written;
}

int GetPoleFromPoleDe(const AcDbObjectId& finish, AcDbObjectId& column)
{
    if (!finish.isValid())
        return 0;
    AcDbDatabase* db = finish.database();
    for (const AcDbObjectId& candidate : db->allObjects()) {
        if (candidate == finish)
            continue;
        CScopedOpen read(candidate, AcDb::kForRead);
        CSlotRecord rec(kPoleDeRecord);
        if (read.get() && rec.readFrom(read.get()) && Contains(rec.handles(kFinishSlot), finish.handle())) {
            column = candidate;
            return 1;
        }
    }
    return 0;
}

int GetDesOfPole(const AcDbObjectId& column, AcArray<AcDbObjectId>& finishes)
{
    finishes.setLogicalLength(0);
    CScopedOpen open(column, AcDb::kForRead);
    if (!open.get())
        return 0;
    AcDbDatabase* db = open.get()->database();
    CSlotRecord rec(kPoleDeRecord);
    if (!rec.readFrom(open.get()))
        return 1;
    for (const AcDbObjectId& f : rec.ids(kFinishSlot, db))
        if (IsLiveIn(f, db))
            finishes.append(f);
    return 1;
}

} // namespace PoleReDe
