// The modules linked into this host and their loading.
//
// A module is a static library that exports acrxEntryPoint (AcRxEntryPoint.h)
// and, optionally, DllMain. The table gives each module an instance handle
// and calls DllMain with DLL_PROCESS_ATTACH when it is made and with
// DLL_PROCESS_DETACH when it goes. The host calls acrxEntryPoint with
// kInitAppMsg at start, after the drawing and the project are current, and
// with kUnloadAppMsg at the end, in reverse order; loadAll after unloadAll
// loads the modules again.
// The table lists every module the host knows; an entry whose library is not
// linked in has no entry point and is left out.
//
// To add a module: list its library target in VX_HOST_MODULE_LIBRARIES in
// app/vxhost/CMakeLists.txt (it is linked in whole, so its entry point and
// its static tables are kept). A second module needs its own entry symbol
// and one more row in the table.
#pragma once

#include "acad/AcRxEntryPoint.h"

#include "mfc/CString.h"

#include <vector>

struct HostModule {
    CString name;
    AcRxEntryPointFn entryPoint = nullptr;
    DllMainFn dllMain = nullptr; // null: the module has no DLL entry
    HINSTANCE instance = nullptr; // given by the table
};

class HostModuleTable {
public:
    // The modules present in this build, in load order.
    static std::vector<HostModule> linkedModules();

    explicit HostModuleTable(std::vector<HostModule> modules = linkedModules());
    HostModuleTable(const HostModuleTable&) = delete;
    HostModuleTable& operator=(const HostModuleTable&) = delete;
    // Unloads whatever is still loaded, then detaches the modules.
    ~HostModuleTable();

    // Sends kInitAppMsg to each module in order. A module that answers with
    // an error stops the loading: false, error names it, and the modules
    // loaded before it stay loaded (unloadAll withdraws them).
    bool loadAll(CString& error);
    // Sends kUnloadAppMsg to the loaded modules, last loaded first.
    void unloadAll();

    const std::vector<HostModule>& modules() const { return m_modules; }
    int loadedCount() const { return m_loaded; }

private:
    std::vector<HostModule> m_modules;
    int m_loaded = 0; // the first m_loaded modules are loaded
};
