#include "AcDbDoubleClickEdit.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDoubleClickEdit, AcRxObject)
