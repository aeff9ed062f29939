/*
 * Registers the ring beam under its own DXF name, derived from CVxAcLiang.
 */
#include "CVxAcQuanLiang.h"

ACRX_DXF_DEFINE_MEMBERS(CVxAcQuanLiang, CVxAcLiang, "VXACQUANLIANG")
