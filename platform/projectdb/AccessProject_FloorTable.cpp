#include "AccessProject_FloorTable.h"

#include "ProjectDatabase.h"

namespace {

bool FindStorey(int floorId, CStoreyRecord& storey)
{
    CProjectDatabase* db = CProjectDatabase::Current();
    return db && floorId >= 0 && db->FindStorey(floorId, storey);
}

} // namespace

int CAccessProject_FloorTable::GetFloorCg(int floorId)
{
    CStoreyRecord storey;
    return FindStorey(floorId, storey) ? storey.height : 0;
}

int CAccessProject_FloorTable::GetFloorBg(int floorId, double& bottomElevation)
{
    CStoreyRecord storey;
    if (!FindStorey(floorId, storey))
        return 0;
    bottomElevation = storey.bottomElevation;
    return 1;
}

int CAccessProject_FloorTable::GetFloorName(int floorId, CString& name)
{
    CStoreyRecord storey;
    if (!FindStorey(floorId, storey))
        return 0;
    name = storey.name;
    return 1;
}

int CAccessProject_FloorTable::IsFloorShow(int floorId)
{
    CStoreyRecord storey;
    return FindStorey(floorId, storey) && storey.shown ? 1 : 0;
}

int CAccessProject_FloorTable::SetFloorShow(int floorId, int show)
{
    CProjectDatabase* db = CProjectDatabase::Current();
    return db ? db->SetStoreyShown(floorId, show != 0) : 0;
}

int CAccessProject_FloorTable::GetFloorIds(CArray<int, int>& floorIds)
{
    floorIds.RemoveAll();
    std::vector<CStoreyRecord> storeys;
    if (!GetFloors(storeys))
        return 0;
    for (const CStoreyRecord& s : storeys)
        floorIds.Add(s.id);
    return 1;
}

int CAccessProject_FloorTable::GetFloors(std::vector<CStoreyRecord>& storeys)
{
    storeys.clear();
    CProjectDatabase* db = CProjectDatabase::Current();
    return db ? db->GetStoreys(storeys) : 0;
}
