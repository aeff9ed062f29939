#include "AcApDocManager.h"

#include "AcEdCommandLine.h"
#include "AcEdInputService.h"
#include "mfc/AfxDialogTemplate.h"
#include "mfc/CWnd.h"

AcApDocManager& AcApDocManager::instance()
{
    // The input service answers the dialogs that run under pushed resources.
    AcEdInputService::instance();
    static AcApDocManager manager;
    return manager;
}

void AcApDocManager::pushResourceHandle(HINSTANCE module)
{
    m_saved.push_back(AfxGetResourceHandle());
    AfxSetResourceHandle(module);
}

void AcApDocManager::popResourceHandle()
{
    if (m_saved.empty()) {
        ++m_unbalancedPops;
        AcEdDiagnosticLog::instance().append(L"\npopResourceHandle without a matching push: ignored");
        return;
    }
    AfxSetResourceHandle(m_saved.back());
    m_saved.pop_back();
}

void AcApDocManager::reset()
{
    m_locks = 0;
    if (!m_saved.empty())
        AfxSetResourceHandle(m_saved.front());
    m_saved.clear();
    m_unbalancedPops = 0;
}

AcApDocManager* acDocManagerPtr() { return &AcApDocManager::instance(); }

CWnd* acedGetAcadFrame() { return AfxGetMainWnd(); }
