#include "AcEdCommandStack.h"

#include <algorithm>

namespace {

bool sameName(const CString& a, const CString& b) { return a.CompareNoCase(b) == 0; }

} // namespace

AcEdCommandStack& AcEdCommandStack::instance()
{
    static AcEdCommandStack stack;
    return stack;
}

AcEdCommandStack* acedRegCmdsPtr() { return &AcEdCommandStack::instance(); }

AcEdCommandStack::Group* AcEdCommandStack::findGroup(const CString& name)
{
    auto it = std::find_if(m_groups.begin(), m_groups.end(), [&](const Group& g) { return sameName(g.name, name); });
    return it == m_groups.end() ? nullptr : &*it;
}

Acad::ErrorStatus AcEdCommandStack::addCommand(const wchar_t* group, const wchar_t* globalName,
                                               const wchar_t* localName, int flags, AcRxFunctionPtr callback,
                                               AcEdUIContext*, int, void*, AcEdCommand** commandOut)
{
    if (commandOut)
        *commandOut = nullptr;
    const CString groupName(group);
    const CString global(globalName);
    if (groupName.IsEmpty() || global.IsEmpty() || !callback)
        return Acad::eInvalidInput;
    CString local(localName);
    if (local.IsEmpty())
        local = global;

    Group* g = findGroup(groupName);
    if (!g) {
        m_groups.push_back(Group{groupName, {}});
        g = &m_groups.back();
    }
    const bool taken = std::any_of(g->commands.begin(), g->commands.end(),
                                   [&](const auto& c) { return sameName(c->globalName, global); });
    if (taken)
        return Acad::eDuplicateKey;
    g->commands.push_back(std::make_unique<AcEdCommand>(AcEdCommand{g->name, global, local, flags, callback}));
    if (commandOut)
        *commandOut = g->commands.back().get();
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(const wchar_t* group, const wchar_t* globalName)
{
    Group* g = findGroup(CString(group));
    if (!g)
        return Acad::eKeyNotFound;
    const CString global(globalName);
    auto it = std::find_if(g->commands.begin(), g->commands.end(),
                           [&](const auto& c) { return sameName(c->globalName, global); });
    if (it == g->commands.end())
        return Acad::eKeyNotFound;
    g->commands.erase(it);
    return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const wchar_t* group)
{
    const CString name(group);
    auto it = std::find_if(m_groups.begin(), m_groups.end(), [&](const Group& g) { return sameName(g.name, name); });
    if (it == m_groups.end())
        return Acad::eKeyNotFound;
    m_groups.erase(it);
    return Acad::eOk;
}

std::optional<AcEdCommand> AcEdCommandStack::lookupCmd(const CString& typedName) const
{
    if (typedName.IsEmpty())
        return std::nullopt;
    const bool globalOnly = typedName.GetAt(0) == L'_';
    const CString name = globalOnly ? typedName.Mid(1) : typedName;
    for (auto g = m_groups.rbegin(); g != m_groups.rend(); ++g) {
        for (const auto& c : g->commands) {
            if (sameName(c->globalName, name) || (!globalOnly && sameName(c->localName, name)))
                return *c;
        }
    }
    return std::nullopt;
}

std::vector<AcEdCommand> AcEdCommandStack::commands() const
{
    std::vector<AcEdCommand> all;
    for (const Group& g : m_groups)
        for (const auto& c : g.commands)
            all.push_back(*c);
    return all;
}

std::vector<CString> AcEdCommandStack::groups() const
{
    std::vector<CString> names;
    for (const Group& g : m_groups)
        names.push_back(g.name);
    return names;
}
