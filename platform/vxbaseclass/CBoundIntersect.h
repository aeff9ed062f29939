// Box-overlap index: regions are added under integer keys with their
// axis-aligned boxes, and GetInBound lists for every region the keys of the
// other regions whose boxes overlap its box.
//
// Callers use it to find candidate pairs (finish borders against host
// borders, borders against walls) before an exact test, instead of testing
// every pair. Boxes are closed: boxes that only touch overlap.
//
// The index is built when GetInBound runs, as a packed R-tree (sort-tile-
// recursive): building costs n log n and a query about log n plus what it
// visits near its box, so 10^5 boxes of a plan are answered in a fraction
// of a second. Many very long boxes among small ones widen the tree's nodes
// and slow the queries down, though never to worse than testing every pair.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

class CBoundIntersect {
public:
    // One region with the keys of the regions that overlap it, in the
    // order in which those regions were added; the region itself is not
    // listed.
    struct _boundInItem {
        std::int64_t key = 0;
        std::vector<std::int64_t> inKeys;
    };

    // Adds a region: its key and its box (minimum x, minimum y, maximum x,
    // maximum y). A box given with a minimum above its maximum is taken with
    // the two swapped. Refused (false, nothing added): a key already added,
    // or a coordinate that is not finite.
    bool AddRegion(std::int64_t key, double minX, double minY, double maxX, double maxY);
    // Same as AddRegion.
    bool Add(std::int64_t key, double minX, double minY, double maxX, double maxY)
    {
        return AddRegion(key, minX, minY, maxX, maxY);
    }

    int GetCount() const { return static_cast<int>(m_regions.size()); }
    void Clear();

    // Replaces items with one item per region, in the order the regions were
    // added (a region that overlaps nothing has an empty list). Returns the
    // number of items.
    int GetInBound(std::vector<_boundInItem>& items) const;

private:
    struct Box {
        double minX, minY, maxX, maxY;
        bool Overlaps(const Box& o) const
        {
            return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
        }
    };
    // A node of the packed tree: its children are links[first .. first +
    // count), region indexes in a leaf and node indexes above the leaves.
    struct Node {
        Box box;
        int first = 0;
        int count = 0;
        bool leaf = true;
    };
    struct Region {
        std::int64_t key;
        Box box;
    };

    // Builds the tree over all regions; gives the index of its root node.
    int Build(std::vector<Node>& nodes, std::vector<int>& links) const;
    // Appends the indexes of the regions other than self whose boxes overlap
    // the box of region self.
    void Query(const std::vector<Node>& nodes, const std::vector<int>& links, int root, int self,
        std::vector<int>& found, std::vector<int>& stack) const;

    std::vector<Region> m_regions; // in the order added
    std::unordered_set<std::int64_t> m_keys;
};
