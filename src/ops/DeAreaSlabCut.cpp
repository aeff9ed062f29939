#include "DeAreaSlabCut.h"

#include "common/DeBGFun.h"
#include "common/DeComType.h"
#include "common/DePrecision.h"
#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "logic/DecorateLogic.h"

#include "acdb/AcDbPolyline.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxarxbase/VxFunObject.h"
#include "qvlogikernel/CAreaOprFast.h"
#include "qvlogikernel/CFjReDe.h"
#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/CGeArea.h"
#include "vxcadbase/VxPoly.h"

#include <vector>

namespace {

using DePrecision::kMinCutRestArea;
using DePrecision::kSlabCoverTol;

struct Face {
    AcGePoint3d p0, p1, p2;
};

// The finish kind being cut.
struct Kind {
    bool ceiling = false;

    int Make(int comId, AcDbPolyline& outline, AcDbObjectId& id) const
    {
        CDecorateLogic* logic = CDecorateLogic::Instance();
        return ceiling ? logic->CreateCeilingEnt(comId, outline, id) : logic->CreateRoofEnt(comId, outline, id, 1);
    }
    int TieToSlab(const AcDbObjectId& piece, const AcDbObjectId& slab) const
    {
        return ceiling ? DePubFun::SetBanOfCeiling(piece, slab) : DePubFun::SetBanOfRoof(piece, slab);
    }
    int SlabOf(const AcDbObjectId& id, AcDbObjectId& slab) const
    {
        return ceiling ? DePubFun::GetBanOfCeiling(id, slab) : DePubFun::GetBanOfRoof(id, slab);
    }
};

// The slab's face that the finish takes: level faces get their elevation at
// all three points.
int ReadSlabFace(const AcDbObjectId& slab, int top, Face& face)
{
    int lean = 0;
    double elevation = 0.0;
    if (!DePubFun::GetEntBGPlane(slab, lean, face.p0, face.p1, face.p2, elevation, top))
        return 0;
    if (!lean)
        face.p0.z = face.p1.z = face.p2.z = elevation;
    return 1;
}

// area less every ring of cutters; 0 when the rest would hold a hole.
int Remainder(const CGeArea& area, const std::vector<CGeArea>& cutters, CGeAreaArray& rest)
{
    CGeAreaArray parts;
    parts.Add(area);
    for (const CGeArea& cutter : cutters) {
        CGeAreaArray next;
        for (int i = 0; i < static_cast<int>(parts.GetSize()); ++i) {
            CGeAreaArray rings, outers, holes;
            if (!AreaOpr::SubtractArea(parts[i], cutter, rings))
                return 0;
            AreaOpr::SplitOuterAndHoles(rings, outers, holes);
            for (int h = 0; h < static_cast<int>(holes.GetSize()); ++h)
                if (holes[h].GetArea() > kMinCutRestArea)
                    return 0;
            for (int o = 0; o < static_cast<int>(outers.GetSize()); ++o)
                if (outers[o].GetArea() > kMinCutRestArea)
                    next.Add(outers[o]);
        }
        parts = next;
    }
    rest = parts;
    return 1;
}

} // namespace

namespace DeOp {

// The pieces of a ceiling take its place in its room's record, so that the
// room keeps its ceilings (its quantities and re-typing read the record).
void ReplaceCeilingInRoom(const AcDbObjectId& ceiling, const AcDbObjectIdArray& pieces)
{
    AcDbObjectId room;
    if (!CFjReDe::GetAttachedRoom(ceiling, room))
        return;
    AcDbObjectIdArray ceilings, wallDes, kept;
    AcDbObjectId floor;
    CFjReDe::GetReToJf(room, ceilings, floor, wallDes);
    for (int i = 0; i < ceilings.length(); ++i) {
        if (ceilings[i] == ceiling)
            kept.append(pieces);
        else
            kept.append(ceilings[i]);
    }
    CFjReDe::SetReToJf(room, kept, floor, wallDes, 0);
}


int CutAreaDeBySlabs(const AcDbObjectId& id, const AcDbObjectIdArray& slabs, AcDbObjectIdArray& newIds)
{
    if (slabs.isEmpty())
        return 0;
    Kind kind;
    kind.ceiling = VxFun::ent::IsKindOf(id, CVxAcCeiling::desc()) != 0;
    if (!kind.ceiling && !VxFun::ent::IsKindOf(id, CVxAcRoof::desc()))
        return 0; // floors and rooms are not cut by slabs

    // The slab the finish was tied to before this cut: reading a plane that
    // follows the slabs ties the finish to the one it overlaps most, which
    // would then be taken for the only slab of a finish under several.
    AcDbObjectId current;
    kind.SlabOf(id, current);

    int lean = 0;
    double elevation = 0.0;
    AcGePoint3d q0, q1, q2;
    if (DePubFun::GetAreaEntBGPlane(id, lean, q0, q1, q2, elevation) != 1)
        return 0;
    // The finish's own record, carried to the parts no slab covers.
    int ownLean = 0;
    int ownDefault = 1;
    AcArray<AcGePoint3d> ownPlane;
    DePubFun::GetAreaEntBGPts(id, ownLean, ownPlane, ownDefault);

    AcDbObjectIdArray candidates;
    ZQPubFun::GetObjIn(id, slabs, candidates);

    int comId = -1;
    DePubFun::GetComIdOfEnt(id, comId);
    const int top = DePubFun::IsCeilingComType(CZQComponentManager::GetComType(comId)) ? 0 : 1;

    AcDbPolyline outline;
    CGeArea area;
    if (!VxFun::GetPoly(id, outline) || !area.ResignFrom(outline))
        return 0;
    comId = ZQPubFun::GetComIdFromObjId(id);

    if (!current.isNull() && candidates.contains(current))
        candidates = AcDbObjectIdArray{current};

    AcDbObjectIdArray made;
    std::vector<CGeArea> used;
    // The factories clean the outline they are given, so each piece gets a
    // copy.
    auto makePiece = [&](const AcDbPolyline& source, const AcDbObjectId& slab, const Face& face) {
        AcDbPolyline pieceOutline;
        VxPoly::AssignPoly(source, pieceOutline);
        AcDbObjectId piece;
        if (!kind.Make(comId, pieceOutline, piece))
            return;
        made.append(piece);
        kind.TieToSlab(piece, slab);
        DePubFun::SetAreaEntBGPlane(piece, face.p0, face.p1, face.p2);
    };
    for (int i = 0; i < candidates.length(); ++i) {
        const AcDbObjectId& slab = candidates[i];
        AcDbPolyline slabOutline;
        CGeArea slabArea;
        Face face;
        if (!VxFun::GetPoly(slab, slabOutline) || !slabArea.ResignFrom(slabOutline) || !ReadSlabFace(slab, top, face))
            continue;
        const int before = made.length();
        if (slabArea.IsCover(area, kSlabCoverTol)) {
            makePiece(outline, slab, face);
        } else if (area.IsCover(slabArea, kSlabCoverTol)) {
            makePiece(slabOutline, slab, face);
        } else {
            CArray<CGeArea> regions;
            CAreaOprFast::IntersectArea(area, slabArea, regions);
            for (int r = 0; r < static_cast<int>(regions.GetSize()); ++r) {
                AcDbPolyline regionOutline;
                regions[r].GetPoly(regionOutline);
                makePiece(regionOutline, slab, face);
            }
        }
        if (made.length() > before)
            used.push_back(slabArea);
    }
    if (made.isEmpty())
        return 0;

    // The part of the finish that no slab used covers stays as pieces.
    CGeAreaArray rest;
    if (!Remainder(area, used, rest)) {
        VxFun::ent::Erase(made);
        return 0;
    }
    for (int i = 0; i < static_cast<int>(rest.GetSize()); ++i) {
        AcDbPolyline restOutline;
        rest[i].GetPoly(restOutline);
        AcDbObjectId piece;
        if (!kind.Make(comId, restOutline, piece))
            continue;
        made.append(piece);
        if (!ownDefault)
            DePubFun::SetAreaEntBGPts(piece, ownLean, ownPlane);
    }

    for (int i = 0; i < made.length(); ++i)
        newIds.append(made[i]);
    if (kind.ceiling)
        ReplaceCeilingInRoom(id, made);
    VxFun::ent::Erase(id, true);
    return 1;
}

} // namespace DeOp
