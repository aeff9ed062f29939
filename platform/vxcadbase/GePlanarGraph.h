// Planar graph of noded curves, as half-edges, with its face cycles.
//
// Edge e gives half-edges 2e (along the edge, from -> to) and 2e+1 (back).
// Around every node the outgoing half-edges are sorted counter-clockwise by
// the angle of their tangent at the node; half-edges leaving in the same
// direction (within 1e-9 rad, also across the zero angle) are ordered by
// curvature, the one bending more to the left coming later, and straight
// ones among themselves by the exact orientation predicate.
//
// Face cycles follow the rule "the face lies on the left": the half-edge
// after h is the one just clockwise of h's twin around h's target. Bounded
// faces then run counter-clockwise; the outer boundary of each connected
// component runs clockwise.
//
// Bridges (edges with the same face on both sides: dangling chains and cut
// edges that join two otherwise separate parts) bound nothing and are
// pruned before the faces are traced.
//
// The graph owns copies of its nodes and edges.
#pragma once

#include "GeBox.h"
#include "GeNoder.h"

#include <boost/container/small_vector.hpp>

#include <vector>

namespace vxgeo {

class GePlanarGraph {
public:
    // The half-edges of a cycle in order; a room's few are kept inline.
    using HalfEdgeList = boost::container::small_vector<int, 8>;

    struct Cycle {
        HalfEdgeList halfEdges; // in order around the cycle
        double signedArea = 0.0;    // counter-clockwise positive, arcs included
        int component = -1;
        GeBox box;
        // Some node is reached more than once (set by TraceCycles, as
        // PassesNodeTwice would answer).
        bool repeatsNode = false;
    };

    GePlanarGraph(std::vector<AcGePoint2d> nodes, std::vector<GeNodedEdge> edges);

    // Removes every bridge; returns the number removed.
    int PruneBridges();
    // Sorts the half-edges around the nodes and traces all face cycles of
    // the live edges.
    void TraceCycles();

    int NodeCount() const { return static_cast<int>(m_nodes.size()); }
    int EdgeCount() const { return static_cast<int>(m_edges.size()); }
    bool IsLive(int edge) const { return m_live[static_cast<size_t>(edge)] != 0; }
    const AcGePoint2d& Node(int i) const { return m_nodes[static_cast<size_t>(i)]; }
    const GeNodedEdge& Edge(int e) const { return m_edges[static_cast<size_t>(e)]; }
    int Origin(int h) const
    {
        const GeNodedEdge& e = m_edges[static_cast<size_t>(h / 2)];
        return (h & 1) ? e.to : e.from;
    }
    int Target(int h) const
    {
        const GeNodedEdge& e = m_edges[static_cast<size_t>(h / 2)];
        return (h & 1) ? e.from : e.to;
    }
    // The curve of a half-edge in its own direction.
    GeCurve HalfCurve(int h) const
    {
        const GeCurve& c = m_edges[static_cast<size_t>(h / 2)].curve;
        return (h & 1) ? c.Reversed() : c;
    }
    // Source index of the input curve under a half-edge.
    int Source(int h) const { return m_edges[static_cast<size_t>(h / 2)].source; }

    const std::vector<Cycle>& GetCycles() const { return m_cycles; }
    // Splits a cycle that passes a node more than once (a face boundary
    // touching itself at a point) into simple cycles, in the order they
    // close.
    std::vector<Cycle> SplitAtRepeatedNodes(const Cycle& c) const;
    // The cycle reaches some node more than once.
    bool PassesNodeTwice(const Cycle& c) const;
    // Cycle of each half-edge after TraceCycles (-1 for pruned edges).
    int CycleOf(int h) const { return m_cycleOf[static_cast<size_t>(h)]; }
    int ComponentCount() const { return m_componentCount; }
    // Angle in [0, 2pi) of a direction leaving a node, as atan2 gives it;
    // directions within GePrecision::kSameAngle below a full turn come out
    // just below 0, beside the direction 0 they are the same as.
    static double DirectionAngle(const AcGeVector2d& d);

private:
    // The live half-edges leaving each node: out[first[v] .. first[v+1]).
    void OutgoingLists(std::vector<int>& first, std::vector<int>& out) const;
    // Direction of a half-edge leaving a node.
    struct Dir {
        double angle;
        int h;
    };
    // Counter-clockwise order of the count half-edges leaving one node, in
    // place (dirs is scratch space, reused from node to node).
    void SortAroundNode(int* list, size_t count, std::vector<Dir>& dirs) const;
    // Sets the area and box of a cycle from its half-edges.
    void Measure(Cycle& c) const;
    // Order of two half-edges leaving a node in the same direction.
    bool CcwBefore(int h1, int h2) const;

    std::vector<AcGePoint2d> m_nodes;
    std::vector<GeNodedEdge> m_edges;
    std::vector<char> m_live;
    std::vector<Cycle> m_cycles;
    std::vector<int> m_cycleOf;
    int m_componentCount = 0;
};

} // namespace vxgeo
