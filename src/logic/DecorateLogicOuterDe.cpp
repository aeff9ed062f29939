// Exterior wall finishes along the whole outer-wall outline of the shown
// storeys.
//
// The outline's closed loops and its open runs are laid apart. A closed
// loop is split at its hosts, completed through the columns (types 201 and
// 203) that stand on it, cleared of the stretches inside wall bodies and
// given its hosts again; a piece on an insulation layer moves onto the
// layer's outer face, and at such corners the moved pieces are trimmed to
// each other. Every piece then gets the component of its host's surface
// class. Open runs take the same road without the closing and the corner
// trim.
//
// Corners: every piece on insulation is moved before any corner is
// trimmed, so each trim works on the final lines whatever the order of the
// pieces, and a trim moves a piece's end to the crossing whether that
// shortens or lengthens it.
#include "DecorateLogic.h"

#include "LineDeBuild.h"

#include "common/BwcGeometry.h"
#include "common/DeComType.h"
#include "common/DePrecision.h"

#include "acad/AcEdCommandLine.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CAreaOprFast.h"
#include "qvlogikernel/CCorrectByGJ.h"
#include "qvlogikernel/CEraseEnt.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxarxbase/VxFunObject.h"
#include "vxcadbase/AreaOpr.h"

#include <set>
#include <vector>

namespace {

// A border of the outline equal to a closed loop's border within this is
// part of the loop.
constexpr double kSameBorderTol = DePrecision::kPointTol;
// Corner tests of the moved pieces.
constexpr double kCornerJoinTol = DePrecision::kCornerJoinTol;
constexpr double kCornerParallelAngle = DePrecision::kFineParallelAngle;
constexpr double kCornerParallelTol = DePrecision::kPointTol;
// Crossing of an outline border with a column's bound.
constexpr double kPoleCrossTol = DePrecision::kPointTol;

// A group's component, 0 when it has none or it makes no wall finish (the
// message says so once).
int GroupCom(int comId)
{
    if (comId <= 0)
        return 0;
    if (!DeLogic::IsComOfKind(DeLogic::LineDeKind::WallDe, CZQComponentManager::GetComType(comId))) {
        DeLogic::PrintWrongComKind(DeLogic::LineDeKind::WallDe, comId);
        return 0;
    }
    return comId;
}

void ClearAttach(CArray<CGeBorder>& borders)
{
    DeLogic::ClearAttach(borders);
}

bool IsBwcHost(const CGeBorder& b)
{
    return !b.GetAttachObj().isNull() && VxFun::ent::IsKindOf(b.GetAttachObj(), CVxAcBwc::desc());
}

} // namespace

int CDecorateLogic::CreateOuterWallDe(int cls0Com, int cls1Com, int otherCom, int withBwc,
                                      AcArray<AcDbObjectId>& ids)
{
    const int coms[3] = {GroupCom(cls0Com), GroupCom(cls1Com), GroupCom(otherCom)};
    AcDbDatabase* db = DeLogic::WorkingDb();
    CArray<CGeBorder> outline = DeLogic::OuterOutlineBorders(db);

    // The closed loops, and what is left of the outline: the open runs.
    CArray<CGeArea> areas;
    CAreaOprFast::AnalyseAreas(outline, areas, 0);
    std::vector<char> inLoop(outline.GetSize(), 0);
    for (int a = 0; a < areas.GetSize(); ++a) {
        std::map<int, AcArray<int>> near;
        MapBordersToNearBorders(outline, areas[a].GetBorders(), near);
        for (const auto& [i, cands] : near)
            for (int k : cands)
                if (!inLoop[i] && outline[i].IsEqual(areas[a].GetBorderAt(k), kSameBorderTol))
                    inLoop[i] = 1;
    }
    CArray<CGeBorder> open;
    for (int i = 0; i < outline.GetSize(); ++i)
        if (!inLoop[i])
            open.Add(outline[i]);

    AcDbObjectIdArray walls;
    ZQPubFun::GetObjsOfKey(db, CRegistOpSingle::EOpSingle_Wall, walls);

    CEraseEnt made;
    // Makes the finish of a piece by its host's class; the host's class is
    // "other" when it cannot be told.
    auto lay = [&](const CGeBorder& piece, AcArray<AcDbObjectId>& fresh) {
        if (piece.IsNull() || piece.GetAttachObj().isNull())
            return;
        int surfaceClass = 3;
        GetHostKind(piece.GetAttachObj(), surfaceClass);
        const int comId = coms[surfaceClass == 0 ? 0 : surfaceClass == 1 ? 1 : 2];
        AcDbObjectId id;
        if (comId > 0 && CreateWallDeEnt(comId, piece, id)) {
            made.Append(id);
            fresh.append(id);
        }
    };
    auto attach = [&](CArray<CGeBorder>& pieces) {
        ClearAttach(pieces);
        GetAttachOfWallDe(db, pieces, withBwc, 0);
        JoinBordersWithSameAttach(db, pieces);
    };
    AcArray<AcDbObjectId> all;

    for (int a = 0; a < areas.GetSize(); ++a) {
        CArray<CGeBorder> pieces;
        CollectComponentBorders(areas[a].GetBorders(), withBwc, 0, pieces);
        attach(pieces);
        for (int i = 0; i < pieces.GetSize(); ++i)
            if (!pieces[i].IsNull())
                OrientBorderToHost(pieces[i]);
        CArray<CGeBorder> closed;
        CloseOuterWallOutline(pieces, closed);
        FilterBordersByAreas(walls, closed);
        attach(closed);
        for (int i = 0; i < closed.GetSize(); ++i)
            if (!closed[i].IsNull())
                OrientBorderToHost(closed[i]);

        // Insulated corners: all pieces moved first, then trimmed.
        std::map<int, AcArray<int>> neighbours;
        CGeLineOpr::Instance()->GetBorderInPerhaps(closed, neighbours);
        CArray<CGeBorder> shifted = closed;
        std::vector<int> onBwc;
        for (int i = 0; i < closed.GetSize(); ++i) {
            if (closed[i].IsNull() || !IsBwcHost(closed[i]))
                continue;
            DePubFun::ExtendBwcOuterToBorder(closed[i], closed[i].GetAttachObj(), shifted[i]);
            onBwc.push_back(i);
        }
        for (int i : onBwc)
            TrimCornerBorders(closed, shifted, i, neighbours[i]);

        AcArray<AcDbObjectId> fresh;
        for (int i = 0; i < shifted.GetSize(); ++i)
            lay(shifted[i], fresh);
        RemoveSameDeOfComType(DeLogic::WallDeDupTypes(), fresh, 1, 2);
        all.append(fresh);
    }

    CArray<CGeBorder> pieces;
    CollectComponentBorders(open, withBwc, 1, pieces);
    attach(pieces);
    AcArray<AcDbObjectId> fresh;
    for (int i = 0; i < pieces.GetSize(); ++i) {
        CGeBorder piece = pieces[i];
        if (piece.IsNull())
            continue;
        OrientBorderToHost(piece);
        if (IsBwcHost(piece)) {
            CGeBorder moved;
            if (DePubFun::ExtendBwcOuterToBorder(piece, piece.GetAttachObj(), moved))
                piece = moved;
        }
        lay(piece, fresh);
    }
    RemoveSameDeOfComType(DeLogic::WallDeDupTypes(), fresh, 1, 2);
    all.append(fresh);

    for (const AcDbObjectId& id : all)
        CCorrectByGJ::CorrectWallDe(id);
    made.Release();
    ids.append(all);
    return 1;
}

int CDecorateLogic::CloseOuterWallOutline(const CArray<CGeBorder>& outline, CArray<CGeBorder>& closed)
{
    closed.RemoveAll();
    // The columns of types 201 and 203 on shown storeys, with the edges of
    // their bounds; each crossed column adds its edges once.
    AcDbObjectIdArray poles;
    ZQPubFun::GetObjsOfKey(DeLogic::WorkingDb(), CRegistOpSingle::EOpSingle_Pole, poles);
    ZQPubFun::RemoveEntNotLevelShowed(poles);
    std::vector<AcDbPolyline*> bounds;
    std::vector<CArray<CGeBorder>> edges;
    CArray<CGeBorder> allEdges;
    std::vector<int> owner;
    for (const AcDbObjectId& pole : poles) {
        const int type = CZQComponentManager::GetComType(ZQPubFun::GetComIdFromObjId(pole));
        if (type != 201 && type != 203)
            continue;
        auto* pl = new AcDbPolyline();
        if (!ZQPubFun::GetBound(pole, *pl)) {
            delete pl;
            continue;
        }
        CArray<CGeBorder> e;
        AreaOpr::GetBorderFrom(*pl, e);
        for (int i = 0; i < e.GetSize(); ++i) {
            allEdges.Add(e[i]);
            owner.push_back(static_cast<int>(bounds.size()));
        }
        bounds.push_back(pl);
        edges.push_back(e);
    }
    struct Owned {
        std::vector<AcDbPolyline*>& pls;
        ~Owned()
        {
            for (AcDbPolyline* p : pls)
                delete p;
        }
    } owned{bounds};

    // Crossings, through a box index from outline borders to column edges.
    std::map<int, AcArray<int>> near;
    MapBordersToNearBorders(outline, allEdges, near);
    AcGePoint3dArray points;
    std::set<int> crossed;
    for (const auto& [i, cands] : near) {
        std::set<int> cols;
        for (int k : cands)
            cols.insert(owner[k]);
        for (int c : cols) {
            int count = 0;
            AcGePoint3dArray pts;
            if (!outline[i].IntersectWith(*bounds[c], count, pts, kPoleCrossTol))
                continue;
            points.append(pts);
            crossed.insert(c);
        }
    }
    CArray<CGeBorder> joined = outline;
    for (int c : crossed)
        for (int i = 0; i < edges[c].GetSize(); ++i)
            joined.Add(edges[c][i]);
    CArray<CGeBorder> pieces;
    SplitBordersAtPoints(joined, points, pieces);

    CArray<CGeArea> areas;
    CAreaOprFast::AnalyseAreas_Large(pieces, areas, 0);
    if (areas.GetSize() != 1)
        acutPrintf(L"有一个封闭的外墙外边线未生成成功!");
    if (!areas.IsEmpty())
        closed = areas[0].GetBorders();
    return 1;
}

void CDecorateLogic::TrimCornerBorders(const CArray<CGeBorder>& pieces, CArray<CGeBorder>& shifted, int index,
                                       const AcArray<int>& neighbours)
{
    const int n = static_cast<int>(std::min(pieces.GetSize(), shifted.GetSize()));
    if (index < 0 || index >= n)
        return;
    bool beginDone = false, endDone = false;
    for (int k : neighbours) {
        if (beginDone && endDone)
            break;
        if (k < 0 || k >= n || k == index)
            continue;
        if (!pieces[k].IsJoinWith(pieces[index], kCornerJoinTol) ||
            pieces[k].IsParallelTo(pieces[index], kCornerParallelAngle, kCornerParallelTol))
            continue;
        int sideK = 0, sideI = 0;
        pieces[k].GetCloseSide(pieces[index], sideK, sideI);
        const CGeBorder other = shifted[k];
        shifted[index].TrimBy(other, sideI == CGeBorder::kExtendBegin ? 1 : 0, 0);
        shifted[k].TrimBy(shifted[index], sideK == CGeBorder::kExtendBegin ? 1 : 0, 0);
        if (sideI == CGeBorder::kExtendBegin)
            beginDone = true;
        else
            endDone = true;
    }
}
