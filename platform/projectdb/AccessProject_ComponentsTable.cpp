#include "AccessProject_ComponentsTable.h"

#include "ProjectDatabase.h"

#include <vector>

CString CAccessProject_ComponentsTable::GetComsListData(int floorId, int comType)
{
    CString list;
    CProjectDatabase* db = CProjectDatabase::Current();
    std::vector<CComponentRecord> components;
    if (!db || !db->GetComponents(comType, floorId, components))
        return list;
    for (const CComponentRecord& c : components) {
        if (!list.IsEmpty())
            list += L';';
        list.AppendFormat(L"%s\\%d", c.name.GetString(), c.id);
    }
    return list;
}
