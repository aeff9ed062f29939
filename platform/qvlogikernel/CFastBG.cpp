/*
 * Computes an object's range through BGOpr on the first request and caches it by id; failures are
 * cached as well, so they are not retried before Clear().
 */
#include "CFastBG.h"

#include "BGOpr.h"

CFastBG::CFastBG(int floorId) : m_floorId(floorId) {}

int CFastBG::GetBG(const AcDbObjectId& id, double& bottom, double& top)
{
    auto it = m_cache.find(id);
    if (it == m_cache.end()) {
        Range r;
        boost::shared_ptr<CEntBG> bg;
        if (BGOpr::GetEntBGOnFloor(id, m_floorId, bg) && bg->GetBGRange(r.bottom, r.top))
            r.ok = 1;
        else
            r = Range();
        it = m_cache.emplace(id, r).first;
    }
    bottom = it->second.bottom;
    top = it->second.top;
    return it->second.ok;
}
