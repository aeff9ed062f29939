/*
 * Sorts boxes into square cells so that box or point tests run only on candidates sharing a cell;
 * the closed tests of GeBox then decide. ForEachOverlap builds a temporary list of cell entries,
 * while Build fills a lasting map that QueryPoint and QueryBox read, so Build has to come before
 * them. Both ways take their frame from ChooseFrame and their indices from CellOf. A box goes
 * either into cells or into the big list, never both, and the duplicate handling relies on that.
 */
#include "GeBoxGrid.h"

#include <algorithm>
#include <cmath>

namespace vxgeo {

namespace {

// Origin is the lower-left corner of all boxes together, cell the side of a square cell. Storing
// and looking up must use the same frame, or boxes are missed.
struct GridFrame {
    double originX = 0, originY = 0, cell = 1.0;
    std::int64_t maxCells = 64; // per box; more goes to the big list
};

// Cell: the median box size, but no finer than needed to keep the grid
// within about 4n cells per axis.
GridFrame ChooseFrame(const std::vector<GeBox>& boxes)
{
    GridFrame f;
    const size_t n = boxes.size();
    if (n == 0)
        return f;
    double minX = boxes[0].minX, minY = boxes[0].minY, maxX = boxes[0].maxX, maxY = boxes[0].maxY;
    std::vector<double> sizes;
    sizes.reserve(n);
    for (const GeBox& b : boxes) {
        minX = std::min(minX, b.minX);
        minY = std::min(minY, b.minY);
        maxX = std::max(maxX, b.maxX);
        maxY = std::max(maxY, b.maxY);
        sizes.push_back(std::max(b.maxX - b.minX, b.maxY - b.minY));
    }
    // Only the middle element is needed, so a partial ordering in linear time replaces a full
    // sort.
    std::nth_element(sizes.begin(), sizes.begin() + n / 2, sizes.end());
    const double extent = std::max(maxX - minX, maxY - minY);
    // With 1000 point-like boxes spread over 4000, the median is 0 and the cell becomes 4000 /
    // 4000 = 1.
    double cell = std::max(sizes[n / 2], extent / (4.0 * static_cast<double>(n)));
    // Keep cell indices well inside 31 bits.
    cell = std::max(cell, extent / double(1 << 30));
    // Reached for instance when all boxes are the same point: extent and median are 0, and CellOf
    // would divide by 0.
    if (!(cell > 0) || !std::isfinite(cell))
        cell = std::isfinite(extent) && extent > 0 ? extent : 1.0;
    f.originX = minX;
    f.originY = minY;
    f.cell = cell;
    f.maxCells = 64 + 4 * static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    return f;
}

// Never decreases as v grows, so a point inside a box always falls within the box's range of
// cells, even where indices are clamped.
std::int64_t CellOf(double v, double origin, double cell)
{
    const double c = std::floor((v - origin) / cell);
    // Written as a negated test so that NaN also lands in cell 0, together with values left of or
    // below the origin.
    if (!(c > 0))
        return 0;
    // The cap keeps the y index below 2^31, which Key needs to give each cell its own number, and
    // keeps the cast in range.
    return c > double(1 << 30) ? std::int64_t(1) << 30 : static_cast<std::int64_t>(c);
}

} // namespace

void GeBoxGrid::ForEachOverlap(const std::vector<GeBox>& boxes, const std::function<void(int, int)>& visit)
{
    const int n = static_cast<int>(boxes.size());
    if (n < 2)
        return;
    const GridFrame f = ChooseFrame(boxes);
    auto cx = [&](double v) { return CellOf(v, f.originX, f.cell); };
    auto cy = [&](double v) { return CellOf(v, f.originY, f.cell); };

    // (cell, box) entries sorted by cell: each cell's boxes lie together.
    struct Entry {
        std::int64_t key;
        int box;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(n) * 4);
    std::vector<int> big;
    for (int i = 0; i < n; ++i) {
        const GeBox& b = boxes[static_cast<size_t>(i)];
        const std::int64_t x0 = cx(b.minX), x1 = cx(b.maxX), y0 = cy(b.minY), y1 = cy(b.maxY);
        // For 100 boxes the limit is 64 + 4 * 10 = 104, so a box over 11 x 10 cells goes to the
        // big list. Clamped indices keep the product near 2^60 at most, inside 64 bits.
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > f.maxCells) {
            big.push_back(i);
            continue;
        }
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                entries.push_back({Key(x, y), i});
    }
    // The second sort key puts the lower box index first within a cell, which gives visit its i <
    // j.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key || (a.key == b.key && a.box < b.box); });
    for (size_t s = 0; s < entries.size();) {
        size_t e = s + 1;
        while (e < entries.size() && entries[e].key == entries[s].key)
            ++e;
        // Undoes Key: the x index sits above bit 31, the y index in the low 31 bits.
        const std::int64_t kx = entries[s].key >> 31, ky = entries[s].key & ((std::int64_t(1) << 31) - 1);
        // Boxes 0..10 x 0..10 and 5..15 x 0..10 with cell 10 share four cells. Their common part
        // starts at (5, 0), so only cell (0, 0) reports them.
        for (size_t a = s; a < e; ++a)
            for (size_t c = a + 1; c < e; ++c) {
                const GeBox& p = boxes[static_cast<size_t>(entries[a].box)];
                const GeBox& q = boxes[static_cast<size_t>(entries[c].box)];
                if (!p.Overlaps(q))
                    continue;
                // Report from the cell holding the lower-left corner of the
                // common part only.
                if (cx(std::max(p.minX, q.minX)) != kx || cy(std::max(p.minY, q.minY)) != ky)
                    continue;
                visit(entries[a].box, entries[c].box);
            }
        s = e;
    }
    std::vector<char> isBig(static_cast<size_t>(n), 0);
    for (int b : big)
        isBig[static_cast<size_t>(b)] = 1;
    // Big boxes have no cell entries, so they are tested against every box here. A pair of two big
    // boxes is taken only from its lower index.
    for (int b : big) {
        const GeBox& p = boxes[static_cast<size_t>(b)];
        for (int o = 0; o < n; ++o) {
            if (o == b || (isBig[static_cast<size_t>(o)] && o < b))
                continue;
            if (p.Overlaps(boxes[static_cast<size_t>(o)]))
                visit(std::min(b, o), std::max(b, o));
        }
    }
}

std::int64_t GeBoxGrid::CellX(double x) const { return CellOf(x, m_originX, m_cell); }
std::int64_t GeBoxGrid::CellY(double y) const { return CellOf(y, m_originY, m_cell); }

void GeBoxGrid::Build(const std::vector<GeBox>& boxes)
{
    m_boxes = boxes;
    m_cells.clear();
    m_big.clear();
    // The frame has to be stored before the loop, since CellX and CellY read it from the members.
    const GridFrame f = ChooseFrame(m_boxes);
    m_originX = f.originX;
    m_originY = f.originY;
    m_cell = f.cell;
    m_cells.reserve(m_boxes.size() * 2);
    for (int i = 0; i < static_cast<int>(m_boxes.size()); ++i) {
        const GeBox& b = m_boxes[i];
        const std::int64_t x0 = CellX(b.minX), x1 = CellX(b.maxX), y0 = CellY(b.minY), y1 = CellY(b.maxY);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > f.maxCells) {
            m_big.push_back(i);
            continue;
        }
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                m_cells[Key(x, y)].push_back(i);
    }
}

void GeBoxGrid::QueryPoint(double x, double y, std::vector<int>& out) const
{
    out.clear();
    if (m_boxes.empty())
        return;
    // One cell is enough, as a box holding the point was entered in that cell or is big. Points
    // outside the grid are clamped to a border cell and rejected by Contains.
    const auto it = m_cells.find(Key(CellX(x), CellY(y)));
    if (it != m_cells.end())
        for (int i : it->second)
            if (m_boxes[i].Contains(x, y))
                out.push_back(i);
    for (int i : m_big)
        if (m_boxes[i].Contains(x, y))
            out.push_back(i);
    std::sort(out.begin(), out.end());
}

void GeBoxGrid::QueryBox(const GeBox& b, std::vector<int>& out) const
{
    out.clear();
    if (m_boxes.empty())
        return;
    const std::int64_t x0 = CellX(b.minX), x1 = CellX(b.maxX), y0 = CellY(b.minY), y1 = CellY(b.maxY);
    // When the box spans far more cells than are occupied, scanning all boxes costs less than
    // looking up each cell. This path is already in order and free of duplicates.
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<std::int64_t>(m_cells.size()) * 4 + 64) {
        for (int i = 0; i < static_cast<int>(m_boxes.size()); ++i)
            if (m_boxes[i].Overlaps(b))
                out.push_back(i);
        return;
    }
    for (std::int64_t x = x0; x <= x1; ++x)
        for (std::int64_t y = y0; y <= y1; ++y) {
            const auto it = m_cells.find(Key(x, y));
            if (it == m_cells.end())
                continue;
            for (int i : it->second)
                if (m_boxes[i].Overlaps(b))
                    out.push_back(i);
        }
    for (int i : m_big)
        if (m_boxes[i].Overlaps(b))
            out.push_back(i);
    // A box covering several of the visited cells was added once for each; sorting brings the
    // repeats together for unique.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

} // namespace vxgeo
