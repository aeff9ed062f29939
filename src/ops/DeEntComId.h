// The component id of a finish entity, read and written for the area and
// line finish operations alike.
#pragma once

#include "acdb/AcDbObjectId.h"

namespace DeOp {

// comId := the entity's component id. 1; 0 when it does not open as a
// CVxAcEntity. Stamped.
int ReadEntComId(const AcDbObjectId& id, int& comId);
// The entity's SetComId; 0 when it does not open for write.
int WriteEntComId(const AcDbObjectId& id, int comId);

} // namespace DeOp
