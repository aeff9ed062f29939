#include "BoundInOpr.h"

#include "acdb/AcDbPolyline.h"
#include "vxbaseclass/CBoundIntersect.h"

#include <cmath>
#include <vector>

namespace {

bool Finite(const AcDbExtents& e)
{
    return std::isfinite(e.minPoint().x) && std::isfinite(e.minPoint().y) && std::isfinite(e.maxPoint().x) &&
           std::isfinite(e.maxPoint().y);
}

// Bounds go into the box index; every border asks it for the bounds its
// padded box overlaps.
int Candidates(const CArray<CGeBorder>& borders, const std::vector<AcDbExtents>& boundBoxes, double pad,
               std::map<int, AcArray<int>>& map)
{
    map.clear();
    if (!std::isfinite(pad) || pad < 0)
        pad = 0;
    CBoundIntersect index;
    for (size_t j = 0; j < boundBoxes.size(); ++j) {
        AcDbExtents e = boundBoxes[j];
        if (e.isEmpty() || !Finite(e))
            continue;
        e.expandBy(pad);
        index.AddRegion(static_cast<std::int64_t>(j), e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y);
    }
    int pairs = 0;
    std::vector<std::int64_t> found;
    for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
        AcArray<int>& list = map[static_cast<int>(i)];
        if (!borders[i].IsFinite())
            continue;
        const AcDbExtents e = borders[i].GetGeomExtents(pad);
        index.Query(e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y, found);
        for (std::int64_t j : found)
            list.append(static_cast<int>(j)); // bounds were added in increasing order
        pairs += static_cast<int>(found.size());
    }
    return pairs;
}

} // namespace

namespace BoundInOpr {

int GetBorderInPerhapsAA(const CArray<CGeBorder>& borders, const AcArray<AcDbPolyline*>& bounds, double pad,
                         std::map<int, AcArray<int>>& map)
{
    std::vector<AcDbExtents> boxes;
    for (int j = 0; j < bounds.length(); ++j) {
        CGeArea a;
        if (bounds[j])
            a.ResignFrom(*bounds[j]);
        boxes.push_back(a.GetGeomExtents());
    }
    return Candidates(borders, boxes, pad, map);
}

int GetBorderInPerhapsAA(const CArray<CGeBorder>& borders, const CArray<CGeArea>& bounds, double pad,
                         std::map<int, AcArray<int>>& map)
{
    std::vector<AcDbExtents> boxes;
    for (const CGeArea& a : bounds)
        boxes.push_back(a.GetGeomExtents());
    return Candidates(borders, boxes, pad, map);
}

} // namespace BoundInOpr
