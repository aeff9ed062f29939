#include "CSelect.h"

IMPLEMENT_DYNAMIC(CSelect, CObject)

int CSelect::SelectAll(AcDbObjectIdArray& ids)
{
    AcArray<int> comIds;
    return GetAllDeComIds(ids, comIds);
}

int CSelect::SelectByComId(int comId, AcDbObjectIdArray& ids)
{
    ids.setLogicalLength(0);
    AcDbObjectIdArray all;
    AcArray<int> comIds;
    if (!GetAllDeComIds(all, comIds))
        return 0;
    for (int i = 0; i < all.length() && i < comIds.length(); ++i)
        if (comIds[i] == comId)
            ids.append(all[i]);
    return 1;
}

int CSelect::GetAllDeComIds(AcDbObjectIdArray& ids, AcArray<int>& comIds)
{
    ids.setLogicalLength(0);
    comIds.setLogicalLength(0);
    return 0;
}

int CSelect::GetUnionSelInfo(CArray<CGjSelInfo*>& /*infos*/, int /*flags*/) { return 0; }
