#include "AcRxDynamicLinker.h"

#include <algorithm>

namespace {
bool Has(const std::vector<void*>& ids, void* id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
bool Add(std::vector<void*>& ids, void* id)
{
    if (!id)
        return false;
    if (!Has(ids, id))
        ids.push_back(id);
    return true;
}
} // namespace

AcRxDynamicLinker& AcRxDynamicLinker::instance()
{
    static AcRxDynamicLinker linker;
    return linker;
}

bool AcRxDynamicLinker::unlockApplication(void* appId) { return Add(m_unlocked, appId); }
bool AcRxDynamicLinker::registerAppMDIAware(void* appId) { return Add(m_mdiAware, appId); }
bool AcRxDynamicLinker::isApplicationLocked(void* appId) const { return !Has(m_unlocked, appId); }
bool AcRxDynamicLinker::isAppMDIAware(void* appId) const { return Has(m_mdiAware, appId); }
