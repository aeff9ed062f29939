#include "CShowArrWhenQuit.h"

#include "vxarxbase/VxFunObject.h"

CShowArrWhenQuit::CShowArrWhenQuit(const AcArray<AcDbObjectId>& ids)
    : m_ids(ids)
{
}

CShowArrWhenQuit::~CShowArrWhenQuit()
{
    // A destructor must not throw: a failure to show leaves the entities as
    // they were. Entities that do not open for write are skipped.
    try {
        VxFun::ent::SetEntVisible(m_ids, 1);
    } catch (...) {
    }
    m_ids.setLogicalLength(0);
}
