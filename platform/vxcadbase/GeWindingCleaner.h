// The region of a closed outline that may cross or touch itself, by the
// positive winding rule.
//
// A raw offset outline crosses itself where the move is larger than a
// feature: an inward move of a narrow waist turns the waist inside out (the
// outline splits into pieces joined by an inverted loop), an outward move
// of a narrow slot lets the two sides pass each other, a sharp concave
// corner grows a swallow-tail. The region the outline stands for is where
// it winds positively in its own sense:
// 1. node the outline against itself (crossings, touches, overlaps of its
//    own borders become nodes) and build the planar graph of the pieces;
// 2. for every bounded face, take a point inside it and the outline's
//    winding number there (in the outline's sense: positive for the
//    counter-clockwise outline's inside);
// 3. keep the faces of positive winding; where two of them share an edge
//    they are one region, so only the edges between a kept face and one
//    that is not are the region's boundary;
// 4. trace the faces of that boundary: each connected part of the region
//    is a ring (a piece), each part of the plane enclosed by a piece but
//    not in the region is a hole.
// Every piece is kept whatever its size (only rings thinner than the
// tolerance, noise of the noding, are dropped). Inverted loops (winding
// zero or negative) go.
//
// Straight and arc borders alike; each border of a result lies on one
// border of the outline and carries its attach object, tags and
// elevation; consecutive pieces of one border are joined again, and so are
// pieces running on along one line or circle from borders with the same
// attach object and tags (edges the move laid end to end). The work
// is done near a local origin, so outlines far from 0 keep their
// precision.
//
// Value-type input and output; nothing is kept between calls.
#pragma once

#include "GePrecision.h"
#include "CGeArea.h"

namespace vxgeo {

class GeWindingCleaner {
public:
    // outline: the borders of one closed outline, in order. sense: +1 when
    // the region lies inside the counter-clockwise outline (it winds +1
    // there), -1 for a clockwise one, 0 to take it from the outline's
    // signed area (counter-clockwise when that is zero). tol: snapping
    // tolerance of the noding.
    //
    // Appends to pieces every ring of the region, oriented in the sense
    // (counter-clockwise for +1), the largest first; to holes, when given,
    // every hole of the region, oriented the other way. A simple outline
    // turning in the sense is its own one piece, exactly as given; one
    // turning the other way encloses nothing. Returns the number of pieces
    // appended; -1 when the outline cannot be used (a coordinate not finite
    // or beyond the range the geometry serves), nothing appended then.
    static int Clean(const CArray<CGeBorder>& outline, int sense, CArray<CGeArea>& pieces,
                     CArray<CGeArea>* holes = nullptr, double tol = GePrecision::kExactTol);

    // Whether the outline is already simple (CGeArea::CheckLegal at tol),
    // tested near a local origin: far from 0 (10^7 mm and more) the
    // crossing test in drawing coordinates can miss a crossing by rounding,
    // and a figure of eight would pass as simple.
    static bool IsSimple(const CArray<CGeBorder>& outline, double tol = GePrecision::kExactTol);
};

} // namespace vxgeo
