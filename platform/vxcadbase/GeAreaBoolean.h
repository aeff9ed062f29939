// Boolean operations (intersection, union, difference) of two closed
// outlines made of straight and arc borders.
//
// Exact on arcs: no chord approximation anywhere. The steps:
//   1. both rings are normalised counter-clockwise and moved near a local
//      origin (the first vertex of the first ring), so plans far from 0
//      keep their precision;
//   2. every border is split at its crossings and touches with the other
//      ring (tolerance tol), pieces keep their arc geometry;
//   3. each piece is classified against the other ring: inside, outside,
//      on the outline running the same way, or on it running the other way;
//   4. the pieces the operation keeps are chained into rings, turning
//      leftmost where several continue from one vertex;
//   5. consecutive pieces of one input border are joined again, so a border
//      that the operation did not cut comes out as it went in (attach object,
//      tags and geometry), and the rings are moved back.
// Where the two outlines share an edge, the first ring's border is kept.
//
// Result rings: counter-clockwise rings are outer outlines, clockwise rings
// are holes (only union and difference make holes). Rings thinner than tol
// are dropped.
#pragma once

#include "CGeArea.h"

namespace vxgeo {

class GeAreaBoolean {
public:
    enum Op { kIntersection, kUnion, kDifference };
    // Returns 1 on success (also with an empty result), 0 on bad input (an
    // empty or non-finite ring, or one enclosing no area) and when the kept
    // pieces do not chain into closed rings (nothing appended then); result
    // is appended to.
    static int Run(Op op, const CGeArea& a, const CGeArea& b, CGeAreaArray& result, double tol);
};

} // namespace vxgeo
