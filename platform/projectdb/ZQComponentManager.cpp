/*
 * Answers component and storey queries from the current project database. The database is looked
 * up on every call and nothing is cached here, so a change of project shows at once. Component
 * getters fetch a whole record through FindComponent and hand out the fields asked for.
 */
#include "ZQComponentManager.h"

#include "ProjectDatabase.h"

namespace {

// Ids of 0 or below are refused without asking the database. Use component only when this returns
// true.
bool FindComponent(int comId, CComponentRecord& component)
{
    CProjectDatabase* db = CProjectDatabase::Current();
    return db && comId > 0 && db->FindComponent(comId, component);
}

} // namespace

CZQComponentManager* CZQComponentManager::Instance()
{
    static CZQComponentManager instance;
    return &instance;
}

int CZQComponentManager::GetComType(int comId)
{
    CComponentRecord component;
    return FindComponent(comId, component) ? component.type : -1;
}

CString CZQComponentManager::GetComName(int comId)
{
    CComponentRecord component;
    return FindComponent(comId, component) ? component.name : CString();
}

int CZQComponentManager::GetFloorId(int comId, int& floorId)
{
    CComponentRecord component;
    // A negative storeyId counts as not found, so a caller can preload floorId with a fallback and
    // ignore the result, as StoreyOf in BGOpr.cpp does.
    if (!FindComponent(comId, component) || component.storeyId < 0)
        return 0;
    floorId = component.storeyId;
    return 1;
}

int CZQComponentManager::GetComHeight(int comId, double& height)
{
    CComponentRecord component;
    if (!FindComponent(comId, component))
        return 0;
    height = component.height;
    return 1;
}

int CZQComponentManager::GetComLayerParam(int comId, CString& layerName, int& colourIndex, CString& linetype)
{
    CComponentRecord component;
    if (!FindComponent(comId, component))
        return 0;
    layerName = component.layerName;
    colourIndex = component.colourIndex;
    linetype = component.linetype;
    return 1;
}

int CZQComponentManager::GetCurComID()
{
    CProjectDatabase* db = CProjectDatabase::Current();
    return db ? db->GetCurrentComponentId() : -1;
}

int CZQComponentManager::GetCurComType()
{
    // With no current component the id is -1, which FindComponent refuses, so the type is -1 too.
    return GetComType(GetCurComID());
}

int CZQComponentManager::GetCurFloorID()
{
    CProjectDatabase* db = CProjectDatabase::Current();
    return db ? db->GetCurrentStoreyId() : -1;
}

int CZQComponentManager::SetCurComID(int comId)
{
    CProjectDatabase* db = CProjectDatabase::Current();
    return db ? db->SetCurrentComponentId(comId) : 0;
}

int CZQComponentManager::SetCurFloorID(int floorId)
{
    CProjectDatabase* db = CProjectDatabase::Current();
    return db ? db->SetCurrentStoreyId(floorId) : 0;
}
