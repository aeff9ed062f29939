#include "DeBGFun.h"
#include "Stamped.h"

#include "DePubFun.h"
#include "DeRelationRecords.h"
#include "NumericText.h"
#include "WithOpen.h"

#include "acad/adscodes.h"
#include "projectdb/AccessProject_FloorTable.h"
#include "projectdb/ComponentsContainer.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/BGOpr.h"
#include "qvlogikernel/VxFunEnt.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcAreaEnt.h"
#include "vxacentbase/CVxAcOneLineEnt.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentdata/OdBGArea.h"
#include "vxacentdata/OdBGLine.h"
#include "vxarxbase/VxFunObject.h"
#include "vxarxbase/VxPrint.h"
#include "vxcadbase/vxcommon.h"
#include "vxzqgjdata/GjParamZs.h"

namespace DePubFun {

namespace {

// The unit named in open-failure reports.
constexpr const wchar_t* kUnit = L".\\DeBGFun";
// The unit the area-finish functions name.
constexpr const wchar_t* kAreaUnit = L"DeBGFun";

// Operation kind of cast-in-place slabs.
constexpr int kSlabOpKind = 20;

// The entity's record when it is of class R, else null.
template <class R>
R* RecordOf(CVxAcEntity& ent)
{
    OdBGData* data = ent.GetBGData();
    return data && data->IsKindOf(RUNTIME_CLASS(R)) ? static_cast<R*>(data) : nullptr;
}

// Opens a line finish and runs act on its line record; 0 when it does not
// open or has no line record.
template <class Act>
int WithLineRecord(const AcDbObjectId& id, AcDb::OpenMode mode, Act act)
{
    return WithOpen<CVxAcOneLineEnt>(id, mode, kUnit, 0, [&](CVxAcOneLineEnt& ent) {
        OdBGLine* line = RecordOf<OdBGLine>(ent);
        return line ? act(*line) : 0;
    });
}

// Opens a finish of class T for write and resets its elevation record (all
// user-set elevations dropped); 0 when it does not open or has no record.
template <class T>
int ResetBGRecord(const AcDbObjectId& id, const CString& unit)
{
    return WithOpen<T>(id, AcDb::kForWrite, unit, 0, [](T& ent) {
        OdBGData* data = ent.GetBGData();
        if (!data)
            return 0;
        data->Reset(OdBGData::kResetAll);
        return 1;
    });
}

// The user-set pair of one elevation (bit 1 bottom, bit 2 top).
int GetUserSetPair(const AcDbObjectId& id, std::uint16_t bit, double& start, double& end, int& flag)
{
    return WithLineRecord(id, AcDb::kForRead, [&](const OdBGLine& line) {
        flag = 1;
        if (!line.IsBGModeSet(bit))
            return 0;
        flag = 0;
        start = bit == OdBGData::kBottomUserSet ? line.GetStartDiBG() : line.GetStartDingBG();
        end = bit == OdBGData::kBottomUserSet ? line.GetEndDiBG() : line.GetEndDingBG();
        return 1;
    });
}

int ComTypeOfEnt(const AcDbObjectId& id, int& comId)
{
    comId = -1;
    GetComIdOfEnt(id, comId);
    return CZQComponentManager::GetComType(comId);
}

} // namespace

// ---- line finishes ----------------------------------------------------------------

int GetOneLineEntDiBG(const AcDbObjectId& id, double& start, double& end, int& flag)
{
    return GetUserSetPair(id, OdBGData::kBottomUserSet, start, end, flag);
}

int GetOneLineEntDingBG(const AcDbObjectId& id, double& start, double& end, int& flag)
{
    return GetUserSetPair(id, OdBGData::kTopUserSet, start, end, flag);
}

int SetOneLineEntDiBG(const AcDbObjectId& id, double start, double end)
{
    return WithLineRecord(id, AcDb::kForWrite, [&](OdBGLine& line) {
        line.AppendBGMode(OdBGData::kBottomUserSet);
        line.SetDiBG(start, end);
        return 1;
    });
}

int SetOneLineEntDingBG(const AcDbObjectId& id, double start, double end)
{
    return WithLineRecord(id, AcDb::kForWrite, [&](OdBGLine& line) {
        line.AppendBGMode(OdBGData::kTopUserSet);
        line.SetDingBG(start, end);
        return 1;
    });
}

int ResetOneLineEntBG(const AcDbObjectId& id) { return ResetBGRecord<CVxAcOneLineEnt>(id, kUnit); }

int CreateDeOnBorder(CGeBorder border, int clone, AcDbObjectId& newId, const AcDbObjectId& source)
{
    const AcDbObjectId host = border.GetAttachObj();
    if (border.IsNull())
        return 0;

    // 1. The target: a placed copy of the source, or the source itself.
    AcDbObjectId target = source;
    if (clone) {
        AcDbObjectId copy;
        if (VxFun::ent::CloneObject(source, copy) != RTNORM)
            return 0;
        if (!SetLineDeGeometry(copy, border)) {
            VxFun::ent::Erase(copy, true); // a copy off its border is not left behind
            return 0;
        }
        newId = copy;
        target = copy;
    }

    // 2. The host's tops at both ends become the target's user-set tops.
    double atBegin = 0.0, atEnd = 0.0;
    int topsStored = 0;
    if (BGOpr::GetDingBGAtPoint(host, border.GetBeginPt(), atBegin, CEntBG::BGREF_FLOOR)
        && BGOpr::GetDingBGAtPoint(host, border.GetEndPt(), atEnd, CEntBG::BGREF_FLOOR))
        topsStored = SetOneLineEntDingBG(target, atBegin, atEnd);

    // A copy is the work done when cloning; in place, the tops are.
    return clone ? (newId.isValid() ? 1 : 0) : topsStored;
}

// ---- area finishes ----------------------------------------------------------------

int GetAreaEntBGPts(const AcDbObjectId& id, int& lean, AcArray<AcGePoint3d>& pts, int& isDefault)
{
    return WithOpen<CVxAcAreaEnt>(id, AcDb::kForRead, kAreaUnit, 0, [&](CVxAcAreaEnt& ent) {
        const OdBGArea* area = RecordOf<OdBGArea>(ent);
        if (!area)
            return 0;
        isDefault = area->IsDefault();
        lean = isDefault == 0 ? area->IsLean() : 0;
        pts.append(area->GetPtOn1());
        pts.append(area->GetPtOn2());
        pts.append(area->GetPtOn3());
        return 1;
    });
}

int ResetAreaEntBG(const AcDbObjectId& id) { return ResetBGRecord<CVxAcAreaEnt>(id, kAreaUnit); }

int SetAreaEntBGPts(const AcDbObjectId& id, int /*unused*/, const AcArray<AcGePoint3d>& pts)
{
    if (pts.length() != 3)
        return 0;
    return WithOpen<CVxAcAreaEnt>(id, AcDb::kForWrite, kAreaUnit, 0, [&](CVxAcAreaEnt& ent) {
        ent.SetPtOn(pts[0], pts[1], pts[2]);
        return 1;
    });
}

int GetAreaEntBGPlane(const AcDbObjectId& id, int& lean, AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3,
                      double& elevation)
{
    int isDefault = 0;
    AcArray<AcGePoint3d> pts;
    const int read = GetAreaEntBGPts(id, lean, pts, isDefault);
    if (read && pts.length() == 3) {
        p1 = pts[0];
        p2 = pts[1];
        p3 = pts[2];
    }
    if (isDefault == 1)
        return GetAreaBGOfCom(id, lean, p1, p2, p3, elevation);
    return read;
}

int GetAreaBGOfCom(const AcDbObjectId& id, int& lean, AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3,
                   double& elevation)
{
    int comId = -1;
    const int type = ComTypeOfEnt(id, comId);

    // 1. A number in the component's bottom attribute.
    CString raw;
    CComponentsContainer::GetComAttribute_NotTrans(comId, CComParmsSet_ParmName::ZQ_ParmType,
                                                   GjParam::Zs::strDibg, raw);
    double v = 0.0;
    if (ToNumber(raw, v)) {
        lean = 0;
        elevation = v;
        p1 = p2 = p3 = AcGePoint3d(0, 0, v);
        return 1;
    }

    // 2. The slab that carries a ceiling or a roof.
    double slabElevation = 0.0;
    if (GetBanBGForAreaDe(id, lean, p1, p2, p3, slabElevation)) {
        elevation = slabElevation;
        return 1;
    }

    // 3. The storey height for ceilings and roofs.
    int floorId = 0;
    if ((type == kDeComCeiling || type == kDeComRoof) && CZQComponentManager::GetFloorId(comId, floorId)) {
        const double h = CAccessProject_FloorTable::GetFloorCg(floorId);
        p1.z = p2.z = p3.z = h;
        elevation = h;
        return 1;
    }
    return 0; // nothing gives this finish a plane: the caller's values stand
}

int SetAreaEntBGPlane(const AcDbObjectId& id, const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3)
{
    const int lean = vxcommon::CompareDbl(p1.z, p2.z) == 0 && vxcommon::CompareDbl(p3.z, p2.z) == 0 ? 0 : 1;
    boost::shared_ptr<CAreaEntBG> bg;
    if (!BGOpr::GetAreaEntBG(id, bg) || !bg)
        return 0;
    // Points that give no plane must not let the old plane be written back
    // as if it were the new one.
    if (!bg->SetBG(lean, p1, p2, p3, static_cast<CEntBG::BGMODE>(bg->GetBGMode()), CEntBG::BGREF_FLOOR))
        return 0;
    return bg->WriteBack();
}

// ---- slabs -----------------------------------------------------------------------------

int GetBanBGForAreaDe(const AcDbObjectId& id, int& lean, AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3,
                      double& elevation)
{
    int comId = -1;
    const int type = ComTypeOfEnt(id, comId);
    int top = 0;
    if (type == kDeComCeiling)
        top = 0; // a ceiling lies under the slab's bottom face
    else if (type == kDeComRoof)
        top = 1; // a roof lies on its top face
    else
        return 0;
    AcArray<AcDbObjectId> slabs;
    ZQPubFun::GetObjsOfKey(VxFun::ent::GetDbFromId(id), kSlabOpKind, slabs);
    return GetBanBGOfEnt(id, slabs, lean, p1, p2, p3, elevation, top);
}

int GetBanBGOfEnt(const AcDbObjectId& id, const AcArray<AcDbObjectId>& slabs, int& lean, AcGePoint3d& p1,
                  AcGePoint3d& p2, AcGePoint3d& p3, double& elevation, int top)
{
    return DePubFun::Stamped(L"\n FILE:DeBGFun 11/12/2008 9:51", [&]() -> int {
        AcDbObjectId slab;
        const int found = IsRoofEnt(id) ? UpdateBanOfRoof(id, slabs, slab) : UpdateBanOfCeiling(id, slabs, slab);
        if (found != 1)
            return 0;
        // A slab without the face asked for gives no plane: report that
        // rather than an elevation of 0.
        return GetEntBGPlane(slab, lean, p1, p2, p3, elevation, top);
    });
}

int GetEntBGPlane(const AcDbObjectId& id, int& lean, AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3,
                  double& elevation, int top)
{
    boost::shared_ptr<CEntBG> bg;
    if (!BGOpr::GetEntBG(id, bg) || !bg)
        return 0;
    int faceLean = 0;
    AcArray<AcGePoint3d> pts;
    if (!bg->GetBG(faceLean, pts, top ? CEntBG::BGMODE_DING : CEntBG::BGMODE_DI, CEntBG::BGREF_FLOOR)
        || pts.length() != 3)
        return 0;
    lean = faceLean;
    p1 = pts[0];
    p2 = pts[1];
    p3 = pts[2];
    elevation = pts[0].z;
    return 1;
}

} // namespace DePubFun
