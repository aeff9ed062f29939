// The precision model of the finishes module: the tolerances, angles and
// least sizes its searches and finishes use, named once. Lengths are in
// drawing units (millimetres), angles in radians, areas in square
// millimetres. The geometry library below has its own (GePrecision.h);
// these are the module's values, fixed by what its commands must give.
#pragma once

namespace DePrecision {

// --- Angles (rad) --------------------------------------------------------

// Borders this close in direction are parallel (0.087 rad, about 5°): wall
// faces, host borders, offsets of neighbouring edges, joints at columns.
inline constexpr double kParallelAngle = 0.087;
// Exactly 5°: parallel neighbours of a column run when gaps are closed at
// a column; outer edges of two insulation layers at a corner this close in
// direction are not joined.
inline constexpr double kColumnRunParallelAngle = 0.08726646259971647;
// Fine parallel test: leg axes of a column shape, a link square to its
// host line.
inline constexpr double kFineParallelAngle = 0.001;

// --- Lengths (mm) -------------------------------------------------------

// The usual tolerance: joining tolerance of the room and point searches
// (the user may raise it), point on a border or outline, equal points and
// duplicate equality, ends touching, half caps, arcs on one track.
inline constexpr double kPointTol = 1.0;
// Largest joining tolerance the user may set for the point search.
inline constexpr double kMaxJoinTol = 10.0;
// Exact joins: borders joined end to end, a point on a column's outline.
inline constexpr double kJoinTol = 1e-6;
// Margin of borders' boxes, of a finish's reach to its host, of the column
// block in straightening, of the opening test and the least host length.
inline constexpr double kBoxMargin = 10.0;
// Length of the probe of a perpendicular link.
inline constexpr double kProbeLength = 100.0;
// Ends of moved pieces (exterior finishes, insulation layers) this close
// meet at a corner.
inline constexpr double kCornerJoinTol = 10.0;
// A lift point of a leaning finish this close to its base line lies on it.
inline constexpr double kOnBaseLineTol = 0.001;
// A room face piece lies inside a crossing neighbour's body within this.
inline constexpr double kFaceInBodyTol = 0.1;
// Elevation ranges of two room hosts overlap by more than this.
inline constexpr double kElevOverlapTol = 100.0;

// --- Line finishes (mm) -------------------------------------------------

// A split point this near a border splits it (moved onto it first).
inline constexpr double kSplitPointReach = 5.0;
// An end of a wall's line (or of an object border) this near a border
// keeps the border in the body filters.
inline constexpr double kLineEndOnBorderTol = 2.0;
// A finish border lies against a host face when the face's nearest point
// is within this of the border's middle.
inline constexpr double kFaceReach = 20.0;
// A column finish may be this much longer than the face it lies against.
inline constexpr double kFaceLengthSlack = 50.0;
// A beam finish's marker reaches this far past each side of its beam; so
// does the cross line that finds a beam span.
inline constexpr double kBeamMarkerOverhang = 20.0;
// Insulation layers within this of a border count when the border is split
// by them.
inline constexpr double kBwcBandReach = 20.0;
// A finish border is close to a host border within this (the least of the
// distance limits of the host match).
inline constexpr double kHostNearLimit = 20.0;
// A drawn line finds its host within this distance of its middle.
inline constexpr double kHostSearchRadius = 30.0;
// Half the width of the band around a line finish in which its hosts lie.
inline constexpr double kLineBandHalfWidth = 15.0;
// Wall finishes shorter than this are not made.
inline constexpr double kMinWallDeLength = 15.0;

// --- Areas (mm²) --------------------------------------------------------

// The smallest room: one square metre; an area of exactly this size stays.
inline constexpr double kMinRoomArea = 1000000.0;
// Below this a drawn outline is no finish.
inline constexpr double kMinOutlineArea = 100.0;
// The smallest slab piece of a ceiling: 0.01 m²; smaller pieces are
// skipped.
inline constexpr double kMinSlabPieceArea = 10000.0;

// The uncovered rest of a finish cut by slabs: rings at or below this area
// are what the booleans leave of shared edges, not a part of the finish.
inline constexpr double kMinCutRestArea = 1.0;

// --- Ratios -------------------------------------------------------------

// A ceiling keeps its slab while their overlap is more than this share of
// the smaller of the two areas.
inline constexpr double kSlabKeepShare = 0.5;
// Cover test of a finish and a slab when a finish is cut by slabs.
inline constexpr double kSlabCoverTol = 1e-6;
// A column finish's length is at most this many times its column face's.
inline constexpr double kMaxPoleRatio = 2.0;

// --- Guards against rounding (unitless) ----------------------------------

// A wall leaning this little out of the horizontal (the sine of its lean
// direction's angle to the plan) carries no heights along it.
inline constexpr double kLevelLeanSine = 1e-9;
// A line whose direction has a dot product with a plane's unit normal below
// this runs parallel to the plane; a face normal with a z part below it is
// vertical.
inline constexpr double kParallelPlaneDot = 1e-12;
// Vector tolerance of the test that a plane is parallel to a slab's faces.
inline constexpr double kSlabPlaneVectorTol = 1e-4;
// Relative margin by which a column outline's sides, corners and area
// clear each test that shows it plainly convex (relative to the lengths
// and areas compared): far above the rounding of those sums, far below any
// real column's side or corner.
inline constexpr double kPlainConvexMargin = 1e-6;

} // namespace DePrecision
