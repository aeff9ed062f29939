// Union of two closed outlines given as polylines (an opening's bound and
// its hole, for instance), through the exact area booleans.
#pragma once

#include "GePrecision.h"
#include "CGeArea.h"

class AcDbPolyline;

class CGeAreaSub {
public:
    // result = the outer outline of a united with b. 1 when the union is
    // one connected outline (holes inside it are dropped, the result is its
    // outer ring, counter-clockwise, closed); 0 when an input is not a
    // closed outline with area or the two lie apart (result emptied).
    static int Union(const AcDbPolyline& a, const AcDbPolyline& b, AcDbPolyline& result, double tol = GePrecision::kPointTol);
    static int Union(const CGeArea& a, const CGeArea& b, CGeArea& result, double tol = GePrecision::kPointTol);
};
