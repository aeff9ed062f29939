#include "HostBuiltinCommands.h"

#include "acad/AcEdCommandStack.h"
#include "HostCommandLine.h"
#include "HostSession.h"

#include "acad/AcEdCommandLine.h"
#include "acad/AcApDocManager.h"
#include "acad/AcDbDoubleClickEdit.h"
#include "acad/AcEdGetInput.h"
#include "acad/AdsResbuf.h"
#include "acad/adscodes.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbEntity.h"
#include "acdb/AcDbOpen.h"
#include "qvlogikernel/CGenCommandManager.h"
#include "projectdb/ProjectDatabase.h"
#include "projectdb/ZQComponentManager.h"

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

// A whole number in [lo, hi] written as the whole text.
std::optional<int> parseId(const CString& text, long lo, long hi)
{
    wchar_t* end = nullptr;
    errno = 0;
    const long v = std::wcstol(text.GetString(), &end, 10);
    if (text.IsEmpty() || *end != L'\0' || errno != 0 || v < lo || v > hi)
        return std::nullopt;
    return static_cast<int>(v);
}

// SETCOM ID: the component the user picks in the component panel becomes
// the project's current one (-1: none); its storey becomes current.
void cmdSetCom()
{
    HostCommandLine* line = HostCommandLine::active();
    if (!line)
        return;
    CString text;
    line->takeArgument(text);
    const std::optional<int> id = parseId(text, -1, 2000000000);
    if (!id) {
        line->fail(L"needs a component id, not \"" + text + L"\"");
        return;
    }
    if (!CZQComponentManager::SetCurComID(*id)) {
        line->fail(L"no component " + text + L" in the project");
        return;
    }
    int storey = -1;
    if (*id != -1 && CZQComponentManager::GetFloorId(*id, storey) && storey > 0)
        CZQComponentManager::SetCurFloorID(storey);
}

// STOREY N: storey N becomes current and the only one shown, as the user
// switches storeys; STOREY ALL shows every storey again.
void cmdStorey()
{
    HostCommandLine* line = HostCommandLine::active();
    if (!line)
        return;
    CProjectDatabase* project = CProjectDatabase::Current();
    if (!project) {
        line->fail(L"needs a project");
        return;
    }
    CString text;
    line->takeArgument(text);
    const bool all = text.CompareNoCase(L"ALL") == 0;
    const std::optional<int> id = all ? std::optional<int>(0) : parseId(text, 1, 1000000);
    std::vector<CStoreyRecord> storeys;
    project->GetStoreys(storeys);
    bool known = all;
    for (const CStoreyRecord& s : storeys)
        known = known || (id && s.id == *id);
    if (!id || !known) {
        line->fail(L"needs a storey id of the project or ALL, not \"" + text + L"\"");
        return;
    }
    for (const CStoreyRecord& s : storeys)
        project->SetStoreyShown(s.id, all || s.id == *id);
    if (!all)
        CZQComponentManager::SetCurFloorID(*id);
}

// The live object of a hexadecimal handle of the working drawing.
std::optional<AcDbObjectId> objectOfHandle(const CString& text)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    wchar_t* end = nullptr;
    errno = 0;
    const unsigned long long v = std::wcstoull(text.GetString(), &end, 16);
    if (!db || text.IsEmpty() || *end != L'\0' || errno != 0 || v == 0)
        return std::nullopt;
    AcDbObjectId id;
    if (db->getAcDbObjectId(id, false, AcDbHandle(v)) != Acad::eOk || id.isErased())
        return std::nullopt;
    return id;
}

// GENCMD NAME HANDLE... [SLABS HANDLE...] [SINGLE] [VALUES V...] [BYPROP 0|1]:
// the kernel's generic command NAME (GJOP_GDTZ, GJOP_SBTG, GJOP_AREASBTG,
// Area3D) over the objects, as the kernel runs it: the slabs, the single
// flag and the edited elevations go into the command's context. Prints each
// object's answer (none: no command object handles it) and, for a
// selection, the component id the context holds.
void cmdGenCmd()
{
    HostCommandLine* line = HostCommandLine::active();
    if (!line)
        return;
    CString name, word;
    if (!line->takeArgument(name) || name.IsEmpty()) {
        line->fail(L"needs a command name");
        return;
    }
    AcDbObjectIdArray objs, slabs;
    AcDbObjectIdArray* list = &objs;
    CString values, byProp, single;
    CString* text = nullptr;
    while (line->takeArgument(word)) {
        if (word.CompareNoCase(L"SLABS") == 0) {
            list = &slabs;
            text = nullptr;
        } else if (word.CompareNoCase(L"SINGLE") == 0) {
            single = L"1";
        } else if (word.CompareNoCase(L"VALUES") == 0) {
            text = &values;
        } else if (word.CompareNoCase(L"BYPROP") == 0) {
            text = &byProp;
        } else if (text) {
            if (!text->IsEmpty())
                *text += L" ";
            *text += word;
        } else if (const std::optional<AcDbObjectId> id = objectOfHandle(word)) {
            list->append(*id);
        } else {
            line->fail(L"no live object of handle \"" + word + L"\"");
            return;
        }
    }
    if (objs.isEmpty()) {
        line->fail(L"needs the handles of the objects");
        return;
    }
    if (byProp.GetLength() && !(byProp == L"0") && !(byProp == L"1")) {
        line->fail(L"BYPROP takes 0 or 1, not \"" + byProp + L"\"");
        return;
    }
    CGenCommandContext context;
    if (!slabs.isEmpty())
        context.SetIds(CMD_PARAM::PARAM_SLABS, slabs);
    if (!single.IsEmpty())
        context.SetValue(CMD_PARAM::PARAM_SINGLE, single);
    if (!values.IsEmpty())
        context.SetValue(CMD_PARAM::PARAM_BGVALUES, values);
    if (!byProp.IsEmpty())
        context.SetValue(CMD_PARAM::PARAM_BGBYPROP, byProp);
    AcArray<int> results;
    CGenCommandManager::Instance()->Run(name, objs, context, &results);
    for (int i = 0; i < objs.length(); ++i) {
        if (results[i] < 0)
            acutPrintf(L"%s %llX: no command object handles it\n", name.GetString(),
                       static_cast<unsigned long long>(objs[i].handle().value()));
        else
            acutPrintf(L"%s %llX: %d\n", name.GetString(), static_cast<unsigned long long>(objs[i].handle().value()),
                       results[i]);
    }
    CString comId;
    if (context.GetValue(CMD_PARAM::PARAM_COMID, comId))
        acutPrintf(L"%s: component %s\n", name.GetString(), comId.GetString());
}

// DBLCLICK: the user double-clicks an entity (the answer is its pick,
// "handle HEX X,Y"). The host opens it for read, hands it to the
// double-click editor of its class (or a parent class), and closes it when
// the editor left it open; the editor must leave the document unlocked.
void cmdDblClick()
{
    ads_name name;
    ads_point at;
    if (acedEntSel(L"\nDouble-click an entity: ", name, at) != RTNORM)
        return;
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) != Acad::eOk)
        return;
    const int openBefore = acdbOpenObjectCount();
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk)
        return;
    auto* editor = AcDbDoubleClickEdit::cast(ent->isA()->queryX(AcDbDoubleClickEdit::desc()));
    try {
        if (editor) {
            editor->startEdit(ent, AcGePoint3d(at[0], at[1], at[2]));
            editor->finishEdit();
        }
    } catch (...) {
        if (acdbOpenObjectCount() > openBefore)
            ent->close();
        throw;
    }
    if (acdbOpenObjectCount() > openBefore)
        ent->close();
    if (acDocManagerPtr()->lockCount() != 0) {
        if (HostCommandLine* line = HostCommandLine::active())
            line->fail(L"the double-click editor left the document locked");
        acDocManagerPtr()->unlockDocument();
    }
}

void cmdQuit()
{
    if (HostCommandLine* line = HostCommandLine::active())
        line->requestQuit();
}

const wchar_t kUserActionGroup[] = L"VXHOSTUI";

struct Builtin {
    const wchar_t* name;
    AcRxFunctionPtr callback;
};

const Builtin kBuiltins[] = {
    {L"HELP", cmdHelp}, {L"SAVE", cmdSave}, {L"LIST", cmdSummary}, {L"SUMMARY", cmdSummary},
    {L"SVG", cmdSvg},   {L"QUIT", cmdQuit},      {L"SETCOM", cmdSetCom}, {L"STOREY", cmdStorey},
    {L"GENCMD", cmdGenCmd},
};

} // namespace

HostBuiltinCommands::HostBuiltinCommands()
{
    acedRegCmds->removeGroup(HostCommandLine::kHostGroup);
    for (const Builtin& b : kBuiltins)
        acedRegCmds->addCommand(HostCommandLine::kHostGroup, b.name, b.name, ACRX_CMD_MODAL, b.callback);
    // The user's own actions on the drawing take answers like a module's
    // commands.
    acedRegCmds->removeGroup(kUserActionGroup);
    acedRegCmds->addCommand(kUserActionGroup, L"DBLCLICK", L"DBLCLICK", ACRX_CMD_MODAL, cmdDblClick);
}

HostBuiltinCommands::~HostBuiltinCommands()
{
    acedRegCmds->removeGroup(kUserActionGroup);
    acedRegCmds->removeGroup(HostCommandLine::kHostGroup);
}
