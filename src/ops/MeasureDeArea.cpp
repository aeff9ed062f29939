// The area transport: parameters of roofs, ceilings, floors and rooms, and
// the slab holes deducted from them.
#include "MeasureDe.h"

#include "common/DeData.h"
#include "common/DePrecision.h"
#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "common/IsEntOfClass.h"
#include "common/TVxAcDbOpenAcTion.h"

#include "qvlogikernel/BGOpr.h"
#include "qvlogikernel/CEntExDataManager.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcBan.h"
#include "vxacentbase/CVxAcBanHole.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxarxbase/VxPrint.h"
#include "vxcadbase/VxPoly.h"
#include "vxcadbase/vxcommon.h"

#include <cmath>
#include <memory>

namespace MeasureDe {

IMPLEMENT_DYNCREATE(CTransportPropForAreaTypeDe, CTransportProp)

namespace {

const wchar_t kUnit[] = L".\\MeasureDe";

// The top plane of an area finish: tilted through three points, or level
// at the first point's height.
struct AreaPlane {
    int lean = 0;
    AcGePoint3d p1, p2, p3;
};

// The plane the kernel calculates for the finish. An area finish whose
// plane cannot be had is reported (with its place) and gets no parameters:
// handing it over as level at 0 would bill it at a wrong height.
int ReadAreaPlane(const AcDbObjectId& id, AreaPlane& plane)
{
    boost::shared_ptr<CAreaEntBG> bg;
    AcArray<AcGePoint3d> pts;
    int lean = 0;
    if (!BGOpr::GetAreaEntBG(id, bg) || !bg || !bg->GetBG(lean, pts, CEntBG::BGMODE_DING) || pts.length() < 3) {
        VxFun::oth::VxAcutPrintf(L"获取底标高数据出错!", kUnit, __LINE__);
        return 0;
    }
    plane.lean = lean;
    plane.p1 = pts[0];
    plane.p2 = pts[1];
    plane.p3 = pts[2];
    return 1;
}

// The plane the slab holes are measured against.
AcGePlane ReferencePlane(const AreaPlane& plane)
{
    if (plane.lean)
        return AcGePlane(plane.p1, plane.p2, plane.p3);
    return AcGePlane(plane.p1, AcGeVector3d(0, 0, 1));
}

// Plane values into a parameter (or a roof's sub-parameter).
template <class P>
void FillPlane(P& parm, const AreaPlane& plane)
{
    parm.m_lean = plane.lean;
    if (plane.lean) {
        parm.m_pt1 = plane.p1;
        parm.m_pt2 = plane.p2;
        parm.m_pt3 = plane.p3;
        VxFun::geo::GetZExtremumPoint(parm.m_outline, AcGePlane(plane.p1, plane.p2, plane.p3), parm.m_zHigh,
                                      parm.m_zLow);
    } else {
        parm.m_elevation = plane.p1.z;
    }
}

void AppendHoles(CVxEntParm& parm, const AcArray<AcDbObjectId>& holes)
{
    for (const AcDbObjectId& hole : holes) {
        AcDbPolyline outline;
        if (VxFun::GetPoly(hole, outline))
            parm.AppendBD(outline);
    }
}

// The component of the room a ceiling or floor belongs to; -1 when none.
int RoomComIdOf(const AcDbObjectId& finish)
{
    AcDbObjectId room;
    CString attr;
    int comId = -1;
    if (DePubFun::GetFjOfDecorate(finish, room, attr))
        DePubFun::GetComIdOfEnt(room, comId);
    return comId;
}

} // namespace

CVxEntParm* CTransportPropForAreaTypeDe::CreateCalParm(int kind, const AcDbObjectId& id)
{
    if (IsEntOfClass<CVxAcRoof>(id))
        return BuildRoofParm(kind, id);
    if (IsEntOfClass<CVxAcCeiling>(id))
        return BuildCeilingParm(kind, id);
    if (IsEntOfClass<CVxAcFloor>(id))
        return BuildFloorParm(kind, id);
    if (IsEntOfClass<CVxAcRoom>(id))
        return BuildRoomParm(kind, id);
    return nullptr;
}

namespace {

// The common part of the roof, ceiling and floor builders: the finish opened
// as E, its outline into plane-holder geo (extra reads what else the
// finish keeps, while it is open), the identity on parm, the plane and its
// related objects. false when it does not open or its plane cannot be had.
template <class E, class G, class Extra>
bool ReadAreaFinish(const AcDbObjectId& id, G& geo, CVxEntParm& parm, AreaPlane& plane,
                    AcDbObjectIdArray& related, Extra extra)
{
    {
        TVxAcDbOpenAcTion<E> guard;
        E* ent = nullptr;
        if (guard.Open(ent, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            return false;
        AcDbPolyline outline;
        ent->GetBound(outline);
        extra(*ent, outline);
        VxPoly::AssignPoly(outline, geo.m_outline);
    }
    SetParmIdentity(parm, id);
    if (!ReadAreaPlane(id, plane))
        return false;
    FillPlane(geo, plane);
    CEntExDataManager::GetRelative(id, related);
    return true;
}

} // namespace

CRoofParm* CTransportPropForAreaTypeDe::BuildRoofParm(int, const AcDbObjectId& id)
{
    auto parm = std::make_unique<CRoofParm>();
    auto sub = std::make_unique<CRoofSubParm>();
    AreaPlane plane;
    AcDbObjectIdArray related;
    if (!ReadAreaFinish<CVxAcRoof>(id, *sub, *parm, plane, related, [&](const CVxAcRoof& roof, AcDbPolyline& outline) {
            outline.setClosed(true);
            const AcArray<double> qj = roof.GetQj();
            sub->m_qj.assign(qj.begin(), qj.end());
        }))
        return nullptr;
    AcArray<AcDbObjectId> holes;
    GetBanHolesAtPlane(id, related, ReferencePlane(plane), holes);
    AppendHoles(*parm, holes);
    // A roof belongs to no room: its room stays -1 (the room lookup knows
    // floors, ceilings and wall finishes only).
    parm->m_subParms.push_back(std::move(sub));
    return parm.release();
}

CCeilingParm* CTransportPropForAreaTypeDe::BuildCeilingParm(int, const AcDbObjectId& id)
{
    auto parm = std::make_unique<CCeilingParm>();
    AreaPlane plane;
    AcDbObjectIdArray related;
    if (!ReadAreaFinish<CVxAcCeiling>(id, *parm, *parm, plane, related, [](const CVxAcCeiling&, AcDbPolyline&) {}))
        return nullptr;
    AcArray<AcDbObjectId> holes;
    GetBanHolesAtPlane(id, related, ReferencePlane(plane), holes);
    AppendHoles(*parm, holes);
    parm->m_roomComId = RoomComIdOf(id);
    return parm.release();
}

CFloorParm* CTransportPropForAreaTypeDe::BuildFloorParm(int, const AcDbObjectId& id)
{
    auto parm = std::make_unique<CFloorParm>();
    AreaPlane plane;
    AcDbObjectIdArray related;
    if (!ReadAreaFinish<CVxAcFloor>(id, *parm, *parm, plane, related, [&](const CVxAcFloor& floor, AcDbPolyline&) {
            const AcArray<int> qj = floor.GetQj();
            parm->m_qj.assign(qj.begin(), qj.end());
        }))
        return nullptr;
    AcArray<AcDbObjectId> holes;
    GetSubBanHolesIn(id, related, holes);
    AppendHoles(*parm, holes);
    parm->m_roomComId = RoomComIdOf(id);
    return parm.release();
}

CRoomParm* CTransportPropForAreaTypeDe::BuildRoomParm(int, const AcDbObjectId& id)
{
    auto parm = std::make_unique<CRoomParm>();
    SetParmIdentity(*parm, id);
    AcArray<AcDbObjectId> wallDes, ceilings;
    AcDbObjectId floor;
    DePubFun::GetFjDeRelation(id, wallDes, floor, ceilings);
    for (const AcDbObjectId& ceiling : ceilings)
        if (IsEntOfClass<CVxAcCeiling>(ceiling))
            parm->m_ceilings.push_back(ceiling.handle());
    if (IsEntOfClass<CVxAcFloor>(floor))
        parm->m_floor = floor.handle();
    for (const AcDbObjectId& de : wallDes)
        if (IsEntOfClass<CVxAcWallDerocate>(de))
            parm->m_wallDes.push_back(de.handle());
    return parm.release();
}

int CTransportPropForAreaTypeDe::GetBanHolesAtPlane(const AcDbObjectId& area, const AcArray<AcDbObjectId>& related,
                                                    const AcGePlane& plane, AcArray<AcDbObjectId>& holes)
{
    AcDbObjectIdArray slabs, touching;
    ZQPubFun::GetObjsSuitGjOp(CRegistOpSingle::EOpSingle_Ban, related, slabs);
    ZQPubFun::GetObjIn(area, slabs, touching);
    AcArray<AcDbObjectId> found;
    for (const AcDbObjectId& slab : touching) {
        boost::shared_ptr<CEntBG> bg;
        AcGePlane top, bottom;
        if (!BGOpr::GetEntBG(slab, bg) || !bg || !bg->GetDingPlane(top) || !bg->GetDiPlane(bottom))
            continue;
        if (!IsPlaneBetween(plane, top, bottom))
            continue;
        TVxAcDbOpenAcTion<CVxAcBan> guard;
        CVxAcBan* ban = nullptr;
        if (guard.Open(ban, slab, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            continue;
        AcDbObjectIdArray slabHoles;
        ban->GetHole(slabHoles);
        found.append(slabHoles);
    }
    DePubFun::RemoveRepeatIds(found);
    return HolesTouching(area, found, 1, holes);
}

int CTransportPropForAreaTypeDe::GetSubBanHolesIn(const AcDbObjectId& area, const AcArray<AcDbObjectId>& related,
                                                  AcArray<AcDbObjectId>& holes)
{
    return HolesTouching(area, related, 0, holes);
}

int CTransportPropForAreaTypeDe::HolesTouching(const AcDbObjectId& area, const AcArray<AcDbObjectId>& ids, int flag,
                                               AcArray<AcDbObjectId>& holes)
{
    AcArray<AcDbObjectId> kept;
    FilterBanHoles(ids, flag, kept);
    AcDbObjectIdArray inside;
    ZQPubFun::GetObjIn(area, kept, inside);
    holes = inside;
    return 1;
}

void CTransportPropForAreaTypeDe::FilterBanHoles(const AcArray<AcDbObjectId>& ids, int flag,
                                                 AcArray<AcDbObjectId>& out)
{
    for (const AcDbObjectId& id : ids) {
        TVxAcDbOpenAcTion<CVxAcBanHole> guard;
        CVxAcBanHole* hole = nullptr;
        if (guard.Open(hole, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            continue;
        if (hole->IsSubEnt() != flag)
            out.append(id);
    }
}

int CTransportPropForAreaTypeDe::IsPlaneBetween(const AcGePlane& plane, const AcGePlane& top,
                                                const AcGePlane& bottom)
{
    AcGeTol tol;
    tol.setEqualVector(DePrecision::kSlabPlaneVectorTol);
    if (!plane.isParallelTo(top, tol) || !plane.isParallelTo(bottom, tol))
        return 0;
    const AcGePoint3d p = plane.pointOnPlane();
    // The heights of the slab's faces straight above or below p.
    auto heightAt = [&](const AcGePlane& face, double& z) {
        const double nz = face.normal().z;
        if (std::abs(nz) < DePrecision::kParallelPlaneDot)
            return false;
        z = p.z + face.normal().dotProduct(face.pointOnPlane() - p) / nz;
        return true;
    };
    double topZ = 0.0, bottomZ = 0.0;
    if (!heightAt(top, topZ) || !heightAt(bottom, bottomZ))
        return 0;
    return vxcommon::CompareDbl(topZ, p.z) >= 0 && vxcommon::CompareDbl(p.z, bottomZ) >= 0 ? 1 : 0;
}

} // namespace MeasureDe
