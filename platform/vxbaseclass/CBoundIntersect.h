// Box-overlap index: regions are added under integer keys with their
// axis-aligned boxes; the index answers which regions overlap a region, a
// box or a point, and lists every overlapping pair.
//
// This is the one spatial index of the platform: candidate pairs (finish
// borders against host borders, borders against walls), the noder's
// crossing candidates, the region finder's point location and the wall
// joints all ask it before their exact tests. Boxes are closed: boxes that
// only touch overlap.
//
// Box and point queries ask an R-tree (Boost.Geometry's, bulk-loaded), built
// when the first query after a change runs: building costs n log n and a
// query about log n plus what it visits near its box. The overlap pairs
// (GetOverlapPairs, GetInBound) come from a uniform grid of cells about as
// large as a typical box, each pair found once, in the cell that holds the
// lower-left corner of the two boxes' common part: linear in the regions
// and the pairs. Sets the grid serves badly (many boxes far larger than the
// rest) go through the tree instead. Answers come in the order the regions
// were added, so they never depend on how the tree or the grid is laid out.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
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

    CBoundIntersect();
    ~CBoundIntersect();
    CBoundIntersect(const CBoundIntersect& other);
    CBoundIntersect& operator=(const CBoundIntersect& other);
    CBoundIntersect(CBoundIntersect&&) noexcept;
    CBoundIntersect& operator=(CBoundIntersect&&) noexcept;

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

    // Room for n regions in all, so that adding them does not reallocate.
    void Reserve(int n) { m_regions.reserve(n > 0 ? static_cast<size_t>(n) : 0); }
    int GetCount() const { return static_cast<int>(m_regions.size()); }
    void Clear();

    // Replaces items with one item per region, in the order the regions were
    // added (a region that overlaps nothing has an empty list). Returns the
    // number of items.
    int GetInBound(std::vector<_boundInItem>& items) const;

    // Replaces keys with the keys of the regions whose boxes overlap the box
    // (given as for AddRegion), in adding order. Returns their number; a box
    // with a coordinate that is not finite overlaps nothing.
    int Query(double minX, double minY, double maxX, double maxY, std::vector<std::int64_t>& keys) const;
    // Same, for the regions whose boxes hold the point.
    int QueryPoint(double x, double y, std::vector<std::int64_t>& keys) const
    {
        return Query(x, y, x, y, keys);
    }

    // Replaces pairs with every pair of overlapping regions once, as (key of
    // the region added first, key of the other), ordered by the adding order
    // of the first and then of the second. Returns their number.
    int GetOverlapPairs(std::vector<std::pair<std::int64_t, std::int64_t>>& pairs) const;
    // The same pairs as positions in the adding order (0 for the region
    // added first) in place of keys.
    int GetOverlapPositionPairs(std::vector<std::pair<int, int>>& pairs) const
    {
        OverlapPositionPairs(pairs);
        return static_cast<int>(pairs.size());
    }

private:
    struct Region {
        std::int64_t key;
        double minX, minY, maxX, maxY;
    };
    struct Tree; // the R-tree over region positions (in CBoundIntersect.cpp)

    // Records a key that does not rise above every earlier one (the first
    // such starts the set of keys seen); false when it was seen already.
    bool KeepKey(std::int64_t key);
    // The tree over the current regions, built on first use after a change.
    const Tree& GetTree() const;
    // Positions (adding order) of the regions overlapping the box, sorted.
    void QueryPositions(double minX, double minY, double maxX, double maxY, std::vector<int>& found) const;
    // Every overlapping pair of positions (i < j), ordered by i, then j.
    void OverlapPositionPairs(std::vector<std::pair<int, int>>& pairs) const;
    // The same through the grid; false (nothing appended) when the grid
    // would serve the set badly.
    bool GridPairs(std::vector<std::pair<int, int>>& pairs) const;

    std::vector<Region> m_regions; // in the order added
    // Keys seen, kept only once a key came that was not above every earlier
    // one: while keys rise (the usual 0, 1, 2 ...), the last one is enough to
    // refuse a repeated key.
    std::unordered_set<std::int64_t> m_keys;
    bool m_keysRising = true;
    mutable std::unique_ptr<Tree> m_tree; // null until asked, dropped on every change
};
