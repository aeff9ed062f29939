/*
 * Registers the room under the DXF name its selection filter returns.
 */
#include "CVxAcRoom.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcRoom, CVxAcAreaEnt, "VXACROOM")

CString CVxAcRoom::GetFilterForRoom() { return CString(desc()->dxfName()); }
