#include "CBoundIntersect.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Children per node of the packed tree.
constexpr size_t kFanout = 16;

} // namespace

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
    m_regions.push_back({key, {minX, minY, maxX, maxY}});
    return true;
}

void CBoundIntersect::Clear()
{
    m_regions.clear();
    m_keys.clear();
}

int CBoundIntersect::GetInBound(std::vector<_boundInItem>& items) const
{
    items.clear();
    if (m_regions.empty())
        return 0;

    std::vector<Node> nodes;
    std::vector<int> links;
    const int root = Build(nodes, links);

    items.resize(m_regions.size());
    std::vector<int> found;
    std::vector<int> stack;
    for (size_t i = 0; i < m_regions.size(); ++i) {
        found.clear();
        Query(nodes, links, root, static_cast<int>(i), found, stack);
        // Region indexes are the order of adding; answer in that order.
        std::sort(found.begin(), found.end());
        items[i].key = m_regions[i].key;
        items[i].inKeys.reserve(found.size());
        for (int j : found)
            items[i].inKeys.push_back(m_regions[static_cast<size_t>(j)].key);
    }
    return static_cast<int>(items.size());
}

// Packs the tree bottom-up. At each level the items are sorted by their
// centres along one axis and cut into slices of about sqrt(n / fanout)
// nodes; each slice is sorted along the other axis and cut into nodes of
// fanout items. The nodes of one level become the items of the next until
// one node is left.
int CBoundIntersect::Build(std::vector<Node>& nodes, std::vector<int>& links) const
{
    // (box, index): a region index at the leaf level, a node index above.
    std::vector<std::pair<Box, int>> level;
    level.reserve(m_regions.size());
    for (size_t i = 0; i < m_regions.size(); ++i)
        level.emplace_back(m_regions[i].box, static_cast<int>(i));

    auto byCentreX = [](const std::pair<Box, int>& a, const std::pair<Box, int>& b) {
        return a.first.minX + a.first.maxX < b.first.minX + b.first.maxX;
    };
    auto byCentreY = [](const std::pair<Box, int>& a, const std::pair<Box, int>& b) {
        return a.first.minY + a.first.maxY < b.first.minY + b.first.maxY;
    };

    bool leafLevel = true;
    for (;;) {
        const size_t n = level.size();
        const size_t nodeCount = (n + kFanout - 1) / kFanout;
        const size_t slices = static_cast<size_t>(std::ceil(std::sqrt(static_cast<double>(nodeCount))));
        const size_t sliceSize = slices * kFanout;

        // Slice across the axis along which the centres spread most, so that
        // boxes lined up along one axis (parallel walls) still fall into
        // compact nodes.
        double loX = level[0].first.minX + level[0].first.maxX, hiX = loX;
        double loY = level[0].first.minY + level[0].first.maxY, hiY = loY;
        for (const auto& item : level) {
            loX = std::min(loX, item.first.minX + item.first.maxX);
            hiX = std::max(hiX, item.first.minX + item.first.maxX);
            loY = std::min(loY, item.first.minY + item.first.maxY);
            hiY = std::max(hiY, item.first.minY + item.first.maxY);
        }
        const bool slicesAlongX = hiX - loX >= hiY - loY;
        std::stable_sort(level.begin(), level.end(), slicesAlongX ? byCentreX : byCentreY);
        for (size_t s = 0; s < n; s += sliceSize) {
            const auto first = level.begin() + static_cast<std::ptrdiff_t>(s);
            const auto last = level.begin() + static_cast<std::ptrdiff_t>(std::min(n, s + sliceSize));
            std::stable_sort(first, last, slicesAlongX ? byCentreY : byCentreX);
        }

        std::vector<std::pair<Box, int>> parents;
        parents.reserve(nodeCount);
        for (size_t s = 0; s < n; s += kFanout) {
            Node node;
            node.leaf = leafLevel;
            node.first = static_cast<int>(links.size());
            node.count = static_cast<int>(std::min(kFanout, n - s));
            node.box = level[s].first;
            for (size_t k = s; k < s + static_cast<size_t>(node.count); ++k) {
                const Box& b = level[k].first;
                node.box.minX = std::min(node.box.minX, b.minX);
                node.box.minY = std::min(node.box.minY, b.minY);
                node.box.maxX = std::max(node.box.maxX, b.maxX);
                node.box.maxY = std::max(node.box.maxY, b.maxY);
                links.push_back(level[k].second);
            }
            parents.emplace_back(node.box, static_cast<int>(nodes.size()));
            nodes.push_back(node);
        }
        if (parents.size() == 1)
            return parents.front().second;
        leafLevel = false;
        level = std::move(parents);
    }
}

void CBoundIntersect::Query(const std::vector<Node>& nodes, const std::vector<int>& links, int root, int self,
    std::vector<int>& found, std::vector<int>& stack) const
{
    const Box& box = m_regions[static_cast<size_t>(self)].box;
    stack.clear();
    stack.push_back(root);
    while (!stack.empty()) {
        const Node& node = nodes[static_cast<size_t>(stack.back())];
        stack.pop_back();
        if (!node.box.Overlaps(box))
            continue;
        for (int k = node.first; k < node.first + node.count; ++k) {
            const int child = links[static_cast<size_t>(k)];
            if (node.leaf) {
                if (child != self && m_regions[static_cast<size_t>(child)].box.Overlaps(box))
                    found.push_back(child);
            } else {
                stack.push_back(child);
            }
        }
    }
}
