// Border collection for the line finishes: the raw borders of an outline or
// a drawn line are cut wherever they pass from one host to the next, pieces
// that run through a wall's body are dropped, and once each piece knows its
// host, consecutive pieces of one host are joined again.
//
// Every search between borders and hosts goes through a box-overlap index:
// crossings (CGeLineOpr::GetBorderInsectPt), split points near a border,
// walls near a border (MapObjsToBorders), bounds near a border
// (BoundInOpr::GetBorderInPerhapsAA) and columns near a border. The
// drawing is only read.
#include "DecorateLogic.h"

#include "common/DePrecision.h"
#include "common/DePubFun.h"
#include "common/TVxAcDbOpenAcTion.h"
#include "common/BwcGeometry.h"

#include "acdb/AcDbPolyline.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/VxFunEnt.h"
#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxarxbase/VxFunObject.h"
#include "vxbaseclass/CBoundIntersect.h"
#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/BoundInOpr.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const wchar_t* const kUnit = L".\\DecorateLogic";

// Operation kinds of the hosts.
constexpr int kWallKind = 0;
constexpr int kPoleKind = 1;
constexpr int kBwcKind = 11;
// Components that neither split nor filter (301), nor cut (301, 309).
constexpr int kNoSplitType = 301;
constexpr int kNoCutType = 309;
// Columns whose section splits borders.
constexpr int kSplittingPoleTypes[] = {201, 203};

// Split points closer than this are one point; crossings are found with it,
// and it is the split, crossing and containment tolerance.
constexpr double kSamePointTol = DePrecision::kPointTol;
constexpr double kSplitTol = DePrecision::kPointTol;
constexpr double kCrossTol = DePrecision::kPointTol;
constexpr double kParallelTol = DePrecision::kPointTol;
constexpr double kSplitPointReach = DePrecision::kSplitPointReach;
constexpr double kWallEndOnBorder = DePrecision::kLineEndOnBorderTol;
constexpr double kParallelAngle = DePrecision::kParallelAngle;
// Merge pass of the join: parallel within this angle, gap and span.
constexpr double kMergeAngle = DePrecision::kFineParallelAngle;
constexpr double kMergeGap = DePrecision::kPointTol;
// Bounds and object borders may touch a border when their boxes widened by
// this overlap.
constexpr double kBoundPad = DePrecision::kBoxMargin;
constexpr double kNearPad = DePrecision::kBoxMargin;
// Relation of a border to an outline: inside.
constexpr int kRelationInside = 0;
// A column takes at most this many borders of a chain.
constexpr int kMaxBordersPerPole = 2;

// Component types of entities, each component looked up once per call
// (the project answers from its database).
class CComTypes {
public:
    int Of(const AcDbObjectId& id)
    {
        int comId = -1;
        if (!ZQPubFun::GetComIdFromObjId(id, comId))
            return -1;
        const auto it = m_types.find(comId);
        if (it != m_types.end())
            return it->second;
        return m_types[comId] = CZQComponentManager::GetComType(comId);
    }

private:
    std::map<int, int> m_types;
};

// Ids on shown storeys of the working drawing handled by the operation.
AcDbObjectIdArray ShownObjsOfKind(int kind)
{
    AcDbObjectIdArray ids;
    ZQPubFun::GetObjsOfKey(nullptr, kind, ids);
    ZQPubFun::RemoveEntNotLevelShowed(ids);
    return ids;
}

void AddBox(CBoundIntersect& index, std::int64_t key, const CGeBorder& b, double pad)
{
    if (!b.IsFinite())
        return;
    const AcDbExtents e = b.GetGeomExtents(pad);
    index.AddRegion(key, e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y);
}

// The border crosses the other (bounded, touching within tol counts).
bool Crosses(const CGeBorder& a, const CGeBorder& b, double tol)
{
    AcGePoint3dArray pts;
    return a.IntersectWith(b, pts, tol) > 0;
}

// An end of line lies on border within tol.
bool LineEndsOn(const CGeBorder& line, const CGeBorder& border, double tol)
{
    return border.IsPtOn(line.GetBeginPt(), tol) || border.IsPtOn(line.GetEndPt(), tol);
}

// The border lies inside the closed outline (relation 0).
bool InsideOutline(const CGeBorder& border, const AcDbPolyline& outline)
{
    CGeArea area;
    return area.ResignFrom(outline) && area.GetCount() > 0 &&
           area.GetBorderRelation(border, kCrossTol) == kRelationInside;
}

// The many-wall rule of the body filter: a wall the border crosses and is
// not parallel to removes it when the border lies inside its actual body
// or, failing that, inside its bound.
bool IsInOneOfWalls(const CGeBorder& border, const AcArray<AcDbObjectId>& walls)
{
    const CGeLineOpr& opr = *CGeLineOpr::Instance();
    for (const AcDbObjectId& wall : walls) {
        if (!VxFun::ent::IsObjectValid(wall))
            continue;
        const CGeBorder line = opr.CreateBorder(wall);
        if (line.IsNull() || !Crosses(border, line, kCrossTol))
            continue;
        if (opr.IsParallel(line, border, kParallelAngle, kParallelTol))
            continue;
        AcDbPolyline actual;
        if (DePubFun::GetWallBoundActual(wall, actual) && InsideOutline(border, actual))
            return true;
        AcDbPolyline bound;
        if (ZQPubFun::GetBound(wall, bound) && InsideOutline(border, bound))
            return true;
    }
    return false;
}

// Removes the marked borders in one pass, keeping the order of the rest.
void RemoveMarked(CArray<CGeBorder>& borders, const std::vector<char>& remove)
{
    CArray<CGeBorder> kept;
    for (int i = 0; i < static_cast<int>(borders.GetSize()); ++i)
        if (!remove[static_cast<size_t>(i)])
            kept.Add(borders[i]);
    borders = std::move(kept);
}

} // namespace

int CDecorateLogic::CollectComponentBorders(const CArray<CGeBorder>& in, int withBwc, int filter,
    CArray<CGeBorder>& out)
{
    // Walls, then columns, of shown storeys; components of type 301 take
    // no part.
    AcDbObjectIdArray ids = ShownObjsOfKind(kWallKind);
    ids.append(ShownObjsOfKind(kPoleKind));
    CComTypes types;
    AcDbObjectIdArray hosts;
    for (const AcDbObjectId& id : ids)
        if (types.Of(id) != kNoSplitType)
            hosts.append(id);

    AcArray<AcGePoint3d> points;
    CArray<CGeBorder> crossing;
    for (const AcDbObjectId& id : hosts) {
        {
            TVxAcDbOpenAcTion<CVxAcWall> open;
            CVxAcWall* wall = nullptr;
            if (open.Open(wall, id, AcDb::kForRead, false, kUnit, __LINE__) == Acad::eOk) {
                CGeBorder sides[2];
                const int got[2] = {wall->GetLeftBorder(sides[0]), wall->GetRightBorder(sides[1])};
                for (int k = 0; k < 2; ++k) {
                    if (!got[k] || sides[k].IsNull())
                        continue;
                    points.append(sides[k].GetBeginPt());
                    points.append(sides[k].GetEndPt());
                    crossing.Add(sides[k]);
                }
                continue;
            }
        }
        const int type = types.Of(id);
        if (std::find(std::begin(kSplittingPoleTypes), std::end(kSplittingPoleTypes), type) ==
            std::end(kSplittingPoleTypes))
            continue;
        TVxAcDbOpenAcTion<CVxAcPole> open;
        CVxAcPole* pole = nullptr;
        if (open.Open(pole, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            continue;
        AcDbPolyline section;
        if (!pole->GetJmActual(section))
            continue;
        CArray<CGeBorder> edges;
        AreaOpr::GetBorderFrom(section, edges);
        for (const CGeBorder& e : edges)
            if (!e.IsNull())
                crossing.Add(e);
    }

    // Insulation layers split at the ends of their outer edges only.
    if (withBwc) {
        for (const AcDbObjectId& bwc : ShownObjsOfKind(kBwcKind)) {
            CGeBorder edge;
            if (!DePubFun::GetBwcWbxBorder(bwc, edge) || edge.IsNull())
                continue;
            points.append(edge.GetBeginPt());
            points.append(edge.GetEndPt());
        }
    }

    CGeLineOpr::Instance()->GetBorderInsectPt(in, crossing, points, kSamePointTol);
    VxFun::ent::MoveSamePoints(points, kSamePointTol);

    CArray<CGeBorder> pieces;
    SplitBordersAtPoints(in, points, pieces);
    if (filter)
        FilterBordersByAreas(hosts, pieces);
    out.Append(pieces);
    return 1;
}

int CDecorateLogic::SplitBordersAtPoints(const CArray<CGeBorder>& borders, AcArray<AcGePoint3d> points,
    CArray<CGeBorder>& out)
{
    const int n = static_cast<int>(borders.GetSize());
    if (n == 0)
        return 1;

    // Points near each border by box overlap: borders under 0..n-1, points
    // under n.. with boxes of the reach around them.
    CBoundIntersect index;
    for (int i = 0; i < n; ++i)
        AddBox(index, i, borders[i], kSplitPointReach);
    for (int k = 0; k < points.length(); ++k) {
        const AcGePoint3d& p = points[k];
        index.AddRegion(n + k, p.x - kSplitPointReach, p.y - kSplitPointReach, p.x + kSplitPointReach,
            p.y + kSplitPointReach);
    }
    std::vector<CBoundIntersect::_boundInItem> items;
    if (!points.isEmpty())
        index.GetInBound(items);
    std::vector<std::vector<std::int64_t>> near(static_cast<size_t>(n));
    for (const auto& item : items) {
        if (item.key >= n)
            continue;
        auto& list = near[static_cast<size_t>(item.key)];
        for (std::int64_t k : item.inKeys)
            if (k >= n)
                list.push_back(k - n);
        std::sort(list.begin(), list.end());
    }

    for (int i = 0; i < n; ++i) {
        const CGeBorder& border = borders[i];
        AcArray<AcGePoint3d> own;
        for (std::int64_t k : near[static_cast<size_t>(i)]) {
            const AcGePoint3d& p = points[static_cast<int>(k)];
            if (border.IsPtOn(p, kSplitPointReach))
                own.append(border.GetClosestPoint(p));
        }
        VxFun::ent::SortPoints(own, border);
        CArray<CGeBorder> pieces;
        border.Split(own, pieces, kSplitTol);
        if (pieces.IsEmpty())
            out.Add(border);
        else
            out.Append(pieces);
    }
    return 1;
}

void CDecorateLogic::FilterBordersByAreas(const AcArray<AcDbObjectId>& ids, CArray<CGeBorder>& borders)
{
    std::map<std::int64_t, AcArray<AcDbObjectId>> map;
    MapObjsToBorders(borders, ids, map);
    const CGeLineOpr& opr = *CGeLineOpr::Instance();
    std::vector<char> remove(static_cast<size_t>(borders.GetSize()), 0);
    for (int i = static_cast<int>(borders.GetSize()) - 1; i >= 0; --i) {
        const auto it = map.find(i);
        if (it == map.end() || it->second.isEmpty())
            continue;
        const CGeBorder& border = borders[i];
        const AcArray<AcDbObjectId>& walls = it->second;
        bool gone = false;
        if (walls.length() == 1) {
            if (!VxFun::ent::IsObjectValid(walls[0]))
                continue;
            const CGeBorder line = opr.CreateBorder(walls[0]);
            if (line.IsNull() || LineEndsOn(line, border, kWallEndOnBorder))
                continue;
            gone = Crosses(border, line, kCrossTol);
        } else {
            gone = IsInOneOfWalls(border, walls);
        }
        remove[static_cast<size_t>(i)] = gone ? 1 : 0;
    }
    RemoveMarked(borders, remove);
}

void CDecorateLogic::CutBordersByComponentBounds(const CArray<CGeBorder>& borders, const AcArray<AcDbObjectId>& ids,
    CArray<CGeBorder>& out)
{
    out.RemoveAll();
    std::vector<std::unique_ptr<AcDbPolyline>> owned;
    AcArray<AcDbPolyline*> bounds;
    CComTypes types;
    for (const AcDbObjectId& id : ids) {
        const int type = types.Of(id);
        if (type == kNoSplitType || type == kNoCutType)
            continue;
        auto bound = std::make_unique<AcDbPolyline>();
        if (!ZQPubFun::GetActualBound(id, *bound))
            continue;
        bounds.append(bound.get());
        owned.push_back(std::move(bound));
    }
    std::map<int, AcArray<int>> candidates;
    BoundInOpr::GetBorderInPerhapsAA(borders, bounds, kBoundPad, candidates);
    for (int i = 0; i < static_cast<int>(borders.GetSize()); ++i) {
        const CGeBorder& border = borders[i];
        AcGePoint3dArray cuts;
        if (const auto it = candidates.find(i); it != candidates.end())
            for (int k : it->second) {
                int count = 0;
                border.IntersectWith(*bounds[k], count, cuts, kCrossTol);
            }
        CArray<CGeBorder> pieces;
        border.Split(cuts, pieces);
        if (pieces.IsEmpty())
            out.Add(border);
        else
            out.Append(pieces);
    }
}

void CDecorateLogic::JoinBordersWithSameAttach(AcDbDatabase* db, CArray<CGeBorder>& borders)
{
    // Merge pass: a merged border is tested again against its new next
    // one, so a run of pieces of one host becomes one border.
    if (!borders.IsEmpty()) {
        CArray<CGeBorder> merged;
        CGeBorder a = borders[0];
        for (int i = 1; i < static_cast<int>(borders.GetSize()); ++i) {
            const CGeBorder& b = borders[i];
            const bool merge = a.GetAttachObj() == b.GetAttachObj() &&
                               a.GetEndPt().distanceTo(b.GetBeginPt()) < kMergeGap &&
                               a.IsParallelTo(b, kMergeAngle, kParallelTol) &&
                               a.GetBeginPt().distanceTo(b.GetEndPt()) > kMergeGap;
            if (merge && a.Extend(0, b.GetEndPt()))
                continue;
            merged.Add(a);
            a = b;
        }
        merged.Add(a);
        borders = std::move(merged);
    }

    // Column pass: the borders lying in columns of every storey are taken
    // out, and the chain is joined through them.
    AcDbObjectIdArray poles;
    ZQPubFun::GetObjsOfKey(db, kPoleKind, poles);
    CArray<CGeBorder> poleBorders;
    GetBordersOnPoles(poles, borders, poleBorders);
    CArray<CGeBorder> joined;
    CGeLineOpr::Instance()->JoinEntWithSameAttach(borders, poleBorders, joined);
    borders = joined;
}

void CDecorateLogic::GetBordersOnPoles(const AcArray<AcDbObjectId>& poles, CArray<CGeBorder>& borders,
    CArray<CGeBorder>& out)
{
    const int n = static_cast<int>(borders.GetSize());
    if (n == 0 || poles.isEmpty())
        return;
    // Outlines of the columns; borders under 0..n-1, columns under n..
    std::vector<CGeArea> outlines(static_cast<size_t>(poles.length()));
    CBoundIntersect index;
    for (int i = 0; i < n; ++i)
        AddBox(index, i, borders[i], kCrossTol);
    for (int c = 0; c < poles.length(); ++c) {
        CGeArea& area = outlines[static_cast<size_t>(c)];
        if (!VxFun::GetArea(poles[c], area) || area.GetCount() == 0)
            continue;
        AcDbPolyline pl;
        area.GetPoly(pl);
        AcDbExtents e;
        if (pl.getGeomExtents(e) != Acad::eOk)
            continue;
        index.AddRegion(n + c, e.minPoint().x - kCrossTol, e.minPoint().y - kCrossTol, e.maxPoint().x + kCrossTol,
            e.maxPoint().y + kCrossTol);
    }
    std::vector<CBoundIntersect::_boundInItem> items;
    index.GetInBound(items);
    std::vector<std::vector<int>> near(static_cast<size_t>(poles.length()));
    for (const auto& item : items) {
        if (item.key < n)
            continue;
        auto& list = near[static_cast<size_t>(item.key - n)];
        for (std::int64_t k : item.inKeys)
            if (k < n)
                list.push_back(static_cast<int>(k));
        std::sort(list.begin(), list.end(), std::greater<int>());
    }

    // Columns in list order, borders from the last; a border taken by one
    // column is gone for the next.
    std::vector<char> taken(static_cast<size_t>(n), 0);
    for (int c = 0; c < poles.length(); ++c) {
        const CGeArea& area = outlines[static_cast<size_t>(c)];
        int count = 0;
        for (int i : near[static_cast<size_t>(c)]) {
            if (count >= kMaxBordersPerPole)
                break;
            if (taken[static_cast<size_t>(i)] || area.GetBorderRelation(borders[i], kCrossTol) != kRelationInside)
                continue;
            taken[static_cast<size_t>(i)] = 1;
            out.Add(borders[i]);
            ++count;
        }
    }
    RemoveMarked(borders, taken);
}

void CDecorateLogic::RemoveBordersInPoles(const AcArray<AcDbObjectId>& poles, CArray<CGeBorder>& borders)
{
    CArray<CGeBorder> inPoles;
    GetBordersOnPoles(poles, borders, inPoles);
}

void CDecorateLogic::FilterBordersByObjBorders(const CArray<CGeBorder>& objBorders, CArray<CGeBorder>& borders)
{
    std::map<int, AcArray<int>> near;
    MapBordersToNearBorders(borders, objBorders, near);
    std::vector<char> marked(static_cast<size_t>(borders.GetSize()), 0);
    for (int i = static_cast<int>(borders.GetSize()) - 1; i >= 0; --i) {
        const auto it = near.find(i);
        if (it == near.end() || it->second.isEmpty())
            continue;
        const CGeBorder& border = borders[i];
        const AcArray<int>& cands = it->second;
        bool remove = false;
        if (cands.length() == 1) {
            const CGeBorder& obj = objBorders[cands[0]];
            remove = !LineEndsOn(obj, border, kWallEndOnBorder) && Crosses(border, obj, kCrossTol);
        } else {
            for (int k : cands)
                if (Crosses(border, objBorders[k], kCrossTol)) {
                    remove = true;
                    break;
                }
        }
        marked[static_cast<size_t>(i)] = remove ? 1 : 0;
    }
    RemoveMarked(borders, marked);
}

int CDecorateLogic::MapBordersToNearBorders(const CArray<CGeBorder>& borders, const CArray<CGeBorder>& objBorders,
    std::map<int, AcArray<int>>& map)
{
    map.clear();
    const int n = static_cast<int>(borders.GetSize());
    for (int i = 0; i < n; ++i)
        map[i];
    if (n == 0 || objBorders.IsEmpty())
        return 0;
    CBoundIntersect index;
    for (int i = 0; i < n; ++i)
        AddBox(index, i, borders[i], kNearPad);
    for (int k = 0; k < static_cast<int>(objBorders.GetSize()); ++k)
        AddBox(index, n + k, objBorders[k], kNearPad);
    std::vector<CBoundIntersect::_boundInItem> items;
    index.GetInBound(items);
    int pairs = 0;
    for (const auto& item : items) {
        if (item.key >= n)
            continue;
        std::vector<int> list;
        for (std::int64_t k : item.inKeys)
            if (k >= n)
                list.push_back(static_cast<int>(k - n));
        std::sort(list.begin(), list.end());
        AcArray<int>& entry = map[static_cast<int>(item.key)];
        for (int k : list)
            entry.append(k);
        pairs += static_cast<int>(list.size());
    }
    return pairs;
}
