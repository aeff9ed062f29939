// Noding of straight and arc curves with a snapping tolerance.
//
// Given curves in local coordinates (near the origin), the noder finds the
// points where the arrangement must have a node:
// - the ends of every curve;
// - the crossings of two curves (carrier crossings within both curves,
//   overshoots up to the tolerance included);
// - the foot on a curve of every end of another curve lying within the
//   tolerance of it (T joints, gaps, collinear and co-circular overlaps).
// These points are clustered: points within the tolerance of each other
// (transitively) become one node. The node lies at the mean of the points
// of the strongest kind in the cluster: points inside a curve's body first
// (a wall end snaps onto the wall it meets), then crossings of two curves
// extended across a gap (two walls of an open corner are extended to meet),
// then the ends themselves (they meet half way); points closer than the
// rounding of the plan's coordinates count once. The placement depends on
// the set of points only, not on the order or direction of the curves. Every curve is then cut at its
// nodes into pieces between two distinct nodes; pieces collapsed into one
// node are dropped.
//
// Snapping can move a node close to a curve it was not on, so noding runs
// again on its own output until nothing changes (a few passes at most).
// Pieces of different curves between the same two nodes with the same
// geometry within the tolerance are one edge: the piece of the curve that
// comes first in the input keeps it (first input wins).
//
// Value-type input and output; the noder owns copies of everything.
#pragma once

#include "GePrecision.h"
#include "GeCurve.h"

#include <vector>

namespace vxgeo {

// One piece of an input curve between two nodes.
struct GeNodedEdge {
    int from = -1;
    int to = -1;
    GeCurve curve;   // from node 'from' to node 'to', in the input's direction
    int source = -1; // index of the input curve it lies on
    double t0 = 0.0; // parameters of its ends on that input curve
    double t1 = 1.0;
};

// Two noded pieces between the same two nodes are one edge: a straight
// piece joins two nodes in one way only; otherwise each passes within tol
// of the other's middle.
bool SameNodedCurve(const GeCurve& a, const GeCurve& b, double tol);

class GeNoder {
public:
    struct Options {
        double tol = GePrecision::kPointTol; // snapping tolerance (clamped to at least kMinTol)
        bool crossings = true; // false: only ends and their feet (end snapping)
        bool dedupe = true;    // merge coinciding pieces (first input wins)
        int maxPasses = 4;     // noding passes until stable
    };

    GeNoder() = default;
    explicit GeNoder(const Options& opt);

    // Nodes the curves. All must be finite and of non-zero length.
    void Node(const std::vector<GeCurve>& curves);

    const std::vector<AcGePoint2d>& GetNodes() const { return m_nodes; }
    const std::vector<GeNodedEdge>& GetEdges() const { return m_edges; }
    // Node of the begin and of the end of input curve i after the first
    // pass (before further passes moved anything).
    int BeginNode(int i) const { return m_beginNode[static_cast<size_t>(i)]; }
    int EndNode(int i) const { return m_endNode[static_cast<size_t>(i)]; }
    // Positions of the first pass's nodes (the end snapping of CorrectTol).
    const std::vector<AcGePoint2d>& GetFirstPassNodes() const { return m_firstNodes; }
    int GetPassCount() const { return m_passes; }
    // False when the passes ran out while the last one still changed the
    // pieces or nodes: the result is not stable and the caller must say so.
    // A run limited to one pass is not checked and counts as converged.
    bool IsConverged() const { return m_converged; }

private:
    // A pass cuts pieces: the input curves whole at first (no nodes yet,
    // -1), then the edges of the pass before.
    using Piece = GeNodedEdge;
    // One pass over pieces with the options of the call: returns the new
    // pieces with their node ids and the node positions; true when
    // something was split or merged. prevNodes: the nodes the pieces came
    // from (null in the first pass). keptNodes (if given) tells whether the
    // pass kept the previous nodes, each piece coming out once between its
    // own two nodes.
    static bool Pass(const Options& opt, const std::vector<Piece>& in, const std::vector<AcGePoint2d>* prevNodes,
                     std::vector<GeNodedEdge>& out, std::vector<AcGePoint2d>& nodes, std::vector<int>* beginNode,
                     std::vector<int>* endNode, bool* keptNodes = nullptr);
    // After a pass in which only the pieces' ends were events: the
    // clustering would keep the previous nodes exactly as they are.
    static bool KeepsItsNodes(const Options& opt, const std::vector<Piece>& in, const std::vector<AcGePoint2d>& nodes,
                              size_t eventCount);
    // Merges coinciding pieces; true when no two edges joined one pair of
    // nodes, nor any edge a node to itself (nothing to merge or drop).
    static bool Dedupe(const Options& opt, std::vector<GeNodedEdge>& edges);

    Options m_opt; // as given (tolerance and passes clamped); never changed by a call
    std::vector<AcGePoint2d> m_nodes;
    std::vector<GeNodedEdge> m_edges;
    std::vector<int> m_beginNode, m_endNode;
    std::vector<AcGePoint2d> m_firstNodes;
    int m_passes = 0;
    bool m_converged = true;
};

} // namespace vxgeo
