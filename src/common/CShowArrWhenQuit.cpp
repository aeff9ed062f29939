#include "CShowArrWhenQuit.h"

#include "TVxAcDbOpenAcTion.h"

#include "acdb/AcDbEntity.h"

namespace {

// Makes each entity of ids visible that opens for write; the others are
// skipped.
void ShowEntities(const AcArray<AcDbObjectId>& ids)
{
    for (const AcDbObjectId& id : ids) {
        TVxAcDbOpenAcTion<AcDbEntity> guard;
        AcDbEntity* ent = nullptr;
        if (guard.Open(ent, id, AcDb::kForWrite, false, L".\\DePubFun", __LINE__) == Acad::eOk)
            ent->setVisibility(true);
    }
}

} // namespace

CShowArrWhenQuit::CShowArrWhenQuit(const AcArray<AcDbObjectId>& ids)
    : m_ids(ids)
{
}

CShowArrWhenQuit::~CShowArrWhenQuit()
{
    // A destructor must not throw: a failure to show leaves the entities as
    // they were.
    try {
        ShowEntities(m_ids);
    } catch (...) {
    }
    m_ids.setLogicalLength(0);
}
