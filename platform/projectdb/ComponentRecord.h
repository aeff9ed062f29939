// One component of a project (a finish or construction type), without its
// attributes, as the project database keeps it.
#pragma once

#include "mfc/CString.h"

struct CComponentRecord {
    int id = -1;
    CString name;
    int type = -1;          // component type code (701 room, 302 wall, ...)
    int storeyId = -1;      // -1: the component belongs to no single storey
    CString layerName;      // empty: the entity kind's default layer
    int colourIndex = 7;    // ACI colour of its layer
    CString linetype = L"CONTINUOUS";
    double height = 0.0;    // component height, mm (skirting, wainscot, ...)
};
