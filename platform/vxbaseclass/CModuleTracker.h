// The suite's module tracker: a scope that marks a module's load-time work
// (unload 1001, detach 2002) so that the suite can tell which module was
// busy when something went wrong. Here it writes one line to the diagnostic
// log when it starts and one when it ends; Depth() says how many trackers
// are open.
#pragma once

#include "mfc/WinDef.h"

namespace vxcommon {

class CModuleTracker {
public:
    CModuleTracker(HINSTANCE module, int code);
    ~CModuleTracker();
    CModuleTracker(const CModuleTracker&) = delete;
    CModuleTracker& operator=(const CModuleTracker&) = delete;

    static int Depth();

private:
    HINSTANCE m_module;
    int m_code;
};

} // namespace vxcommon
