/*
 * Turns noded curves into a half-edge graph and walks it into closed face boundaries with signed
 * areas. Prune bridges before tracing: a bridge left in is walked once each way by the same cycle.
 * Both steps start from the same per-node lists of live half-edges; tracing then sorts those lists
 * by direction, and that order alone decides where a walk turns. Edges are switched off by a flag
 * and never erased, so edge and half-edge numbers stay valid throughout. Cycle lookups by
 * half-edge have nothing to read until tracing has run.
 */
#include "GePlanarGraph.h"

#include "GePrecision.h"
#include "GePredicates.h"
#include "vxbaseclass/SortFew.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace vxgeo {

namespace {

// Shortens the path as it climbs by pointing each visited entry at its grandparent. With parents
// 3->2->1->0, asking for 3 sets parent[3] to 1, steps to 1 and returns 0. A root is an entry that
// is its own parent.
int FindRoot(std::vector<int>& parent, int x)
{
    while (parent[static_cast<size_t>(x)] != x) {
        parent[static_cast<size_t>(x)] = parent[static_cast<size_t>(parent[static_cast<size_t>(x)])];
        x = parent[static_cast<size_t>(x)];
    }
    return x;
}

} // namespace

// The live flags are sized from m_edges, not from the moved-from parameter; this relies on m_edges
// being declared before m_live.
GePlanarGraph::GePlanarGraph(std::vector<AcGePoint2d> nodes, std::vector<GeNodedEdge> edges)
    : m_nodes(std::move(nodes)), m_edges(std::move(edges)), m_live(m_edges.size(), 1)
{
    // An edge from a node to itself would put both its half-edges in one node's list, so it is
    // switched off here and no later step meets it.
    for (size_t e = 0; e < m_edges.size(); ++e)
        if (m_edges[e].from == m_edges[e].to)
            m_live[e] = 0;
}

// Counting sort by origin node. For edges 0->1 and 1->2, first becomes 0, 1, 3, 4 and out becomes
// 0, 1, 2, 3, so node 1 owns half-edges 1 and 2.
void GePlanarGraph::OutgoingLists(std::vector<int>& first, std::vector<int>& out) const
{
    const size_t n = m_nodes.size();
    first.assign(n + 1, 0);
    for (int e = 0; e < EdgeCount(); ++e)
        if (IsLive(e)) {
            // Counts go one slot to the right, so that the running sum below turns them into start
            // positions.
            ++first[static_cast<size_t>(m_edges[static_cast<size_t>(e)].from) + 1];
            ++first[static_cast<size_t>(m_edges[static_cast<size_t>(e)].to) + 1];
        }
    for (size_t v = 0; v < n; ++v)
        first[v + 1] += first[v];
    out.assign(static_cast<size_t>(first[n]), -1);
    // A separate write cursor for each node, because first must keep the start positions for the
    // caller.
    std::vector<int> fill(first.begin(), first.end() - 1);
    for (int e = 0; e < EdgeCount(); ++e)
        if (IsLive(e)) {
            out[static_cast<size_t>(fill[static_cast<size_t>(m_edges[static_cast<size_t>(e)].from)]++)] = 2 * e;
            out[static_cast<size_t>(fill[static_cast<size_t>(m_edges[static_cast<size_t>(e)].to)]++)] = 2 * e + 1;
        }
}

// One search finds them all: removing a bridge takes no edge off a closed loop, so it makes no new
// bridge. The lists are taken beforehand, so clearing live flags on the way does not disturb the
// walk.
int GePlanarGraph::PruneBridges()
{
    const int n = NodeCount();
    std::vector<int> first, out;
    OutgoingLists(first, out);
    // Iterative depth-first search (Tarjan): an edge to a child whose
    // subtree reaches no earlier node is a bridge.
    std::vector<int> disc(static_cast<size_t>(n), -1), low(static_cast<size_t>(n), 0);
    struct Frame {
        int node, parentEdge;
        size_t next;
    };
    std::vector<Frame> stack;
    int timer = 0, removed = 0;
    for (int s = 0; s < n; ++s) {
        if (disc[static_cast<size_t>(s)] >= 0 || first[static_cast<size_t>(s)] == first[static_cast<size_t>(s) + 1])
            continue;
        disc[static_cast<size_t>(s)] = low[static_cast<size_t>(s)] = timer++;
        stack.push_back({s, -1, 0});
        while (!stack.empty()) {
            Frame& f = stack.back();
            const size_t degree = static_cast<size_t>(first[static_cast<size_t>(f.node) + 1] - first[static_cast<size_t>(f.node)]);
            if (f.next < degree) {
                const int h = out[static_cast<size_t>(first[static_cast<size_t>(f.node)]) + f.next++];
                const int e = h / 2;
                // Compared by edge, not by node: a second edge back to the parent node closes a
                // loop, and neither of the two is then a bridge.
                if (e == f.parentEdge)
                    continue;
                const int w = Target(h);
                if (disc[static_cast<size_t>(w)] < 0) {
                    disc[static_cast<size_t>(w)] = low[static_cast<size_t>(w)] = timer++;
                    // Growing the stack can invalidate f, so its position was advanced earlier and
                    // f is not used after this.
                    stack.push_back({w, e, 0});
                } else {
                    low[static_cast<size_t>(f.node)] =
                        std::min(low[static_cast<size_t>(f.node)], disc[static_cast<size_t>(w)]);
                }
                continue;
            }
            const Frame done = f;
            stack.pop_back();
            if (!stack.empty()) {
                const int p = stack.back().node;
                low[static_cast<size_t>(p)] = std::min(low[static_cast<size_t>(p)], low[static_cast<size_t>(done.node)]);
                // Equality means the subtree reaches the parent itself by another edge, which
                // closes a loop; only a strictly greater value makes the edge a bridge.
                if (low[static_cast<size_t>(done.node)] > disc[static_cast<size_t>(p)]) {
                    m_live[static_cast<size_t>(done.parentEdge)] = 0;
                    ++removed;
                }
            }
        }
    }
    return removed;
}

bool GePlanarGraph::CcwBefore(int h1, int h2) const
{
    // Only asked for half-edges leaving in the same direction (within a
    // hair): the one bending less to the left comes first; straight ones
    // among themselves by the exact orientation.
    const GeCurve c1 = HalfCurve(h1), c2 = HalfCurve(h2);
    const double k1 = c1.Curvature(), k2 = c2.Curvature();
    // Compared without a tolerance: near-equality is not transitive, and std::sort needs a
    // consistent order.
    if (k1 != k2)
        return k1 < k2;
    if (!c1.arc && !c2.arc) {
        // A positive turn puts the end of the second line to the left of the first, so the first
        // comes earlier counter-clockwise.
        const int turn = Orient2d(c1.p0, c1.p1, c2.p1);
        if (turn != 0)
            return turn > 0;
    }
    return h1 < h2;
}

double GePlanarGraph::DirectionAngle(const AcGeVector2d& d)
{
    double a;
    // Axis-parallel directions (most walls) take the values atan2 gives
    // them by its definition (+-0, +-pi/2, +-pi), without the call; the
    // sign of a zero angle is of no account below.
    if (d.y == 0.0 && d.x > 0.0)
        a = 0.0;
    else if (d.y == 0.0 && d.x < 0.0)
        a = std::signbit(d.y) ? -M_PI : M_PI;
    else if (d.x == 0.0 && d.y > 0.0)
        a = M_PI_2;
    else if (d.x == 0.0 && d.y < 0.0)
        a = -M_PI_2;
    else
        a = std::atan2(d.y, d.x);
    // Brings atan2's range to a full turn from 0: -pi/2 becomes 3pi/2, and -pi becomes pi, the
    // same as its positive twin.
    if (a < 0)
        a += 2.0 * M_PI;
    // Directions just below a full turn are the same as 0.
    if (a > 2.0 * M_PI - GePrecision::kSameAngle)
        a -= 2.0 * M_PI;
    return a;
}

void GePlanarGraph::SortAroundNode(int* list, size_t count, std::vector<Dir>& dirs) const
{
    constexpr double kSameTangent = GePrecision::kSameAngle;
    dirs.clear();
    for (const int h : std::span<const int>(list, count)) {
        const GeCurve& ec = m_edges[static_cast<size_t>(h / 2)].curve;
        // A line leaves along its chord (reversed for the back half-edge).
        const AcGeVector2d d = !ec.arc ? ((h & 1) ? ec.p0 - ec.p1 : ec.p1 - ec.p0) : HalfCurve(h).TangentAt(0.0);
        dirs.push_back({DirectionAngle(d), h});
    }
    // By angle, then by half-edge: a total order, so any sort gives the one
    // result; the few half-edges around a usual node sort by insertion.
    auto before = [](const Dir& x, const Dir& y) { return x.angle < y.angle || (x.angle == y.angle && x.h < y.h); };
    VxSort::SortFew(dirs.begin(), dirs.end(), before);
    for (size_t i = 0; i < dirs.size(); ++i)
        list[i] = dirs[i].h;
    // Runs of the same tangent: by curvature, then exactly.
    for (size_t s = 0; s < dirs.size();) {
        size_t e = s + 1;
        // Measured from the first of the run, not from the neighbour, so a chain of tiny steps
        // cannot grow into a wide run: of 0, 0.8e-9 and 1.6e-9 only the first two belong together.
        while (e < dirs.size() && dirs[e].angle - dirs[s].angle <= kSameTangent)
            ++e;
        if (e - s > 1)
            std::sort(list + s, list + e, [this](int x, int y) { return CcwBefore(x, y); });
        s = e;
    }
}

void GePlanarGraph::TraceCycles()
{
    m_cycles.clear();
    const int n = NodeCount();
    const int halfCount = 2 * EdgeCount();
    std::vector<int> first, out;
    OutgoingLists(first, out);
    std::vector<int> pos(static_cast<size_t>(halfCount), -1);
    std::vector<Dir> dirs;
    for (int v = 0; v < n; ++v) {
        int* list = out.data() + first[static_cast<size_t>(v)];
        const size_t count = static_cast<size_t>(first[static_cast<size_t>(v) + 1] - first[static_cast<size_t>(v)]);
        SortAroundNode(list, count, dirs);
        for (size_t i = 0; i < count; ++i)
            pos[static_cast<size_t>(list[i])] = static_cast<int>(i);
    }
    // Steps one place back from the twin in the counter-clockwise list, wrapping round: with three
    // half-edges and the twin at place 0, (0 - 1 + 3) % 3 gives place 2. At a node with a single
    // half-edge it returns the twin, so the walk turns back.
    auto next = [&](int h) {
        const int v = Target(h);
        const int k = first[static_cast<size_t>(v) + 1] - first[static_cast<size_t>(v)];
        const int p = pos[static_cast<size_t>(h ^ 1)];
        return out[static_cast<size_t>(first[static_cast<size_t>(v)] + (p - 1 + k) % k)];
    };

    // Connected components of the live edges.
    std::vector<int> parent(static_cast<size_t>(n));
    std::iota(parent.begin(), parent.end(), 0);
    for (int e = 0; e < EdgeCount(); ++e)
        if (IsLive(e)) {
            const int a = FindRoot(parent, m_edges[static_cast<size_t>(e)].from);
            const int b = FindRoot(parent, m_edges[static_cast<size_t>(e)].to);
            // The smaller root wins, so links only lead to lower numbers and cannot form a loop.
            if (a != b)
                parent[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
        }
    std::vector<int> compId(static_cast<size_t>(n), -1);
    m_componentCount = 0;

    m_cycleOf.assign(static_cast<size_t>(halfCount), -1);
    std::vector<int> cycleAtNode(static_cast<size_t>(n), -1); // the last cycle that reached each node
    // A plane graph has E - V + 2 faces per component; most are rooms.
    m_cycles.reserve(static_cast<size_t>(std::max(0, EdgeCount() - n + 2)) + 8);
    for (int start = 0; start < halfCount; ++start) {
        if (!IsLive(start / 2) || m_cycleOf[static_cast<size_t>(start)] >= 0)
            continue;
        const int id = static_cast<int>(m_cycles.size());
        Cycle& cyc = m_cycles.emplace_back();
        int h = start;
        for (int steps = 0; steps <= halfCount; ++steps) {
            m_cycleOf[static_cast<size_t>(h)] = id;
            cyc.halfEdges.push_back(h);
            // Holds the id of the last cycle seen at the node, so one array serves all cycles
            // without being cleared between them.
            int& reached = cycleAtNode[static_cast<size_t>(Origin(h))];
            if (reached == id)
                cyc.repeatsNode = true;
            reached = id;
            h = next(h);
            if (h == start || m_cycleOf[static_cast<size_t>(h)] >= 0)
                break;
        }
        Measure(cyc);
        const int root = FindRoot(parent, Origin(start));
        // Components are numbered as their first cycle turns up, so nodes without live edges get
        // no number.
        if (compId[static_cast<size_t>(root)] < 0)
            compId[static_cast<size_t>(root)] = m_componentCount++;
        cyc.component = compId[static_cast<size_t>(root)];
    }
}

void GePlanarGraph::Measure(Cycle& cyc) const
{
    if (cyc.halfEdges.empty())
        return;
    // Coordinates are taken relative to a node of the cycle, since products of large absolute
    // coordinates would lose the area to rounding. A 4 by 3 rectangle walked counter-clockwise
    // sums to 24, which gives an area of 12.
    const AcGePoint2d ref = m_nodes[static_cast<size_t>(Origin(cyc.halfEdges.front()))];
    double twice = 0.0, seg = 0.0;
    bool first = true;
    for (int h : cyc.halfEdges) {
        const GeCurve& ec = m_edges[static_cast<size_t>(h / 2)].curve;
        GeBox b;
        if (!ec.arc) {
            // A line needs no reversed copy: its ends swap, it has no
            // segment area and its box is the same either way.
            const AcGePoint2d& p0 = (h & 1) ? ec.p1 : ec.p0;
            const AcGePoint2d& p1 = (h & 1) ? ec.p0 : ec.p1;
            twice += (p0.x - ref.x) * (p1.y - ref.y) - (p1.x - ref.x) * (p0.y - ref.y);
            ec.Extents(b.minX, b.minY, b.maxX, b.maxY);
        } else {
            // The arc is turned into the walking direction first, so that its segment area is
            // measured the way the cycle runs.
            const GeCurve c = HalfCurve(h);
            twice += (c.p0.x - ref.x) * (c.p1.y - ref.y) - (c.p1.x - ref.x) * (c.p0.y - ref.y);
            seg += c.SegmentArea();
            c.Extents(b.minX, b.minY, b.maxX, b.maxY);
        }
        if (first) {
            cyc.box = b;
            first = false;
        } else {
            cyc.box.minX = std::min(cyc.box.minX, b.minX);
            cyc.box.minY = std::min(cyc.box.minY, b.minY);
            cyc.box.maxX = std::max(cyc.box.maxX, b.maxX);
            cyc.box.maxY = std::max(cyc.box.maxY, b.maxY);
        }
    }
    cyc.signedArea = twice / 2.0 + seg;
}

bool GePlanarGraph::PassesNodeTwice(const Cycle& c) const
{
    const size_t k = c.halfEdges.size();
    // Short cycles are compared pairwise in a fixed buffer, at most 120 comparisons, which avoids
    // a heap allocation; longer ones are sorted so that equal nodes become neighbours.
    if (k <= 16) {
        int nodes[16];
        for (size_t i = 0; i < k; ++i)
            nodes[i] = Origin(c.halfEdges[i]);
        for (size_t i = 0; i < k; ++i)
            for (size_t j = i + 1; j < k; ++j)
                if (nodes[i] == nodes[j])
                    return true;
        return false;
    }
    std::vector<int> nodes(k);
    for (size_t i = 0; i < k; ++i)
        nodes[i] = Origin(c.halfEdges[i]);
    std::sort(nodes.begin(), nodes.end());
    return std::adjacent_find(nodes.begin(), nodes.end()) != nodes.end();
}

// Cuts off a loop whenever the walk returns to a node still in seen. The walk 0-1-2-3-1-4-0 first
// closes 1-2-3-1, then goes on from node 1 and closes 0-1-4-0.
std::vector<GePlanarGraph::Cycle> GePlanarGraph::SplitAtRepeatedNodes(const Cycle& c) const
{
    std::vector<Cycle> out;
    if (!PassesNodeTwice(c)) {
        out.push_back(c);
        return out;
    }
    // Where along the walk each node was reached; a node reached again
    // closes the loop since then.
    std::vector<std::pair<int, size_t>> seen; // node, stack size when reached
    std::vector<int> stack;
    auto find = [&](int node) -> long {
        for (size_t i = seen.size(); i-- > 0;)
            if (seen[i].first == node)
                return static_cast<long>(i);
        return -1;
    };
    if (c.halfEdges.empty())
        return out;
    seen.emplace_back(Origin(c.halfEdges.front()), 0);
    for (int h : c.halfEdges) {
        stack.push_back(h);
        const int v = Target(h);
        const long at = find(v);
        if (at < 0) {
            seen.emplace_back(v, stack.size());
            continue;
        }
        const size_t from = seen[static_cast<size_t>(at)].second;
        Cycle& sub = out.emplace_back();
        sub.halfEdges.assign(stack.begin() + static_cast<std::ptrdiff_t>(from), stack.end());
        stack.resize(from);
        // Forgets the nodes inside the closed loop but keeps the node where it closed, since the
        // rest of the walk continues from there.
        seen.resize(static_cast<size_t>(at) + 1);
        // The loop has its own area and box, so they are computed afresh; the component is shared
        // with the whole cycle.
        Measure(sub);
        sub.component = c.component;
    }
    // A simple cycle closes once, at its end: keep it as it was.
    if (out.size() == 1) {
        out.clear();
        out.push_back(c);
    }
    return out;
}

} // namespace vxgeo
