/*
 * Answers queries about components and storeys from the current project database, returning 1 on
 * success and 0 on failure. Lookups by component id go through ProjectWithComponent, which yields
 * the database and fills the record in one step. The two "Cur" methods only forward to their
 * general counterparts, GetCurGjLayerParam after looking up the current component's id.
 */
#include "CComsService.h"

#include "projectdb/ComParmsSet_ParmName.h"
#include "projectdb/ProjectDatabase.h"

#include <cmath>
#include <vector>

namespace {

// The current project, and the component when it is known.
CProjectDatabase* ProjectWithComponent(int comId, CComponentRecord& component)
{
    CProjectDatabase* db = CProjectDatabase::Current();
    // The order matters: the database is asked only once it exists and the id is positive.
    if (!db || comId <= 0 || !db->FindComponent(comId, component))
        return nullptr;
    return db;
}

} // namespace

CComsService* CComsService::Instance()
{
    static CComsService instance;
    return &instance;
}

int CComsService::GetGjLayerParamByComId(int comId, ZQPubCls::GjLayerParam_T& param, int /*floorId*/)
{
    CComponentRecord component;
    if (!ProjectWithComponent(comId, component))
        return 0;
    param.name = component.layerName;
    if (component.colourIndex >= 0 && component.colourIndex <= 256)
        param.layerParam.colour.setColorIndex(component.colourIndex);
    if (!component.linetype.IsEmpty())
        param.layerParam.linetype = component.linetype;
    return 1;
}

int CComsService::GetCurGjLayerParam(ZQPubCls::GjLayerParam_T& param, int floorId)
{
    CProjectDatabase* db = CProjectDatabase::Current();
    if (!db)
        return 0;
    const int comId = db->GetCurrentComponentId();
    return comId > 0 ? GetGjLayerParamByComId(comId, param, floorId) : 0;
}

int CComsService::GetFloorBGInfo_ComType(int comType, int floorId, int& baseBg, int& absFlag)
{
    CProjectDatabase* db = CProjectDatabase::Current();
    if (!db)
        return 0;
    const int storeyId = floorId == kCurrentFloor ? db->GetCurrentStoreyId() : floorId;
    CStoreyRecord storey;
    // kCurrentFloor has been replaced by now, so other negative ids, such as -1, are refused here.
    if (storeyId < 0 || !db->FindStorey(storeyId, storey))
        return 0;
    int mode = 0;
    if (!db->GetElevationMode(comType, mode))
        return 0;
    const double rounded = std::round(storey.bottomElevation);
    // The negated comparison also rejects NaN, and the bound keeps the value within int so that
    // the cast below is defined. An elevation of -3450.4 becomes -3450.
    if (!(std::fabs(rounded) < 2.0e9))
        return 0;
    baseBg = static_cast<int>(rounded);
    absFlag = mode;
    return 1;
}

int CComsService::GetCurFloorBGInfo_ComType(int comType, int floorId, int& baseBg, int& absFlag)
{
    return GetFloorBGInfo_ComType(comType, floorId, baseBg, absFlag);
}

int CComsService::GetGJDisAttParm(int comId, CParms& parms)
{
    // Emptied before the component is looked up, so a result of 0 also leaves an empty list.
    parms.RemoveAll();
    CComponentRecord component;
    CProjectDatabase* db = ProjectWithComponent(comId, component);
    if (!db)
        return 0;
    std::vector<CString> keys;
    if (!db->GetDisplayKeys(component.type, keys))
        return 1; // a project without display definitions shows nothing
    for (const CString& key : keys) {
        CString raw;
        // The raw text is fetched first: it shows whether the component has the attribute and
        // serves as the fallback for a failed translation.
        if (!db->GetAttribute(comId, CComParmsSet_ParmName::ZQ_ParmType, key, raw))
            continue;
        CString text;
        // An unresolved token is shown as it stands.
        if (!db->GetTranslatedAttribute(comId, CComParmsSet_ParmName::ZQ_ParmType, key, text))
            text = raw;
        parms.AddParm(key, text);
    }
    return 1;
}
