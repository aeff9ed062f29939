// Box-overlap index: the overlap rule on a small fixture, and agreement with
// the pairwise test on a large mixed set (long thin boxes among small ones)
// for the per-region lists, the pair list and box and point queries.
#include "vxbaseclass/CBoundIntersect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using Items = std::vector<CBoundIntersect::_boundInItem>;
using Keys = std::vector<std::int64_t>;

TEST(CBoundIntersectTest, ListsOverlapsPerRegionInAddingOrder)
{
    CBoundIntersect index;
    ASSERT_TRUE(index.AddRegion(10, 0, 0, 10, 10));
    ASSERT_TRUE(index.AddRegion(5, 20, 20, 30, 30));     // apart from all
    ASSERT_TRUE(index.AddRegion(7, 10, 0, 15, 5));       // touches 10 on its edge
    ASSERT_TRUE(index.AddRegion(3, 2, 2, 3, 3));         // inside 10
    ASSERT_TRUE(index.AddRegion(99, 14, 10, -1, 4));     // given max before min: (-1, 4)-(14, 10)
    EXPECT_FALSE(index.AddRegion(3, 100, 100, 101, 101)); // key taken
    EXPECT_FALSE(index.AddRegion(42, 0, 0, std::numeric_limits<double>::quiet_NaN(), 1));
    EXPECT_FALSE(index.AddRegion(43, 0, 0, std::numeric_limits<double>::infinity(), 1));
    EXPECT_EQ(5, index.GetCount());

    Items items(3); // replaced, not appended to
    ASSERT_EQ(5, index.GetInBound(items));
    ASSERT_EQ(5u, items.size());
    const Keys expectedKeys[] = {{7, 3, 99}, {}, {10, 99}, {10}, {10, 7}};
    const std::int64_t regionKeys[] = {10, 5, 7, 3, 99};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(regionKeys[i], items[i].key);
        EXPECT_EQ(expectedKeys[i], items[i].inKeys) << "region " << items[i].key;
    }

    index.Clear();
    EXPECT_EQ(0, index.GetInBound(items));
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(index.AddRegion(3, 0, 0, 1, 1)); // keys are free again
}

TEST(CBoundIntersectTest, AgreesWithThePairwiseTestOnAMixedSet)
{
    struct Box {
        double x0, y0, x1, y1;
    };
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> pos(0.0, 100000.0);
    std::uniform_real_distribution<double> small(0.0, 400.0);
    std::uniform_real_distribution<double> longSide(5000.0, 100000.0);
    std::vector<Box> boxes;
    for (int i = 0; i < 3000; ++i) {
        const double x = pos(rng), y = pos(rng);
        switch (i % 10) {
        case 0: boxes.push_back({x, y, x + longSide(rng), y + 20.0}); break; // long along x
        case 1: boxes.push_back({x, y, x + 20.0, y + longSide(rng)}); break; // long along y
        case 2: boxes.push_back({x, y, x, y}); break;                        // a point
        default: boxes.push_back({x, y, x + small(rng), y + small(rng)}); break;
        }
    }
    // Exact duplicates and boxes sharing an edge.
    boxes.push_back(boxes[5]);
    boxes.push_back({boxes[6].x1, boxes[6].y0, boxes[6].x1 + 10.0, boxes[6].y1});

    CBoundIntersect index;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Keys need not follow the adding order.
        ASSERT_TRUE(index.AddRegion(static_cast<std::int64_t>(7 * i + 1), boxes[i].x0, boxes[i].y0, boxes[i].x1, boxes[i].y1));
    }
    Items items;
    ASSERT_EQ(static_cast<int>(boxes.size()), index.GetInBound(items));
    size_t pairs = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        Keys expected;
        for (size_t j = 0; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            if (i != j && a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1)
                expected.push_back(static_cast<std::int64_t>(7 * j + 1));
        }
        pairs += expected.size();
        ASSERT_EQ(static_cast<std::int64_t>(7 * i + 1), items[i].key);
        ASSERT_EQ(expected, items[i].inKeys) << "region " << i;
    }
    EXPECT_GT(pairs, boxes.size()); // the set does overlap

    // Every overlapping pair once, first-added first, in adding order.
    std::vector<std::pair<std::int64_t, std::int64_t>> pairList, expectedPairs;
    for (size_t i = 0; i < items.size(); ++i)
        for (std::int64_t k : items[i].inKeys)
            if ((k - 1) / 7 > static_cast<std::int64_t>(i))
                expectedPairs.emplace_back(items[i].key, k);
    EXPECT_EQ(static_cast<int>(pairs / 2), index.GetOverlapPairs(pairList));
    EXPECT_EQ(expectedPairs, pairList);

    // Box and point queries agree with the pairwise test too.
    std::uniform_real_distribution<double> probe(-1000.0, 101000.0);
    for (int q = 0; q < 200; ++q) {
        const double x = probe(rng), y = probe(rng);
        const double x1 = q % 2 ? x : x + small(rng), y1 = q % 2 ? y : y + small(rng);
        Keys expected, found;
        for (size_t j = 0; j < boxes.size(); ++j) {
            const Box& b = boxes[j];
            if (x <= b.x1 && b.x0 <= x1 && y <= b.y1 && b.y0 <= y1)
                expected.push_back(static_cast<std::int64_t>(7 * j + 1));
        }
        if (q % 2)
            index.QueryPoint(x, y, found);
        else
            index.Query(x1, y1, x, y, found); // corners given either way round
        ASSERT_EQ(expected, found) << "query " << q;
    }
    Keys none{1};
    EXPECT_EQ(0, index.Query(0, 0, std::numeric_limits<double>::quiet_NaN(), 1, none));
    EXPECT_TRUE(none.empty());

    // A copy answers alike; an added region is seen by the next query.
    CBoundIntersect copy = index;
    Keys a, b;
    copy.Query(0, 0, 100000, 100000, a);
    index.Query(0, 0, 100000, 100000, b);
    EXPECT_EQ(a, b);
    ASSERT_TRUE(copy.AddRegion(-5, -10, -10, -9, -9));
    EXPECT_EQ(1, copy.QueryPoint(-9.5, -9.5, a));
    EXPECT_EQ(0, index.QueryPoint(-9.5, -9.5, b));
}

// Sets of every layout the pair search meets: clustered points, boxes on one
// line, many boxes as large as the whole set, one cloud far from the rest,
// boxes added with falling keys, and a few boxes over many cells of the grid
// among small ones. Pairs and per-region lists must equal
// the pairwise test's.
TEST(CBoundIntersectTest, PairsAgreeWithThePairwiseTestOnEveryLayout)
{
    struct Box {
        double x0, y0, x1, y1;
    };
    std::mt19937 rng(77);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    auto make = [&](int layout) {
        std::vector<Box> b;
        for (int i = 0; i < 900; ++i) {
            const double x = 1000.0 * u(rng), y = 1000.0 * u(rng);
            switch (layout) {
            case 0: b.push_back({5.0, 5.0, 5.0, 5.0}); break;                          // one point, repeated
            case 1: b.push_back({x, 0.0, x + 10.0 * u(rng), 0.0}); break;              // on one line
            case 2: // a tenth as large as the set, among small ones
                if (i % 10 == 0)
                    b.push_back({-x, -y, 2000.0 - x, 2000.0 - y});
                else
                    b.push_back({x, y, x + 5.0, y + 5.0});
                break;
            case 3: // a dense cloud and a few boxes far away
                if (i % 100 == 0)
                    b.push_back({1e8 + x, 1e8 + y, 1e8 + x + 1.0, 1e8 + y + 1.0});
                else
                    b.push_back({x * 1e-3, y * 1e-3, x * 1e-3 + 0.01, y * 1e-3 + 0.01});
                break;
            case 4: b.push_back({x, y, x + 30.0 * u(rng), y + 30.0 * u(rng)}); break;
            default: // a few boxes over many cells (the first, the last, some between) among small ones
                if (i % 100 == 7 || i == 0 || i == 899)
                    b.push_back({x - 800.0 - 200.0 * u(rng), y - 800.0 - 200.0 * u(rng), x + 800.0 + 200.0 * u(rng),
                                 y + 800.0 + 200.0 * u(rng)});
                else
                    b.push_back({x, y, x + 6.0 * u(rng), y + 6.0 * u(rng)});
                break;
            }
        }
        return b;
    };
    for (int layout = 0; layout < 6; ++layout) {
        const std::vector<Box> boxes = make(layout);
        CBoundIntersect index;
        const bool falling = layout == 4;
        auto keyOf = [&](size_t i) { return falling ? static_cast<std::int64_t>(10000 - i) : static_cast<std::int64_t>(i); };
        for (size_t i = 0; i < boxes.size(); ++i)
            ASSERT_TRUE(index.AddRegion(keyOf(i), boxes[i].x0, boxes[i].y0, boxes[i].x1, boxes[i].y1));
        EXPECT_FALSE(index.AddRegion(keyOf(3), 0, 0, 1, 1)) << "a key given twice, layout " << layout;
        std::vector<std::pair<std::int64_t, std::int64_t>> expected, found;
        std::vector<Keys> lists(boxes.size());
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = 0; j < boxes.size(); ++j) {
                const Box& a = boxes[i];
                const Box& c = boxes[j];
                if (i == j || !(a.x0 <= c.x1 && c.x0 <= a.x1 && a.y0 <= c.y1 && c.y0 <= a.y1))
                    continue;
                lists[i].push_back(keyOf(j));
                if (j > i)
                    expected.emplace_back(keyOf(i), keyOf(j));
            }
        EXPECT_EQ(static_cast<int>(expected.size()), index.GetOverlapPairs(found)) << "layout " << layout;
        EXPECT_EQ(expected, found) << "layout " << layout;
        Items items;
        index.GetInBound(items);
        ASSERT_EQ(boxes.size(), items.size());
        for (size_t i = 0; i < boxes.size(); ++i)
            ASSERT_EQ(lists[i], items[i].inKeys) << "layout " << layout << ", region " << i;
    }
}
