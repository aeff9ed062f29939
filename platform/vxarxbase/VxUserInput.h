// The suite's picks on the command line: a point, one entity with its pick
// point, and a choice among a list of candidate entities (the temporary
// edges of an exploded outline, for instance).
//
// Each returns the host's input status: 5100 (RTNORM) a value was given,
// 5000 (RTNONE) Enter, -5002 (RTCAN) Esc or the end of the answers, -5001
// (RTERROR) a failed prompt. Outputs are written only on 5100.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "mfc/CString.h"

namespace VxFun::cad {

// A point (object snaps as the caller's scopes leave them). A keyword
// allowed by acedInitGet gives RTKWORD.
int VxAcedGetPoint(const CString& prompt, AcGePoint3d& pt);

// One entity and the point it was picked at. A pick that hits nothing asks
// again, as the host does; Enter gives 5000.
int SingleSel(AcDbObjectId& id, AcGePoint3d& pt, const CString& prompt);

} // namespace VxFun::cad

namespace VxFun::user {

// The user picks among candidates: indices (into candidates, in increasing
// order, each once) receives those picked; with single only the first of
// them. Entities picked that are no candidate are passed over; a pick of no
// candidate at all asks again. indices is emptied first.
int SelectObjsIn(const AcArray<AcDbObjectId>& candidates, AcArray<int>& indices, bool single,
                 const CString& prompt);

} // namespace VxFun::user
