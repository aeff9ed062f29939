// The elevation description of an area finish (room, floor, ceiling, roof):
// a CEntBG whose bottom and top are the one plane of the finish, and which
// can write that plane back to the finish.
//
// Made by BGOpr::GetAreaEntBG from the finish's own plane, or, while the
// finish has none (its record is default), from the plane it follows (the
// component's bottom elevation, the slab, the storey).
#pragma once

#include "CEntBG.h"

class CAreaEntBG : public CEntBG {
public:
    CAreaEntBG(const AcDbObjectId& id, double floorBase);

    // An area finish has one plane: either mode sets it (bottom and top).
    int SetBG(int lean, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, BGMODE mode,
              BGREFMODE ref = BGREF_FLOOR) override;

    // Stores the plane as the finish's own (CVxAcAreaEnt::SetPtOn, which
    // makes its record non-default). 1 when written; 0 (finish unchanged)
    // when no plane is known or the finish cannot be opened for write as an
    // area finish.
    int WriteBack() const;
};
