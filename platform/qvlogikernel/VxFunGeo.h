// Outline readers by id: the entity's bound polyline as the entity gives
// it, as a closed area and as its borders. Areas and borders are attached
// to the id (tags 0); null segments are left out.
//
// Each function opens the entity for read and closes it before it returns.
#pragma once

#include "acdb/AcDbObjectId.h"
#include "vxcadbase/CGeArea.h"

class AcDbPolyline;

namespace VxFun {

// The bound polyline (CVxAcEntity's bound, a host polyline's geometry). 1
// when there is one; 0 leaves pl untouched.
int GetPoly(const AcDbObjectId& id, AcDbPolyline& pl);
// The bound as a closed area (a polyline not marked closed is closed by
// its last vertex). 1 when it encloses an area; 0 leaves area untouched.
int GetArea(const AcDbObjectId& id, CGeArea& area);
// One border per segment of the bound, in order (appended). The number
// appended.
int GetBorderFrom(const AcDbObjectId& id, CArray<CGeBorder>& borders);

} // namespace VxFun

namespace VxFun::geo {

// True when c lies within tol of the line through a and b (a and b within
// tol of each other: when c lies within tol of a).
bool IsSameLine(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, double tol);

} // namespace VxFun::geo
