// Common operation of the area finishes (rooms, floors, ceilings, roofs) on
// the kernel's area base.
//
// Abstract: each concrete operation says which entities and component types
// are its own (IsMyEntity, IsMyComType) and how they are selected
// (GetSelFilter). Stateless; the concrete operations are process-wide
// singletons (DeOpSingletons.h).
#pragma once

#include "qvlogikernel/CAreaTypeOpBase.h"

class CDecorateAreaOp : public CAreaTypeOpBase {
public:
    CDecorateAreaOp() = default;
    ~CDecorateAreaOp() override;

    // The entity's component id (any custom entity of the suite): 1 and
    // comId set; 0 with comId untouched when it does not open. An exception
    // prints the module's catch stamp and gives 0.
    int GetEntComId(const AcDbObjectId& id, int& comId) override;

    // Stores exactly three points as the area finish's top plane: 1. Any
    // other number of points, or an entity that does not open for write as
    // an area finish, gives 0 and changes nothing. tilted is not read.
    int SetBGPlane(const AcDbObjectId& id, int tilted, const AcArray<AcGePoint3d>& points) override;
};
