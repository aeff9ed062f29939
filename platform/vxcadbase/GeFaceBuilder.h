// Bounded faces of a planar graph, with their islands, and point location.
//
// In each connected component the cycle of the most negative signed area
// is the component's outer boundary (clockwise); every other cycle of
// positive area is a bounded face (counter-clockwise). Cycles of zero area
// enclose nothing and are dropped. The unbounded face is never a face here.
//
// Rings are simple: where a face's boundary touches itself at a node (a
// column touching a wall at a corner), it is split there into the face's
// shell (counter-clockwise) and holes (clockwise), as an island would be;
// the outer boundary of a component is split likewise into its lobes.
//
// Nesting: a component lies in the smallest bounded face of another
// component that holds one of its nodes (components do not touch, so any
// node decides). That component's outer boundary is an island of the face.
// Faces nest to any depth (a room in a room in a room).
//
// The builder refers to the graph it was built on, and its faces to the
// graph's cycles: the graph must outlive it and not trace its cycles again.
#pragma once

#include "GePlanarGraph.h"
#include "vxbaseclass/CBoundIntersect.h"

#include <deque>
#include <memory>
#include <vector>

namespace vxgeo {

class GeFaceBuilder {
public:
    using Ring = GePlanarGraph::Cycle;

    struct Face {
        int cycle = -1;            // index into the graph's cycles
        // Counter-clockwise: the graph's cycle itself, or where that touches
        // itself, the part of it split off as the shell (kept by the builder).
        const Ring* shell = nullptr;
        std::vector<Ring> pinched; // holes touching the shell (clockwise)
        double area = 0.0;         // of the shell, positive
        std::vector<int> islands;  // components lying directly in this face
    };

    explicit GeFaceBuilder(const GePlanarGraph& graph);

    const std::vector<Face>& GetFaces() const { return m_faces; }
    // The clockwise outer boundary of a component, one ring per lobe.
    const std::vector<Ring>& OuterRings(int component) const { return m_outerRings[static_cast<size_t>(component)]; }
    // The face a component lies in directly, -1 when it lies in the
    // unbounded face.
    int ParentFace(int component) const { return m_parent[static_cast<size_t>(component)]; }
    // The smallest face holding p, -1 when p lies in the unbounded face.
    // Points on the boundary are not classified reliably: ask
    // IsNearEdge first.
    int Locate(const AcGePoint2d& p) const;
    // p lies within tol of a live edge.
    bool IsNearEdge(const AcGePoint2d& p, double tol) const;

    // p lies inside the ring (exact for straight edges; arcs by their
    // circular segments).
    static bool RingContains(const GePlanarGraph& g, const Ring& c, const AcGePoint2d& p);

private:
    const GePlanarGraph& m_graph;
    std::vector<Face> m_faces;
    std::deque<Ring> m_splitShells; // shells split off cycles that touch themselves
    std::vector<int> m_outer;
    std::vector<std::vector<Ring>> m_outerRings;
    std::vector<int> m_parent;
    // Built on first use: a single search of all faces asks neither.
    const CBoundIntersect& FaceIndex() const;
    const CBoundIntersect& EdgeIndex() const;

    mutable std::unique_ptr<CBoundIntersect> m_faceIndex; // face shells' boxes, keyed by face index
    mutable std::unique_ptr<CBoundIntersect> m_edgeIndex; // live edges' boxes, keyed by position in m_edgeOfBox
    mutable std::vector<int> m_edgeOfBox;
};

} // namespace vxgeo
