// Correction of new entities to the drawing's axis grid.
//
// The drawing model of this suite has no axis-grid entity, so there is no
// grid to align to: AlignByAxis leaves every entity where it is. It is the
// one place a grid alignment would go.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

class AcDbDatabase;

class CCorrectByAxis {
public:
    // Aligns the entities ids of db to the axis grid; 1 (nothing moved:
    // no grid), 0 for a null database.
    static int AlignByAxis(AcDbDatabase* db, const AcArray<AcDbObjectId>& ids);
};
