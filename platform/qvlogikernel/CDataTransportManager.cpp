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
    const auto it = m_trees.find(tree);
    if (!prop || it == m_trees.end() || it->second != prop)
        return 0;
    m_trees.erase(it);
    return 1;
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
    CTransportProp* prop = GetTreeProps(GetTreeOfComtype(comType));
    if (!prop)
        return nullptr;
    try {
        return std::unique_ptr<CVxEntParm>(prop->CreateCalParm(kind, id));
    } catch (CPropException* e) {
        error = e->GetMessage();
        delete e;
        return nullptr;
    }
}

int CDataTransportManager::UpgradeByWall(AcDbDatabase* db, const CMapA2BArray<AcDbHandle, AcDbHandle>& map) const
{
    int result = 1;
    for (const auto& [tree, prop] : m_trees)
        if (prop->UpgradeByWall(db, map) != 1)
            result = 0;
    return result;
}
