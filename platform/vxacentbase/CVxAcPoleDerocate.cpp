/*
 * Registers the column finish under the DXF name its selection filter returns.
 */
#include "CVxAcPoleDerocate.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcPoleDerocate, CVxAcOneLineEnt, "VXACPOLEDEROCATE")

CString CVxAcPoleDerocate::GetFilterForPoleDerocate() { return CString(desc()->dxfName()); }
