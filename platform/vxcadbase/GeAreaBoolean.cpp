#include "GeAreaBoolean.h"

#include "GePrecision.h"
#include "GeCurve.h"
#include "GeNoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

namespace vxgeo {

namespace {

struct Piece {
    CGeBorder border;
    int ring = 0;     // 0 the first input, 1 the second
    int source = 0;   // index of the input border it came from
    bool reversed = false;
    int from = -1, to = -1; // node ids of the noded graph
    bool whole = false;     // the piece is its whole input border
};

// orig: the ring normalised in its own coordinates; local: the same moved
// near the origin.
bool PrepareRing(const CGeArea& in, CGeArea& orig, CGeArea& local, const AcGeVector3d& shift, double tol)
{
    orig = in;
    for (const CGeBorder& b : orig.GetBorders())
        if (!b.IsFinite())
            return false;
    orig.Adjust(1);
    local = orig;
    local.Move(shift);
    return local.GetCount() > 0 && local.GetArea() > tol * tol * GePrecision::kRelBooleanArea;
}

// Turn from direction tin to direction tout, counter-clockwise positive.
template <class V>
double Turn(const V& tin, const V& tout)
{
    return std::atan2(tin.x * tout.y - tin.y * tout.x, tin.x * tout.x + tin.y * tout.y);
}

// Turns of pieces with curvatures k1 and k2 that differ by less than this
// are ties, settled by curvature. Where curves touch, a shared vertex is
// placed within tol, which moves it along a curve of curvature k by up to
// √(2·tol/|k|) and turns its tangent by up to √(2·tol·|k|); between
// straight pieces only rounding remains.
double TurnTie(double tol, double k1, double k2)
{
    return GePrecision::kTurnTie + std::sqrt(2.0 * tol * std::max(std::fabs(k1), std::fabs(k2)));
}

// Of the pieces leaving a vertex (candidates, each giving its tangent and
// signed curvature through leaving(c, tangent, k), false to skip it), the one
// that turns leftmost from the incoming piece (tangent tin, curvature kin);
// -1 when none is left.
template <class V, class Leaving>
int Leftmost(const V& tin, double kin, const std::vector<int>& candidates, double tol, Leaving&& leaving)
{
    int best = -1;
    double bestTurn = 0.0, bestK = 0.0;
    for (int e : candidates) {
        V tout;
        double k = 0.0;
        if (!leaving(e, tout, k))
            continue;
        double t = Turn(tin, tout);
        // A piece leaving backwards along the incoming one (a cusp, where an
        // arc touches a line or another arc) lies beside the incoming piece
        // by (k + kin)·s²/2 at a length s from the vertex: clockwise of it
        // (turn +π, the leftmost) when k + kin < 0, counter-clockwise (turn
        // −π) when > 0, whatever sign the rounded tangents give.
        if (std::fabs(t) >= M_PI - TurnTie(tol, k, kin) && k + kin != 0.0)
            t = k + kin < 0.0 ? M_PI : -M_PI;
        const double tie = best < 0 ? 0.0 : TurnTie(tol, k, bestK);
        if (best < 0 || t > bestTurn + tie || (std::fabs(t - bestTurn) <= tie && k > bestK)) {
            best = e;
            bestTurn = t;
            bestK = k;
        }
    }
    return best;
}

// The noded edges of both rings (each a piece of one input border between
// two nodes) gathered into the edges of the arrangement: pieces between the
// same two nodes along the same curve are one edge, whichever ring and way
// they run. Each arrangement edge knows, per ring, the winding number of
// that ring on its left and on its right.
struct ArrangementEdge {
    int rep = -1;                // the noded piece that stands for it
    int windLeft[2] = {0, 0};    // winding number of ring r left of rep
    int windRight[2] = {0, 0};   // and right of it
};

// The exact winding numbers of both rings beside arrangement edge g, free
// of any tolerance: seen from the middle M of the edge, every piece not on
// the edge subtends a well-defined angle (the noded pieces meet only at
// nodes), and a piece on the edge subtends +π from its left side and −π
// from its right in the limit. With S the sum of the others' angles and m
// the pieces of the ring along the edge less those against it, the ring
// winds (S ± π·m) / 2π about the two sides. Costs one pass over the pieces.
void ExactWinding(const std::vector<GeNodedEdge>& pieces, const std::vector<int>& ringOf,
                  const std::vector<int>& groupOf, int g, const int along[2], ArrangementEdge& ae)
{
    const AcGePoint2d mid = pieces[static_cast<size_t>(ae.rep)].curve.PointAt(0.5);
    double sum[2] = {0.0, 0.0};
    for (size_t k = 0; k < pieces.size(); ++k)
        if (groupOf[k] != g)
            sum[ringOf[k]] += pieces[k].curve.SubtendedAngle(mid);
    for (int r = 0; r < 2; ++r) {
        ae.windLeft[r] = static_cast<int>(std::lround((sum[r] + M_PI * along[r]) / (2.0 * M_PI)));
        ae.windRight[r] = static_cast<int>(std::lround((sum[r] - M_PI * along[r]) / (2.0 * M_PI)));
    }
}

// Labels the edges face by face: the winding numbers are the same all
// round a face of the arrangement and change across an edge by the edge's
// along counts. The faces are walked with the chaining's own leftmost turn
// (half-edge 2g runs edge g the rep's way, 2g + 1 against it); each
// connected part of the arrangement gets one exact count (ExactWinding) and
// the rest follows across its edges, in time linear in the edges and the
// nodes' degrees. False (labels untouched) when the walk is not a
// permutation of the half-edges or the counts carried round a face
// disagree: the caller then counts every edge exactly.
bool WindingByFaces(const std::vector<GeNodedEdge>& pieces, const std::vector<int>& ringOf,
                    const std::vector<int>& groupOf, const std::vector<std::array<int, 2>>& along,
                    const std::vector<AcGePoint2d>& nodes, double tol, std::vector<ArrangementEdge>& edges)
{
    const size_t halves = 2 * edges.size();
    std::vector<GeCurve> curve(halves);
    std::vector<int> origin(halves), target(halves);
    std::vector<std::vector<int>> leaving(nodes.size());
    for (size_t g = 0; g < edges.size(); ++g) {
        const GeNodedEdge& e = pieces[static_cast<size_t>(edges[g].rep)];
        curve[2 * g] = GeCurve(nodes[static_cast<size_t>(e.from)], nodes[static_cast<size_t>(e.to)], e.curve.bulge);
        curve[2 * g + 1] = curve[2 * g].Reversed();
        origin[2 * g] = target[2 * g + 1] = e.from;
        target[2 * g] = origin[2 * g + 1] = e.to;
        leaving[static_cast<size_t>(e.from)].push_back(static_cast<int>(2 * g));
        leaving[static_cast<size_t>(e.to)].push_back(static_cast<int>(2 * g + 1));
    }
    // next[h]: the half-edge after h round the face on h's left.
    std::vector<int> next(halves), before(halves, 0);
    for (size_t h = 0; h < halves; ++h) {
        const int twin = static_cast<int>(h ^ 1U);
        int best = Leftmost(curve[h].TangentAt(1.0), curve[h].Curvature(),
                            leaving[static_cast<size_t>(target[h])], tol,
                            [&](int c, AcGeVector2d& tout, double& k) {
                                if (c == twin)
                                    return false;
                                tout = curve[static_cast<size_t>(c)].TangentAt(0.0);
                                k = curve[static_cast<size_t>(c)].Curvature();
                                return true;
                            });
        if (best < 0)
            best = twin; // the end of a dangling edge: round it
        next[h] = best;
        if (++before[static_cast<size_t>(best)] > 1)
            return false;
    }
    // The faces: the cycles of next.
    std::vector<int> faceOf(halves, -1);
    std::vector<std::vector<int>> faces;
    for (size_t h = 0; h < halves; ++h) {
        if (faceOf[h] >= 0)
            continue;
        faces.emplace_back();
        for (int c = static_cast<int>(h); faceOf[static_cast<size_t>(c)] < 0; c = next[static_cast<size_t>(c)]) {
            faceOf[static_cast<size_t>(c)] = static_cast<int>(faces.size() - 1);
            faces.back().push_back(c);
        }
    }
    // One exact count per connected part, carried across the edges.
    std::vector<std::array<int, 2>> wind(faces.size());
    std::vector<bool> known(faces.size(), false);
    std::vector<int> queue;
    for (size_t g = 0; g < edges.size(); ++g) {
        const int seed = faceOf[2 * g];
        if (known[static_cast<size_t>(seed)])
            continue;
        ArrangementEdge exact = edges[g];
        ExactWinding(pieces, ringOf, groupOf, static_cast<int>(g), along[g].data(), exact);
        wind[static_cast<size_t>(seed)] = {exact.windLeft[0], exact.windLeft[1]};
        known[static_cast<size_t>(seed)] = true;
        queue.assign(1, seed);
        while (!queue.empty()) {
            const int f = queue.back();
            queue.pop_back();
            for (int h : faces[static_cast<size_t>(f)]) {
                // Left of the rep less right of it is the along count.
                const std::array<int, 2>& m = along[static_cast<size_t>(h / 2)];
                const int sign = (h % 2 == 0) ? -1 : 1;
                const std::array<int, 2> other = {wind[static_cast<size_t>(f)][0] + sign * m[0],
                                                  wind[static_cast<size_t>(f)][1] + sign * m[1]};
                const int o = faceOf[static_cast<size_t>(h ^ 1)];
                if (known[static_cast<size_t>(o)]) {
                    if (wind[static_cast<size_t>(o)] != other)
                        return false;
                    continue;
                }
                wind[static_cast<size_t>(o)] = other;
                known[static_cast<size_t>(o)] = true;
                queue.push_back(o);
            }
        }
    }
    for (size_t g = 0; g < edges.size(); ++g)
        for (int r = 0; r < 2; ++r) {
            edges[g].windLeft[r] = wind[static_cast<size_t>(faceOf[2 * g])][static_cast<size_t>(r)];
            edges[g].windRight[r] = wind[static_cast<size_t>(faceOf[2 * g + 1])][static_cast<size_t>(r)];
        }
    return true;
}

// ringOf[k]: the ring noded piece k comes from; nodes: the noder's nodes;
// planar: the noding settled, so pieces meet only at nodes and the faces
// can be walked. A noding that did not settle is labelled edge by edge,
// exactly, in time quadratic in the edges (a retry's path only).
std::vector<ArrangementEdge> BuildArrangement(const std::vector<GeNodedEdge>& pieces, const std::vector<int>& ringOf,
                                              const std::vector<AcGePoint2d>& nodes, bool planar, double tol)
{
    // Pieces grouped by their pair of nodes, in input order within a group
    // (the first ring's pieces first, whichever was noded first, so a shared
    // edge is the first ring's).
    std::vector<int> order(pieces.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = static_cast<int>(k);
    auto key = [&](int k) {
        const GeNodedEdge& e = pieces[static_cast<size_t>(k)];
        return std::make_pair(std::min(e.from, e.to), std::max(e.from, e.to));
    };
    std::sort(order.begin(), order.end(), [&](int p, int q) {
        const auto kp = key(p), kq = key(q);
        if (kp != kq)
            return kp < kq;
        const GeNodedEdge &ep = pieces[static_cast<size_t>(p)], &eq = pieces[static_cast<size_t>(q)];
        return std::tie(ringOf[static_cast<size_t>(p)], ep.source, ep.t0, p) <
               std::tie(ringOf[static_cast<size_t>(q)], eq.source, eq.t0, q);
    });
    std::vector<int> groupOf(pieces.size(), -1);
    std::vector<int> reps;
    for (size_t gs = 0; gs < order.size();) {
        size_t ge = gs + 1;
        while (ge < order.size() && key(order[ge]) == key(order[gs]))
            ++ge;
        for (size_t p = gs; p < ge; ++p) {
            const int k = order[p];
            if (groupOf[static_cast<size_t>(k)] >= 0)
                continue;
            groupOf[static_cast<size_t>(k)] = static_cast<int>(reps.size());
            for (size_t q = p + 1; q < ge; ++q) {
                const int m = order[q];
                if (groupOf[static_cast<size_t>(m)] < 0 &&
                    SameNodedCurve(pieces[static_cast<size_t>(k)].curve, pieces[static_cast<size_t>(m)].curve, tol))
                    groupOf[static_cast<size_t>(m)] = static_cast<int>(reps.size());
            }
            reps.push_back(k);
        }
        gs = ge;
    }

    // Per edge and ring, the pieces along the rep less those against it.
    std::vector<std::array<int, 2>> along(reps.size(), std::array<int, 2>{0, 0});
    for (size_t k = 0; k < pieces.size(); ++k) {
        const int g = groupOf[k];
        along[static_cast<size_t>(g)][static_cast<size_t>(ringOf[k])] +=
            pieces[k].from == pieces[static_cast<size_t>(reps[static_cast<size_t>(g)])].from ? 1 : -1;
    }
    std::vector<ArrangementEdge> edges(reps.size());
    for (size_t g = 0; g < reps.size(); ++g)
        edges[g].rep = reps[g];
    if (!planar || !WindingByFaces(pieces, ringOf, groupOf, along, nodes, tol, edges))
        for (size_t g = 0; g < reps.size(); ++g)
            ExactWinding(pieces, ringOf, groupOf, static_cast<int>(g), along[g].data(), edges[g]);
    return edges;
}

// Whether a face inside (or not) each ring belongs to the result.
bool InResult(GeAreaBoolean::Op op, bool inA, bool inB)
{
    switch (op) {
    case GeAreaBoolean::kIntersection:
        return inA && inB;
    case GeAreaBoolean::kUnion:
        return inA || inB;
    case GeAreaBoolean::kDifference:
        return inA && !inB;
    }
    return false;
}

// Joins consecutive pieces of one input border again (also across the
// ring's start).
void RejoinPieces(std::vector<Piece>& ring, const CGeArea* inputs)
{
    auto sameSource = [](const Piece& p, const Piece& q) {
        return p.ring == q.ring && p.source == q.source && p.reversed == q.reversed;
    };
    bool changed = true;
    while (changed && ring.size() > 1) {
        changed = false;
        for (size_t i = 0; i < ring.size() && ring.size() > 1; ++i) {
            const size_t j = (i + 1) % ring.size();
            if (!sameSource(ring[i], ring[j]))
                continue;
            CGeBorder merged = ring[i].border;
            if (!merged.Extend(0, ring[j].border.GetEndPt()))
                continue;
            ring[i].border = merged;
            ring[i].to = ring[j].to;
            ring.erase(ring.begin() + static_cast<long>(j));
            changed = true;
            break;
        }
    }
    // A piece that is its whole input border again takes the input exactly.
    for (Piece& p : ring) {
        CGeBorder src = inputs[p.ring].GetBorderAt(p.source);
        if (p.reversed)
            src.Reverse();
        // Its ends are the input's own vertices (nodes that snapping did not
        // move), else the neighbours' joints would not meet the input's ends.
        const double tol = GePrecision::kMinTol;
        if (src.GetBeginPt().distanceTo(p.border.GetBeginPt()) <= tol &&
            src.GetEndPt().distanceTo(p.border.GetEndPt()) <= tol) {
            p.border = src;
            p.whole = true;
        }
    }
}

// Nodes stay more than tol apart, but the placing of a node between the
// points it gathers can leave two of them a hair closer: a piece of null
// length (CGeBorder::IsNull) is taken out and the next piece starts where
// it began.
void DropNullPieces(std::vector<Piece>& loop)
{
    for (size_t k = 0; k < loop.size() && loop.size() > 2;) {
        if (!loop[k].border.IsNull()) {
            ++k;
            continue;
        }
        Piece& next = loop[(k + 1) % loop.size()];
        next.border.SetBeginPt(loop[k].border.GetBeginPt());
        next.from = loop[k].from;
        next.whole = false;
        loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// A closed chain that passes a node twice touches itself there: a hole
// touching its shell or another hole at one point. It is parted into simple
// loops at such nodes, so every result ring is simple (an outer ring with a
// hole touching it comes out as the two rings).
std::vector<std::vector<Piece>> SplitAtRepeatedNodes(const std::vector<Piece>& ring)
{
    std::vector<std::vector<Piece>> loops;
    std::vector<Piece> path;
    std::vector<int> pathNodes{ring.front().from}; // node at the start of each path piece, then the current
    for (const Piece& p : ring) {
        path.push_back(p);
        const auto again = std::find(pathNodes.begin(), pathNodes.end(), p.to);
        if (again == pathNodes.end()) {
            pathNodes.push_back(p.to);
            continue;
        }
        const auto first = static_cast<std::ptrdiff_t>(again - pathNodes.begin());
        loops.emplace_back(path.begin() + first, path.end());
        path.erase(path.begin() + first, path.end());
        pathNodes.erase(pathNodes.begin() + first + 1, pathNodes.end());
    }
    return loops;
}

// The two rings of an operation, normalised and moved near a local origin.
struct Prepared {
    CGeArea orig[2], in[2];
    AcGeVector3d toLocal;
    double tol = 0.0; // the operation's tolerance
};

// Noding tolerances tried: tol, tol / 16, tol / 256 (not under kMinTol).
constexpr int kNodingTries = 3;
constexpr double kRetryRefine = 16.0;

// A result ring refused by the legality test (closed, simple, of area) is
// a snapping sliver when it is this narrow: area up to tol × perimeter
// (mean width 2·area / perimeter up to 2·tol), such as a wedge whose long
// sides meet at 1e-9 rad and so touch within the test's reach.
bool IsSliver(const CGeArea& ring, double tol)
{
    return ring.GetArea() <= tol * ring.GetLength();
}

// Steps 2–5 of the operation with the rings noded at nodeTol, the curves of
// ring 'first' going to the noder first. Appends the rings and returns true,
// or appends nothing and returns false when the kept pieces do not chain
// into closed rings or a ring wider than a sliver is not legal.
bool Overlay(GeAreaBoolean::Op op, const Prepared& rings, double nodeTol, int first, CGeAreaArray& result)
{
    const CGeArea* in = rings.in;
    const CGeArea* orig = rings.orig;
    const AcGeVector3d& toLocal = rings.toLocal;
    const double tol = rings.tol;
    // 2. Node both rings together: every border cut at its crossings and
    // touches with all others (the ring's own included), ends within tol of
    // a node snapped onto it. Every border of length goes in, so each ring
    // stays a closed chain of pieces.
    std::vector<GeCurve> curves;
    std::vector<std::pair<int, int>> sourceOf; // (ring, border) of each curve
    for (int r : {first, 1 - first})
        for (int i = 0; i < in[r].GetCount(); ++i) {
            const GeCurve c = in[r].GetBorderAt(i).Curve();
            if (!(c.Length() > 0.0))
                continue;
            curves.push_back(c);
            sourceOf.emplace_back(r, i);
        }
    GeNoder::Options opt;
    opt.tol = nodeTol;
    opt.dedupe = false; // coinciding pieces of both rings are told apart below
    opt.maxPasses = 8;
    GeNoder noder(opt);
    noder.Node(curves);
    const std::vector<GeNodedEdge>& noded = noder.GetEdges();
    std::vector<int> ringOf(noded.size());
    for (size_t k = 0; k < noded.size(); ++k)
        ringOf[k] = sourceOf[static_cast<size_t>(noded[k].source)].first;

    // 3. Label the edges of the arrangement by the winding numbers of both
    // rings beside them, and keep those with the result on one side only,
    // directed so that the result lies on their left.
    const std::vector<ArrangementEdge> arrangement = BuildArrangement(noded, ringOf, noder.GetNodes(), noder.IsConverged(), tol);
    const double z = in[0].GetBorderAt(0).GetBeginPt().z;
    const std::vector<AcGePoint2d>& nodes = noder.GetNodes();
    std::vector<Piece> kept;
    for (const ArrangementEdge& ae : arrangement) {
        const bool left = InResult(op, ae.windLeft[0] != 0, ae.windLeft[1] != 0);
        const bool right = InResult(op, ae.windRight[0] != 0, ae.windRight[1] != 0);
        if (left == right)
            continue;
        const GeNodedEdge& e = noded[static_cast<size_t>(ae.rep)];
        const auto [ring, source] = sourceOf[static_cast<size_t>(e.source)];
        Piece p;
        p.border = CGeBorder(AcGePoint3d(nodes[static_cast<size_t>(e.from)].x, nodes[static_cast<size_t>(e.from)].y, z),
                             AcGePoint3d(nodes[static_cast<size_t>(e.to)].x, nodes[static_cast<size_t>(e.to)].y, z),
                             e.curve.bulge);
        p.border.CopyAttrFrom(in[ring].GetBorderAt(source));
        p.ring = ring;
        p.source = source;
        p.from = e.from;
        p.to = e.to;
        if (right) {
            p.border.Reverse();
            p.reversed = true;
            std::swap(p.from, p.to);
        }
        kept.push_back(p);
    }
    std::vector<std::vector<int>> outgoing(nodes.size());
    for (size_t k = 0; k < kept.size(); ++k)
        if (kept[k].from != kept[k].to || kept[k].border.IsArc())
            outgoing[static_cast<size_t>(kept[k].from)].push_back(static_cast<int>(k));

    // 4. Chain into rings. On a consistent arrangement every node has as
    // many kept edges in as out, so every chain closes; one that does not
    // (a noding that did not settle) is a failure, never a result with
    // rings missing.
    const INT_PTR resultBefore = result.GetSize();
    std::vector<bool> used(kept.size(), false);
    for (size_t s = 0; s < kept.size(); ++s) {
        if (used[s] || (kept[s].from == kept[s].to && !kept[s].border.IsArc()))
            continue;
        std::vector<Piece> ring{kept[s]};
        used[s] = true;
        const int start = kept[s].from;
        int cur = kept[s].to;
        bool closed = cur == start;
        while (!closed) {
            const AcGeVector3d tin = ring.back().border.GetVectorEnd();
            const double kin = ring.back().border.Curve().Curvature();
            const int best = Leftmost(tin, kin, outgoing[cur], tol, [&](int e, AcGeVector3d& tout, double& k) {
                if (used[e])
                    return false;
                tout = kept[e].border.GetVectorBegin();
                k = kept[e].border.Curve().Curvature();
                return true;
            });
            if (best < 0)
                break;
            used[best] = true;
            ring.push_back(kept[best]);
            cur = kept[best].to;
            closed = cur == start;
        }
        if (!closed) {
            while (result.GetSize() > resultBefore)
                result.RemoveAt(result.GetSize() - 1);
            return false;
        }
        for (std::vector<Piece>& loop : SplitAtRepeatedNodes(ring)) {
            RejoinPieces(loop, in);
            DropNullPieces(loop);
            if (loop.size() < 2)
                continue;
            CGeBorderArray borders;
            for (const Piece& p : loop)
                borders.Add(p.border);
            CGeArea area(borders);
            // Rings thinner than tol (mean width 2·area / perimeter), or of
            // no area to the legality test, are slivers of the snapping.
            const double perimeter = area.GetLength();
            if (area.GetArea() <= 0.5 * tol * perimeter || !(area.GetArea() > GePrecision::kMinTol))
                continue;
            // Legal near the local origin, where the legality test's crossing
            // search is exact, and (below) as given.
            const bool legalNearOrigin = area.CheckLegal(tol);
            // Back to the drawing's coordinates; untouched borders exactly as given.
            area.Move(-toLocal);
            for (int k = 0; k < static_cast<int>(loop.size()); ++k) {
                if (!loop[k].whole)
                    continue;
                CGeBorder src = orig[loop[k].ring].GetBorderAt(loop[k].source);
                if (loop[k].reversed)
                    src.Reverse();
                area.SetBorderAt(k, src);
            }
            // Every ring given is legal: a refused sliver is dropped, a
            // refused wider ring fails this try.
            if (!legalNearOrigin || !area.CheckLegal(tol)) {
                if (IsSliver(area, tol))
                    continue;
                while (result.GetSize() > resultBefore)
                    result.RemoveAt(result.GetSize() - 1);
                return false;
            }
            result.Add(area);
        }
    }
    return true;
}

} // namespace

int GeAreaBoolean::Run(Op op, const CGeArea& a, const CGeArea& b, CGeAreaArray& result, double tol)
{
    if (a.IsEmpty() || b.IsEmpty())
        return 0;
    if (!(tol > 0.0) || !std::isfinite(tol))
        tol = GePrecision::kExactTol;
    // 1. Both rings counter-clockwise, near a local origin: the first
    // vertex of a, or for a retry that of b.
    Prepared rings[2];
    for (int o = 0; o < 2; ++o) {
        const AcGePoint3d origin = (o == 0 ? a : b).GetBorderAt(0).GetBeginPt();
        if (!std::isfinite(origin.x) || !std::isfinite(origin.y))
            return 0;
        rings[o].toLocal = AcGeVector3d(-origin.x, -origin.y, 0.0);
        rings[o].tol = tol;
        if (!PrepareRing(a, rings[o].orig[0], rings[o].in[0], rings[o].toLocal, tol) ||
            !PrepareRing(b, rings[o].orig[1], rings[o].in[1], rings[o].toLocal, tol))
            return 0;
    }
    // 2.–5. Where snapping at tol does not settle into a consistent
    // arrangement (edges meeting or running side by side at angles so small
    // that each node placed comes within tol of another edge), the rings
    // are noded again: with the other ring's borders first, near the other
    // ring's origin (other roundings), then at finer tolerances, which snap
    // less and so cascade less; their slivers under tol are still dropped by
    // tol. Each try is whole or nothing; when all fail, so does the
    // operation.
    double nodeTol = tol;
    for (int refine = 0; refine < kNodingTries; ++refine, nodeTol /= kRetryRefine) {
        nodeTol = std::max(nodeTol, GePrecision::kMinTol);
        for (int o = 0; o < 2; ++o)
            for (int first = 0; first < 2; ++first)
                if (Overlay(op, rings[o], nodeTol, first, result))
                    return 1;
        if (!(nodeTol > GePrecision::kMinTol))
            break;
    }
    return 0;
}

} // namespace vxgeo
