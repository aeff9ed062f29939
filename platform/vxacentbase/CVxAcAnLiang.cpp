/*
 * Registers the class under its DXF name; all behaviour comes from CVxAcLiang.
 */
#include "CVxAcAnLiang.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcAnLiang, CVxAcLiang, "VXACANLIANG")
