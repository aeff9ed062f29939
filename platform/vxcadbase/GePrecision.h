// The precision model of the platform's geometry: every tolerance, angle
// and rounding guard the border, area, region and entity code uses, named
// once. Lengths are in drawing units (millimetres), angles in radians,
// areas in square millimetres; a "relative" value is a fraction of the
// length, radius or coordinate it is multiplied with.
//
// Topology is decided by exact predicates (Orient2d); these values serve
// snapping, on-tests and the guards against rounding noise only. The range
// of coordinates they serve is kMaxCoord: beyond it, a double spaces its
// values more than a tenth of kExactTol apart, so joins and on-tests within
// kExactTol could no longer be told from rounding.
#pragma once

namespace GePrecision {

// --- Range ---------------------------------------------------------------

// Largest coordinate magnitude (mm) the geometry serves: 10^9 mm, 1000 km.
// A double spaces values 1.2e-7 mm apart there. The drawing reader refuses
// entities beyond it and the region finder sets such borders aside.
inline constexpr double kMaxCoord = 1e9;
// Largest bulge magnitude accepted (a sweep within 0.0004 degrees of a full
// turn); beyond it a border is taken as garbage.
inline constexpr double kMaxBulge = 1e6;

// --- Lengths (mm) -------------------------------------------------------

// The usual tolerance of the suite (mm): joining ends, point on an outline,
// equal points, duplicate equality, edge drop in offsets, legality.
inline constexpr double kPointTol = 1.0;
// Tolerance of exact joins and tests (mm): borders joined end to end, a
// point on a column's outline, cover and object-in-area, CompareDbl, the
// booleans, elevations compared, rings closed. A border not longer than
// this is null.
inline constexpr double kExactTol = 1e-6;
// Smallest tolerance any operation accepts (mm); a smaller one is raised to
// it. Also the length below which a border or vector counts as no length
// at all, and the touch margin of the simplicity test.
inline constexpr double kMinTol = 1e-9;
// Width (mm) under which a turn-back of an offset outline is a spike, and
// the distance under which a loop of the self-intersection clean-up is
// closed.
inline constexpr double kSpikeWidth = 1e-3;
// Margin (mm) by which the join radius of wall joints is widened, relative
// to the radius, so that ends exactly at the radius still meet.
inline constexpr double kRelJoinMargin = 1e-9;

// --- Relative guards against rounding ------------------------------------

// Relative: a length within this fraction of a border's length (at least
// 1 mm) is the same length; a tangent within this fraction of a radius is a
// touch.
inline constexpr double kRelLength = 1e-9;
// Relative to the largest coordinate of the input: the noder never snaps
// with less than this, since spacings below it are rounding of the input.
inline constexpr double kRelCoord = 1e-12;
// Relative to the magnitude of a crossing point computed on an arc (its
// largest coordinate, or the largest radius when that is larger): how far
// the rounding of centre, crossing and foot can put the point off the
// curves it was computed on. Such a crossing counts as on a curve within
// tol plus this much; crossings of two lines need no allowance, they are
// decided by the exact orientations.
inline constexpr double kRelCrossingRound = 4e-15;
// Relative to the product of two lengths: a cross product below this is
// zero (parallel carriers).
inline constexpr double kRelCross = 1e-14;
// Relative: the shortest point-on tolerance of an interior-point probe, as a
// fraction of the width of the span it probes.
inline constexpr double kRelProbe = 1e-6;
// Fraction of tol² under which a result ring of a boolean has no area.
inline constexpr double kRelBooleanArea = 1e-6;
// Fraction of tol under which two offsets of neighbouring edges are equal,
// and of tol² under which an offset ring has no area.
inline constexpr double kRelOffset = 1e-3;

// --- Angles (rad) --------------------------------------------------------

// Parallel test of borders used throughout the suite (0.087 rad, about 5°).
inline constexpr double kParallelAngle = 0.087;
// Fine parallel test (IsParallelTo, wall joints, opposite directions).
inline constexpr double kFineParallelAngle = 0.001;
// A line nearly parallel to an arc's chord (within 0.1 rad either way) is
// offset concentrically.
inline constexpr double kConcentricAngle = 0.1;
// Two tangents within this angle are one direction at a node; also the
// slack by which arcs joined into one must stay short of a full turn.
inline constexpr double kSameAngle = 1e-9;
// Slack (rad) by which two arcs of one circle merged by the region finder
// must stay short of a full turn.
inline constexpr double kArcMergeSlack = 1e-6;
// Sweep (rad) at or below which an arc extension or trim moves nothing.
inline constexpr double kNullSweep = 1e-12;
// A turn difference (rad) below this is a tie among outgoing pieces of a
// boolean.
inline constexpr double kTurnTie = 1e-12;
// Smallest half-angle sine used to bound how far an offset corner reaches.
inline constexpr double kMinCornerSine = 1e-3;
// A bulge not above this is a straight border.
inline constexpr double kStraightBulge = 1e-10;

// --- Unitless ------------------------------------------------------------

// A plane whose normal has a z part below this is vertical (no elevation
// in the XY plane).
inline constexpr double kVerticalNormal = 1e-9;

} // namespace GePrecision
