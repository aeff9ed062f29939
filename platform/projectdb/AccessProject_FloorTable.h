// Storey queries of the suite's project database, on the current project.
//
// Without a current project, or for an unknown storey, every query fails
// cleanly: heights are 0 and int results 0.
#pragma once

#include "StoreyRecord.h"

#include "mfc/CArray.h"
#include "mfc/CString.h"

#include <vector>

class CAccessProject_FloorTable {
public:
    // Storey height in mm (the default top of finishes); 0 when unknown.
    static int GetFloorCg(int floorId);
    // Project elevation of the storey's base in mm. 1 / 0 (value unchanged).
    static int GetFloorBg(int floorId, double& bottomElevation);
    static int GetFloorName(int floorId, CString& name);
    // 1 when the storey exists and is shown.
    static int IsFloorShow(int floorId);
    static int SetFloorShow(int floorId, int show);
    // Storey ids from bottom to top. 1 / 0.
    static int GetFloorIds(CArray<int, int>& floorIds);
    static int GetFloors(std::vector<CStoreyRecord>& storeys);
};
