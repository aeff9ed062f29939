// Geometric predicates of the plane, kept apart from all topology.
//
// Orient2d is exact: a floating-point filter answers when the sign is
// certain, otherwise the determinant is evaluated in exact expansion
// arithmetic. The tolerant tests below it work with a distance tolerance
// and are used for snapping, never for the sign of an orientation.
#pragma once

#include "acge/AcGePoint2d.h"

namespace vxgeo {

// Sign of the orientation of (a, b, c): +1 counter-clockwise (c left of
// a->b), -1 clockwise, 0 collinear. Exact for all finite inputs.
int Orient2d(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c);
// Twice the signed area of (a, b, c) in plain floating point.
double Orient2dValue(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c);
// Distance from p to the closed segment a-b.
double DistPointSegment(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b);
// p lies on the closed segment a-b within tol.
bool IsOnSegment(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b, double tol);
// The closed segments a-b and c-d have a point in common (exact).
bool SegmentsIntersect(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, const AcGePoint2d& d);
// The segments cross at one point interior to both (exact).
bool SegmentsCrossProperly(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, const AcGePoint2d& d);
// All coordinates finite.
bool IsFinite(const AcGePoint2d& p);

} // namespace vxgeo
