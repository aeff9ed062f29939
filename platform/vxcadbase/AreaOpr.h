// Operations between polylines, borders and areas: borders of a polyline,
// joining pieces, projection of one border onto another, and the boolean
// operations of areas (exact on arcs, see GeAreaBoolean).
#pragma once

#include "GePrecision.h"
#include "CGeArea.h"

class AcDbPolyline;

namespace AreaOpr {

// Tolerance of the boolean operations when the caller gives none.
inline constexpr double kBooleanTol = GePrecision::kExactTol;

// One border per polyline segment, in order (a closed polyline gives one
// per vertex, an open one one fewer); zero-length segments give null
// borders, so border i is always segment i. borders is cleared first.
// Returns the number of borders.
int GetBorderFrom(const AcDbPolyline& pl, CArray<CGeBorder>& borders);

// Joins pieces that continue one another on one track (collinear lines, or
// arcs of one circle turning the same way) into longer borders: an end of
// one within tol of an end of the other, a piece running the other way
// turned round. Each joined border keeps the attach object and tags of its
// first piece in list order; borders keep the order of their first pieces.
// out is cleared first. Returns the number of borders in out.
int JoinBorder(const CArray<CGeBorder>& pieces, CArray<CGeBorder>& out, double tol = GePrecision::kExactTol);

// s = k projected onto the track of base: from the foot of k's begin to the
// foot of k's end on base's line or circle, in k's direction of travel,
// carrying k's attach object and tags. With clip 1 the feet are limited to
// base itself. Returns 0 (s untouched) when the projection is null.
int ProjectBorder(const CGeBorder& base, const CGeBorder& k, CGeBorder& s, int clip = 1);

// Boolean operations of two closed outlines (straight and arc borders).
// Result rings are appended: counter-clockwise rings are outer outlines,
// clockwise ones holes. Where the outlines share an edge, the border of a
// is kept. Returns 1 on success (also with an empty result), 0 on bad
// input (empty, non-finite or zero-area outline) and when the result does
// not close into rings (nothing appended then; see GeAreaBoolean).
int IntersectArea(const CGeArea& a, const CGeArea& b, CGeAreaArray& pieces, double tol = kBooleanTol);
int UnionArea(const CGeArea& a, const CGeArea& b, CGeAreaArray& result, double tol = kBooleanTol);
// a less b.
int SubtractArea(const CGeArea& a, const CGeArea& b, CGeAreaArray& result, double tol = kBooleanTol);

// Sorts result rings into outer outlines (counter-clockwise) and holes.
void SplitOuterAndHoles(const CGeAreaArray& rings, CGeAreaArray& outers, CGeAreaArray& holes);

} // namespace AreaOpr
