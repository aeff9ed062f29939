/*
 * Keeps two maps of borrowed pointers, transports by tree and selectors by module, behind one
 * process-wide instance. An entity's parameters are found in three steps: its component type, the
 * lowest tree whose transport serves that type, then that transport's CreateCalParm. Registered
 * pointers are called without further checks, so they must stay alive until they are withdrawn.
 */
#include "CDataTransportManager.h"

#include "ZQPubFun.h"

#include "vxbaseclass/CPropException.h"
#include "vxcalparm/VxCalParm.h"

CDataTransportManager* CDataTransportManager::Instance()
{
    static CDataTransportManager manager;
    return &manager;
}

int CDataTransportManager::RegisterTreeProps(CTransportProp* prop, int tree)
{
    if (!prop)
        return 0;
    const auto it = m_trees.find(tree);
    if (it != m_trees.end())
        return it->second == prop ? 1 : 0;
    m_trees[tree] = prop;
    return 1;
}

int CDataTransportManager::UnRegisterTreeProps(CTransportProp* prop, int tree)
{
    // The pointer must match as well as the tree, so a caller cannot withdraw a transport that
    // another one registered.
    const auto it = m_trees.find(tree);
    if (!prop || it == m_trees.end() || it->second != prop)
        return 0;
    m_trees.erase(it);
    return 1;
}

int CDataTransportManager::RegisterCommand(CSelect* sel, int module)
{
    if (!sel)
        return 0;
    // emplace leaves an existing entry alone and returns it, so a taken module keeps its first
    // selector.
    const auto [it, added] = m_selectors.emplace(module, sel);
    return added || it->second == sel ? 1 : 0;
}

int CDataTransportManager::UnRegisterCommand(CSelect* sel, int module)
{
    const auto it = m_selectors.find(module);
    if (!sel || it == m_selectors.end() || it->second != sel)
        return 0;
    m_selectors.erase(it);
    return 1;
}

CSelect* CDataTransportManager::GetCommand(int module) const
{
    const auto it = m_selectors.find(module);
    return it == m_selectors.end() ? nullptr : it->second;
}

CTransportProp* CDataTransportManager::GetTreeProps(int tree) const
{
    const auto it = m_trees.find(tree);
    return it == m_trees.end() ? nullptr : it->second;
}

int CDataTransportManager::GetTreeOfComtype(int comType) const
{
    for (const auto& [tree, prop] : m_trees)
        if (prop->IsComtypeRegisted(comType))
            return tree;
    return -1;
}

std::unique_ptr<CVxEntParm> CDataTransportManager::CreateCalParm(const AcDbObjectId& id, CString& error,
                                                                 int kind) const
{
    error.Empty();
    int comType = 0;
    if (ZQPubFun::GetComTypeFromObjId(id, comType) != 1)
        return nullptr;
    // When no transport serves the type the tree is -1, and a tree without an entry gives null,
    // which ends the call with error empty.
    CTransportProp* prop = GetTreeProps(GetTreeOfComtype(comType));
    if (!prop)
        return nullptr;
    try {
        return std::unique_ptr<CVxEntParm>(prop->CreateCalParm(kind, id));
    } catch (CPropException* e) {
        // The message has to be taken before the exception is deleted.
        error = e->GetMessage();
        delete e;
        return nullptr;
    }
}

int CDataTransportManager::UpgradeByWall(AcDbDatabase* db, const CMapA2BArray<AcDbHandle, AcDbHandle>& map) const
{
    int result = 1;
    // A transport that fails does not stop the loop: the later trees are still upgraded and only
    // the result drops to 0.
    for (const auto& [tree, prop] : m_trees)
        if (prop->UpgradeByWall(db, map) != 1)
            result = 0;
    return result;
}
