// Temporary-entity guard.
#include "CEraseEnt.h"

#include "acdb/AcDbObject.h"
#include "acdb/AcDbOpen.h"

#include <utility>

CEraseEnt::CEraseEnt(const AcDbObjectId& id) { Append(id); }

CEraseEnt::CEraseEnt(const AcDbObjectIdArray& ids) { Append(ids); }

CEraseEnt::~CEraseEnt() { EraseAll(); }

// The source is emptied explicitly, so that its destructor cannot erase entities that now belong
// to this guard.
CEraseEnt::CEraseEnt(CEraseEnt&& other) noexcept : m_ids(std::move(other.m_ids)) { other.m_ids.removeAll(); }

CEraseEnt& CEraseEnt::operator=(CEraseEnt&& other) noexcept
{
    // Without this test, moving a guard onto itself would erase the entities it holds.
    if (this != &other) {
        // The entities held so far are erased first; overwriting the list would leave them in the
        // drawing with no guard.
        EraseAll();
        m_ids = std::move(other.m_ids);
        other.m_ids.removeAll();
    }
    return *this;
}

void CEraseEnt::Append(const AcDbObjectId& id)
{
    if (!id.isNull())
        m_ids.append(id);
}

void CEraseEnt::Append(const AcDbObjectIdArray& ids)
{
    for (int i = 0; i < ids.length(); ++i)
        Append(ids[i]);
}

int CEraseEnt::EraseAll() noexcept
{
    int erased = 0;
    for (int i = 0; i < m_ids.length(); ++i) {
        try {
            const AcDbObjectId& id = m_ids[i];
            if (!id.isValid() || id.isErased())
                continue;
            AcDbObject* obj = nullptr;
            if (acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk)
                continue;
            // The object is closed whether or not the erase succeeded.
            if (obj->erase() == Acad::eOk)
                ++erased;
            obj->close();
        } catch (...) {
            // A guard runs during unwinding: one entity that fails must not
            // keep the others, nor end the process.
        }
    }
    // Ids that failed are dropped too, so a second call does not try them again.
    m_ids.removeAll();
    return erased;
}
