#include "HostModuleTable.h"

#include "mfc/AfxDialogTemplate.h"

// The finishes module's entries, weak: null while the module is not linked
// into the host.
#pragma weak acrxEntryPoint
#pragma weak DllMain

std::vector<HostModule> HostModuleTable::linkedModules()
{
    const HostModule known[] = {
        {L"VxDecorate", &acrxEntryPoint, &DllMain},
    };
    std::vector<HostModule> linked;
    for (const HostModule& m : known)
        if (m.entryPoint)
            linked.push_back(m);
    return linked;
}

HostModuleTable::HostModuleTable(std::vector<HostModule> modules) : m_modules(std::move(modules))
{
    for (HostModule& m : m_modules) {
        m.instance = AfxNewModuleHandle(m.name);
        if (m.dllMain)
            m.dllMain(m.instance, DLL_PROCESS_ATTACH, nullptr);
    }
}

HostModuleTable::~HostModuleTable()
{
    unloadAll();
    for (auto m = m_modules.rbegin(); m != m_modules.rend(); ++m)
        if (m->dllMain)
            m->dllMain(m->instance, DLL_PROCESS_DETACH, nullptr);
}

bool HostModuleTable::loadAll(CString& error)
{
    while (m_loaded < static_cast<int>(m_modules.size())) {
        HostModule& m = m_modules[static_cast<size_t>(m_loaded)];
        // The application id a module receives is its table record.
        if (m.entryPoint(AcRx::kInitAppMsg, &m) != AcRx::kRetOK) {
            error.Format(L"module %s refused to load", m.name.GetString());
            // A module that failed its init still gets the unload message so
            // that it can withdraw what it registered before failing.
            m.entryPoint(AcRx::kUnloadAppMsg, &m);
            return false;
        }
        ++m_loaded;
    }
    return true;
}

void HostModuleTable::unloadAll()
{
    while (m_loaded > 0) {
        --m_loaded;
        HostModule& m = m_modules[static_cast<size_t>(m_loaded)];
        m.entryPoint(AcRx::kUnloadAppMsg, &m);
    }
}
