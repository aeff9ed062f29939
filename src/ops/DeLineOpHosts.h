// Hosts of the line finish operations' updates: the objects of a list, or
// of a drawing, that the kernel's operation of a kind handles.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

class AcDbDatabase;

namespace DeOp {

// The ids of objects that the operation of kind accepts (IsMyEntity), in
// order; none when no operation holds the kind.
AcDbObjectIdArray ObjectsOfKind(const AcDbObjectIdArray& objects, int kind);
// Every entity of db the operation of kind handles.
AcDbObjectIdArray ObjectsOfKind(AcDbDatabase* db, int kind);

} // namespace DeOp
