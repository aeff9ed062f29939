// The wall model's exported queries for other modules.
//
// The outer-wall outline (外墙外边线) is kept by the wall model as plain
// segment entities (lines, arcs, one-segment polylines) or closed polylines
// on the outline layer, one entity per segment or per closed outline.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

class AcDbDatabase;

namespace WallExport {

// The layer the wall model keeps its outer-wall outline on.
inline constexpr wchar_t kOuterOutlineLayer[] = L"VX_外墙外边线";

// The outer-wall outline entities of db (the working database when null):
// the live lines, arcs and polylines of model space on the outline layer,
// in model-space order. ids is replaced. 1, or 0 (ids empty) without a
// database.
int GetWQWBX(AcDbDatabase* db, AcDbObjectIdArray& ids);

} // namespace WallExport
