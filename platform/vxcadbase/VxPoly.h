// Polyline helpers of the geometry library: degenerate test, copy,
// redundant-vertex removal and the band polygon around a border.
//
// Polylines are the exchange form of outlines; these functions work on the
// caller's polyline (stack or database object) and never own it.
#pragma once

#include "GePrecision.h"
#include "CGeBorder.h"

#include "acdb/AcDbObjectId.h"
#include "acge/AcGeTol.h"

class AcDbPolyline;

namespace VxPoly {

// Equal-point tolerance used when the caller gives none.
inline constexpr double kDefaultPointTol = GePrecision::kPointTol;

// The polyline collapses to one point: every vertex and every arc midpoint
// lies within tol of the first vertex. An empty polyline counts as a point.
bool IsPointPoly(const AcDbPolyline& pl, double tol = kDefaultPointTol);

// dst takes the geometry of src (vertices, bulges, widths, closed flag,
// elevation). Returns 1.
int AssignPoly(const AcDbPolyline& src, AcDbPolyline& dst);

// Removes needless vertices in place; returns the number removed.
//   mode 1: repeated vertices (a vertex within tol of the one before it,
//           and for a closed polyline a last vertex within tol of the
//           first); the arc of a zero-length segment is dropped with it.
//   mode 3: mode 1, then middle vertices between two straight segments
//           that lie on the segment joining their neighbours within tol,
//           and joints between two arcs of one circle turning the same way
//           (the arcs become one). A spike (the path turning back on
//           itself) is not collinear and stays.
// Any other mode behaves as mode 1. The polyline keeps at least one vertex.
int RemoveVertexNotNeed(AcDbPolyline& pl, double tol, int mode);
int RemoveVertexNotNeed(AcDbPolyline& pl, const AcGeTol& tol, int mode);
int RemoveVertexNotNeed(AcDbPolyline& pl, int mode);

// The closed band polygon around a border: the border moved dRight to its
// right and dLeft to its left (arcs concentrically), joined by straight
// caps at both ends, counter-clockwise for a straight border. Returns 0
// (pl emptied) for a null border, negative widths or an arc whose inner
// side would vanish.
int GenByBorderMove(const CGeBorder& border, double dLeft, double dRight, AcDbPolyline& pl);

// Closes (close 1) or opens (0) the polyline entity id in its drawing.
// 1 when it opened for write as a polyline; 0 otherwise.
int SetClose(const AcDbObjectId& id, int close);

} // namespace VxPoly
