#include "GeNoder.h"

#include "GePrecision.h"
#include "GeBox.h"
#include "vxbaseclass/CBoundIntersect.h"
#include "vxbaseclass/SortFew.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>

namespace vxgeo {

namespace {

// A point where a curve must be cut (or an end of it).
struct Event {
    int curve;
    double t;       // parameter on that curve, in [0, 1]
    AcGePoint2d pt; // where the node should be
    int level;      // 2: inside a curve's body; 1: crossing of two curves
                    // (extended) at their ends; 0: an end or its foot
};

class UnionFind {
public:
    explicit UnionFind(size_t n) : m_parent(n) { std::iota(m_parent.begin(), m_parent.end(), 0); }
    int Find(int x)
    {
        while (m_parent[static_cast<size_t>(x)] != x) {
            m_parent[static_cast<size_t>(x)] = m_parent[static_cast<size_t>(m_parent[static_cast<size_t>(x)])];
            x = m_parent[static_cast<size_t>(x)];
        }
        return x;
    }
    void Unite(int a, int b)
    {
        a = Find(a);
        b = Find(b);
        if (a != b)
            m_parent[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
    }

private:
    std::vector<int> m_parent;
};

using VxSort::SortFew;

// Puts items in the order of less, a strict order under which no two of
// them are equal (so the result is the one of any sort). A stable bucket
// pass by each key in turn, the last the most significant, each over as
// many buckets as items between the key's extremes, leaves them in order
// but within a bucket, provided less never puts an item with a greater key
// first; insertion finishes. Keys that bucket the items badly cost time,
// never order: past a budget of moves a plain sort takes over.
template <class Item, class Less, class... Keys>
void SortThroughBuckets(std::vector<Item>& items, Less less, Keys... keys)
{
    const size_t n = items.size();
    if (n < 2)
        return;
    const auto buffer = std::make_unique_for_overwrite<Item[]>(n);
    const auto bucket = std::make_unique_for_overwrite<std::uint32_t[]>(n);
    const auto start = std::make_unique_for_overwrite<std::uint32_t[]>(n + 1);
    Item* from = items.data();
    Item* to = buffer.get();
    auto pass = [&](auto key) {
        double lo = key(from[0]), hi = lo;
        for (size_t i = 1; i < n; ++i) {
            const double v = key(from[i]);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        const double scale = static_cast<double>(n) / (hi - lo);
        if (!(hi > lo) || !std::isfinite(hi - lo) || !std::isfinite(scale))
            return; // one bucket: the order stays
        std::fill(start.get(), start.get() + n + 1, 0u);
        const double lastBucket = static_cast<double>(n - 1);
        for (size_t i = 0; i < n; ++i) {
            // A key that is not a number goes to the first bucket; the
            // insertion pass still puts it where less says.
            const double at = (key(from[i]) - lo) * scale;
            bucket[i] = at > 0.0 ? static_cast<std::uint32_t>(std::min(at, lastBucket)) : 0u;
            ++start[bucket[i] + 1];
        }
        for (size_t b = 0; b < n; ++b)
            start[b + 1] += start[b];
        for (size_t i = 0; i < n; ++i)
            to[start[bucket[i]]++] = from[i];
        std::swap(from, to);
    };
    (pass(keys), ...);
    if (from != items.data())
        std::copy(from, from + n, items.data());
    size_t moves = 0;
    const size_t budget = 8 * n + 64;
    for (size_t i = 1; i < n; ++i) {
        if (!less(items[i], items[i - 1]))
            continue;
        const Item item = items[i];
        size_t j = i;
        do {
            items[j] = items[j - 1];
            --j;
            ++moves;
        } while (j > 0 && less(item, items[j - 1]));
        items[j] = item;
        if (moves > budget) {
            std::sort(items.begin(), items.end(), less);
            return;
        }
    }
}

// Grid cell of a coordinate, kept far from the limits of 64 bits.
std::int64_t CellIndex(double v, double cell)
{
    return static_cast<std::int64_t>(std::clamp(std::floor(v / cell), -4e18, 4e18));
}

// Calls near(i, j, d) for every pair of points within tol of each other (j
// before i), the points sorted by x then y: for point i every earlier point
// j with x >= x_i - tol whose y cell (cells tol high) is i's or next to it.
// The points of one y cell form a row, in x order; each row keeps where its
// window begins and how many of its points were passed.
template <class Near>
void ForEachNearPair(const std::vector<AcGePoint2d>& upt, double tol, Near near)
{
    const size_t u = upt.size();
    std::vector<std::pair<std::int64_t, int>> byRow(u);
    for (size_t i = 0; i < u; ++i)
        byRow[i] = {CellIndex(upt[i].y, tol), static_cast<int>(i)};
    // In the order of their rows, then of their points: by y in buckets.
    SortThroughBuckets(
        byRow, [](const auto& a, const auto& b) { return a < b; },
        [&upt](const std::pair<std::int64_t, int>& r) { return upt[static_cast<size_t>(r.second)].y; });
    std::vector<std::int64_t> rowCell;
    std::vector<int> rowFirst, rowOf(u);
    for (size_t k = 0; k < u; ++k) {
        if (rowCell.empty() || rowCell.back() != byRow[k].first) {
            rowCell.push_back(byRow[k].first);
            rowFirst.push_back(static_cast<int>(k));
        }
        rowOf[static_cast<size_t>(byRow[k].second)] = static_cast<int>(rowCell.size()) - 1;
    }
    const int rows = static_cast<int>(rowCell.size());
    rowFirst.push_back(static_cast<int>(u));
    std::vector<int> lo(rowFirst.begin(), rowFirst.end() - 1), passed(rowFirst.begin(), rowFirst.end() - 1);
    for (size_t i = 0; i < u; ++i) {
        const int r = rowOf[i];
        const double xMin = upt[i].x - tol;
        for (int rr = r - 1; rr <= r + 1; ++rr) {
            if (rr < 0 || rr >= rows || (rr != r && std::llabs(rowCell[static_cast<size_t>(rr)] - rowCell[static_cast<size_t>(r)]) != 1))
                continue;
            int& w = lo[static_cast<size_t>(rr)];
            const int end = passed[static_cast<size_t>(rr)];
            while (w < end && upt[static_cast<size_t>(byRow[static_cast<size_t>(w)].second)].x < xMin)
                ++w;
            for (int k = w; k < end; ++k) {
                const int j = byRow[static_cast<size_t>(k)].second;
                const double d = std::hypot(upt[static_cast<size_t>(j)].x - upt[i].x, upt[static_cast<size_t>(j)].y - upt[i].y);
                if (d <= tol)
                    near(static_cast<int>(i), j, d);
            }
        }
        ++passed[static_cast<size_t>(r)];
    }
}

// Clusters the event points within tol of each other (transitively) and
// places one node per cluster. Node ids follow the nodes' positions (x, then
// y), so they do not depend on the order of the input.
// Points closer than same are one point where the node is placed: copies of
// one point computed along different roads differ by rounding alone.
void ClusterEvents(const std::vector<Event>& ev, double tol, double same, std::vector<int>& nodeOfEvent,
                     std::vector<AcGePoint2d>& nodes)
{
    const size_t m = ev.size();
    // Distinct points, in lexicographic order; most events repeat a point
    // (the ends of the curves meeting at a joint), so they are found first
    // by a hash of their coordinates and only the distinct ones are sorted.
    // A point is kept as its first event gives it (0 and -0 are one point).
    // Arrays filled whole before they are read are left uninitialised.
    const auto uniqOfEvent = std::make_unique_for_overwrite<int[]>(m);
    std::vector<AcGePoint2d> firstPt;
    std::vector<int> firstLevel;
    firstPt.reserve(m / 2 + 1);
    firstLevel.reserve(m / 2 + 1);
    {
        size_t cap = 16;
        while (cap < 2 * m)
            cap *= 2;
        std::vector<int> slot(cap, -1);
        auto bitsOf = [](double v) {
            v += 0.0; // -0 and 0 alike
            std::uint64_t b;
            std::memcpy(&b, &v, sizeof b);
            return b;
        };
        for (size_t k = 0; k < m; ++k) {
            const AcGePoint2d& p = ev[k].pt;
            const std::uint64_t bx = bitsOf(p.x), by = bitsOf(p.y);
            std::uint64_t h = bx * 0x9E3779B97F4A7C15ull ^ (by + 0x632BE59BD9B4E019ull + (bx << 6) + (bx >> 2));
            h ^= h >> 29;
            h *= 0xBF58476D1CE4E5B9ull;
            h ^= h >> 32;
            size_t at = static_cast<size_t>(h) & (cap - 1);
            for (;;) {
                const int id = slot[at];
                if (id < 0) {
                    slot[at] = static_cast<int>(firstPt.size());
                    uniqOfEvent[k] = static_cast<int>(firstPt.size());
                    firstPt.push_back(p);
                    firstLevel.push_back(ev[k].level);
                    break;
                }
                const AcGePoint2d& q = firstPt[static_cast<size_t>(id)];
                if (q.x == p.x && q.y == p.y) {
                    uniqOfEvent[k] = id;
                    firstLevel[static_cast<size_t>(id)] = std::max(firstLevel[static_cast<size_t>(id)], ev[k].level);
                    break;
                }
                at = (at + 1) & (cap - 1);
            }
        }
    }
    const size_t u = firstPt.size();
    const auto sortedOfFirst = std::make_unique_for_overwrite<int[]>(u);
    std::vector<AcGePoint2d> upt(u);
    std::vector<int> ulevel(u);
    {
        // The points themselves are sorted (they are distinct, so the order
        // is the one of their positions alone).
        struct Keyed {
            double x, y;
            int first;
        };
        std::vector<Keyed> byPos(u);
        for (size_t f = 0; f < u; ++f)
            byPos[f] = {firstPt[f].x, firstPt[f].y, static_cast<int>(f)};
        SortThroughBuckets(
            byPos, [](const Keyed& a, const Keyed& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); },
            [](const Keyed& k) { return k.y; }, [](const Keyed& k) { return k.x; });
        for (size_t i = 0; i < u; ++i) {
            const size_t f = static_cast<size_t>(byPos[i].first);
            sortedOfFirst[f] = static_cast<int>(i);
            upt[i] = firstPt[f];
            ulevel[i] = firstLevel[f];
        }
    }
    for (size_t k = 0; k < m; ++k)
        uniqOfEvent[k] = sortedOfFirst[static_cast<size_t>(uniqOfEvent[k])];

    UnionFind uf(u);
    UnionFind site(u); // points within same of each other
    ForEachNearPair(upt, tol, [&](int i, int j, double d) {
        uf.Unite(i, j);
        if (d <= same)
            site.Unite(i, j);
    });

    // Clusters in order of their smallest point.
    const auto clusterOfUniq = std::make_unique_for_overwrite<int[]>(u);
    std::vector<int> rootCluster(u, -1);
    int clusters = 0;
    for (size_t i = 0; i < u; ++i) {
        const int r = uf.Find(static_cast<int>(i));
        if (rootCluster[static_cast<size_t>(r)] < 0)
            rootCluster[static_cast<size_t>(r)] = clusters++;
        clusterOfUniq[i] = rootCluster[static_cast<size_t>(r)];
    }
    // Points inside a body pull the node onto that body; else the
    // crossings of the curves (extended across a gap) fix the corner; else
    // the ends meet half way. The mean runs about the cluster's first point
    // in lexicographic order, so one point alone stays exactly where it is.
    // Each site (points within same of each other) counts once, by its first
    // point, at the strongest kind among its points.
    std::vector<int> siteLevel(u, 0);
    for (size_t i = 0; i < u; ++i) {
        int& l = siteLevel[static_cast<size_t>(site.Find(static_cast<int>(i)))];
        l = std::max(l, ulevel[i]);
    }
    std::vector<int> level(static_cast<size_t>(clusters), 0);
    for (size_t i = 0; i < u; ++i)
        level[static_cast<size_t>(clusterOfUniq[i])] = std::max(level[static_cast<size_t>(clusterOfUniq[i])], ulevel[i]);
    std::vector<AcGePoint2d> ref(static_cast<size_t>(clusters));
    std::vector<double> sx(static_cast<size_t>(clusters), 0.0), sy(static_cast<size_t>(clusters), 0.0);
    std::vector<int> cnt(static_cast<size_t>(clusters), 0);
    std::vector<char> siteCounted(u, 0);
    for (size_t i = 0; i < u; ++i) {
        const size_t c = static_cast<size_t>(clusterOfUniq[i]);
        const size_t r = static_cast<size_t>(site.Find(static_cast<int>(i)));
        if (siteLevel[r] != level[c] || siteCounted[r])
            continue;
        siteCounted[r] = 1;
        if (cnt[c] == 0)
            ref[c] = upt[i];
        sx[c] += upt[i].x - ref[c].x;
        sy[c] += upt[i].y - ref[c].y;
        ++cnt[c];
    }
    std::vector<AcGePoint2d> pos(static_cast<size_t>(clusters));
    for (size_t c = 0; c < pos.size(); ++c)
        pos[c] = cnt[c] == 1 ? ref[c] : AcGePoint2d(ref[c].x + sx[c] / cnt[c], ref[c].y + sy[c] / cnt[c]);

    // Renumber by position.
    std::vector<int> byPos(pos.size());
    std::iota(byPos.begin(), byPos.end(), 0);
    auto byPosition = [&](int a, int b) {
        const AcGePoint2d& p = pos[static_cast<size_t>(a)];
        const AcGePoint2d& q = pos[static_cast<size_t>(b)];
        if (LexLess(p, q))
            return true;
        if (LexLess(q, p))
            return false;
        return a < b;
    };
    // Nodes mostly lie where their smallest point does: often in order already.
    if (!std::is_sorted(byPos.begin(), byPos.end(), byPosition))
        std::sort(byPos.begin(), byPos.end(), byPosition);
    const auto newId = std::make_unique_for_overwrite<int[]>(pos.size());
    nodes.resize(pos.size());
    for (size_t i = 0; i < byPos.size(); ++i) {
        newId[static_cast<size_t>(byPos[i])] = static_cast<int>(i);
        nodes[i] = pos[static_cast<size_t>(byPos[i])];
    }
    nodeOfEvent.resize(m);
    for (size_t k = 0; k < m; ++k)
        nodeOfEvent[k] = newId[static_cast<size_t>(clusterOfUniq[static_cast<size_t>(uniqOfEvent[k])])];
}

// Distance from p to the carrier (whole line or circle) of c; L is the
// length of c (for a line, the length of its chord).
inline double CarrierDistance(const GeCurve& c, double L, const AcGePoint2d& p)
{
    if (c.arc)
        return std::fabs(p.distanceTo(c.center) - c.radius);
    const AcGeVector2d d = c.p1 - c.p0;
    return std::fabs(d.crossProduct(p - c.p0)) / L;
}

// c lies along the carrier of other (of length otherLen) within tol
// (collinear or co-circular overlap, or nearly so): their carrier crossings
// are ill-conditioned and mean nothing; the feet of the ends node such pairs.
inline bool AlongCarrier(const GeCurve& c, const GeCurve& other, double otherLen, double tol)
{
    return CarrierDistance(other, otherLen, c.p0) <= tol && CarrierDistance(other, otherLen, c.p1) <= tol &&
           CarrierDistance(other, otherLen, c.PointAt(0.5)) <= tol;
}

// The point p may have a foot inside curve c within the tolerance: it
// lies in c's box widened by the feet's reach, and is not an end of a line
// c (a line's own ends lie at parameters 0 and 1 exactly). The common
// cases, screened before any foot is computed: most ends tested lie far
// from the other curve or are its ends (curves meeting end to end).
inline bool MayHaveFoot(const GeBox& widened, const GeCurve& c, const AcGePoint2d& p)
{
    if (p.x < widened.minX || p.x > widened.maxX || p.y < widened.minY || p.y > widened.maxY)
        return false;
    return c.arc || !((p.x == c.p0.x && p.y == c.p0.y) || (p.x == c.p1.x && p.y == c.p1.y));
}

// The foot f of p on the bounded curve c, with its parameter t, when it
// lies strictly inside the curve; false when it is an end. p is not an end
// of a line c (MayHaveFoot).
bool FootInside(const GeCurve& c, const AcGePoint2d& p, double& t, AcGePoint2d& f)
{
    if (!c.arc) {
        // The parameter on the line, unclamped: a clamped one is an end.
        t = c.ParamOf(p);
        if (!(t > 0.0 && t < 1.0))
            return false;
        f = c.PointAt(t);
        return true;
    }
    f = c.ClosestPoint(p, false, &t);
    return t > 0.0 && t < 1.0;
}

// The piece of c between parameters t0 and t1, its ends put on a and b.
GeCurve PieceBetween(const GeCurve& c, double t0, double t1, const AcGePoint2d& a, const AcGePoint2d& b)
{
    if (!c.arc)
        return GeCurve(a, b, 0.0);
    return GeCurve(a, b, std::tan((t1 - t0) * c.sweep / 4.0));
}

} // namespace

bool SameNodedCurve(const GeCurve& a, const GeCurve& b, double tol)
{
    if (!a.arc && !b.arc)
        return true;
    return b.Distance(a.PointAt(0.5)) <= tol && a.Distance(b.PointAt(0.5)) <= tol;
}

GeNoder::GeNoder(const Options& opt) : m_opt(opt)
{
    if (!(m_opt.tol >= GePrecision::kMinTol))
        m_opt.tol = GePrecision::kMinTol;
    if (m_opt.maxPasses < 1)
        m_opt.maxPasses = 1;
}

bool GeNoder::KeepsItsNodes(const Options& opt, const std::vector<Piece>& in, const std::vector<AcGePoint2d>& nodes,
                            size_t eventCount)
{
    // Only the ends were events, each piece joins two distinct nodes lying
    // exactly at its ends, every node is some piece's end, and the nodes
    // lie in position order, none within the tolerance of another: then
    // every cluster is one node, placed where it is, numbered as it is.
    if (eventCount != 2 * in.size())
        return false;
    std::vector<char> used(nodes.size(), 0);
    auto at = [](const AcGePoint2d& p, const AcGePoint2d& q) { return p.x == q.x && p.y == q.y; };
    for (const Piece& p : in) {
        if (p.from < 0 || p.to < 0 || p.from == p.to || static_cast<size_t>(p.from) >= nodes.size() ||
            static_cast<size_t>(p.to) >= nodes.size())
            return false;
        if (!at(p.curve.p0, nodes[static_cast<size_t>(p.from)]) || !at(p.curve.p1, nodes[static_cast<size_t>(p.to)]))
            return false;
        used[static_cast<size_t>(p.from)] = used[static_cast<size_t>(p.to)] = 1;
    }
    if (std::find(used.begin(), used.end(), 0) != used.end())
        return false;
    if (!std::is_sorted(nodes.begin(), nodes.end(), LexLess))
        return false;
    // Nodes in x order: a window of the tolerance's width in x is enough,
    // unless many nodes share an x (a grid's columns); then by rows.
    const double tol = opt.tol;
    size_t steps = 0;
    const size_t budget = 8 * nodes.size() + 64;
    for (size_t i = 0; i < nodes.size() && steps <= budget; ++i)
        for (size_t j = i + 1; j < nodes.size() && nodes[j].x - nodes[i].x <= tol; ++j) {
            if (++steps > budget)
                break;
            if (std::fabs(nodes[j].y - nodes[i].y) <= tol &&
                std::hypot(nodes[j].x - nodes[i].x, nodes[j].y - nodes[i].y) <= tol)
                return false;
        }
    if (steps <= budget)
        return true;
    bool near = false;
    ForEachNearPair(nodes, tol, [&](int, int, double) { near = true; });
    return !near;
}

bool GeNoder::Pass(const Options& opt, const std::vector<Piece>& in, const std::vector<AcGePoint2d>* prevNodes,
                   std::vector<GeNodedEdge>& out, std::vector<AcGePoint2d>& nodes, std::vector<int>* beginNode,
                   std::vector<int>* endNode, bool* keptNodes)
{
    const double tol = opt.tol;
    const size_t n = in.size();
    std::vector<double> len;
    len.reserve(n);
    // Each curve's box, then widened by the reach of its feet (below).
    std::vector<GeBox> box;
    box.reserve(n);
    CBoundIntersect boxes;
    boxes.Reserve(static_cast<int>(n));
    std::vector<Event> ev;
    ev.reserve(n * 6);
    ev.resize(2 * n); // the ends of piece i: 2i and 2i + 1
    double scale = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const GeCurve& c = in[i].curve;
        len.push_back(c.Length());
        GeBox& b = box.emplace_back();
        c.Extents(b.minX, b.minY, b.maxX, b.maxY);
        scale = std::max({scale, std::fabs(b.minX), std::fabs(b.minY), std::fabs(b.maxX), std::fabs(b.maxY)});
        boxes.AddRegion(static_cast<std::int64_t>(i), b.minX - tol, b.minY - tol, b.maxX + tol, b.maxY + tol);
        ev[2 * i] = {static_cast<int>(i), 0.0, c.p0, 0};
        ev[2 * i + 1] = {static_cast<int>(i), 1.0, c.p1, 0};
    }
    // A point of a curve lies in the curve's box up to rounding: an end
    // farther than this from the box has no foot on the curve within tol.
    const double reach = tol * (1.0 + 1e-9) + 1e-12 * scale;
    for (GeBox& b : box) {
        b.minX -= reach;
        b.minY -= reach;
        b.maxX += reach;
        b.maxY += reach;
    }
    const double alongBound = 2.0 * tol * (1.0 + 1e-9) + 1e-10 * (1.0 + scale);
    auto interior = [tol](double t, double L) { return t * L > tol && (1.0 - t) * L > tol; };

    // The regions' keys are their positions.
    std::vector<std::pair<int, int>> pairs;
    boxes.GetOverlapPositionPairs(pairs);
    for (const auto& [i, j] : pairs) {
        const GeCurve& a = in[static_cast<size_t>(i)].curve;
        const GeCurve& b = in[static_cast<size_t>(j)].curve;
        const double La = len[static_cast<size_t>(i)], Lb = len[static_cast<size_t>(j)];
        // Two lines at an angle lie along each other's carrier neither way:
        // the distances of a's ends from b's line sum to at least
        // |da x db| / Lb (and the same the other way), so over twice the
        // tolerance (with room for rounding) one end is beyond it.
        const bool apart = !a.arc && !b.arc &&
                           std::fabs((a.p1 - a.p0).crossProduct(b.p1 - b.p0)) > alongBound * std::max(La, Lb);
        if (opt.crossings && (apart || (!AlongCarrier(a, b, Lb, tol) && !AlongCarrier(b, a, La, tol)))) {
            double tA[2], tB[2];
            AcGePoint2d pts[2];
            const int k = !a.arc && !b.arc ? IntersectLines(a, b, La, Lb, tA, tB, pts) : IntersectCarriers(a, b, tA, tB, pts);
            const double ea = tol / La, eb = tol / Lb;
            for (int m = 0; m < k; ++m) {
                double ta = a.ExtParam(tA[m]), tb = b.ExtParam(tB[m]);
                if (ta < -ea || ta > 1.0 + ea || tb < -eb || tb > 1.0 + eb)
                    continue;
                ta = std::clamp(ta, 0.0, 1.0);
                tb = std::clamp(tb, 0.0, 1.0);
                const bool inA = interior(ta, La), inB = interior(tb, Lb);
                // Curves meeting end to end exactly cross at that end: the
                // end events say so themselves, exact rather than computed.
                if (!inA && !inB) {
                    const int endA = ta < 0.5 ? 0 : 1, endB = tb < 0.5 ? 0 : 1;
                    const AcGePoint2d& pa = endA ? a.p1 : a.p0;
                    const AcGePoint2d& pb = endB ? b.p1 : b.p0;
                    if (pa.x == pb.x && pa.y == pb.y) {
                        ev[2 * static_cast<size_t>(i) + static_cast<size_t>(endA)].level = 1;
                        ev[2 * static_cast<size_t>(j) + static_cast<size_t>(endB)].level = 1;
                        continue;
                    }
                }
                const int level = inA || inB ? 2 : 1;
                ev.push_back({i, ta, pts[m], level});
                ev.push_back({j, tb, pts[m], level});
            }
        }
        // Ends lying on (or near) the other curve. A foot at the other's
        // own end is that end, already an event.
        auto foot = [&](const AcGePoint2d& e, const GeCurve& c, int curve, double L) {
            double t = 0;
            AcGePoint2d f;
            if (FootInside(c, e, t, f) && f.distanceTo(e) <= tol)
                ev.push_back({curve, t, f, interior(t, L) ? 2 : 0});
        };
        const GeBox& boxA = box[static_cast<size_t>(i)];
        const GeBox& boxB = box[static_cast<size_t>(j)];
        if (MayHaveFoot(boxB, b, a.p0))
            foot(a.p0, b, j, Lb);
        if (MayHaveFoot(boxB, b, a.p1))
            foot(a.p1, b, j, Lb);
        if (MayHaveFoot(boxA, a, b.p0))
            foot(b.p0, a, i, La);
        if (MayHaveFoot(boxA, a, b.p1))
            foot(b.p1, a, i, La);
    }

    // The piece of src between its parameters ta and tb, from node na to
    // node nb; a piece of no length is dropped.
    auto emit = [&out, &nodes](const Piece& src, double ta, double tb, int na, int nb) {
        const GeCurve piece = PieceBetween(src.curve, ta, tb, nodes[static_cast<size_t>(na)], nodes[static_cast<size_t>(nb)]);
        // A line has length exactly when its ends differ.
        if (!piece.arc ? (piece.p0.x != piece.p1.x || piece.p0.y != piece.p1.y) : piece.Length() > 0.0)
            out.push_back(GeNodedEdge{na, nb, piece, src.source, src.t0 + ta * (src.t1 - src.t0), src.t0 + tb * (src.t1 - src.t0)});
    };
    out.clear();
    const bool keep = prevNodes && KeepsItsNodes(opt, in, *prevNodes, ev.size());
    if (keptNodes)
        *keptNodes = keep;
    if (keep) {
        // Nothing new met: the nodes stay as they were, each piece whole
        // between its own two (the clustering and the cutting below would
        // give just that: its only cuts are its ends).
        nodes = *prevNodes;
        out.reserve(n);
        for (const Piece& p : in)
            emit(p, 0.0, 1.0, p.from, p.to);
        if (beginNode && endNode) {
            beginNode->resize(n);
            endNode->resize(n);
            for (size_t i = 0; i < n; ++i) {
                (*beginNode)[i] = in[i].from;
                (*endNode)[i] = in[i].to;
            }
        }
        return false;
    }
    std::vector<int> nodeOf;
    ClusterEvents(ev, tol, std::min(tol, std::max(GePrecision::kMinTol, GePrecision::kRelCoord * scale)), nodeOf, nodes);
    if (beginNode && endNode) {
        beginNode->resize(n);
        endNode->resize(n);
        for (size_t i = 0; i < n; ++i) {
            (*beginNode)[i] = nodeOf[2 * i];
            (*endNode)[i] = nodeOf[2 * i + 1];
        }
    }

    // Cut every curve at its nodes, in order along it.
    // (parameter, node) of every event, grouped by curve in one array.
    std::vector<size_t> first(n + 1, 0);
    for (const Event& e : ev)
        ++first[static_cast<size_t>(e.curve) + 1];
    for (size_t i = 0; i < n; ++i)
        first[i + 1] += first[i];
    std::vector<std::pair<double, int>> cutAll(ev.size());
    {
        std::vector<size_t> fill(first.begin(), first.end() - 1);
        for (size_t k = 0; k < ev.size(); ++k)
            cutAll[fill[static_cast<size_t>(ev[k].curve)]++] = {ev[k].t, nodeOf[k]};
    }
    const size_t nodeCountBefore = nodes.size();
    bool split = false;
    out.reserve(n + ev.size() / 4);
    for (size_t i = 0; i < n; ++i) {
        const auto csBegin = cutAll.begin() + static_cast<std::ptrdiff_t>(first[i]);
        const auto csEnd = cutAll.begin() + static_cast<std::ptrdiff_t>(first[i + 1]);
        SortFew(csBegin, csEnd, std::less<>());
        const std::pair<double, int>* cs = &*csBegin;
        const size_t csCount = first[i + 1] - first[i];
        const Piece& src = in[i];
        const GeCurve& c = src.curve;
        const double L = len[i];
        size_t pieces = 0;
        // The curve runs from the node of its begin to the node of its end.
        // A cut clamped onto an end (a crossing of nearly parallel carriers
        // just beyond it) that went to another node is not a piece: a piece
        // of no length on the curve between two nodes would come back at
        // every pass and break the chain of pieces at that end.
        const int beginNode = nodeOf[2 * i], endNode = nodeOf[2 * i + 1];
        double prevT = 0.0;
        int prevNode = beginNode;
        for (size_t k = 0; k < csCount; ++k) {
            const auto [t, node] = cs[k];
            if (t <= 0.0 || (t >= 1.0 && node != endNode))
                continue;
            if (node == prevNode) {
                // The curve comes back to the node it left: a long stretch
                // (an arc closing on itself) keeps a node at its middle.
                if ((t - prevT) * L > 4.0 * tol) {
                    const double tm = (prevT + t) / 2.0;
                    const int mid = static_cast<int>(nodes.size());
                    nodes.push_back(c.PointAt(tm));
                    emit(src, prevT, tm, prevNode, mid);
                    emit(src, tm, t, mid, node);
                    pieces += 2;
                }
                prevT = t;
                continue;
            }
            emit(src, prevT, t, prevNode, node);
            ++pieces;
            prevT = t;
            prevNode = node;
        }
        if (pieces != 1)
            split = true;
    }
    return split || nodes.size() != nodeCountBefore;
}

bool GeNoder::Dedupe(const Options& opt, std::vector<GeNodedEdge>& edges)
{
    const double tol = opt.tol;
    // Edges grouped by their pair of nodes; within a group in input order.
    auto pairKey = [&](int i) {
        const GeNodedEdge& e = edges[static_cast<size_t>(i)];
        return std::make_pair(std::min(e.from, e.to), std::max(e.from, e.to));
    };
    auto before = [&](int a, int b) {
        const auto ka = pairKey(a), kb = pairKey(b);
        if (ka != kb)
            return ka < kb;
        if (edges[static_cast<size_t>(a)].source != edges[static_cast<size_t>(b)].source)
            return edges[static_cast<size_t>(a)].source < edges[static_cast<size_t>(b)].source;
        return a < b;
    };
    // Bucketed by the lower node (a node has few edges), then each bucket
    // sorted: the order of one sort over all, at linear cost.
    int nodeCount = 0;
    for (const GeNodedEdge& e : edges)
        nodeCount = std::max({nodeCount, e.from + 1, e.to + 1});
    std::vector<int> first(static_cast<size_t>(nodeCount) + 1, 0);
    for (const GeNodedEdge& e : edges)
        if (e.from != e.to)
            ++first[static_cast<size_t>(std::min(e.from, e.to)) + 1];
    for (size_t v = 0; v < static_cast<size_t>(nodeCount); ++v)
        first[v + 1] += first[v];
    std::vector<int> byPair(static_cast<size_t>(first.back()));
    {
        std::vector<int> fill(first.begin(), first.end() - 1);
        for (size_t i = 0; i < edges.size(); ++i)
            if (edges[i].from != edges[i].to)
                byPair[static_cast<size_t>(fill[static_cast<size_t>(std::min(edges[i].from, edges[i].to))]++)] =
                    static_cast<int>(i);
    }
    std::vector<char> drop(edges.size(), 0);
    bool single = true; // every edge alone between its two distinct nodes
    for (size_t i = 0; i < edges.size(); ++i)
        if (edges[i].from == edges[i].to) {
            drop[i] = 1;
            single = false;
        }
    auto same = [tol](const GeNodedEdge& a, const GeNodedEdge& b) { return SameNodedCurve(a.curve, b.curve, tol); };
    // Bulge seen from the lower node to the higher one: the same for an
    // edge whatever its direction.
    auto canonicalBulge = [](const GeNodedEdge& e) { return e.from < e.to ? e.curve.bulge : -e.curve.bulge; };
    auto betterGeometry = [&](const GeNodedEdge& a, const GeNodedEdge& b) {
        if (a.curve.arc != b.curve.arc)
            return !a.curve.arc;
        const double ba = canonicalBulge(a), bb = canonicalBulge(b);
        if (std::fabs(ba) != std::fabs(bb))
            return std::fabs(ba) < std::fabs(bb);
        return ba < bb;
    };
    // Bucket by bucket (a group never spans two), group by group.
    for (size_t v = 0; v < static_cast<size_t>(nodeCount); ++v) {
        const size_t bucketEnd = static_cast<size_t>(first[v + 1]);
        if (bucketEnd - static_cast<size_t>(first[v]) > 1)
            SortFew(byPair.begin() + first[v], byPair.begin() + first[v + 1], before);
        for (size_t gs = static_cast<size_t>(first[v]); gs < bucketEnd;) {
            size_t ge = gs + 1;
            while (ge < bucketEnd && pairKey(byPair[ge]) == pairKey(byPair[gs]))
                ++ge;
            if (ge - gs < 2) {
                gs = ge;
                continue;
            }
            single = false;
            const int* list = byPair.data() + gs;
            const size_t listSize = ge - gs;
            gs = ge;
            for (size_t p = 0; p < listSize; ++p) {
                GeNodedEdge& keep = edges[static_cast<size_t>(list[p])];
                if (drop[static_cast<size_t>(list[p])])
                    continue;
                // The kept edge takes the first input's attributes but the
                // geometry that does not depend on the input order: a straight
                // one before an arc, the flatter arc before the rounder.
                const GeNodedEdge* geom = &keep;
                for (size_t q = p + 1; q < listSize; ++q) {
                    GeNodedEdge& other = edges[static_cast<size_t>(list[q])];
                    if (drop[static_cast<size_t>(list[q])] || !same(keep, other))
                        continue;
                    drop[static_cast<size_t>(list[q])] = 1;
                    if (betterGeometry(other, *geom))
                        geom = &other;
                }
                if (geom != &keep) {
                    const bool sameWay = geom->from == keep.from;
                    keep.curve = sameWay ? geom->curve : geom->curve.Reversed();
                }
            }
        }
    }
    size_t w = 0;
    for (size_t i = 0; i < edges.size(); ++i)
        if (!drop[i]) {
            if (w != i)
                edges[w] = edges[i];
            ++w;
        }
    edges.resize(w);
    return single;
}

void GeNoder::Node(const std::vector<GeCurve>& curves)
{
    m_nodes.clear();
    m_edges.clear();
    m_beginNode.clear();
    m_endNode.clear();
    m_firstNodes.clear();
    m_passes = 0;
    m_converged = true;
    // A tolerance finer than the spacing of doubles at these coordinates
    // means nothing: keep it a few thousand spacings wide at least.
    double maxAbs = 0.0;
    for (const GeCurve& c : curves) {
        double x0, y0, x1, y1;
        c.Extents(x0, y0, x1, y1);
        maxAbs = std::max({maxAbs, std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)});
    }
    // The options of this call: the noder's own stay as they were given.
    Options opt = m_opt;
    opt.tol = std::max(opt.tol, maxAbs * GePrecision::kRelCoord);
    // Work in a spatial order (a Morton curve over the midpoints), which
    // keeps neighbours close in memory; the sources keep the input order.
    std::vector<int> order(curves.size());
    std::iota(order.begin(), order.end(), 0);
    if (!curves.empty() && maxAbs > 0) {
        std::vector<std::uint64_t> code(curves.size());
        for (size_t i = 0; i < curves.size(); ++i) {
            const AcGePoint2d m = curves[i].PointAt(0.5);
            auto quant = [&](double v) {
                const double q = std::clamp((v / maxAbs + 1.0) * 0.5, 0.0, 1.0) * 65535.0;
                return static_cast<std::uint32_t>(q);
            };
            // Bit k of a 16-bit value to bit 2k.
            auto spread = [](std::uint32_t v) {
                std::uint64_t w = v & 0xFFFFu;
                w = (w | (w << 8)) & 0x00FF00FFu;
                w = (w | (w << 4)) & 0x0F0F0F0Fu;
                w = (w | (w << 2)) & 0x33333333u;
                w = (w | (w << 1)) & 0x55555555u;
                return w;
            };
            code[i] = (spread(quant(m.x)) << 1) | spread(quant(m.y));
        }
        // Stable by code: by code, then by index.
        SortThroughBuckets(
            order,
            [&code](int a, int b) {
                const std::uint64_t ca = code[static_cast<size_t>(a)], cb = code[static_cast<size_t>(b)];
                return ca < cb || (ca == cb && a < b);
            },
            [&code](int i) { return static_cast<double>(code[static_cast<size_t>(i)]); });
    }
    // The begin and end nodes are asked for by input index.
    std::vector<Piece> pieces;
    pieces.reserve(curves.size());
    for (int i : order)
        pieces.push_back({-1, -1, curves[static_cast<size_t>(i)], i, 0.0, 1.0});

    std::vector<int> beginOfPiece, endOfPiece;
    Pass(opt, pieces, nullptr, m_edges, m_nodes, &beginOfPiece, &endOfPiece);
    m_beginNode.assign(curves.size(), -1);
    m_endNode.assign(curves.size(), -1);
    for (size_t k = 0; k < pieces.size(); ++k) {
        m_beginNode[static_cast<size_t>(pieces[k].source)] = beginOfPiece[k];
        m_endNode[static_cast<size_t>(pieces[k].source)] = endOfPiece[k];
    }
    m_firstNodes = m_nodes;
    m_passes = 1;
    // No two edges share a pair of nodes: so it stays through a pass that
    // keeps its nodes, and merging finds nothing after it.
    bool single = false;
    if (opt.dedupe)
        single = Dedupe(opt, m_edges);
    // A run of one pass asks for no check; more passes run until one
    // changes nothing, and when they run out first the caller is told.
    m_converged = opt.maxPasses == 1 || m_edges.empty();
    while (m_passes < opt.maxPasses && !m_edges.empty()) {
        const size_t edgesBefore = m_edges.size();
        const size_t nodesBefore = m_nodes.size();
        std::vector<GeNodedEdge> next;
        std::vector<AcGePoint2d> nodes;
        bool keptNodes = false;
        Pass(opt, m_edges, &m_nodes, next, nodes, nullptr, nullptr, &keptNodes);
        ++m_passes;
        if (opt.dedupe && !(keptNodes && single))
            single = Dedupe(opt, next);
        m_edges.swap(next);
        m_nodes.swap(nodes);
        if (m_edges.size() == edgesBefore && m_nodes.size() == nodesBefore) {
            m_converged = true;
            break;
        }
    }
}

} // namespace vxgeo
