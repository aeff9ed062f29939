#include "CBoundIntersect.h"
#include "SortFew.h"

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>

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
    // While keys rise, the last one is enough to refuse a repeated key.
    if (!(m_keysRising && (m_regions.empty() || key > m_regions.back().key)) && !KeepKey(key))
        return false;
    if (minX > maxX)
        std::swap(minX, maxX);
    if (minY > maxY)
        std::swap(minY, maxY);
    m_regions.push_back({key, minX, minY, maxX, maxY});
    m_tree.reset();
    return true;
}

bool CBoundIntersect::KeepKey(std::int64_t key)
{
    if (m_keysRising) {
        // The first key out of order: from now on every key is kept.
        m_keysRising = false;
        m_keys.reserve(m_regions.size() * 2);
        for (const Region& r : m_regions)
            m_keys.insert(r.key);
    }
    return m_keys.insert(key).second;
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
    // Scratch arrays are filled before they are read: left uninitialised.
    const auto sizes = std::make_unique_for_overwrite<double[]>(n);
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
    std::nth_element(sizes.get(), sizes.get() + n / 2, sizes.get() + n);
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

    // The cells a box covers: first and last column and row.
    struct Cells {
        long cx0, cy0, cx1, cy1;
    };
    // Boxes over very many cells are checked against every other box; too
    // many of those, or too many cell entries, and the tree does better.
    constexpr long kBigCells = 1024;
    const double maxEntries = 64.0 * static_cast<double>(n);
    const auto range = std::make_unique_for_overwrite<Cells[]>(n);
    std::vector<int> big; // rising positions
    std::vector<char> isBig(n, 0);
    double entries = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const Region& r = m_regions[i];
        const Cells c{cellX(r.minX), cellY(r.minY), cellX(r.maxX), cellY(r.maxY)};
        range[i] = c;
        const long covered = (c.cx1 - c.cx0 + 1) * (c.cy1 - c.cy0 + 1);
        if (covered > kBigCells) {
            isBig[i] = 1;
            big.push_back(static_cast<int>(i));
        } else {
            entries += static_cast<double>(covered);
        }
    }
    if (entries > maxEntries || static_cast<double>(big.size()) > 64.0)
        return false;

    const size_t cells = static_cast<size_t>(nx) * static_cast<size_t>(ny);
    // Calls at(cell) for every cell of box i, row by row.
    auto forEachCell = [nx, cellsOf = range.get()](size_t i, auto at) {
        const Cells& c = cellsOf[i];
        const size_t w = static_cast<size_t>(c.cx1 - c.cx0 + 1);
        const size_t rowEnd = static_cast<size_t>(c.cy1 * nx + c.cx0);
        for (size_t row = static_cast<size_t>(c.cy0 * nx + c.cx0); row <= rowEnd; row += static_cast<size_t>(nx))
            for (size_t k = row; k < row + w; ++k)
                at(k);
    };
    auto overlap = [](const Region& a, const Region& b) {
        return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
    };

    // Regions from the last added to the first. Each cell holds the regions
    // already passed (all added later) as a list; a region meets the members
    // of its cells whose boxes overlap its own, each pair in the cell of
    // their common part's lower-left corner only (its column is the later of
    // the two boxes' first columns, as a cell follows its coordinate, and its
    // row alike), then the big boxes added after it (a big box: every region
    // added after it), and joins its cells' lists. Each region's list goes
    // out falling, the whole turned round at the end: first by the earlier
    // region, then by the later one.
    struct Entry {
        int region;
        int next; // the next entry of the same cell, -1 at the end
    };
    std::vector<int> head(cells, -1);
    const auto cellEntries = std::make_unique_for_overwrite<Entry[]>(static_cast<size_t>(entries));
    int entryCount = 0;
    // Crowded cells (a dense cluster with a few boxes far away makes the
    // cells coarse) cost the square of their members: past this many visits
    // the tree does better.
    const size_t maxVisits = 64 * n + 2048;
    size_t visits = 0;
    const size_t pairsBefore = pairs.size();
    pairs.reserve(pairsBefore + 2 * n);
    size_t bigAfter = big.size(); // the big boxes from here on come after the region
    for (size_t i = n; i-- > 0;) {
        while (bigAfter > 0 && static_cast<size_t>(big[bigAfter - 1]) > i)
            --bigAfter;
        // The region's pairs go out as found, then are put in order.
        const size_t mine = pairs.size();
        auto later = [&pairs, i](int j) { pairs.emplace_back(static_cast<int>(i), j); };
        const Region& ra = m_regions[i];
        if (isBig[i]) {
            for (size_t j = i + 1; j < n; ++j)
                if (overlap(ra, m_regions[j]))
                    later(static_cast<int>(j));
        } else {
            const Cells& ca = range[i];
            forEachCell(i, [&](size_t k) {
                for (int e = head[k]; e >= 0; e = cellEntries[static_cast<size_t>(e)].next) {
                    const int j = cellEntries[static_cast<size_t>(e)].region;
                    ++visits;
                    const Region& rb = m_regions[static_cast<size_t>(j)];
                    if (!overlap(ra, rb))
                        continue;
                    const Cells& cb = range[static_cast<size_t>(j)];
                    if (static_cast<size_t>(std::max(ca.cy0, cb.cy0) * nx + std::max(ca.cx0, cb.cx0)) == k)
                        later(j);
                }
                cellEntries[static_cast<size_t>(entryCount)] = {static_cast<int>(i), head[k]};
                head[k] = entryCount++;
            });
            if (visits > maxVisits) {
                pairs.resize(pairsBefore);
                return false;
            }
            for (size_t b = bigAfter; b < big.size(); ++b)
                if (overlap(ra, m_regions[static_cast<size_t>(big[b])]))
                    later(big[b]);
        }
        // Falling by the later region; mostly a handful: those by insertion.
        const auto from = pairs.begin() + static_cast<std::ptrdiff_t>(mine);
        VxSort::SortFew(from, pairs.end(), std::greater<std::pair<int, int>>());
    }
    std::reverse(pairs.begin() + static_cast<std::ptrdiff_t>(pairsBefore), pairs.end());
    return true;
}
