// Component lists of the suite's project database, on the current project.
#pragma once

#include "mfc/CString.h"

class CAccessProject_ComponentsTable {
public:
    // The components of one type on one storey (and those common to all
    // storeys), ordered by id, in the suite's list format: one item per
    // component, "name\id", items separated by ";". floorId -1 takes every
    // storey. Empty without a current project or without such components.
    static CString GetComsListData(int floorId, int comType);
};
