// Per-edge offset of a closed outline.
//
// Each edge moves by its own distance: with side 1 a positive distance
// moves an edge to its right (outward on a counter-clockwise ring), a
// negative one to its left; with any other side the other way round.
// Straight edges move parallel, arcs become concentric arcs of changed
// radius. Neighbouring moved edges are re-intersected (the crossing nearest
// the original vertex); where they meet no more (parallel within angTol
// with different distances, a turn back, a line that misses a moved arc) a
// straight connecting edge is inserted. Edges that the move turns round or
// leaves shorter than tol are dropped and their neighbours re-intersected.
// The work is done near a local origin (the first vertex), so outlines far
// from 0 keep their precision.
//
// The moved outline as built may cross itself where a move is larger than a
// feature (a waist narrower than twice an inward move, a slot narrower than
// twice an outward one, swallow-tails at concave corners). The raw forms
// return it as it is; the forms that give pieces clean it by the positive
// winding rule (GeWindingCleaner): every region where the moved outline
// winds as the input does is kept as its own ring, whatever its size, and
// the inverted loops go. Where every edge moves by the same distance, the
// outline for them is built so that the rule holds however far the move
// goes: where the move turns into a corner (the two moved edges overlap
// there) both edges keep their whole moved length and are joined back
// through the input's corner instead of being cut at their crossing, so a
// short edge is not turned round and dropped there.
#pragma once

#include "GePrecision.h"
#include "CGeArea.h"

#include <vector>

class AcDbPolyline;

class CMovePoly {
public:
    // Raw forms. pl: closed polyline (taken as closed whatever its flag),
    // offsets: one per segment. false (out untouched) when the counts differ, a value is
    // not finite, an arc's radius would vanish, or the result degenerates
    // (fewer than two edges, no area, or turned inside out); callers then
    // keep the input.
    static bool MovePolyClosed(const AcDbPolyline& pl, const AcArray<double>& offsets, AcDbPolyline& out,
                               int side = 1, double angTol = GePrecision::kParallelAngle, double tol = GePrecision::kPointTol);
    static bool MovePolyClosed(const AcDbPolyline& pl, const CArray<double>& offsets, AcDbPolyline& out,
                               int side = 1, double angTol = GePrecision::kParallelAngle, double tol = GePrecision::kPointTol);
    // The same on a ring of borders; moved borders keep the attach object and
    // tags of their edge, connecting edges have none.
    static bool MoveBordersClosed(const CArray<CGeBorder>& ring, const std::vector<double>& offsets,
                                  CArray<CGeBorder>& out, int side = 1, double angTol = GePrecision::kParallelAngle, double tol = GePrecision::kPointTol);

    // The moved region: its pieces (rings in the input's orientation, the
    // largest first) appended to pieces, the holes it encloses (an outward
    // move closing the mouth of a bay; the other orientation) to holes when
    // given. false (nothing appended) as above, or when nothing of the
    // region is left (an inward move larger than the outline's half width).
    static bool MoveBordersClosed(const CArray<CGeBorder>& ring, const std::vector<double>& offsets,
                                  CArray<CGeArea>& pieces, CArray<CGeArea>* holes = nullptr, int side = 1,
                                  double angTol = GePrecision::kParallelAngle, double tol = GePrecision::kPointTol);
    static bool MovePolyClosed(const AcDbPolyline& pl, const AcArray<double>& offsets, CArray<CGeArea>& pieces,
                               CArray<CGeArea>* holes = nullptr, int side = 1,
                               double angTol = GePrecision::kParallelAngle, double tol = GePrecision::kPointTol);
};
