// A module for the host's loading test: registers one command in its own
// group at init and removes the group at unload, as a real module does.
#include "acad/AcEdInputService.h"
#include "acad/AcEdCommandStack.h"
#include "acad/AcRxEntryPoint.h"

#include <vector>

std::vector<int> g_fakeModuleMessages; // every message received, in order

namespace {
int g_fakeRuns = 0;
void fakeCommand() { ++g_fakeRuns; }
} // namespace

int fakeModuleRuns() { return g_fakeRuns; }

// FAKEASK asks for a point and an integer, as a module's command does.
std::vector<int> g_askStatus;
AcGePoint3d g_askPoint;
int g_askInt = 0;
namespace {
void fakeAsk()
{
    AcEdInputService& in = AcEdInputService::instance();
    g_askStatus.push_back(in.getPoint(L"\nPick a point: ", nullptr, g_askPoint));
    g_askStatus.push_back(in.getInt(L"\nHow many: ", g_askInt));
}
} // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void*)
{
    g_fakeModuleMessages.push_back(message);
    switch (message) {
    case AcRx::kInitAppMsg:
        acedRegCmds->addCommand(L"FAKEMOD", L"FAKECMD", L"假命令", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                                fakeCommand, nullptr, -1, nullptr, nullptr);
        acedRegCmds->addCommand(L"FAKEMOD", L"FAKEASK", L"", ACRX_CMD_MODAL, fakeAsk);
        break;
    case AcRx::kUnloadAppMsg:
        acedRegCmds->removeGroup(L"FAKEMOD");
        break;
    default:
        break;
    }
    return AcRx::kRetOK;
}
