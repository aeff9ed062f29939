// The kernel's corrections of finishes after the module made or moved them.
//
// CorrectWallDe checks a wall finish against the host its wall-model link
// names: a finish whose host is gone (erased, or no longer in the drawing)
// loses the link's claim: it becomes free-drawn with the host class 3 (no
// host). A finish whose host stands is left as it is. The geometry is not
// refitted here; the module fits its finishes itself.
#pragma once

#include "acdb/AcDbObjectId.h"

class CCorrectByGJ {
public:
    // 1 when id is a wall finish (corrected or not); 0 otherwise.
    static int CorrectWallDe(const AcDbObjectId& id);
};
