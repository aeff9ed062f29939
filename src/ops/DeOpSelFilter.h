// Selection filters of the finish operations.
#pragma once

#include "mfc/CString.h"

struct resbuf;

// A new filter of one group-0 entry (the entity class's DXF name, as its
// static filter function gives it). 1 and filter set (the caller frees it
// with acutRelRb); 0 with filter untouched for an empty name.
int BuildDeSelFilter(const CString& dxfName, resbuf*& filter);
