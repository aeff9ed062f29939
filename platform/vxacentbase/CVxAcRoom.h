// Room (component type 701): an area finish whose outline is the room's
// region; its finishes are tied to it by relation records.
#pragma once

#include "CVxAcAreaEnt.h"

class CVxAcRoom : public CVxAcAreaEnt {
    ACRX_DECLARE_MEMBERS(CVxAcRoom)
public:
    CVxAcRoom() = default;
    // Selection filter: the DXF class name.
    static CString GetFilterForRoom();
};
