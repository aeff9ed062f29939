#include "CModuleTracker.h"

#include "acad/AcEdCommandLine.h"
#include "mfc/AfxDialogTemplate.h"
#include "mfc/CString.h"

namespace vxcommon {

namespace {
int g_depth = 0;

void Note(HINSTANCE module, int code, const wchar_t* what)
{
    CString line;
    line.Format(L"module %s: %s %d\n", AfxModuleName(module).GetString(), what, code);
    AcEdDiagnosticLog::instance().append(line.GetString());
}
} // namespace

CModuleTracker::CModuleTracker(HINSTANCE module, int code) : m_module(module), m_code(code)
{
    ++g_depth;
    Note(m_module, m_code, L"begins");
}

CModuleTracker::~CModuleTracker()
{
    Note(m_module, m_code, L"ends");
    --g_depth;
}

int CModuleTracker::Depth() { return g_depth; }

} // namespace vxcommon
