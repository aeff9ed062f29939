// Boolean operations (intersection, union, difference) of two closed
// outlines made of straight and arc borders.
//
// Exact on arcs: no chord approximation anywhere. The steps:
//   1. both rings are normalised counter-clockwise and moved near a local
//      origin (the first vertex of the first ring), so plans far from 0
//      keep their precision;
//   2. both rings are noded together (GeNoder, tolerance tol): every border
//      is cut at its crossings and touches, ends and vertices within tol of
//      each other or of a border become one node; pieces keep their arc
//      geometry;
//   3. pieces between the same two nodes along the same curve are one edge
//      of the arrangement (a shared edge, whichever way each ring runs it);
//      every edge is labelled with the winding numbers of both rings on its
//      two sides (no sampling, no distance test): they are the same all
//      round a face and change across an edge by the count of pieces along
//      it, so the faces are walked and each connected part gets one exact
//      count, from the angles all other pieces subtend at an edge's middle
//      (time near linear in the edges). The operation keeps the edges with
//      the result on one side only, directed with the result on their left;
//   4. the kept edges are chained into rings, turning leftmost where
//      several continue from one vertex; a chain that does not close is a
//      failure, never a ring dropped;
//   5. consecutive pieces of one input border are joined again, so a border
//      that the operation did not cut comes out as it went in (attach object,
//      tags and geometry), and the rings are moved back.
// Where snapping does not settle into a consistent arrangement (edges
// meeting or running side by side at angles so small that every node placed
// comes within tol of another edge), steps 2–5 run again: the other ring's
// borders noded first, near the other ring's first vertex, then at tol / 16
// and tol / 256. Each try gives all its rings or none.
// Where the two outlines share an edge, the first ring's border is kept.
//
// Result rings: counter-clockwise rings are outer outlines, clockwise rings
// are holes (only union and difference make holes). Every ring is simple: a
// chain that touches itself at a node is parted there, so a hole touching
// its shell, or two holes touching, come out as separate rings. Rings
// thinner than tol (mean width 2·area / perimeter) or of no area (1e-9 mm²,
// GePrecision::kMinTol) are dropped, and so are pieces of null length.
// Every ring given passes CheckLegal(tol), as given and near the local
// origin (where its crossing search is exact). One that does not is dropped
// when it is a sliver of mean width up to 2·tol (a wedge whose long sides
// meet at 1e-9 rad touches itself to the test), else that try fails.
#pragma once

#include "CGeArea.h"

namespace vxgeo {

class GeAreaBoolean {
public:
    enum Op { kIntersection, kUnion, kDifference };
    // Returns 1 on success (also with an empty result), 0 on bad input (an
    // empty or non-finite ring, or one enclosing no area) and when the kept
    // pieces do not chain into closed legal rings in any try (nothing
    // appended then); result is appended to.
    static int Run(Op op, const CGeArea& a, const CGeArea& b, CGeAreaArray& result, double tol);
};

} // namespace vxgeo
