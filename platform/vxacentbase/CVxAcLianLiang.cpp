/*
 * Registers this beam class under its own DXF name.
 */
#include "CVxAcLianLiang.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcLianLiang, CVxAcLiang, "VXACLIANLIANG")
