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
CBoundIntersect::CBoundIntersect(const CBoundIntersect& other) : m_regions(other.m_regions), m_keys(other.m_keys) {}
CBoundIntersect& CBoundIntersect::operator=(const CBoundIntersect& other)
{
    if (this != &other) {
        m_regions = other.m_regions;
        m_keys = other.m_keys;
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
    if (!m_keys.insert(key).second)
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
    std::vector<int> found;
    for (size_t i = 0; i < m_regions.size(); ++i) {
        const Region& r = m_regions[i];
        QueryPositions(r.minX, r.minY, r.maxX, r.maxY, found);
        items[i].key = r.key;
        items[i].inKeys.reserve(found.size());
        for (int j : found)
            if (j != static_cast<int>(i))
                items[i].inKeys.push_back(m_regions[static_cast<size_t>(j)].key);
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
    std::vector<int> found;
    for (size_t i = 0; i < m_regions.size(); ++i) {
        const Region& r = m_regions[i];
        QueryPositions(r.minX, r.minY, r.maxX, r.maxY, found);
        for (int j : found)
            if (j > static_cast<int>(i))
                pairs.emplace_back(r.key, m_regions[static_cast<size_t>(j)].key);
    }
    return static_cast<int>(pairs.size());
}
