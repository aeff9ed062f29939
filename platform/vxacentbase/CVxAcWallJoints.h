// Wall joints: where walls meet as users draw them (by centre line and
// thickness), trims each wall's sides and opens its joined ends so that the
// walls' outlines fit together.
//
// A joint is found at a node: a group of wall ends lying within the joint
// tolerance of each other (end on end), together with every other wall
// whose body holds the node (the end lies on that wall's body). Every wall
// at a node gives one or two rays from the node: a joined end gives one ray
// into its wall; a wall running through the node gives two (one each way).
// Rays are sorted by angle about the node, and each pair of neighbouring
// rays meets along the two sides that face each other: the side of the
// first ray lying counter-clockwise of it and the side of the next ray
// lying clockwise of that one. Sides of joined ends are moved to the
// crossing of those two sides (a mitre); sides of through walls are never
// moved. This one rule gives:
// - L (two ends, any angle, straight or arc): both walls mitred;
// - T (an end on another wall's body): the end's sides stop at the face of
//   the through wall that faces it; the through wall keeps its sides;
// - star (three or more ends): neighbouring sides mitred pairwise;
// - X (two walls crossing, no end at the crossing): no node, no trims.
// Neighbouring rays that run on (nearly) one line (a straight continuation)
// or on top of each other keep their plain side ends; so does a pair whose
// crossing lies unreasonably far from the node (a slight kink between walls
// of different thickness). Arcs intersect along their circles; of two
// crossings the one nearer to the plain side ends is taken.
//
// Every end at a node with at least one other wall is opened (no cap,
// CVxAcTrimableEnt::SetBeginClose / SetEndClose 0); free ends are closed
// and untrimmed. Results are stored on the walls through their trim hooks,
// so they are filed with the drawing; a wall is written only when its
// joints changed.
//
// Walls join only walls of the same storey (CVxAcEntity::GetFloorId).
// Walls are read in id order and every decision depends on geometry only,
// so the result does not depend on the order in which walls were drawn.
//
// Tolerance: two ends meet, and an end lies on a body, within
// max(tolerance, 1 % of the thinner wall's thickness); the tolerance is 1.0
// (drawing units, mm) unless given.
//
// The solver only opens entities through the database; it owns nothing
// beyond its own working copies.
#pragma once

#include "vxcadbase/GePrecision.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbObjectId.h"

#include <climits>

class CVxAcWallJoints {
public:
    // Storey filter meaning every storey (each joined on its own).
    static constexpr int kAllStoreys = INT_MIN;
    static constexpr double kDefaultTolerance = GePrecision::kPointTol;

    explicit CVxAcWallJoints(double tolerance = kDefaultTolerance);

    double GetTolerance() const { return m_tol; }

    // Recomputes every joint of the model-space walls of one storey, or of
    // all storeys (kAllStoreys). Old trims are replaced. 1 on success; 0
    // for a null database or when a wall could not be opened for write
    // (the others are still written).
    int UpdateJoints(AcDbDatabase* db, int storeyId = kAllStoreys);

    // Incremental form after walls were added, moved, reshaped or erased:
    // recomputes the joints at every node that holds an end of a changed
    // wall or of a wall within joining reach of one. Ids that are no wall
    // or are erased are passed over. A joint left behind at a wall's former
    // place is released only for walls named here: collect them with
    // CollectNeighbours before the edit and pass them along. Results equal
    // those of the full form. Result as UpdateJoints.
    int UpdateJoints(AcDbDatabase* db, const AcDbObjectIdArray& changed);

    // Appends (without repeats, in id order) the walls of the same storey
    // within joining reach of the given walls, the given walls excluded.
    // 1 when at least one was appended.
    int CollectNeighbours(AcDbDatabase* db, const AcDbObjectIdArray& walls, AcDbObjectIdArray& neighbours) const;

    // Walls written by the last UpdateJoints.
    int GetWrittenCount() const { return m_written; }

private:
    double m_tol;
    int m_written = 0;
};
