// Floors, ceilings and roofs made without a room search: on a drawn outline,
// under or on slabs, in door openings; the tilt of a ceiling or roof about a
// base line; the reversal of line finishes.
//
// Every finish made here belongs to no room (free-drawn) and takes the
// project's current component. Each road ends with the duplicate removal
// of its kind in mode 2: an existing finish on the same outline goes, the
// new one stays.
#include "DecorateLogic.h"

#include "common/DePrecision.h"
#include "common/DePubFun.h"
#include "common/WithOpen.h"

#include "acdb/AcDbPolyline.h"
#include "modelwall/WallExport.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CAreaOprFast.h"
#include "qvlogikernel/CAreaTypeOpBase.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/VxFunGeo.h"
#include "vxcadbase/VxPoly.h"

#include <cmath>

namespace {

const wchar_t* const kUnit = L".\\DecorateLogicAreaDe";

// Operation kinds of the finishes made here and of the openings.
constexpr int kFloorKind = CRegistOpSingle::EOpSingle_Floor;
constexpr int kCeilingKind = CRegistOpSingle::EOpSingle_Ceiling;
constexpr int kRoofKind = CRegistOpSingle::EOpSingle_Roof;
constexpr int kOpeningKind = CRegistOpSingle::EOpSingle_MKQ;
// The update of openings from the project before their floors are made.
constexpr int kOpeningUpdateFlags = 9;

// Duplicate removal: existing finishes go (mode 2), with or without the
// elevation check.
constexpr int kEraseExisting = 2;
constexpr int kCheckElev = 1;
constexpr int kAnyElev = 0;

// A tilt base line shorter than the point tolerance in plan, or a lift
// point closer than that to it, gives no plane.
constexpr double kMinTiltSpan = DePrecision::kPointTol;

// The current component, or 0 when none is chosen.
int CurrentComId()
{
    const int comId = CZQComponentManager::GetCurComID();
    return comId > 0 ? comId : 0;
}

// A copy of the drawn polyline; 0 when the id is no polyline.
int CopyDrawnOutline(const AcDbObjectId& id, AcDbPolyline& copy)
{
    return DePubFun::WithOpen<AcDbPolyline>(id, AcDb::kForRead, kUnit, 0, [&](const AcDbPolyline& drawn) {
        return VxPoly::AssignPoly(drawn, copy);
    });
}

} // namespace

// ---- finish on a drawn outline -------------------------------------------------

int CDecorateLogic::CreateFloorOfEnt(AcDbObjectId outline, AcArray<AcDbObjectId>& ids)
{
    AcDbPolyline copy;
    return CopyDrawnOutline(outline, copy) ? CreateFloorOfPoly(copy, ids) : 0;
}

int CDecorateLogic::CreateCeilingOfEnt(AcDbObjectId outline, AcArray<AcDbObjectId>& ids)
{
    AcDbPolyline copy;
    return CopyDrawnOutline(outline, copy) ? CreateCeilingOfPoly(copy, ids) : 0;
}

int CDecorateLogic::CreateRoofOfEnt(AcDbObjectId outline, AcArray<AcDbObjectId>& ids)
{
    AcDbPolyline copy;
    return CopyDrawnOutline(outline, copy) ? CreateRoofOfPoly(copy, ids) : 0;
}

namespace {

// One free-drawn finish of the current component made by create on the
// outline, then the existing duplicates of its kind erased (same storey,
// outline and elevation). The floor is listed before the check, the
// ceiling and the roof after it; either way it is in ids.
template <class Create>
int FinishOfPoly(CDecorateLogic& logic, int kind, bool listFirst, AcArray<AcDbObjectId>& ids, Create create)
{
    const int comId = CurrentComId();
    AcDbObjectId id;
    if (!comId || !create(comId, id))
        return 0;
    DePubFun::SetFreedomDrawOfEnt(id, 1);
    if (listFirst)
        ids.append(id);
    logic.RemoveSameAreaDeOfEnt(kind, id, kCheckElev, kEraseExisting);
    if (!listFirst)
        ids.append(id);
    return 1;
}

} // namespace

int CDecorateLogic::CreateFloorOfPoly(AcDbPolyline& outline, AcArray<AcDbObjectId>& ids)
{
    return FinishOfPoly(*this, kFloorKind, true, ids,
                        [&](int comId, AcDbObjectId& id) { return CreateFloorEnt(comId, outline, id, 0); });
}

int CDecorateLogic::CreateCeilingOfPoly(AcDbPolyline& outline, AcArray<AcDbObjectId>& ids)
{
    return FinishOfPoly(*this, kCeilingKind, false, ids,
                        [&](int comId, AcDbObjectId& id) { return CreateCeilingEnt(comId, outline, id); });
}

int CDecorateLogic::CreateRoofOfPoly(AcDbPolyline& outline, AcArray<AcDbObjectId>& ids)
{
    return FinishOfPoly(*this, kRoofKind, false, ids,
                        [&](int comId, AcDbObjectId& id) { return CreateRoofEnt(comId, outline, id, 0); });
}

// ---- finishes on slabs -------------------------------------------------------------

namespace {

// The areas of one slab: its pieces between the outer-wall outlines when a
// split is asked and succeeds, else its own outline (none when that cannot
// be read either).
CArray<CGeArea> AreasOfSlab(const AcDbObjectId& slab, bool split, const AcDbObjectIdArray& outlines)
{
    CArray<CGeArea> areas;
    if (split && CAreaOprFast::SplitArea(slab, outlines, areas) && !areas.IsEmpty())
        return areas;
    areas.RemoveAll();
    CGeArea own;
    if (VxFun::GetArea(slab, own))
        areas.Add(own);
    return areas;
}

// The finishes of all slabs by create (ceilings or roofs of areas), then
// the existing duplicates of the kind erased whatever their elevation.
int FinishesOfBans(CDecorateLogic& logic, int kind, const AcArray<AcDbObjectId>& slabs, int splitByOuterWalls,
                   AcArray<AcDbObjectId>& ids,
                   void (CDecorateLogic::*create)(int, const CArray<CGeArea>&, AcDbObjectId, AcArray<AcDbObjectId>&))
{
    const int comId = CurrentComId();
    if (!comId)
        return 0;
    AcDbObjectIdArray outlines;
    if (splitByOuterWalls)
        WallExport::GetWQWBX(nullptr, outlines);
    AcArray<AcDbObjectId> made;
    for (const AcDbObjectId& slab : slabs) {
        AcArray<AcDbObjectId> pieces;
        (logic.*create)(comId, AreasOfSlab(slab, splitByOuterWalls != 0, outlines), slab, pieces);
        made.append(pieces);
    }
    logic.RemoveSameAreaDe(kind, made, kAnyElev, kEraseExisting);
    ids.append(made);
    return 1;
}

} // namespace

int CDecorateLogic::CreateCeilingsOfBans(const AcArray<AcDbObjectId>& slabs, int splitByOuterWalls,
                                         AcArray<AcDbObjectId>& ids)
{
    return FinishesOfBans(*this, kCeilingKind, slabs, splitByOuterWalls, ids, &CDecorateLogic::CreateCeilingsOfAreas);
}

int CDecorateLogic::CreateRoofsOfBans(const AcArray<AcDbObjectId>& slabs, int splitByOuterWalls,
                                      AcArray<AcDbObjectId>& ids)
{
    return FinishesOfBans(*this, kRoofKind, slabs, splitByOuterWalls, ids, &CDecorateLogic::CreateRoofsOfAreas);
}

// ---- floors in openings ------------------------------------------------------------

int CDecorateLogic::CreateFloorsAtDoors(const AcArray<AcDbObjectId>& openings, AcArray<AcDbObjectId>& ids)
{
    const int comId = CurrentComId();
    if (!comId)
        return 0;
    CGjOp* op = nullptr;
    if (!CRegistOpSingle::GetMe(kOpeningKind, op) || !op)
        return 0;
    op->UpDateFromDb(openings, kOpeningUpdateFlags);
    AcArray<AcDbObjectId> made;
    for (const AcDbObjectId& opening : openings) {
        AcDbPolyline boundary;
        AcDbObjectId id;
        if (!op->GetBoundary(opening, boundary) || !CreateFloorEnt(comId, boundary, id, 1))
            continue;
        DePubFun::SetFreedomDrawOfEnt(id, 1);
        made.append(id);
    }
    ids.append(made);
    RemoveSameAreaDe(kFloorKind, made, kAnyElev, kEraseExisting);
    return 1;
}

// ---- tilt about a base line -----------------------------------------------------------

namespace {

int LeanAreaByBaseLine(int kind, const AcDbObjectId& id, AcGePoint3d& base1, AcGePoint3d& base2, AcGePoint3d& lift,
                       double baseElevation, double angle)
{
    // The lift point's distance from the base line in plan: the foot of the
    // perpendicular along the line's plan normal (-d.y, d.x).
    const double dx = base2.x - base1.x, dy = base2.y - base1.y;
    const double length = std::hypot(dx, dy);
    if (length < kMinTiltSpan)
        return 0;
    const double along = ((lift.x - base1.x) * dx + (lift.y - base1.y) * dy) / length;
    const double footX = base1.x + dx / length * along, footY = base1.y + dy / length * along;
    const double s = std::hypot(lift.x - footX, lift.y - footY);
    // Three points on one line give no plane: refused, nothing stored.
    if (s < kMinTiltSpan)
        return 0;

    CGjOp* op = nullptr;
    if (!CRegistOpSingle::GetMe(kind, op))
        return 0;
    auto* areaOp = dynamic_cast<CAreaTypeOpBase*>(op);
    if (!areaOp)
        return 0;
    AcGePoint3d p1 = base1, p2 = base2, p3 = lift;
    p1.z = p2.z = baseElevation;
    p3.z = baseElevation + s * std::tan(angle);
    AcArray<AcGePoint3d> plane;
    plane.append(p1);
    plane.append(p2);
    plane.append(p3);
    base1 = p1;
    base2 = p2;
    lift = p3;
    return areaOp->SetBGPlane(id, 1, plane);
}

} // namespace

int CDecorateLogic::LeanCeilingByBaseLine(AcDbObjectId ceiling, AcGePoint3d& base1, AcGePoint3d& base2,
                                          AcGePoint3d& lift, double baseElevation, double angle)
{
    return LeanAreaByBaseLine(kCeilingKind, ceiling, base1, base2, lift, baseElevation, angle);
}

int CDecorateLogic::LeanRoofByBaseLine(AcDbObjectId roof, AcGePoint3d& base1, AcGePoint3d& base2, AcGePoint3d& lift,
                                       double baseElevation, double angle)
{
    return LeanAreaByBaseLine(kRoofKind, roof, base1, base2, lift, baseElevation, angle);
}

int CDecorateLogic::ReverseDes(const AcArray<AcDbObjectId>& ids)
{
    for (const AcDbObjectId& id : ids)
        DePubFun::ReverseLineDe(id);
    return 1;
}
