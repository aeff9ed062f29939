// Outline readers by id: the entity's bound polyline as the entity gives
// it, as a closed area and as its borders. Areas and borders are attached
// to the id (tags 0); null segments are left out.
//
// Each function opens the entity for read and closes it before it returns.
#pragma once

#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "vxcadbase/CGeArea.h"

class AcDbPolyline;
class AcGePlane;

namespace VxFun {

// The bound polyline (CVxAcEntity's bound, a host polyline's geometry). 1
// when there is one; 0 leaves pl untouched.
int GetPoly(const AcDbObjectId& id, AcDbPolyline& pl);
// The bound as a closed area (a polyline not marked closed is closed by
// its last vertex). 1 when it encloses an area; 0 leaves area untouched.
int GetArea(const AcDbObjectId& id, CGeArea& area);
// The same from the outline GetPoly(id) gave (pl).
int GetArea(const AcDbObjectId& id, const AcDbPolyline& pl, CGeArea& area);
// The area enclosed by the bound, in square drawing units; 0 when the
// entity has none.
double GetArea(const AcDbObjectId& id);
// One border per segment of the bound, in order (appended). The number
// appended.
int GetBorderFrom(const AcDbObjectId& id, CArray<CGeBorder>& borders);

} // namespace VxFun

namespace VxFun::geo {

// True when c lies within tol of the line through a and b (a and b within
// tol of each other: when c lies within tol of a).
bool IsSameLine(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, double tol);

// The point tolerance of the CAD host (AcGeContext::gTol).
double CalTol();

// The highest and the lowest point of the outline lifted vertically onto
// the plane: first the highest, second the lowest (the first of equal
// ones in outline order). Arcs count with their whole sweep, so an arc
// that bulges uphill gives its top point. 1 when the outline has a vertex
// and the plane is not vertical; 0 with the points untouched otherwise.
int GetZExtremumPoint(const AcDbPolyline& outline, const AcGePlane& plane, AcGePoint3d& first,
                      AcGePoint3d& second);

} // namespace VxFun::geo
