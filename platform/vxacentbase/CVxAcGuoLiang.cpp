/*
 * Registers this beam class under its own DXF name.
 */
#include "CVxAcGuoLiang.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcGuoLiang, CVxAcLiang, "VXACGUOLIANG")
