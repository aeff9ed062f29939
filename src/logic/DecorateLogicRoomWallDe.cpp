// Wall finishes of new rooms: the containment tree of the rooms and one
// shared pool of candidate faces handed out over it, inner rooms first.
//
// The pool holds the sides and closed-end caps of the walls, the edges of
// the columns between rooms and the outer edges of insulation layers, each
// face less the stretches insulation layers lie on, cut where it meets a
// neighbouring face and cleared of the pieces inside a crossing body. A
// room takes the faces inside its centre-line outline; what its inner rooms
// took is no longer there, so the hall gets the outer faces of the store
// inside it and the store its inner faces.
//
// Candidates near each other, faces near a room and faces in a column come
// from the box index (CBoundIntersect), never from testing every pair.
#include "DecorateLogic.h"

#include "common/BwcGeometry.h"
#include "common/DeData.h"
#include "common/DePrecision.h"
#include "common/TVxAcDbOpenAcTion.h"

#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "qvlogikernel/CFjReDe.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/CGjOp.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcTrimableEnt.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxarxbase/VxFunObject.h"
#include "acad/AcEdCommandLine.h"
#include "vxbaseclass/CBoundIntersect.h"
#include "vxzqgjdata/GjParamZs.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_map>

namespace {

const wchar_t* const kUnit = L".\\DecorateLogicRoomWallDe";

constexpr double kCoverTol = DePrecision::kJoinTol;
constexpr double kTol = DePrecision::kPointTol;
constexpr double kInBodyTol = DePrecision::kFaceInBodyTol;
constexpr int kInside = 0; // CGeArea::GetBorderRelation
constexpr int kDrawNameShown = 0;

void AddBox(CBoundIntersect& index, std::int64_t key, const AcDbExtents& box)
{
    index.Add(key, box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y);
}

std::vector<std::int64_t> QueryBox(const CBoundIntersect& index, const AcDbExtents& box)
{
    std::vector<std::int64_t> keys;
    index.Query(box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y, keys);
    return keys;
}

// The bodies a face may lie in, read once per object for one search.
class CBodyCache {
public:
    enum class Kind { None, Pole, Trimable, Bwc };
    struct Body {
        Kind kind = Kind::None;
        CGeArea outline;
        CGeBorder centre; // trimmable entities
    };

    const Body& Get(const AcDbObjectId& id)
    {
        auto [it, fresh] = m_bodies.try_emplace(id.asOldId());
        if (fresh)
            Read(id, it->second);
        return it->second;
    }

private:
    static void Read(const AcDbObjectId& id, Body& body)
    {
        if (VxFun::ent::IsKindOf(id, CVxAcPole::desc())) {
            if (VxFun::GetArea(id, body.outline))
                body.kind = Kind::Pole;
            return;
        }
        if (VxFun::ent::IsKindOf(id, CVxAcTrimableEnt::desc())) {
            AcDbPolyline actual;
            {
                TVxAcDbOpenAcTion<CVxAcTrimableEnt> open;
                CVxAcTrimableEnt* ent = nullptr;
                if (open.Open(ent, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
                    return;
                body.centre = ent->GetLCent();
                if (!ent->GetBoundActual(actual))
                    return;
            }
            if (body.outline.ResignFrom(actual))
                body.kind = Kind::Trimable;
            return;
        }
        if (VxFun::ent::IsKindOf(id, CVxAcBwc::desc())) {
            CGjOp* op = nullptr;
            AcDbPolyline boundary;
            if (CRegistOpSingle::GetMe(CRegistOpSingle::EOpSingle_Bwc, op) && op && op->GetBoundary(id, boundary) &&
                body.outline.ResignFrom(boundary))
                body.kind = Kind::Bwc;
        }
    }

    std::unordered_map<std::uint64_t, Body> m_bodies;
};

int IsBorderInBodies(CBodyCache& cache, const CGeBorder& border, const AcArray<AcDbObjectId>& objects, double tol)
{
    for (const AcDbObjectId& id : objects) {
        const CBodyCache::Body& body = cache.Get(id);
        switch (body.kind) {
        case CBodyCache::Kind::None:
            continue;
        case CBodyCache::Kind::Trimable:
            // A face never counts as inside its own wall or a parallel one.
            if (CGeLineOpr::Instance()->IsParallel(border, body.centre, DePrecision::kParallelAngle, kTol))
                continue;
            break;
        default:
            break;
        }
        if (body.outline.IsBorderIn(border, tol))
            return 1;
    }
    return 0;
}

// candidate less every cutter lying on it, the cutters taken one after the
// other on what the earlier ones left. 1 when anything was cut off (pieces
// then replace the candidate), 0 when no cutter overlaps it.
int SubtractCutters(const CGeBorder& candidate, const CArray<CGeBorder>& cutters, const CBoundIntersect& cutterIndex,
                    CArray<CGeBorder>& pieces)
{
    const std::vector<std::int64_t> near = QueryBox(cutterIndex, candidate.GetGeomExtents(kTol));
    CArray<CGeBorder> current;
    current.Add(candidate);
    int cut = 0;
    for (const std::int64_t k : near) {
        CArray<CGeBorder> next;
        for (const CGeBorder& piece : current)
            cut |= CGeLineOpr::Instance()->Subtract(piece, cutters[static_cast<int>(k)], next, kTol);
        current = next;
    }
    if (cut)
        pieces = current;
    return cut;
}

// The pool with the box index of its borders; taken borders leave it at the
// end of the walk, the rest keep their order.
struct BorderPool {
    CArray<CGeBorder>& borders;
    std::vector<char> taken;
    CBoundIntersect index;

    explicit BorderPool(CArray<CGeBorder>& pool) : borders(pool), taken(pool.GetSize(), 0)
    {
        for (int i = 0; i < pool.GetSize(); ++i)
            AddBox(index, i, pool[i].GetGeomExtents(kTol));
    }
    // Takes the borders inside the outline (relation inside, tolerance 1),
    // in pool order.
    void TakeInside(const CGeArea& outline, CArray<CGeBorder>& out)
    {
        std::vector<std::int64_t> keys = QueryBox(index, outline.GetGeomExtents(kTol));
        std::sort(keys.begin(), keys.end());
        for (const std::int64_t k : keys) {
            const int i = static_cast<int>(k);
            if (taken[i] || outline.GetBorderRelation(borders[i], kTol) != kInside)
                continue;
            taken[i] = 1;
            out.Add(borders[i]);
        }
    }
    void Compact()
    {
        CArray<CGeBorder> rest;
        for (int i = 0; i < borders.GetSize(); ++i)
            if (!taken[i])
                rest.Add(borders[i]);
        borders = rest;
        taken.assign(borders.GetSize(), 0);
    }
};

} // namespace

void CDecorateLogic::BuildAreaTree(const AcArray<AcDbObjectId>& ids, const CArray<CGeArea>& outlines, AreaTree& nodes)
{
    nodes.clear();
    if (ids.length() != outlines.GetSize())
        return;
    std::vector<int> order(ids.length());
    std::iota(order.begin(), order.end(), 0);
    std::vector<double> areas(order.size());
    for (int i = 0; i < ids.length(); ++i)
        areas[i] = outlines[i].GetArea();
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return areas[a] < areas[b]; });

    AreaTree list;
    for (const int i : order) {
        // A repeated room keeps the outline of its first listing.
        int first = i;
        for (int j = 0; j < i; ++j)
            if (ids[j] == ids[i]) {
                first = j;
                break;
            }
        auto node = std::make_unique<AreaNode>();
        node->room = ids[i];
        node->area = std::make_unique<CGeArea>(outlines[first]);
        list.push_back(std::move(node));
    }
    // Ascending areas: the first later node covering a node is its direct
    // parent. Candidates are the later nodes whose boxes hold its box.
    CBoundIntersect boxes;
    for (std::size_t i = 0; i < list.size(); ++i)
        AddBox(boxes, static_cast<std::int64_t>(i), list[i]->area->GetGeomExtents());
    std::vector<AreaNode*> parentOf(list.size(), nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::vector<std::int64_t> near = QueryBox(boxes, list[i]->area->GetGeomExtents());
        std::sort(near.begin(), near.end());
        for (const std::int64_t k : near) {
            const std::size_t j = static_cast<std::size_t>(k);
            if (j > i && list[j]->area->IsCover(*list[i]->area, kCoverTol)) {
                parentOf[i] = list[j].get();
                break;
            }
        }
    }
    AreaTree top;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (parentOf[i])
            parentOf[i]->children.push_back(std::move(list[i]));
        else
            top.push_back(std::move(list[i]));
    }
    list = std::move(top);
    nodes = std::move(list);
}

int CDecorateLogic::IsObjInArea(const AcDbObjectId& id, const CGeArea& outline)
{
    CGeArea own;
    if (!VxFun::GetArea(id, own))
        return 0;
    return outline.IsCover(own, kCoverTol) ? 1 : 0;
}

int CDecorateLogic::IsBorderInComponent(const CGeBorder& border, const AcArray<AcDbObjectId>& objects, double tol)
{
    CBodyCache cache;
    return IsBorderInBodies(cache, border, objects, tol);
}

void CDecorateLogic::GetRoomOutlineBorders(const AcArray<AcDbObjectId>& walls, const AcArray<AcDbObjectId>& poles,
                                           const AcArray<AcDbObjectId>& bwcs, CArray<CGeBorder>& out)
{
    CArray<CGeBorder> candidates;
    // Wall sides, and a cap across each closed end.
    for (const AcDbObjectId& wall : walls) {
        TVxAcDbOpenAcTion<CVxAcTrimableEnt> open;
        CVxAcTrimableEnt* ent = nullptr;
        if (open.Open(ent, wall, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            continue;
        CGeBorder left, right;
        const bool hasLeft = ent->GetLeftBorder(left) != 0;
        const bool hasRight = ent->GetRightBorder(right) != 0;
        for (CGeBorder* side : {hasLeft ? &left : nullptr, hasRight ? &right : nullptr}) {
            if (!side)
                continue;
            side->SetAttachObj(wall);
            candidates.Add(*side);
        }
        if (!hasLeft || !hasRight)
            continue;
        if (ent->IsBeginClose()) {
            CGeBorder cap(left.GetBeginPt(), right.GetBeginPt());
            cap.SetAttachObj(wall);
            candidates.Add(cap);
        }
        if (ent->IsEndClose()) {
            CGeBorder cap(left.GetEndPt(), right.GetEndPt());
            cap.SetAttachObj(wall);
            candidates.Add(cap);
        }
    }
    // Column edges.
    for (const AcDbObjectId& pole : poles) {
        CArray<CGeBorder> edges;
        VxFun::GetBorderFrom(pole, edges);
        for (CGeBorder& e : edges) {
            e.SetAttachObj(pole);
            candidates.Add(e);
        }
    }
    // Faces under insulation: each candidate less every layer lying on it,
    // all layers taken off one after the other (a face under two layers
    // comes out once, not once per layer).
    CArray<CGeBorder> cutters;
    CBoundIntersect cutterIndex;
    for (const AcDbObjectId& bwc : bwcs) {
        const CGeBorder cutter = CGeLineOpr::Instance()->CreateBorder(bwc);
        AddBox(cutterIndex, cutters.GetSize(), cutter.GetGeomExtents(kTol));
        cutters.Add(cutter);
    }
    if (!cutters.IsEmpty()) {
        CArray<CGeBorder> kept;
        for (const CGeBorder& candidate : candidates) {
            CArray<CGeBorder> pieces;
            if (SubtractCutters(candidate, cutters, cutterIndex, pieces))
                kept.Append(pieces);
            else
                kept.Add(candidate);
        }
        candidates = kept;
    }
    // The layers' outer edges take the place of the faces they cover.
    for (const AcDbObjectId& bwc : bwcs) {
        CGeBorder outer;
        if (!DePubFun::GetBwcWbxBorder(bwc, outer))
            continue;
        outer.SetAttachObj(bwc);
        candidates.Add(outer);
    }

    // Cut each candidate where its neighbours meet it; drop the pieces in a
    // neighbour's body.
    std::map<int, AcArray<int>> nearMap;
    CGeLineOpr::Instance()->GetBorderInPerhaps(candidates, nearMap, kTol);
    CBodyCache bodies;
    for (const auto& [i, near] : nearMap) {
        const CGeBorder& candidate = candidates[i];
        CArray<CGeBorder> neighbours;
        AcArray<AcDbObjectId> objects;
        for (const int j : near) {
            neighbours.Add(candidates[j]);
            const AcDbObjectId obj = candidates[j].GetAttachObj();
            if (obj != candidate.GetAttachObj() && !obj.isNull() && !objects.contains(obj))
                objects.append(obj);
        }
        CArray<CGeBorder> one;
        one.Add(candidate);
        AcGePoint3dArray pts;
        CGeLineOpr::Instance()->GetBorderInsectPt(one, neighbours, pts, kTol);
        CArray<CGeBorder> pieces;
        if (pts.isEmpty() || !candidate.Split(pts, pieces, kTol) || pieces.IsEmpty()) {
            pieces.RemoveAll();
            pieces.Add(candidate);
        }
        for (const CGeBorder& piece : pieces)
            if (!IsBorderInBodies(bodies, piece, objects, kInBodyTol))
                out.Add(piece);
    }
}

void CDecorateLogic::JoinBordersOfSameHost(const CArray<CGeBorder>& borders, CArray<CGeBorder>& out)
{
    std::vector<AcDbObjectId> hosts;
    std::unordered_map<std::uint64_t, CArray<CGeBorder>> groups;
    for (const CGeBorder& b : borders) {
        auto [it, fresh] = groups.try_emplace(b.GetAttachObj().asOldId());
        if (fresh)
            hosts.push_back(b.GetAttachObj());
        it->second.Add(b);
    }
    for (const AcDbObjectId& host : hosts) {
        CArray<CGeBorder> joined;
        CGeLineOpr::Instance()->JoinEntOfSametype(groups[host.asOldId()], joined, kTol);
        out.Append(joined);
    }
}

namespace {

// What one room made in the walk, in walk order.
struct NodeFinishes {
    AcDbObjectId room;
    int comId = -1;
    AcArray<AcDbObjectId> wallDes;
    AcArray<AcDbObjectId> wainscot;
    AcArray<AcDbObjectId> skirting;
};

void WalkAreaNodes(CDecorateLogic& logic, const CDecorateLogic::AreaTree& nodes, BorderPool& pool,
                   std::vector<NodeFinishes>& made)
{
    for (const auto& node : nodes) {
        if (!node->children.empty())
            WalkAreaNodes(logic, node->children, pool, made);
        CArray<CGeBorder> inside;
        pool.TakeInside(*node->area, inside);
        CArray<CGeBorder> joined;
        logic.JoinBordersOfSameHost(inside, joined);
        int comId = -1;
        if (!ZQPubFun::GetComIdFromObjId(node->room, comId)) {
            // Its faces are used up all the same: they are the room's, not
            // the enclosing room's.
            acutPrintf(L"\n房间的构件无法读取，未生成该房间的墙面装饰。");
            continue;
        }
        NodeFinishes finishes;
        finishes.room = node->room;
        finishes.comId = comId;
        for (CGeBorder& b : joined) {
            logic.OrientBorderToHost(b);
            AcDbObjectId id;
            if (logic.CreateWallDeOfBorder(comId, b, id))
                finishes.wallDes.append(id);
        }
        made.push_back(std::move(finishes));
    }
}

// Wainscot (strQq) and skirting (strTjx) of the rooms' wall finishes, made
// in one pass per component over all rooms naming it (each pass compares
// with the pieces already in the drawing once, not once per room), then
// handed back to the room of their wall finish.
void MakeQQTJOfNodes(CDecorateLogic& logic, std::vector<NodeFinishes>& made)
{
    for (const wchar_t* key : {GjParam::Zs::strQq, GjParam::Zs::strTjx}) {
        const bool wainscot = key == GjParam::Zs::strQq;
        std::map<int, std::vector<std::size_t>> byComponent;
        for (std::size_t i = 0; i < made.size(); ++i) {
            const int pieceCom = CDecorateLogic::GetRoomAttrCom(made[i].comId, key);
            if (pieceCom > 0 && !made[i].wallDes.isEmpty())
                byComponent[pieceCom].push_back(i);
        }
        for (const auto& [pieceCom, nodes] : byComponent) {
            AcArray<AcDbObjectId> walls;
            std::unordered_map<std::uint64_t, std::size_t> roomOfWall;
            for (const std::size_t i : nodes)
                for (const AcDbObjectId& w : made[i].wallDes) {
                    walls.append(w);
                    roomOfWall.emplace(w.asOldId(), i);
                }
            AcArray<AcDbObjectId> pieces;
            logic.CreateQQTJOfWallDes(walls, pieceCom, pieces, kDrawNameShown);
            for (const AcDbObjectId& p : pieces) {
                AcDbObjectId wall;
                {
                    TVxAcDbOpenAcTion<CVxAcWallDerocate> open;
                    CVxAcWallDerocate* de = nullptr;
                    if (open.Open(de, p, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk ||
                        !de->GetAttachWallDe(wall))
                        continue;
                }
                const auto it = roomOfWall.find(wall.asOldId());
                if (it == roomOfWall.end())
                    continue;
                (wainscot ? made[it->second].wainscot : made[it->second].skirting).append(p);
            }
        }
    }
}

} // namespace

void CDecorateLogic::CreateWallDeOfAreaNodes(const AreaTree& nodes, CArray<CGeBorder>& pool,
                                             AcArray<AcDbObjectId>& out)
{
    BorderPool shared(pool);
    std::vector<NodeFinishes> made;
    WalkAreaNodes(*this, nodes, shared, made);
    shared.Compact();
    MakeQQTJOfNodes(*this, made);
    for (const NodeFinishes& room : made) {
        AcArray<AcDbObjectId> collected = room.wallDes;
        collected.append(room.wainscot);
        collected.append(room.skirting);
        out.append(collected);
        if (collected.isEmpty())
            continue;
        AcArray<AcDbObjectId> ceilings, oldWallDes;
        AcDbObjectId floor;
        CFjReDe::GetReToJf(room.room, ceilings, floor, oldWallDes);
        CFjReDe::SetReToJf(room.room, ceilings, floor, collected, 0);
    }
}

void CDecorateLogic::CreateWallDeOfRooms(const AcArray<AcDbObjectId>& roomIds, const CArray<CGeArea>& outlines,
                                         const AcArray<AcDbObjectId>& boundaryObjs, int bwcMode,
                                         AcArray<AcDbObjectId>& out)
{
    AreaTree tree;
    BuildAreaTree(roomIds, outlines, tree);
    if (tree.empty())
        return;

    // Columns and layers of the storeys shown: those of a hidden storey at
    // the same plan coordinates are no hosts of these rooms.
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcArray<AcDbObjectId> poles, bwcs;
    ZQPubFun::GetObjsOfKey(db, CRegistOpSingle::EOpSingle_Pole, poles);
    ZQPubFun::GetObjsOfKey(db, CRegistOpSingle::EOpSingle_Bwc, bwcs);
    ZQPubFun::RemoveEntNotLevelShowed(poles);
    ZQPubFun::RemoveEntNotLevelShowed(bwcs);
    if (bwcMode == 1) {
        ZQPubFun::ObjInTable inRooms;
        ZQPubFun::GetObjIn(roomIds, bwcs, inRooms, 0.0);
        AcArray<AcDbObjectId> used;
        for (const ZQPubFun::ObjInItem& item : inRooms)
            if (item.ids)
                used.append(*item.ids);
        DePubFun::RemoveRepeatIds(used);
        bwcs = used;
    }

    // Columns standing wholly inside a room give it nothing.
    CBoundIntersect roomIndex;
    for (int i = 0; i < outlines.GetSize(); ++i)
        AddBox(roomIndex, i, outlines[i].GetGeomExtents());
    AcArray<AcDbObjectId> between;
    for (const AcDbObjectId& pole : poles) {
        CGeArea own;
        if (!VxFun::GetArea(pole, own))
            continue;
        bool inRoom = false;
        for (const std::int64_t k : QueryBox(roomIndex, own.GetGeomExtents()))
            if (outlines[static_cast<int>(k)].IsCover(own, kCoverTol)) {
                inRoom = true;
                break;
            }
        if (!inRoom)
            between.append(pole);
    }

    AcArray<AcDbObjectId> walls;
    ZQPubFun::GetObjsSuitGjOp(CRegistOpSingle::EOpSingle_Wall, boundaryObjs, walls);

    CArray<CGeBorder> pool;
    GetRoomOutlineBorders(walls, between, bwcs, pool);
    // Faces passing through a column are no faces of a room.
    {
        BorderPool inPoles(pool);
        for (const AcDbObjectId& pole : between) {
            CGeArea own;
            if (!VxFun::GetArea(pole, own))
                continue;
            CArray<CGeBorder> dropped;
            inPoles.TakeInside(own, dropped);
        }
        inPoles.Compact();
    }
    CreateWallDeOfAreaNodes(tree, pool, out);
}
