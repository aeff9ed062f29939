// Wall-finish borders that take insulation layers into account, and the
// room wall finishes around a picked point that lie on them.
//
// A wall face covered by an insulation layer is finished on the layer's
// outer face: the face's border is cut where layers near it begin and end,
// each covered piece moves out by the layer's width and reaches the ends of
// the layer's outer edge (so a layer lengthened at a corner lengthens the
// finish with it), and pieces running through a layer's body are dropped.
#include "DecorateLogic.h"
#include "DeBound.h"

#include "LineDeBuild.h"

#include "common/BwcGeometry.h"
#include "common/DePrecision.h"
#include "common/DePubFun.h"

#include "acad/AcEdCommandLine.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CEraseEnt.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxarxbase/VxFunObject.h"
#include "vxcadbase/VxPoly.h"
#include "vxcadbase/vxcommon.h"
#include "vxzqgjdata/GjParamZs.h"

#include <memory>
#include <vector>

namespace {

// Reach of the band around a border in which layers count.
constexpr double kBandReach = DePrecision::kBwcBandReach;
constexpr double kOnTol = DePrecision::kPointTol;
constexpr double kParallelAngle = DePrecision::kParallelAngle;
constexpr int kRoomComType = 701;

struct NearBwc {
    AcDbObjectId id;
    AcGeVector3d shift; // outward, the layer's width long
    std::unique_ptr<AcDbPolyline> bound;
};

} // namespace

int CDecorateLogic::SplitBorderByBwc(CGeBorder border, const AcArray<AcDbObjectId>& bwcs, CArray<CGeBorder>& out)
{
    out.RemoveAll();
    if (bwcs.isEmpty()) {
        out.Add(border);
        return 1;
    }
    AcDbPolyline band;
    AcDbObjectIdArray inBand;
    if (VxPoly::GenByBorderMove(border, kBandReach, kBandReach, band))
        ZQPubFun::GetObjIn(band, bwcs, inBand, 0.0);

    std::vector<NearBwc> layers;
    AcArray<AcDbPolyline*> bounds;
    for (const AcDbObjectId& id : inBand) {
        NearBwc near;
        near.id = id;
        AcGeVector3d out3d;
        double width = 0.0;
        DePubFun::GetVectorOutOfDe(id, out3d);
        DePubFun::GetOneLineWidth(id, width);
        near.shift = out3d.isZeroLength() ? AcGeVector3d() : out3d.normal() * width;
        near.bound = std::make_unique<AcDbPolyline>();
        if (!ZQPubFun::GetBound(id, *near.bound))
            continue;
        bounds.append(near.bound.get());
        layers.push_back(std::move(near));
    }
    CGeLineOpr::Instance()->SplitBorderByPoly(border, bounds, out, 1);

    for (int i = static_cast<int>(out.GetSize()) - 1; i >= 0; --i) {
        const CGeBorder piece = out[i];
        if (piece.IsNull())
            continue;
        for (const NearBwc& layer : layers) {
            CGeBorder edge;
            if (!VxFun::ent::IsObjectValid(layer.id) || !GetBwcOuterBorder(layer.id, edge))
                continue;
            const CGeBorder line = CGeLineOpr::Instance()->CreateBorder(layer.id);
            if (line.IsBorderOn(piece, kOnTol)) {
                CGeBorder moved = piece;
                moved.MoveByZoom(layer.shift, layer.shift.length());
                moved.SetAttachObj(border.GetAttachObj());
                const AcGePoint3d b = piece.GetBeginPt(), e = piece.GetEndPt();
                if (vxcommon::IsSamePt(b, line.GetBeginPt(), kOnTol))
                    moved.Extend(1, edge.GetBeginPt());
                if (vxcommon::IsSamePt(b, line.GetEndPt(), kOnTol))
                    moved.Extend(1, edge.GetEndPt());
                if (vxcommon::IsSamePt(e, line.GetBeginPt(), kOnTol))
                    moved.Extend(0, edge.GetBeginPt());
                if (vxcommon::IsSamePt(e, line.GetEndPt(), kOnTol))
                    moved.Extend(0, edge.GetEndPt());
                out.SetAt(i, moved);
                break;
            }
            CGeArea body;
            if (!piece.IsParallelTo(line, kParallelAngle, kOnTol) && body.ResignFrom(*layer.bound) &&
                body.IsBorderIn(piece, kOnTol)) {
                out.RemoveAt(i);
                break;
            }
        }
    }
    return 1;
}

int CDecorateLogic::DrawRoomAround(const AcGePoint3d& pt, int floorMode, int ceilingMode, int wallFinishMode)
{
    const int roomComId = CZQComponentManager::GetCurComID();
    if (roomComId <= 0)
        return 0;
    if (CZQComponentManager::GetComType(roomComId) != kRoomComType) {
        acutPrintf(L"\n当前构件\"%s\"不是房间构件，未生成。", CZQComponentManager::GetComName(roomComId).GetString());
        return 0;
    }
    CollectBoundObjs(GetSelectMode());
    CDeBound bound;
    bound.SetIncludePole(1);
    bound.SetIds(GetPoleIds());
    bound.SetIds(GetWallIds());
    bound.SetIds(GetLineIds());
    bound.SetIds(GetLiangIds());
    bound.SetIds(GetMkqIds());
    CGeArea found;
    CArray<CGeArea> islands;
    if (!bound.FindBound(pt, found, islands))
        return 0;
    bound.StraightenAtColumns(found);

    // The room's inner faces, each split by the insulation layers it runs
    // along when the wall finishes go on insulation (mode 1).
    const AcArray<AcDbObjectId> noBwc;
    const AcArray<AcDbObjectId>& bwcs = wallFinishMode == 1 ? GetBwcIds() : noBwc;
    CArray<CGeBorder> pieces;
    for (int i = 0; i < found.GetCount(); ++i) {
        CArray<CGeBorder> split;
        SplitBorderByBwc(found.GetBorderAt(i), bwcs, split);
        pieces.Append(split);
    }
    DeLogic::ClearAttach(pieces);
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    GetAttachOfWallDe(db, pieces, wallFinishMode == 1, 1);
    JoinBordersWithSameAttach(db, pieces);

    CEraseEnt made;
    for (int i = 0; i < pieces.GetSize(); ++i) {
        CGeBorder piece = pieces[i];
        if (piece.IsNull() || piece.GetAttachObj().isNull())
            continue;
        OrientBorderToHost(piece);
        AcDbObjectId id;
        if (CreateWallDeOfBorder(roomComId, piece, id))
            made.Append(id);
    }
    AcArray<AcDbObjectId> fresh = made.GetIds();
    RemoveSameDeOfComType(DeLogic::WallDeDupTypes(), fresh, 1, 2);

    // The floor and the ceiling the room component names.
    const int floorCom = GetRoomAttrCom(roomComId, GjParam::Zs::strLdm);
    if (floorCom > 0) {
        AcDbObjectId floor;
        DrawFloorAround(pt, floorMode, floorCom, floor);
    }
    const int ceilingCom = GetRoomAttrCom(roomComId, GjParam::Zs::strTp);
    if (ceilingCom > 0) {
        AcArray<AcDbObjectId> ceilings;
        DrawCeilingAround(pt, ceilingMode, ceilingCom, ceilings);
    }
    made.Release();
    return 1;
}
