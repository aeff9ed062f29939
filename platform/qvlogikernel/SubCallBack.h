// Callbacks through which the kernel asks a loaded module for what only the
// module knows.
//
// g_pGetDingbgFromAttachEnt: the top elevations (start, end) of a line
// finish whose top-elevation parameter parmName of component comId is taken
// from the entity the finish is attached to. It returns 1 when it answered.
// The finishes module stores its function here when it loads and sets the
// pointer back to null when it unloads; null means nobody answers, and the
// kernel then reads the host itself (see CEntBG).
#pragma once

#include "acdb/AcDbObjectId.h"
#include "mfc/CString.h"

namespace SubCallBack {

using PFN_GetDingbgFromAttachEnt = int (*)(const AcDbObjectId& id, int comId, const CString& parmName, double& start,
                                           double& end);

extern PFN_GetDingbgFromAttachEnt g_pGetDingbgFromAttachEnt;

} // namespace SubCallBack
