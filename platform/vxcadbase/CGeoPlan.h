// A plane through three points and its slope to the horizontal, as the
// size texts of tilted ceilings and roofs show it.
#pragma once

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"

namespace VxCls::geo {

class CGeoPlan {
public:
    // The plane through p0, p1, p2. 1 when the points span a plane; 0 (the
    // object stays without a plane) when they are collinear or coincide.
    int InitData(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2);
    // The angle between the plane and the horizontal (XY) plane in radians,
    // 0 to pi/2: 0 for a level plane, pi/2 for a vertical one. 1 and angle
    // set; 0 with angle untouched when the object holds no plane.
    int GetAngle(double& angle) const;

private:
    bool m_valid = false;
    AcGeVector3d m_normal{0, 0, 1};
};

} // namespace VxCls::geo
