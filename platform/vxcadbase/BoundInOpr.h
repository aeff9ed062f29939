// Candidate search between borders and bound outlines by box overlap.
#pragma once

#include "CGeArea.h"

#include <map>

class AcDbPolyline;

namespace BoundInOpr {

// For every border index (each listed, also without candidates), the
// indexes of the bounds whose boxes, widened by pad, overlap the border's
// box widened by pad, in increasing order. Null pointers and empty bounds
// never match. map is cleared first. Returns the number of border-bound
// pairs found. The bounds' boxes go into the box index (CBoundIntersect).
int GetBorderInPerhapsAA(const CArray<CGeBorder>& borders, const AcArray<AcDbPolyline*>& bounds, double pad,
                         std::map<int, AcArray<int>>& map);
int GetBorderInPerhapsAA(const CArray<CGeBorder>& borders, const CArray<CGeArea>& bounds, double pad,
                         std::map<int, AcArray<int>>& map);

} // namespace BoundInOpr
