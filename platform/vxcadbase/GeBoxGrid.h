// Uniform-grid index over axis-aligned boxes.
//
// Each box is entered in every grid cell it covers. The cell size is chosen
// from the box sizes (the median), so that for ordinary plans the work grows
// with n plus the number of answers. Boxes that would cover very many cells
// are kept apart in a short list that every query tests directly.
//
// Two uses:
// - ForEachOverlap: every overlapping pair of a set of boxes, once each (the
//   pair is reported from the cell holding the lower-left corner of the
//   common part);
// - an index built once (Build) and asked for the boxes holding a point or
//   overlapping a box.
// Boxes are closed: touching boxes overlap. The index keeps its own copy of
// the boxes.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace vxgeo {

struct GeBox {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;

    bool Contains(double x, double y) const { return minX <= x && x <= maxX && minY <= y && y <= maxY; }
    bool Overlaps(const GeBox& o) const
    {
        return !(minX > o.maxX || o.minX > maxX || minY > o.maxY || o.minY > maxY);
    }
};

class GeBoxGrid {
public:
    // Calls visit(i, j) with i < j once for every overlapping pair.
    static void ForEachOverlap(const std::vector<GeBox>& boxes, const std::function<void(int, int)>& visit);

    GeBoxGrid() = default;
    void Build(const std::vector<GeBox>& boxes);
    // Indices of the boxes holding (x, y), in increasing order.
    void QueryPoint(double x, double y, std::vector<int>& out) const;
    // Indices of the boxes overlapping b, in increasing order.
    void QueryBox(const GeBox& b, std::vector<int>& out) const;
    int Size() const { return static_cast<int>(m_boxes.size()); }

private:
    std::int64_t CellX(double x) const;
    std::int64_t CellY(double y) const;
    static std::int64_t Key(std::int64_t cx, std::int64_t cy) { return cx * (std::int64_t(1) << 31) + cy; }

    std::vector<GeBox> m_boxes;
    std::unordered_map<std::int64_t, std::vector<int>> m_cells;
    std::vector<int> m_big;
    double m_originX = 0, m_originY = 0, m_cell = 1.0;
    std::int64_t m_maxCell = 0;
};

} // namespace vxgeo
