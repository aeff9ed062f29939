// Bottom and top elevations of the objects of one storey, remembered per
// object: the elevation cache a command keeps while it works on a storey.
//
// Every object is described as standing on the storey given at
// construction (BGOpr::GetEntBGOnFloor): its base and height apply whatever
// the object's component says. An object's range is read once, the first
// time it is asked for, and kept until Clear(); edits made afterwards are
// not seen, which is what a command that reads its storey once wants.
#pragma once

#include "acdb/AcDbObjectId.h"

#include <map>
#include <utility>

class CFastBG {
public:
    explicit CFastBG(int floorId);

    int GetFloorId() const { return m_floorId; }

    // The lowest bottom and the highest top of the object over where it
    // stands (CEntBG::GetBGRange, relative to the storey's base). 1 and both;
    // 0 with both 0.0 when the object has no bottom and top (not an entity of
    // the suite, erased, or no top to be found).
    int GetBG(const AcDbObjectId& id, double& bottom, double& top);
    // Forgets every remembered range.
    void Clear() { m_cache.clear(); }

private:
    struct Range {
        int ok = 0;
        double bottom = 0.0;
        double top = 0.0;
    };

    int m_floorId;
    std::map<AcDbObjectId, Range> m_cache;
};
