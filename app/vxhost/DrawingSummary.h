// Counts of a drawing's model-space entities by class, layer and storey.
#pragma once

#include "mfc/CString.h"

#include <map>
#include <string>
#include <vector>

class AcDbDatabase;

struct DrawingSummary {
    int entities = 0;                     // model space, erased ones left out
    std::map<std::string, int> byClass;   // C++ class name -> count
    std::map<CString, int> byLayer;       // layer name -> count
    std::map<int, int> byStorey;          // storey id (HostEntityInfo::kNoStorey: none) -> count
    int unreadable = 0;                   // entities that could not be opened

    // Opens every model-space entity for read (and closes it again).
    static DrawingSummary collect(AcDbDatabase& db);

    // The summary as command-line text. storeyNames gives the names of the
    // known storeys (id -> name), used beside the ids.
    CString format(const std::map<int, CString>& storeyNames) const;
};
