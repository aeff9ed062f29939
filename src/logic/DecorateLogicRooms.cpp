// Room outlines among walls and columns.
//
// The room search lays each wall on its centre line, closes the gaps where
// walls do not meet, carries the centre lines through the columns and hands
// all these borders to the kernel's area analysis. Every area large enough
// becomes a room area along the wall centre lines, each border carrying the
// width of what it lies on in Tag1. OffsetRoomPoly turns a room area into
// the outline of a floor or ceiling, on the walls' inner faces or on their
// centre lines.
//
// Storeys: walls join only walls and columns of their own storey. Drawings
// often hold their storeys at the same coordinates, so the search runs once
// per storey of the objects it is given and no room takes another storey's
// wall or column.
//
// Temporary entities: each column joint border is attached to a two-vertex
// polyline on the layer "tempLayerName" that carries the joint's width
// through the analysis. Its id joins the caller's list right after the
// append, so a guard over that list (CEraseEnt) erases it on every path.
#include "common/DePrecision.h"
#include "DecorateLogic.h"
#include "logic/DeBound.h"
#include "common/Stamped.h"

#include "common/DeData.h"
#include "common/TVxAcDbOpenAcTion.h"

#include "acad/AcEdCommandLine.h"
#include "acdb/AcDbPolyline.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CAreaOprFast.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcEntity.h"
#include "vxarxbase/VxPrint.h"
#include "vxcadbase/CMovePoly.h"
#include "vxcadbase/VxPoly.h"

#include <algorithm>
#include <map>
#include <memory>
#include <memory_resource>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

const wchar_t* const kUnit = L".\\DecorateLogic";
const wchar_t* const kTempLayer = L"tempLayerName";

constexpr int kWallOpKind = 0;
constexpr int kPoleOpKind = 1;
constexpr double kSmallestRoom = DePrecision::kMinRoomArea; // one square metre; an area of exactly this size stays
constexpr double kParallelAng = DePrecision::kParallelAngle;
constexpr double kTol = DePrecision::kPointTol;

// The walls and columns of one storey.
struct StoreyObjs {
    AcArray<AcDbObjectId> walls;
    AcArray<AcDbObjectId> poles;
};

// The storey of each object by the kernel's rule (ZQPubFun::GetLevel: the
// entity's own floor id, else its component's storey, 0 when unknown),
// with the components' storeys looked up once each.
class CStoreyReader {
public:
    int Get(const AcDbObjectId& id)
    {
        int floorId = 0;
        int comId = -1;
        {
            TVxAcDbOpenAcTion<CVxAcEntity> open;
            CVxAcEntity* ent = nullptr;
            if (open.Open(ent, id, AcDb::kForRead, false, m_unit, __LINE__) != Acad::eOk)
                return 0;
            floorId = ent->GetFloorId();
            comId = ent->GetComId();
        }
        if (floorId > 0)
            return floorId;
        const auto it = m_comStorey.find(comId);
        if (it != m_comStorey.end())
            return it->second;
        int storey = 0;
        if (!CZQComponentManager::GetFloorId(comId, storey) || storey < 0)
            storey = 0;
        m_comStorey.emplace(comId, storey);
        return storey;
    }

private:
    const CString m_unit = kUnit; // made once, not once per open
    std::unordered_map<int, int> m_comStorey;
};

// The objects split by storey, in order of first appearance. Objects of an
// unknown storey (0) go with the one known storey when there is only one;
// with several they form a group of their own.
std::vector<StoreyObjs> GroupByStorey(const AcArray<AcDbObjectId>& walls, const AcArray<AcDbObjectId>& poles)
{
    // Every object's storey first (walls, then columns): the usual drawing
    // of one storey needs no groups at all.
    CStoreyReader reader;
    std::vector<int> storeyOf;
    storeyOf.reserve(static_cast<size_t>(walls.length() + poles.length()));
    std::vector<int> order; // the distinct storeys, in order of first appearance
    for (const AcArray<AcDbObjectId>* ids : {&walls, &poles})
        for (int i = 0; i < ids->length(); ++i) {
            const int storey = reader.Get((*ids)[i]);
            storeyOf.push_back(storey);
            if (std::find(order.begin(), order.end(), storey) == order.end())
                order.push_back(storey);
        }

    std::vector<StoreyObjs> result;
    const bool oneKnown = order.size() == 2 && std::find(order.begin(), order.end(), 0) != order.end();
    if (order.size() <= 1 || oneKnown) {
        // One storey: every object in one group, in the given order.
        result.push_back({walls, poles});
        return result;
    }
    std::map<int, size_t> groupOf;
    for (const int storey : order) {
        groupOf.emplace(storey, result.size());
        result.emplace_back();
    }
    size_t k = 0;
    for (int i = 0; i < walls.length(); ++i)
        result[groupOf[storeyOf[k++]]].walls.append(walls[i]);
    for (int i = 0; i < poles.length(); ++i)
        result[groupOf[storeyOf[k++]]].poles.append(poles[i]);
    return result;
}

// The temporary closing polyline of a joint border: two vertices, the
// border's bulge at the first, the joint's width at both. Appended on the
// temporary layer (made when missing); its id goes to tempIds at once and
// becomes the border's attach object. When the append fails the polyline is
// deleted and the border goes on without one.
void AttachTempPolyline(CGeBorder& border, AcArray<AcDbObjectId>& tempIds)
{
    const double width = static_cast<double>(border.GetTag1());
    auto pl = std::make_unique<AcDbPolyline>();
    pl->addVertexAt(0, AcGePoint2d(border.GetBeginPt().x, border.GetBeginPt().y), border.GetBulge(), width, width);
    pl->addVertexAt(1, AcGePoint2d(border.GetEndPt().x, border.GetEndPt().y), 0.0, width, width);
    AcDbObjectId id;
    if (!ZQPubFun::AppendToDb(pl.get(), kTempLayer, id))
        return; // the polyline is deleted with pl
    pl.release(); // the database owns it now
    tempIds.append(id);
    border.SetAttachObj(id);
}

} // namespace

int CDecorateLogic::AnalyseRoomsOfObjs(const AcArray<AcDbObjectId>& ids, CArray<CGeArea>& areas,
    AcArray<AcDbObjectId>& tempIds)
{
    return DePubFun::Stamped(L"\n FILE:DecorateLogicRooms 6/3/2008 15:42", [&]() -> int {
        AcArray<AcDbObjectId> walls;
        AcArray<AcDbObjectId> poles;
        ZQPubFun::GetObjsSuitGjOp(kWallOpKind, ids, walls);
        ZQPubFun::GetObjsSuitGjOp(kPoleOpKind, ids, poles);

        CArray<CGeArea> rooms; // handed over only when every storey succeeded
        for (const StoreyObjs& storey : GroupByStorey(walls, poles)) {
            BorderMap map;
            BuildBorderMap(storey.walls, map);
            // Each outline is read once, and the walls indexed once, for
            // both neighbour queries.
            ZQPubFun::CObjBodies bodies;
            ZQPubFun::CObjTouchIndex wallIndex(storey.walls, bodies);
            CArray<CGeBorder> bridges;
            CloseGapsBetweenObjs(storey.walls, map, bridges, &wallIndex);
            CArray<CGeBorder> joints;
            JoinWallsAtPoles(storey.walls, storey.poles, map, joints, &wallIndex);

            CArray<CGeBorder> borders;
            CollectMapBorders(map, borders);
            borders.Append(bridges);
            for (INT_PTR i = 0; i < joints.GetSize(); ++i) {
                if (joints[i].IsNull())
                    continue;
                AttachTempPolyline(joints[i], tempIds);
                borders.Add(joints[i]);
            }

            CArray<CGeArea> found;
            if (!CAreaOprFast::AnalyseAreas(borders, found, 0))
                return 0;
            for (INT_PTR i = found.GetSize() - 1; i >= 0; --i)
                if (found[i].GetArea() < kSmallestRoom)
                    found.RemoveAt(i);
            // Most walls border two rooms: each is read once.
            std::pmr::monotonic_buffer_resource pool;
            RoomHosts hosts(&pool);
            hosts.reserve(static_cast<size_t>(borders.GetSize()));
            for (INT_PTR i = 0; i < found.GetSize(); ++i) {
                CGeArea room = std::move(found[i]);
                CheckRoomArea(room, true, &hosts); // kept also when the check fails
                rooms.SetSize(rooms.GetSize() + 1);
                rooms[rooms.GetSize() - 1] = std::move(room);
            }
        }
        if (areas.IsEmpty())
            areas = std::move(rooms);
        else
            areas.Append(rooms);
        return 1;
    });
}

void CDecorateLogic::BuildBorderMap(const AcArray<AcDbObjectId>& walls, BorderMap& map)
{
    // The walls not in the map yet, each once, in id order (walls usually
    // come in rising id order, which needs no sort); a wall's border
    // depends on the wall alone, so any of its repeats gives it.
    std::vector<AcDbObjectId> ids;
    ids.reserve(static_cast<size_t>(walls.length()));
    for (const AcDbObjectId& id : walls)
        if (map.empty() || map.find(id) == map.end())
            ids.push_back(id);
    if (!std::is_sorted(ids.begin(), ids.end()))
        std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());

    const CGeLineOpr* opr = CGeLineOpr::Instance();
    BorderMap::sequence_type entries;
    entries.reserve(ids.size());
    for (const AcDbObjectId& id : ids)
        entries.emplace_back(id, opr->CreateBorder(id));
    if (map.empty())
        map.adopt_sequence(boost::container::ordered_unique_range, std::move(entries));
    else
        map.insert(boost::container::ordered_unique_range, entries.begin(), entries.end());
}

void CDecorateLogic::CloseGapsBetweenObjs(const AcArray<AcDbObjectId>& walls, BorderMap& map,
    CArray<CGeBorder>& bridges, ZQPubFun::CObjTouchIndex* index)
{
    // The neighbours of a wall are the walls whose bodies touch its body
    // (ZQPubFun::GetObjIn at 0.0). Pairs whose centre lines meet already
    // are left alone whether or not their bodies touch, so the exact body
    // test runs only for the pairs whose centre lines do not meet.
    ZQPubFun::CObjBodies bodies;
    std::unique_ptr<ZQPubFun::CObjTouchIndex> own;
    if (!index || index->Candidates().length() != walls.length()) {
        own = std::make_unique<ZQPubFun::CObjTouchIndex>(walls, bodies);
        index = own.get();
    }
    ZQPubFun::CObjTouchIndex& touch = *index;
    const CGeLineOpr* opr = CGeLineOpr::Instance();
    // Each wall's border by position (a repeated wall has its first one's).
    const int n = walls.length();
    std::vector<CGeBorder*> borderAt(static_cast<size_t>(n), nullptr);
    // Walls in rising id order find theirs right after the one before.
    auto hint = map.begin();
    for (int i = 0; i < n; ++i) {
        const int first = touch.First(i);
        if (first != i) {
            borderAt[static_cast<size_t>(i)] = borderAt[static_cast<size_t>(first)];
            continue;
        }
        const auto it = hint != map.end() && hint->first == walls[i] ? hint : map.find(walls[i]);
        if (it != map.end()) {
            borderAt[static_cast<size_t>(i)] = &it->second;
            hint = std::next(it);
        }
    }
    // Each unordered pair is examined once, from the wall listed first. A
    // wall listed before another is done with when the other's turn comes,
    // unless its border is missing or null, which it then stays: so the
    // pairs (i, j) with i < j are all there is to examine, in order.
    std::vector<std::pair<int, int>> pairs;
    touch.NearPairs(0.0, pairs);
    std::vector<char> handled(static_cast<size_t>(n), 0); // by first position
    size_t next = 0;
    for (int i = 0; i < n; ++i) {
        const size_t from = next;
        while (next < pairs.size() && pairs[next].first == i)
            ++next;
        if (touch.First(i) != i)
            continue; // a repeated wall
        CGeBorder* a = borderAt[static_cast<size_t>(i)];
        if (!a || a->IsNull())
            continue;
        CGeBorder& own = *a;
        for (size_t p = from; p < next; ++p) {
            const int pos = pairs[p].second;
            if (handled[static_cast<size_t>(pos)])
                continue;
            CGeBorder* b = borderAt[static_cast<size_t>(pos)];
            if (!b || b->IsNull())
                continue;
            CGeBorder& near = *b;
            if (own.IsMeetWith(near, kTol))
                continue; // they meet already
            if (!touch.Meet(walls[i], pos, 0.0))
                continue; // not neighbours
            if (opr->IsParallel(own, near, kParallelAng, kTol)) {
                AcGePoint3d from;
                AcGePoint3d to;
                GetBridgeBorder(own, near, from, to);
                const CGeBorder bridge(from, to);
                if (!bridge.IsNull())
                    bridges.Add(bridge);
            } else {
                JoinBorderEnds(own, near);
            }
        }
        handled[static_cast<size_t>(i)] = 1;
    }
}

void CDecorateLogic::CollectMapBorders(const BorderMap& map, CArray<CGeBorder>& borders)
{
    for (const auto& entry : map)
        borders.Add(entry.second);
}

int CDecorateLogic::OffsetRoomPoly(CGeArea area, int mode, AcDbPolyline& outline)
{
    AcDbPolyline poly;
    area.GetPoly(poly);
    // An offset that splits the room (a waist narrower than its walls)
    // keeps its largest piece; the others are named, never dropped in
    // silence.
    int leftOut = 0;
    if (mode == 2) {
        VxPoly::AssignPoly(poly, outline);
        CGeLineOpr::Instance()->DealWithSelfIntersect(outline, &leftOut);
    } else {
        // Each edge moves inward by half its width, the half in whole units
        // (truncated) before the sign: 240 and 241 give -120, 115 gives -57.
        AcArray<double> offsets;
        for (int i = 0; i < area.GetCount(); ++i)
            offsets.append(-static_cast<double>(area.GetBorderAt(i).GetTag1() / 2));
        CArray<CGeArea> pieces;
        if (CMovePoly::MovePolyClosed(poly, offsets, pieces, nullptr, 1, kParallelAng, kTol)) {
            pieces[0].GetPoly(outline);
            leftOut = static_cast<int>(pieces.GetSize()) - 1;
        } else {
            VxPoly::AssignPoly(poly, outline);
            CGeLineOpr::Instance()->DealWithSelfIntersect(outline, &leftOut);
        }
    }
    VxPoly::RemoveVertexNotNeed(outline, 3);
    CDeBound::ReportPiecesLeftOut(leftOut);
    return 1;
}
