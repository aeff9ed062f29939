/*
 * Builds the selection list first and sets filter only once it exists, so failure changes nothing.
 */
#include "DeOpSelFilter.h"

#include "acad/AdsResbuf.h"
#include "acad/adscodes.h"

int BuildDeSelFilter(const CString& dxfName, resbuf*& filter)
{
    if (dxfName.IsEmpty())
        return 0;
    resbuf* list = acutBuildList(RTDXF0, dxfName.GetString(), 0);
    if (!list)
        return 0;
    filter = list;
    return 1;
}
