/*
 * Runs a named command over chosen objects and carries its inputs and answers in a keyed context.
 * The manager looks up the command objects under the name, takes the first that accepts the
 * object, lends it the context and the object id, and calls its run between the init and uninit
 * hooks. The derived runs load their settings from that context first and then hand over to the
 * virtual per-object step. Command objects are reused from one object to the next, so the settings
 * they keep as members have to be loaded afresh in every run.
 */
#include "CGenCommand.h"

#include "CGenCommandManager.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

IMPLEMENT_DYNAMIC(CGenCommand, CObject)
IMPLEMENT_DYNAMIC(CGenCommandGDTZ, CGenCommand)
IMPLEMENT_DYNAMIC(CGenCommandSBTG, CGenCommand)
IMPLEMENT_DYNAMIC(CGenCommandSelect, CGenCommand)

// ---- context ----------------------------------------------------------------

void CGenCommandContext::SetValue(const CString& key, const CString& value)
{
    m_values[std::wstring(key.GetString())] = value;
}

int CGenCommandContext::GetValue(const CString& key, CString& value) const
{
    const auto it = m_values.find(std::wstring(key.GetString()));
    if (it == m_values.end())
        return 0;
    value = it->second;
    return 1;
}

void CGenCommandContext::SetIds(const CString& key, const AcDbObjectIdArray& ids)
{
    m_ids[std::wstring(key.GetString())] = ids;
}

int CGenCommandContext::GetIds(const CString& key, AcDbObjectIdArray& ids) const
{
    const auto it = m_ids.find(std::wstring(key.GetString()));
    if (it == m_ids.end())
        return 0;
    ids = it->second;
    return 1;
}

void CGenCommandContext::Clear()
{
    m_values.clear();
    m_ids.clear();
}

// ---- command objects --------------------------------------------------------

int CGenCommand::IsSuitableObj(const AcDbObjectId& /*id*/) { return 0; }
int CGenCommand::DoOPForObj() { return 0; }
int CGenCommand::DoOP() { return DoOPForObj(); }

namespace {

// The blank-separated numbers of text; false when any word is not a number.
bool ParseNumbers(const CString& text, AcArray<double>& out)
{
    // Text that is empty or all blanks gives true with no numbers. On false, out may already hold
    // the numbers before the bad word, so the result must be checked before out is used.
    const wchar_t* p = text.GetString();
    while (*p) {
        while (*p && std::iswspace(*p))
            ++p;
        if (!*p)
            break;
        wchar_t* end = nullptr;
        const double v = std::wcstod(p, &end);
        // The number has to fill the whole word: "12.5x" stops at x and fails, while "12.5 3" goes
        // on to the second word.
        if (end == p || (*end && !std::iswspace(*end)))
            return false;
        out.append(v);
        p = end;
    }
    return true;
}

} // namespace

int CGenCommandGDTZ::ReadBgParmsFromObj() { return 0; }

int CGenCommandGDTZ::DoFirstOP()
{
    // The lists still hold the previous object's parameters, and ReadBgParmsFromObj appends, so
    // they are emptied first.
    m_names.RemoveAll();
    m_values.setLogicalLength(0);
    m_byProp = 1;
    ReadBgParmsFromObj();
    CGenCommandContext& context = GetContext();
    CString text;
    AcArray<double> edited;
    // Edits apply only when the whole text parses, and they never lengthen the list: values 0,
    // 3000, 100 with the text "50 2900" become 50, 2900, 100, and a fourth number would be
    // ignored.
    if (context.GetValue(CMD_PARAM::PARAM_BGVALUES, text) && ParseNumbers(text, edited))
        for (int i = 0; i < edited.length() && i < m_values.length(); ++i)
            m_values[i] = edited[i];
    if (context.GetValue(CMD_PARAM::PARAM_BGBYPROP, text))
        m_byProp = text == CString(L"1") ? 1 : 0;
    return 1;
}

int CGenCommandGDTZ::DoOP()
{
    DoFirstOP();
    return DoOPForObj();
}

int CGenCommandSBTG::SetAttachObj(const AcDbObjectIdArray& slabs)
{
    m_slabIds = slabs;
    return 1;
}

int CGenCommandSBTG::DoFirstOP()
{
    CGenCommandContext& context = GetContext();
    AcDbObjectIdArray slabs;
    context.GetIds(CMD_PARAM::PARAM_SLABS, slabs);
    // When the key is absent the list is empty, which still replaces the slabs kept from the run
    // before.
    SetAttachObj(slabs);
    CString single;
    m_single = context.GetValue(CMD_PARAM::PARAM_SINGLE, single) && single == CString(L"1") ? 1 : 0;
    return 1;
}

int CGenCommandSBTG::DoOP()
{
    DoFirstOP();
    const int result = DoOPForObj();
    // Runs even when DoOPForObj answered 0; its own answer is dropped.
    ActAfterSBTG();
    return result;
}

int CGenCommandSelect::DoOP()
{
    DoFirstOP();
    return DoOPForObj();
}

// ---- manager ----------------------------------------------------------------

CGenCommandManager* CGenCommandManager::Instance()
{
    static CGenCommandManager manager;
    return &manager;
}

int CGenCommandManager::RegisterCommand(CGenCommand* cmd, CString name)
{
    if (!cmd)
        return 0;
    std::vector<CGenCommand*>& list = m_commands[std::wstring(name.GetString())];
    if (std::find(list.begin(), list.end(), cmd) == list.end())
        list.push_back(cmd);
    return 1;
}

int CGenCommandManager::UnRegisterCommand(CGenCommand* cmd, CString name)
{
    const auto it = m_commands.find(std::wstring(name.GetString()));
    if (!cmd || it == m_commands.end())
        return 0;
    const auto pos = std::find(it->second.begin(), it->second.end(), cmd);
    if (pos == it->second.end())
        return 0;
    it->second.erase(pos);
    // A name goes with its last command object, so no empty list stays in the map.
    if (it->second.empty())
        m_commands.erase(it);
    return 1;
}

std::vector<CGenCommand*> CGenCommandManager::GetCommands(const CString& name) const
{
    const auto it = m_commands.find(std::wstring(name.GetString()));
    // The list is returned as a copy, so registering or withdrawing a command while a caller loops
    // over it does not disturb that loop.
    return it == m_commands.end() ? std::vector<CGenCommand*>() : it->second;
}

CGenCommand* CGenCommandManager::GetSuitableCommand(const CString& name, const AcDbObjectId& id) const
{
    for (CGenCommand* cmd : GetCommands(name))
        if (cmd->IsSuitableObj(id))
            return cmd;
    return nullptr;
}

int CGenCommandManager::Run(const CString& name, const AcDbObjectIdArray& objs, CGenCommandContext& context,
                            AcArray<int>* results) const
{
    if (results)
        results->setLogicalLength(0);
    int done = 0;
    for (const AcDbObjectId& id : objs) {
        CGenCommand* cmd = GetSuitableCommand(name, id);
        if (!cmd) {
            // The -1 keeps results in step with objs: answers 1 and 0 followed by an unhandled
            // object give 1, 0, -1 and a return value of 1.
            if (results)
                results->append(-1);
            continue;
        }
        cmd->SetContext(&context);
        cmd->SetCurObjId(id);
        cmd->InitCommand();
        const int result = cmd->DoOP();
        cmd->UnInitCommand();
        // The context belongs to the caller and may not outlive this call, so the pointer is
        // dropped, but only after UnInitCommand, which can still use it.
        cmd->SetContext(nullptr);
        cmd->SetCurObjId(AcDbObjectId());
        if (results)
            results->append(result);
        if (result)
            ++done;
    }
    return done;
}
