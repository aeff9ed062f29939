/*
 * Turns the traced cycles of a planar graph into bounded faces with holes and islands, and answers
 * which face holds a point. The constructor first picks each component's outer cycle, then makes
 * faces of the other positive cycles, and nests the components last, because nesting searches the
 * finished faces. Nesting and Locate share one method: the box index proposes faces, RingContains
 * decides, and the smallest area wins. Both box indexes are filled on first use and then kept, so
 * the faces and the graph's edges must stay as they were.
 */
#include "GeFaceBuilder.h"

#include "GePredicates.h"

#include <limits>

namespace vxgeo {

// Counts how often a ray from p crosses the chords, then flips the answer for each circular
// segment that holds p. A segment either adds to the chord polygon or is cut from it, and one flip
// covers both cases.
bool GeFaceBuilder::RingContains(const GePlanarGraph& g, const Ring& c, const AcGePoint2d& p)
{
    if (!c.box.Contains(p.x, p.y))
        return false;
    // Parity of a ray to +x against the chords, corrected by the circular
    // segments between each arc and its chord.
    bool inside = false;
    for (int h : c.halfEdges) {
        const GeCurve k = g.HalfCurve(h);
        const AcGePoint2d& a = k.p0;
        const AcGePoint2d& b = k.p1;
        // The test is half open: an end at exactly p's height counts as below, so a vertex on the
        // ray is not counted twice and horizontal chords drop out.
        if ((a.y <= p.y) != (b.y <= p.y)) {
            // An upward chord lies to the right of p when p is on its left, a downward one when p
            // is on its right. In the square (0, 0) to (4, 4), p = (1, 2) crosses just the upward
            // side at x = 4 and is inside.
            const int o = Orient2d(a, b, p);
            if (b.y > a.y ? o > 0 : o < 0)
                inside = !inside;
        }
        if (k.arc && p.distanceTo(k.center) < k.radius) {
            int o = Orient2d(a, b, p);
            // On the chord: decide as for p moved by an infinitesimal step
            // along +x (then +y), the same step the ray rule implies.
            if (o == 0)
                o = a.y != b.y ? (a.y > b.y ? 1 : -1) : (b.x > a.x ? 1 : -1);
            // A counter-clockwise arc bulges to the right of its chord.
            if (k.sweep > 0 ? o < 0 : o > 0)
                inside = !inside;
        }
    }
    return inside;
}

GeFaceBuilder::GeFaceBuilder(const GePlanarGraph& graph) : m_graph(graph)
{
    const auto& cycles = m_graph.GetCycles();
    const int comps = m_graph.ComponentCount();
    m_outer.assign(static_cast<size_t>(comps), -1);
    for (int i = 0; i < static_cast<int>(cycles.size()); ++i) {
        // Ends as the index of the component's most negative cycle; on equal areas the earlier
        // cycle stays. A component without cycles keeps -1 and is skipped by the loops below.
        int& o = m_outer[static_cast<size_t>(cycles[static_cast<size_t>(i)].component)];
        if (o < 0 || cycles[static_cast<size_t>(i)].signedArea < cycles[static_cast<size_t>(o)].signedArea)
            o = i;
    }
    m_faces.reserve(cycles.size());
    for (int i = 0; i < static_cast<int>(cycles.size()); ++i) {
        const auto& c = cycles[static_cast<size_t>(i)];
        // The negated comparison also drops a cycle whose area is NaN.
        if (m_outer[static_cast<size_t>(c.component)] == i || !(c.signedArea > 0.0))
            continue;
        if (!c.repeatsNode) {
            // A simple cycle is the face's shell as it stands.
            Face f;
            f.cycle = i;
            f.area = c.signedArea;
            f.shell = &c;
            m_faces.push_back(std::move(f));
            continue;
        }
        // The largest part becomes the shell and the clockwise parts become its holes.
        std::vector<Ring> parts = m_graph.SplitAtRepeatedNodes(c);
        size_t best = 0;
        for (size_t k = 1; k < parts.size(); ++k)
            if (parts[k].signedArea > parts[best].signedArea)
                best = k;
        if (!(parts[best].signedArea > 0.0))
            continue;
        Face f;
        f.cycle = i;
        // Read before the loop below moves the part out of the vector.
        f.area = parts[best].signedArea;
        for (size_t k = 0; k < parts.size(); ++k) {
            // Faces keep a pointer to this ring. Adding at the end of a deque leaves its earlier
            // elements in place; a vector could move them and leave the pointers dangling.
            if (k == best)
                f.shell = &m_splitShells.emplace_back(std::move(parts[k]));
            else if (parts[k].signedArea < 0.0)
                f.pinched.push_back(std::move(parts[k]));
        }
        m_faces.push_back(std::move(f));
    }
    m_outerRings.resize(static_cast<size_t>(comps));
    for (int comp = 0; comp < comps; ++comp) {
        const int oc = m_outer[static_cast<size_t>(comp)];
        if (oc < 0)
            continue;
        // Only clockwise lobes are kept; parts of zero or positive area bound nothing from
        // outside.
        for (Ring& r : m_graph.SplitAtRepeatedNodes(cycles[static_cast<size_t>(oc)]))
            if (r.signedArea < 0.0)
                m_outerRings[static_cast<size_t>(comp)].push_back(std::move(r));
    }

    // Nesting of the components.
    // (With one component alone, nothing lies in another's face.)
    m_parent.assign(static_cast<size_t>(comps), -1);
    for (int comp = 0; comp < comps && comps > 1; ++comp) {
        const int oc = m_outer[static_cast<size_t>(comp)];
        if (oc < 0)
            continue;
        // One node stands for the whole component, which works as long as components do not touch.
        const AcGePoint2d p = m_graph.Node(m_graph.Origin(cycles[static_cast<size_t>(oc)].halfEdges.front()));
        std::vector<std::int64_t> cand;
        // This call builds the face index, so no face may be added, removed or reordered after
        // this point.
        FaceIndex().QueryPoint(p.x, p.y, cand);
        int best = -1;
        for (std::int64_t key : cand) {
            const int fi = static_cast<int>(key);
            const Face& f = m_faces[static_cast<size_t>(fi)];
            // The node lies on its own component's boundary, so those faces are no candidates.
            // Faces no smaller than the best so far are passed over before the costlier ring test:
            // of two nested rooms of area 100 and 20 that both hold the node, the one of 20
            // becomes the parent.
            if (f.shell->component == comp || (best >= 0 && f.area >= m_faces[static_cast<size_t>(best)].area))
                continue;
            if (RingContains(m_graph, *f.shell, p))
                best = fi;
        }
        m_parent[static_cast<size_t>(comp)] = best;
        // The island is entered in its direct parent alone, not in the larger faces around that
        // one.
        if (best >= 0)
            m_faces[static_cast<size_t>(best)].islands.push_back(comp);
    }

}

// The keys are positions in m_faces, so the index is valid only for the list as it stood at the
// first call.
const CBoundIntersect& GeFaceBuilder::FaceIndex() const
{
    if (!m_faceIndex) {
        m_faceIndex = std::make_unique<CBoundIntersect>();
        for (size_t i = 0; i < m_faces.size(); ++i) {
            const GeBox& b = m_faces[i].shell->box;
            m_faceIndex->AddRegion(static_cast<std::int64_t>(i), b.minX, b.minY, b.maxX, b.maxY);
        }
    }
    return *m_faceIndex;
}

const CBoundIntersect& GeFaceBuilder::EdgeIndex() const
{
    // Edges, for the on-border test of point location.
    if (!m_edgeIndex) {
        m_edgeIndex = std::make_unique<CBoundIntersect>();
        for (int e = 0; e < m_graph.EdgeCount(); ++e) {
            // Liveness is read once, while the index is being filled.
            if (!m_graph.IsLive(e))
                continue;
            GeBox b;
            m_graph.Edge(e).curve.Extents(b.minX, b.minY, b.maxX, b.maxY);
            // The key is the position the edge is about to take in m_edgeOfBox, so the region must
            // be added before the push. Live edges 0, 2 and 5 get the keys 0, 1 and 2.
            m_edgeIndex->AddRegion(static_cast<std::int64_t>(m_edgeOfBox.size()), b.minX, b.minY, b.maxX, b.maxY);
            m_edgeOfBox.push_back(e);
        }
    }
    return *m_edgeIndex;
}

// Tests shells alone, not holes or islands. A point in a room within a room lies in both shells,
// and the smaller area gives the inner one.
int GeFaceBuilder::Locate(const AcGePoint2d& p) const
{
    std::vector<std::int64_t> cand;
    FaceIndex().QueryPoint(p.x, p.y, cand);
    int best = -1;
    for (std::int64_t key : cand) {
        const int fi = static_cast<int>(key);
        const Face& f = m_faces[static_cast<size_t>(fi)];
        if (best >= 0 && f.area >= m_faces[static_cast<size_t>(best)].area)
            continue;
        if (RingContains(m_graph, *f.shell, p))
            best = fi;
    }
    return best;
}

bool GeFaceBuilder::IsNearEdge(const AcGePoint2d& p, double tol) const
{
    std::vector<std::int64_t> cand;
    // The boxes only narrow the choice. The box of an edge from (0, 0) to (10, 10) holds (9, 1),
    // which is 5.66 away from the edge itself, so the distance is still measured.
    EdgeIndex().Query(p.x - tol, p.y - tol, p.x + tol, p.y + tol, cand);
    for (std::int64_t i : cand)
        if (m_graph.Edge(m_edgeOfBox[static_cast<size_t>(i)]).curve.Distance(p) <= tol)
            return true;
    return false;
}

} // namespace vxgeo
