#include "HostBuiltinCommands.h"

#include "acad/AcEdCommandStack.h"
#include "HostCommandLine.h"
#include "HostSession.h"

#include "acad/AcEdCommandLine.h"

#include <cerrno>
#include <cwchar>
#include <optional>

namespace {

// The running command line and session; both are set while a host command
// runs from the host.
bool context(HostCommandLine*& line, HostSession*& session)
{
    line = HostCommandLine::active();
    session = HostSession::active();
    if (line && !session)
        line->fail(L"needs a running host session");
    return line && session;
}

void cmdHelp()
{
    acutPrintf(L"Commands:\n");
    for (const AcEdCommand& c : acedRegCmds->commands()) {
        if (c.localName.CompareNoCase(c.globalName) == 0)
            acutPrintf(L"  %-10s %s\n", c.group.GetString(), c.globalName.GetString());
        else
            acutPrintf(L"  %-10s %s (%s)\n", c.group.GetString(), c.globalName.GetString(), c.localName.GetString());
    }
}

void cmdSave()
{
    HostCommandLine* line = nullptr;
    HostSession* session = nullptr;
    if (!context(line, session))
        return;
    CString path;
    line->takeArgument(path);
    CString error;
    if (!session->saveDrawing(path, error))
        line->fail(error);
}

void cmdSummary()
{
    HostCommandLine* line = nullptr;
    HostSession* session = nullptr;
    if (!context(line, session))
        return;
    acutPrintf(L"%s", session->summaryText().GetString());
}

void cmdSvg()
{
    HostCommandLine* line = nullptr;
    HostSession* session = nullptr;
    if (!context(line, session))
        return;
    CString path, storeyText;
    if (!line->takeArgument(path) || path.IsEmpty()) {
        line->fail(L"needs a file name");
        return;
    }
    std::optional<int> storey;
    if (line->takeArgument(storeyText)) {
        wchar_t* end = nullptr;
        errno = 0;
        const long v = std::wcstol(storeyText.GetString(), &end, 10);
        if (storeyText.IsEmpty() || *end != L'\0' || errno != 0 || v < 0 || v > 1000000) {
            line->fail(L"needs a storey id, not \"" + storeyText + L"\"");
            return;
        }
        storey = static_cast<int>(v);
    }
    CString error;
    if (!session->writePicture(path, storey, error))
        line->fail(error);
}

void cmdQuit()
{
    if (HostCommandLine* line = HostCommandLine::active())
        line->requestQuit();
}

struct Builtin {
    const wchar_t* name;
    AcRxFunctionPtr callback;
};

const Builtin kBuiltins[] = {
    {L"HELP", cmdHelp}, {L"SAVE", cmdSave}, {L"LIST", cmdSummary}, {L"SUMMARY", cmdSummary},
    {L"SVG", cmdSvg},   {L"QUIT", cmdQuit},
};

} // namespace

HostBuiltinCommands::HostBuiltinCommands()
{
    acedRegCmds->removeGroup(HostCommandLine::kHostGroup);
    for (const Builtin& b : kBuiltins)
        acedRegCmds->addCommand(HostCommandLine::kHostGroup, b.name, b.name, ACRX_CMD_MODAL, b.callback);
}

HostBuiltinCommands::~HostBuiltinCommands() { acedRegCmds->removeGroup(HostCommandLine::kHostGroup); }
