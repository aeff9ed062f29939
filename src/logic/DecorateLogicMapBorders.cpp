// Borders of walls near finish borders, found by box overlap.
//
// For each border of a list, which of the given walls it crosses or lies
// within. A box-overlap index finds the candidate pairs, so the exact test
// against a wall's actual outline runs only for walls whose box overlaps the
// border's widened box. The line finishes use the result to filter border
// pieces against the walls' bodies.
#include "common/DePrecision.h"
#include "DecorateLogic.h"

#include "common/DeData.h"
#include "common/TVxAcDbOpenAcTion.h"

#include "acdb/AcDbExtents.h"
#include "acdb/AcDbPolyline.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxbaseclass/CBoundIntersect.h"
#include "vxcadbase/CGeArea.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

const wchar_t* const kUnit = L".\\DecorateLogic";

// A border's box is widened by this much on every side (a wall's is not),
// so that a border along a wall's face, or ending at it, overlaps the wall.
constexpr double kBorderBoxMargin = DePrecision::kBoxMargin;
// Touch and containment tolerance of the exact test.
constexpr double kWallTestTol = DePrecision::kPointTol;

// The actual outlines of the walls that opened, by the integer value of
// their ids. The table owns its polylines and deletes them when it goes,
// whichever way the call ends.
class CWallOutlines {
public:
    CWallOutlines() = default;
    CWallOutlines(const CWallOutlines&) = delete;
    CWallOutlines& operator=(const CWallOutlines&) = delete;
    ~CWallOutlines()
    {
        for (int i = 0; i < m_polys.GetSize(); ++i)
            delete m_polys.GetValueAt(i);
    }

    // Remembers the wall id under key; takes ownership of poly.
    void Add(std::int64_t key, const AcDbObjectId& id, AcDbPolyline* poly)
    {
        m_at.emplace(key, m_polys.GetSize());
        m_polys.Add(id.asOldId(), poly);
        m_walls.push_back({id, nullptr});
    }
    // The wall's outline as an area, built on first use, and its id; null
    // for a key that names no remembered wall.
    const CGeArea* Find(std::int64_t key, AcDbObjectId& id)
    {
        const auto it = m_at.find(key);
        if (it == m_at.end())
            return nullptr;
        Wall& wall = m_walls[static_cast<size_t>(it->second)];
        if (!wall.area) {
            wall.area = std::make_unique<CGeArea>();
            wall.area->ResignFrom(*m_polys.GetValueAt(it->second));
        }
        id = wall.id;
        return wall.area.get();
    }

private:
    struct Wall {
        AcDbObjectId id;
        std::unique_ptr<CGeArea> area;
    };
    CMapIdValueToPoly m_polys;
    // Position in m_polys by key: the table itself is searched linearly.
    std::unordered_map<std::int64_t, int> m_at;
    std::vector<Wall> m_walls;
};

// The border crosses or touches the outline, or lies inside it.
bool BorderMeetsWall(const CGeBorder& border, const CGeArea& outline)
{
    AcGePoint3dArray pts;
    if (outline.IntersectWith(border, pts, kWallTestTol) > 0)
        return true;
    return !border.IsNull() && outline.IsBorderIn(border, kWallTestTol);
}

} // namespace

int CDecorateLogic::MapObjsToBorders(const CArray<CGeBorder>& borders, AcArray<AcDbObjectId> walls,
    std::map<std::int64_t, AcArray<AcDbObjectId>>& result)
{
    if (borders.IsEmpty() || walls.isEmpty())
        return 0;

    // Walls: the box of the whole entity under the id's value, and the
    // actual outline for the exact test.
    CBoundIntersect index;
    CWallOutlines outlines;
    std::int64_t maxWallKey = 0;
    for (int w = 0; w < walls.length(); ++w) {
        TVxAcDbOpenAcTion<CVxAcWall> open;
        CVxAcWall* wall = nullptr;
        if (open.Open(wall, walls[w], AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            continue;
        AcDbExtents ext;
        if (wall->getGeomExtents(ext) != Acad::eOk)
            continue;
        const auto key = static_cast<std::int64_t>(walls[w].asOldId());
        // A repeated id is taken once.
        if (!index.AddRegion(key, ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y))
            continue;
        auto poly = std::make_unique<AcDbPolyline>();
        if (wall->GetBoundActual(*poly))
            outlines.Add(key, walls[w], poly.release());
        maxWallKey = std::max(maxWallKey, key);
    }

    // Borders: the box of the border itself (an arc's, not its chord's),
    // widened, under keys above every wall key.
    const std::int64_t base = maxWallKey + 1;
    const auto count = static_cast<std::int64_t>(borders.GetSize());
    for (std::int64_t i = 0; i < count; ++i) {
        const CGeBorder& b = borders[static_cast<INT_PTR>(i)];
        AcDbPolyline pl;
        pl.addVertexAt(0, AcGePoint2d(b.GetBeginPt().x, b.GetBeginPt().y), b.GetBulge());
        pl.addVertexAt(1, AcGePoint2d(b.GetEndPt().x, b.GetEndPt().y), 0.0);
        AcDbExtents ext;
        if (pl.getGeomExtents(ext) != Acad::eOk)
            continue;
        index.AddRegion(base + i, ext.minPoint().x - kBorderBoxMargin, ext.minPoint().y - kBorderBoxMargin,
            ext.maxPoint().x + kBorderBoxMargin, ext.maxPoint().y + kBorderBoxMargin);
    }

    // Exact test of each border against the walls whose boxes overlap its.
    std::vector<CBoundIntersect::_boundInItem> items;
    index.GetInBound(items);
    for (const CBoundIntersect::_boundInItem& item : items) {
        if (item.key < base || item.key - base >= count)
            continue;
        const std::int64_t i = item.key - base;
        const CGeBorder& border = borders[static_cast<INT_PTR>(i)];
        AcArray<AcDbObjectId> hit;
        for (const std::int64_t other : item.inKeys) {
            AcDbObjectId wallId;
            const CGeArea* outline = outlines.Find(other, wallId);
            if (outline != nullptr && BorderMeetsWall(border, *outline))
                hit.append(wallId);
        }
        result.insert({i, hit});
    }
    return result.empty() ? 0 : 1;
}
