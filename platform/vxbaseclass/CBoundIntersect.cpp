#include "CBoundIntersect.h"

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Value = std::pair<Box, int>; // box, position of the region in adding order

// Children per node; the tree is bulk-loaded (packed), so this only sets its
// fan-out.
constexpr size_t kFanout = 16;

Box MakeBox(double minX, double minY, double maxX, double maxY)
{
    return Box(Point(minX, minY), Point(maxX, maxY));
}

// An output iterator that appends only the second member of each value.
struct PositionSink {
    using iterator_category = std::output_iterator_tag;
    using value_type = void;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = void;
    std::vector<int>* out;
    PositionSink& operator*() { return *this; }
    PositionSink& operator++() { return *this; }
    PositionSink& operator++(int) { return *this; }
    PositionSink& operator=(const Value& v)
    {
        out->push_back(v.second);
        return *this;
    }
};

} // namespace

struct CBoundIntersect::Tree {
    bgi::rtree<Value, bgi::rstar<kFanout>> rtree;
    explicit Tree(std::vector<Value>& values) : rtree(values.begin(), values.end()) {}
};

CBoundIntersect::CBoundIntersect() = default;
CBoundIntersect::~CBoundIntersect() = default;
CBoundIntersect::CBoundIntersect(const CBoundIntersect& other)
    : m_regions(other.m_regions), m_keys(other.m_keys), m_keysRising(other.m_keysRising)
{
}
CBoundIntersect& CBoundIntersect::operator=(const CBoundIntersect& other)
{
    if (this != &other) {
        m_regions = other.m_regions;
        m_keys = other.m_keys;
        m_keysRising = other.m_keysRising;
        m_tree.reset();
    }
    return *this;
}
CBoundIntersect::CBoundIntersect(CBoundIntersect&&) noexcept = default;
CBoundIntersect& CBoundIntersect::operator=(CBoundIntersect&&) noexcept = default;

bool CBoundIntersect::AddRegion(std::int64_t key, double minX, double minY, double maxX, double maxY)
{
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY))
        return false;
    if (m_keysRising && !m_regions.empty() && key <= m_regions.back().key) {
        // The first key out of order: from now on every key is kept.
        m_keysRising = false;
        m_keys.reserve(m_regions.size() * 2);
        for (const Region& r : m_regions)
            m_keys.insert(r.key);
    }
    if (!m_keysRising && !m_keys.insert(key).second)
        return false;
    if (minX > maxX)
        std::swap(minX, maxX);
    if (minY > maxY)
        std::swap(minY, maxY);
    m_regions.push_back({key, minX, minY, maxX, maxY});
    m_tree.reset();
    return true;
}

void CBoundIntersect::Clear()
{
    m_regions.clear();
    m_keys.clear();
    m_keysRising = true;
    m_tree.reset();
}

const CBoundIntersect::Tree& CBoundIntersect::GetTree() const
{
    if (!m_tree) {
        std::vector<Value> values;
        values.reserve(m_regions.size());
        for (size_t i = 0; i < m_regions.size(); ++i) {
            const Region& r = m_regions[i];
            values.emplace_back(MakeBox(r.minX, r.minY, r.maxX, r.maxY), static_cast<int>(i));
        }
        m_tree = std::make_unique<Tree>(values);
    }
    return *m_tree;
}

void CBoundIntersect::QueryPositions(double minX, double minY, double maxX, double maxY, std::vector<int>& found) const
{
    found.clear();
    if (m_regions.empty())
        return;
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY))
        return;
    if (minX > maxX)
        std::swap(minX, maxX);
    if (minY > maxY)
        std::swap(minY, maxY);
    GetTree().rtree.query(bgi::intersects(MakeBox(minX, minY, maxX, maxY)), PositionSink{&found});
    // Positions are the order of adding; answer in that order.
    std::sort(found.begin(), found.end());
}

int CBoundIntersect::GetInBound(std::vector<_boundInItem>& items) const
{
    items.clear();
    items.resize(m_regions.size());
    for (size_t i = 0; i < m_regions.size(); ++i)
        items[i].key = m_regions[i].key;
    std::vector<std::pair<int, int>> pairs;
    OverlapPositionPairs(pairs);
    // Pairs come ordered by their first, then their second position, so each
    // list fills in adding order: first the earlier regions (as the second
    // of a pair), then the later ones (as the first).
    std::vector<int> count(m_regions.size(), 0);
    for (const auto& [a, b] : pairs) {
        ++count[static_cast<size_t>(a)];
        ++count[static_cast<size_t>(b)];
    }
    for (size_t i = 0; i < m_regions.size(); ++i)
        items[i].inKeys.reserve(static_cast<size_t>(count[i]));
    for (const auto& [a, b] : pairs) {
        items[static_cast<size_t>(a)].inKeys.push_back(m_regions[static_cast<size_t>(b)].key);
        items[static_cast<size_t>(b)].inKeys.push_back(m_regions[static_cast<size_t>(a)].key);
    }
    return static_cast<int>(items.size());
}

int CBoundIntersect::Query(double minX, double minY, double maxX, double maxY, std::vector<std::int64_t>& keys) const
{
    keys.clear();
    std::vector<int> found;
    QueryPositions(minX, minY, maxX, maxY, found);
    keys.reserve(found.size());
    for (int j : found)
        keys.push_back(m_regions[static_cast<size_t>(j)].key);
    return static_cast<int>(keys.size());
}

int CBoundIntersect::GetOverlapPairs(std::vector<std::pair<std::int64_t, std::int64_t>>& pairs) const
{
    pairs.clear();
    std::vector<std::pair<int, int>> found;
    OverlapPositionPairs(found);
    pairs.reserve(found.size());
    for (const auto& [a, b] : found)
        pairs.emplace_back(m_regions[static_cast<size_t>(a)].key, m_regions[static_cast<size_t>(b)].key);
    return static_cast<int>(pairs.size());
}

void CBoundIntersect::OverlapPositionPairs(std::vector<std::pair<int, int>>& pairs) const
{
    pairs.clear();
    if (m_regions.size() < 2 || GridPairs(pairs))
        return;
    std::vector<int> found;
    for (size_t i = 0; i < m_regions.size(); ++i) {
        const Region& r = m_regions[i];
        QueryPositions(r.minX, r.minY, r.maxX, r.maxY, found);
        for (int j : found)
            if (j > static_cast<int>(i))
                pairs.emplace_back(static_cast<int>(i), j);
    }
}

bool CBoundIntersect::GridPairs(std::vector<std::pair<int, int>>& pairs) const
{
    const size_t n = m_regions.size();
    double x0 = m_regions[0].minX, y0 = m_regions[0].minY, x1 = m_regions[0].maxX, y1 = m_regions[0].maxY;
    std::vector<double> sizes(n);
    for (size_t i = 0; i < n; ++i) {
        const Region& r = m_regions[i];
        x0 = std::min(x0, r.minX);
        y0 = std::min(y0, r.minY);
        x1 = std::max(x1, r.maxX);
        y1 = std::max(y1, r.maxY);
        sizes[i] = std::max(r.maxX - r.minX, r.maxY - r.minY);
    }
    const double width = x1 - x0, height = y1 - y0;
    if (!std::isfinite(width) || !std::isfinite(height))
        return false;
    // Cells as large as the median box, at most a few per region.
    std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(n / 2), sizes.end());
    double cell = sizes[n / 2];
    if (!(cell > 0.0))
        cell = std::max(width, height) / std::sqrt(static_cast<double>(n));
    const double maxCells = 4.0 * static_cast<double>(n) + 16.0;
    long nx = 1, ny = 1;
    if (cell > 0.0) {
        for (;;) {
            const double cx = std::floor(width / cell) + 1.0, cy = std::floor(height / cell) + 1.0;
            if (cx * cy <= maxCells) {
                nx = static_cast<long>(cx);
                ny = static_cast<long>(cy);
                break;
            }
            cell *= std::max(1.01, std::sqrt(cx * cy / maxCells));
        }
    }
    const double inv = cell > 0.0 ? 1.0 / cell : 0.0;
    // Cell of a coordinate: monotonic in it, so a point of a box lies in one
    // of the box's cells.
    auto cellX = [&](double x) { return std::min(nx - 1, static_cast<long>((x - x0) * inv)); };
    auto cellY = [&](double y) { return std::min(ny - 1, static_cast<long>((y - y0) * inv)); };

    // Boxes over very many cells are checked against every other box; too
    // many of those, or too many cell entries, and the tree does better.
    constexpr long kBigCells = 1024;
    const double maxEntries = 64.0 * static_cast<double>(n);
    std::vector<long> range(4 * n);
    std::vector<int> big;
    std::vector<char> isBig(n, 0);
    double entries = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const Region& r = m_regions[i];
        long* c = &range[4 * i];
        c[0] = cellX(r.minX);
        c[1] = cellY(r.minY);
        c[2] = cellX(r.maxX);
        c[3] = cellY(r.maxY);
        const long covered = (c[2] - c[0] + 1) * (c[3] - c[1] + 1);
        if (covered > kBigCells) {
            isBig[i] = 1;
            big.push_back(static_cast<int>(i));
        } else {
            entries += static_cast<double>(covered);
        }
    }
    if (entries > maxEntries || static_cast<double>(big.size()) > 64.0)
        return false;

    // The cells' members in adding order (a compressed table).
    const size_t cells = static_cast<size_t>(nx) * static_cast<size_t>(ny);
    // Calls at(i, cell) for every cell of every box but the big ones.
    auto forEachEntry = [&](auto at) {
        for (size_t i = 0; i < n; ++i) {
            if (isBig[i])
                continue;
            const long* c = &range[4 * i];
            for (long y = c[1]; y <= c[3]; ++y)
                for (long x = c[0]; x <= c[2]; ++x)
                    at(i, static_cast<size_t>(y * nx + x));
        }
    };
    std::vector<int> first(cells + 1, 0);
    forEachEntry([&](size_t, size_t k) { ++first[k + 1]; });
    // Crowded cells (a dense cluster with a few boxes far away makes the
    // cells coarse) cost the square of their members: then the tree.
    double work = 0.0;
    for (size_t k = 0; k < cells; ++k)
        work += static_cast<double>(first[k + 1]) * static_cast<double>(first[k + 1]);
    if (work > 128.0 * static_cast<double>(n) + 4096.0)
        return false;
    for (size_t k = 0; k < cells; ++k)
        first[k + 1] += first[k];
    std::vector<int> members(static_cast<size_t>(first[cells]));
    {
        std::vector<int> fill(first.begin(), first.end() - 1);
        forEachEntry([&](size_t i, size_t k) { members[static_cast<size_t>(fill[k]++)] = static_cast<int>(i); });
    }

    auto overlap = [](const Region& a, const Region& b) {
        return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
    };
    // Pairs cell by cell: in each cell every two members whose boxes
    // overlap, kept in the cell of their common part's lower-left corner
    // (so once); then the big boxes against all others.
    std::vector<std::pair<int, int>> found;
    found.reserve(2 * n);
    for (long y = 0; y < ny; ++y)
        for (long x = 0; x < nx; ++x) {
            const size_t k = static_cast<size_t>(y * nx + x);
            const int* mBegin = members.data() + first[k];
            const int* mEnd = members.data() + first[k + 1];
            for (const int* p = mBegin; p != mEnd; ++p) {
                const Region& ra = m_regions[static_cast<size_t>(*p)];
                for (const int* q = p + 1; q != mEnd; ++q) {
                    const Region& rb = m_regions[static_cast<size_t>(*q)];
                    if (overlap(ra, rb) && cellX(std::max(ra.minX, rb.minX)) == x && cellY(std::max(ra.minY, rb.minY)) == y)
                        found.emplace_back(*p, *q);
                }
            }
        }
    for (int i : big)
        for (size_t j = 0; j < n; ++j)
            if (static_cast<int>(j) != i && !(isBig[j] && static_cast<int>(j) < i) && overlap(m_regions[static_cast<size_t>(i)], m_regions[j]))
                found.emplace_back(std::min(i, static_cast<int>(j)), std::max(i, static_cast<int>(j)));
    // Ordered by the first, then the second (members are in adding order,
    // so each pair already has the earlier region first).
    std::vector<int> from(n + 1, 0);
    for (const auto& pr : found)
        ++from[static_cast<size_t>(pr.first) + 1];
    for (size_t i = 0; i < n; ++i)
        from[i + 1] += from[i];
    std::vector<int> second(found.size());
    {
        std::vector<int> fill(from.begin(), from.end() - 1);
        for (const auto& pr : found)
            second[static_cast<size_t>(fill[static_cast<size_t>(pr.first)]++)] = pr.second;
    }
    pairs.reserve(found.size());
    for (size_t i = 0; i < n; ++i) {
        int* sBegin = second.data() + from[i];
        int* sEnd = second.data() + from[i + 1];
        // Mostly a handful: those by insertion.
        if (sEnd - sBegin > 16)
            std::sort(sBegin, sEnd);
        else
            for (int* k = sBegin + 1; k < sEnd; ++k)
                for (int* m = k; m > sBegin && *m < *(m - 1); --m)
                    std::swap(*m, *(m - 1));
        for (int* k = sBegin; k != sEnd; ++k)
            pairs.emplace_back(static_cast<int>(i), *k);
    }
    return true;
}
