// The host's document manager, as far as modules use it here: the
// resource-handle stack that makes a module's dialog templates current.
//
// pushResourceHandle makes a module's resources current
// (AfxSetResourceHandle) and remembers the one it replaced;
// popResourceHandle restores it. depth() tells how many pushes are not yet
// popped, so tests can prove that every path pops what it pushed. A pop
// without a push changes nothing and is reported on the diagnostic log
// (unbalancedPops() counts them) instead of corrupting the stack.
//
// One per process (acDocManagerPtr). AcApResourceHandleScope pops on every
// way out of a scope.
#pragma once

#include "mfc/WinDef.h"

#include <vector>

class CWnd;

class AcApDocManager {
public:
    static AcApDocManager& instance();

    void pushResourceHandle(HINSTANCE module);
    void popResourceHandle();

    int depth() const { return static_cast<int>(m_saved.size()); }

    // The current document's lock for a write outside a command (an edit
    // from a double-click): every lock must be matched by one unlock.
    void lockDocument() { ++m_locks; }
    void unlockDocument()
    {
        if (m_locks > 0)
            --m_locks;
    }
    int lockCount() const { return m_locks; }
    int unbalancedPops() const { return m_unbalancedPops; }
    // Empties the stack, restoring the host's resources (tests).
    void reset();

private:
    std::vector<HINSTANCE> m_saved;
    int m_unbalancedPops = 0;
    int m_locks = 0;
};

// Holds the current document locked for the scope.
class AcApDocLockScope {
public:
    AcApDocLockScope() { AcApDocManager::instance().lockDocument(); }
    ~AcApDocLockScope() { AcApDocManager::instance().unlockDocument(); }
    AcApDocLockScope(const AcApDocLockScope&) = delete;
    AcApDocLockScope& operator=(const AcApDocLockScope&) = delete;
};

AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()

// The host's main window: owner of modeless dialogs.
CWnd* acedGetAcadFrame();
