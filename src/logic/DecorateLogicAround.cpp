// Floors, ceilings and roofs at a picked point: the closed region around
// the point among the collected boundary objects, turned into the finish's
// outline (inner faces or wall centre lines) and made into one finish,
// which replaces an existing finish of its kind on that outline. A ceiling
// is then split by the shown slabs above it.
#include "DecorateLogic.h"
#include "DeBound.h"

#include "common/DePubFun.h"

#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxarxbase/VxFunObject.h"

namespace {

constexpr int kOnCentreLines = 2;  // outline mode: the wall centre lines
constexpr int kOffsetToCentre = 0; // OffsetOneArea: inner faces out to the centre lines
constexpr int kInnerFaces = 0;     // OffsetRoomPoly mode of a roof
constexpr int kAnyElev = 0;
constexpr int kEraseExisting = 2;

enum class FinishKind { Floor, Ceiling, Roof };

} // namespace

namespace {

// The outline of the finish at pt as a polyline; 0 when no region closes
// around it.
int OutlineAround(CDecorateLogic& logic, const AcGePoint3d& pt, FinishKind kind, int mode, AcDbPolyline& outline)
{
    logic.CollectBoundObjs(logic.GetSelectMode());
    CDeBound bound;
    bound.SetIncludePole(1);
    bound.SetIds(logic.GetPoleIds());
    bound.SetIds(logic.GetWallIds());
    bound.SetIds(logic.GetLineIds());
    bound.SetIds(logic.GetLiangIds());
    bound.SetIds(logic.GetMkqIds());
    CGeArea found;
    CArray<CGeArea> islands; // not used: the finish covers them
    if (!bound.FindBound(pt, found, islands))
        return 0;
    bound.StraightenAtColumns(found);

    CGeArea chosen = found;
    int polyMode = kInnerFaces;
    if (kind != FinishKind::Roof) {
        polyMode = mode;
        if (mode == kOnCentreLines) {
            CGeArea centre = found;
            bound.OffsetOneArea(centre, kOffsetToCentre);
            chosen = centre;
        } else {
            int leftOut = 0;
            CGeLineOpr::Instance()->DealWithSelfIntersect(chosen, &leftOut);
            CDeBound::ReportPiecesLeftOut(leftOut);
        }
    }
    return logic.OffsetRoomPoly(chosen, polyMode, outline);
}

} // namespace

int CDecorateLogic::DrawFloorAround(const AcGePoint3d& pt, int mode, int comId, AcDbObjectId& id)
{
    AcDbPolyline outline;
    AcDbObjectId made;
    if (!OutlineAround(*this, pt, FinishKind::Floor, mode, outline) || !CreateFloorEnt(comId, outline, made, 1))
        return 0;
    DePubFun::SetFreedomDrawOfEnt(made, 0);
    RemoveSameAreaDeOfEnt(CRegistOpSingle::EOpSingle_Floor, made, kAnyElev, kEraseExisting);
    id = made;
    return 1;
}

int CDecorateLogic::DrawCeilingAround(const AcGePoint3d& pt, int mode, int comId, AcArray<AcDbObjectId>& ids)
{
    ids.removeAll();
    AcDbPolyline outline;
    AcDbObjectId ceiling;
    if (!OutlineAround(*this, pt, FinishKind::Ceiling, mode, outline) || !CreateCeilingEnt(comId, outline, ceiling))
        return 0;
    DePubFun::SetFreedomDrawOfEnt(ceiling, 0);
    RemoveSameAreaDeOfEnt(CRegistOpSingle::EOpSingle_Ceiling, ceiling, kAnyElev, kEraseExisting);

    AcArray<AcDbObjectId> slabs;
    ZQPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CRegistOpSingle::EOpSingle_Ban, slabs);
    ZQPubFun::RemoveEntNotLevelShowed(slabs);
    AcArray<AcDbObjectId> pieces;
    if (VxFun::ent::IsObjectValid(ceiling) && CreateCeilingsByBG(ceiling, slabs, 0, pieces)) {
        VxFun::ent::Erase(ceiling, true);
        ids.append(pieces);
    } else {
        ids.append(ceiling);
    }
    return 1;
}

int CDecorateLogic::DrawRoofAround(const AcGePoint3d& pt, int comId, AcDbObjectId& id)
{
    AcDbPolyline outline;
    AcDbObjectId made;
    if (!OutlineAround(*this, pt, FinishKind::Roof, kInnerFaces, outline) || !CreateRoofEnt(comId, outline, made, 1))
        return 0;
    RemoveSameAreaDeOfEnt(CRegistOpSingle::EOpSingle_Roof, made, kAnyElev, kEraseExisting);
    id = made;
    return 1;
}
