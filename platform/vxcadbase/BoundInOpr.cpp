#include "BoundInOpr.h"

#include "acdb/AcDbPolyline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Box {
    double minX, minY, maxX, maxY;
    int index;
    bool isBound;
};

bool Finite(const AcDbExtents& e)
{
    return std::isfinite(e.minPoint().x) && std::isfinite(e.minPoint().y) && std::isfinite(e.maxPoint().x) &&
           std::isfinite(e.maxPoint().y);
}

int Sweep(const CArray<CGeBorder>& borders, const std::vector<AcDbExtents>& boundBoxes, double pad,
          std::map<int, AcArray<int>>& map)
{
    map.clear();
    if (!std::isfinite(pad) || pad < 0)
        pad = 0;
    std::vector<Box> boxes;
    for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
        map[static_cast<int>(i)];
        if (!borders[i].IsFinite())
            continue;
        const AcDbExtents e = borders[i].GetGeomExtents(pad);
        boxes.push_back({e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y, static_cast<int>(i), false});
    }
    for (size_t j = 0; j < boundBoxes.size(); ++j) {
        AcDbExtents e = boundBoxes[j];
        if (e.isEmpty() || !Finite(e))
            continue;
        e.expandBy(pad);
        boxes.push_back({e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y, static_cast<int>(j), true});
    }
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.minX < b.minX; });
    // Active lists of borders and bounds whose x range is still open.
    std::vector<const Box*> activeBorders, activeBounds;
    int pairs = 0;
    for (const Box& b : boxes) {
        auto prune = [&](std::vector<const Box*>& act) {
            act.erase(std::remove_if(act.begin(), act.end(), [&](const Box* a) { return a->maxX < b.minX; }),
                      act.end());
        };
        prune(activeBorders);
        prune(activeBounds);
        const std::vector<const Box*>& others = b.isBound ? activeBorders : activeBounds;
        for (const Box* o : others) {
            if (o->minY > b.maxY || b.minY > o->maxY)
                continue;
            const int border = b.isBound ? o->index : b.index;
            const int bound = b.isBound ? b.index : o->index;
            map[border].append(bound);
            ++pairs;
        }
        (b.isBound ? activeBounds : activeBorders).push_back(&b);
    }
    for (auto& kv : map) {
        std::vector<int> v(kv.second.begin(), kv.second.end());
        std::sort(v.begin(), v.end());
        kv.second.removeAll();
        for (int x : v)
            kv.second.append(x);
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
    return Sweep(borders, boxes, pad, map);
}

int GetBorderInPerhapsAA(const CArray<CGeBorder>& borders, const CArray<CGeArea>& bounds, double pad,
                         std::map<int, AcArray<int>>& map)
{
    std::vector<AcDbExtents> boxes;
    for (const CGeArea& a : bounds)
        boxes.push_back(a.GetGeomExtents());
    return Sweep(borders, boxes, pad, map);
}

} // namespace BoundInOpr
