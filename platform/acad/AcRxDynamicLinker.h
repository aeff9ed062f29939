// The host's dynamic linker, as far as a module's init talks to it: a module
// declares that it may be unloaded while the host runs (unlockApplication)
// and that it works with several open documents (registerAppMDIAware). The
// linker keeps the application ids it was told about; the host's module
// table asks them. One per process (acrxDynamicLinker).
#pragma once

#include <vector>

class AcRxDynamicLinker {
public:
    static AcRxDynamicLinker& instance();

    bool unlockApplication(void* appId);
    bool registerAppMDIAware(void* appId);
    bool isApplicationLocked(void* appId) const;
    bool isAppMDIAware(void* appId) const;

private:
    std::vector<void*> m_unlocked;
    std::vector<void*> m_mdiAware;
};

#define acrxDynamicLinker (&AcRxDynamicLinker::instance())
