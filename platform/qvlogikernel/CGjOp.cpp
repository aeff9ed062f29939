#include "CGjOp.h"

#include "vxcadbase/GePrecision.h"
#include "VxKernelOpen.h"
#include "ZQPubFun.h"

#include "acdb/AcDbDatabase.h"
#include "acad/AcEdEntitySelection.h"
#include "acdb/AcDbPolyline.h"
#include "projectdb/AccessProject_FloorTable.h"
#include "projectdb/ZQComponentManager.h"
#include "vxacentbase/CVxAcEntity.h"
#include "vxacentdata/OdBGData.h"
#include "vxcadbase/CGeArea.h"

#include <memory>
#include <set>

IMPLEMENT_DYNAMIC(CGjOp, CObject)

namespace {

// Vertices closer than this are one point when the ring is closed.
constexpr double kRingCloseTol = GePrecision::kExactTol;

int TransformEntity(const AcDbObjectId& id, const AcGeMatrix3d& m)
{
    TVxKernelOpen<AcDbEntity> ent(id, AcDb::kForWrite);
    return ent.IsOpen() && ent->transformBy(m) == Acad::eOk ? 1 : 0;
}

} // namespace

void CGjOp::Serialize(CArchive&) {}
void CGjOp::AssertValid() const {}
void CGjOp::Dump(CDumpContext&) const {}

int CGjOp::GetEntComId(const AcDbObjectId& id, int& comId)
{
    TVxKernelOpen<CVxAcEntity> ent(id, AcDb::kForRead);
    if (!ent.IsOpen())
        return 0;
    comId = ent->GetComId();
    return 1;
}

int CGjOp::SetEntComId(const AcDbObjectId& id, int comId)
{
    TVxKernelOpen<CVxAcEntity> ent(id, AcDb::kForWrite);
    return ent.IsOpen() ? ent->SetComId(comId) : 0;
}

int CGjOp::CheckMainId(const AcDbObjectId& id) { return IsMyEntity(id); }

int CGjOp::GetSubId(const AcDbObjectId& id, int withSelf, AcDbObjectIdArray& subIds)
{
    if (!IsMyEntity(id))
        return 0;
    if (withSelf)
        subIds.append(id);
    return 1;
}

int CGjOp::GetFirstSubId(const AcDbObjectId& id, AcDbObjectId& sub)
{
    AcDbObjectIdArray ids;
    if (!GetSubId(id, 1, ids) || ids.isEmpty())
        return 0;
    sub = ids[0];
    return 1;
}

int CGjOp::IsCustomEntity() { return 1; }

int CGjOp::GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges)
{
    if (!IsMyEntity(id))
        return 0;
    AcDbPolyline outline;
    {
        TVxKernelOpen<CVxAcEntity> ent(id, AcDb::kForRead);
        if (!ent.IsOpen() || !ent->GetBound(outline))
            return 0;
    }
    const unsigned n = outline.numVerts();
    if (n < 2)
        return 0;
    for (unsigned i = 0; i < n; ++i) {
        AcGePoint3d p;
        double bulge = 0.0;
        outline.getPointAt(i, p);
        outline.getBulgeAt(i, bulge);
        points.append(p);
        bulges.append(bulge);
    }
    return 1;
}

int CGjOp::UpdateByGjFlex(const AcDbObjectId&, const AcGePoint2d&, const double&, int) { return 0; }

int CGjOp::ResetBG(const AcDbObjectId& id)
{
    TVxKernelOpen<CVxAcEntity> ent(id, AcDb::kForWrite);
    if (!ent.IsOpen())
        return 0;
    OdBGData* bg = ent->GetBGData();
    if (!bg)
        return 0;
    bg->Reset(OdBGData::kResetAll);
    return 1;
}

double CGjOp::GetDefaultHeight(const AcDbObjectId& id)
{
    const int storey = ZQPubFun::GetLevel(id);
    return storey > 0 ? static_cast<double>(CAccessProject_FloorTable::GetFloorCg(storey)) : 0.0;
}

int CGjOp::IsSameBG(const AcDbObjectId& id1, const AcDbObjectId& id2)
{
    // Copy the first record before the second entity is opened, so that the
    // same id twice is one open at a time.
    std::unique_ptr<OdBGData> first;
    {
        TVxKernelOpen<CVxAcEntity> ent(id1, AcDb::kForRead);
        if (!ent.IsOpen() || !ent->GetBGData())
            return 0;
        first.reset(ent->GetBGData()->Clone());
    }
    TVxKernelOpen<CVxAcEntity> ent(id2, AcDb::kForRead);
    if (!ent.IsOpen() || !ent->GetBGData())
        return 0;
    return first->IsEqual(*ent->GetBGData()) ? 1 : 0;
}

int CGjOp::UpdateXDataToEnt(const AcDbObjectId& id) { return UpdateXDataToEntImp(id); }

int CGjOp::UpDateByComIdImp(const AcDbObjectIdArray& ids, int comId)
{
    int all = 1;
    for (int i = 0; i < ids.length(); ++i)
        if (IsMyEntity(ids[i]) && !SetEntComId(ids[i], comId))
            all = 0;
    return all;
}

AcDbEntity* CGjOp::CreateEntImp(int) const { return nullptr; }

int CGjOp::UniqueArrImp(AcDbObjectIdArray& ids)
{
    std::set<AcDbObjectId> seen;
    AcDbObjectIdArray kept;
    for (int i = 0; i < ids.length(); ++i)
        if (seen.insert(ids[i]).second)
            kept.append(ids[i]);
    ids = kept;
    return 1;
}

int CGjOp::EraseImp(const AcDbObjectIdArray& ids)
{
    int all = 1;
    for (int i = 0; i < ids.length(); ++i) {
        if (ids[i].isErased())
            continue;
        TVxKernelOpen<AcDbObject> obj(ids[i], AcDb::kForWrite);
        if (!obj.IsOpen() || obj->erase() != Acad::eOk)
            all = 0;
    }
    return all;
}

int CGjOp::CreateComImpForMulte(int, CArray<CPropVariants>&, AcDbObjectIdArray&) { return 0; }
int CGjOp::CreateComImp(int, CPropVariants&, AcDbObjectId&) { return 0; }
int CGjOp::GetVariantFromEntImp(AcDbObjectId, CPropVariants&) { return 0; }
int CGjOp::AfterCopyFloorImp(const AcDbIdMapping&) { return 1; }
int CGjOp::UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags)
{
    int all = 1;
    for (int i = 0; i < ids.length(); ++i)
        if (!UpDateFromDbImp(ids[i], flags))
            all = 0;
    return all;
}

int CGjOp::UpDateFromDbImp(const AcDbObjectId&, int) { return 1; }
int CGjOp::UpDateGeoFromRelativeImp(const AcDbObjectIdArray&, int, const AcDbObjectIdArray&) { return 1; }

int CGjOp::ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid)
{
    AcDbObjectIdArray kept;
    for (int i = 0; i < ids.length(); ++i)
        if (IsMyEntity(ids[i]))
            kept.append(ids[i]);
    valid = kept;
    return valid.isEmpty() ? 0 : 1;
}

int CGjOp::GetTipInfoImp(const AcDbObjectId&, CString&, CString&, CString&, CString&) { return 0; }
int CGjOp::GetCcxsInfoImp(const AcDbObjectId&, CString&) { return 0; }

int CGjOp::GetGjNameByComId(const AcDbObjectId& id, int comId, int, CString& name)
{
    if (comId < 0 && !GetEntComId(id, comId))
        return 0;
    const CString found = CZQComponentManager::GetComName(comId);
    if (found.IsEmpty())
        return 0;
    name = found;
    return 1;
}

int CGjOp::CopyFormatImp(const AcDbObjectIdArray&, AcDbObjectId) { return 0; }
int CGjOp::GetClickEdgeImp(AcGePoint3d, AcDbObjectId&, CGeBorder&) { return 0; }

int CGjOp::MoveEntImp(const AcDbObjectIdArray& ids, const AcGeVector3d& v)
{
    const AcGeMatrix3d m = AcGeMatrix3d::translation(v);
    int all = 1;
    for (int i = 0; i < ids.length(); ++i)
        if (!TransformEntity(ids[i], m))
            all = 0;
    return all;
}

int CGjOp::MoveEntImp(AcDbObjectId& id, AcGeVector3d& v) { return TransformEntity(id, AcGeMatrix3d::translation(v)); }
int CGjOp::MirrorEntImp(AcDbObjectId id, AcGeMatrix3d mirror) { return TransformEntity(id, mirror); }
void CGjOp::UpdateAttachImp(const AcDbObjectIdArray&, const AcDbObjectIdArray&) {}
int CGjOp::GetAttachObjsImp(AcDbObjectId, AcDbObjectIdArray&) { return 0; }
int CGjOp::GetVariantImp(const AcDbObjectId&, CString, CPropVariants&) { return 0; }
int CGjOp::CloneImp(int, AcDbDatabase*, int, AcDbDatabase*) { return 0; }

int CGjOp::HighLightImp(const AcDbObjectId& id)
{
    TVxKernelOpen<AcDbEntity> ent(id, AcDb::kForRead);
    return ent.IsOpen() && ent->highlight() == Acad::eOk ? 1 : 0;
}

int CGjOp::UnHighLightImp(const AcDbObjectId& id)
{
    TVxKernelOpen<AcDbEntity> ent(id, AcDb::kForRead);
    return ent.IsOpen() && ent->unhighlight() == Acad::eOk ? 1 : 0;
}

int CGjOp::CheckIntPairImp(int, int) { return 1; }
int CGjOp::UpDataForName(const AcDbObjectId&, int) { return 0; }
int CGjOp::BreakImp(const AcDbObjectId&, const AcDbObjectIdArray&, int, AcDbObjectIdArray&, int) { return 0; }
int CGjOp::UpdateXDataToEntImp(const AcDbObjectId&) { return 0; }
int CGjOp::NeedZoomForHightLight() { return 0; }

// ---- front ends ------------------------------------------------------------

int CGjOp::HighLight(const AcDbObjectId& id)
{
    if (NeedZoomForHightLight()) {
        AcDbExtents ext;
        bool found = false;
        {
            TVxKernelOpen<AcDbEntity> ent(id, AcDb::kForRead);
            found = ent.IsOpen() && ent->getGeomExtents(ext) == Acad::eOk && !ext.isEmpty();
        }
        if (found)
            AcEdEntitySelection::setCurrentView(ext);
    }
    return HighLightImp(id);
}

int CGjOp::GetBoundary(const AcDbObjectId& id, AcDbPolyline& boundary)
{
    boundary.reset(false, 0);
    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    if (!GetBoundary(id, points, bulges))
        return 0;
    int n = points.length();
    // The ring is closed by the polyline's closed flag; an end point given
    // again as the last vertex would be a zero-length segment.
    if (n > 2 && points[n - 1].distanceTo(points[0]) <= kRingCloseTol)
        --n;
    if (n < 2)
        return 0;
    for (int i = 0; i < n; ++i) {
        const double bulge = i < bulges.length() ? bulges[i] : 0.0;
        boundary.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y), bulge);
    }
    boundary.setElevation(points[0].z);
    boundary.setClosed(true);
    return 1;
}

int CGjOp::GetComType(const AcDbObjectId& id, int& type)
{
    int comId = -1;
    if (!GetEntComId(id, comId))
        return 0;
    const int found = CZQComponentManager::GetComType(comId);
    if (found == -1)
        return 0;
    type = found;
    return 1;
}

int CGjOp::SelEntInMyBoundary(const AcDbObjectId& id, AcDbObjectIdArray& selected, int)
{
    AcDbPolyline boundary;
    CGeArea area;
    if (!GetBoundary(id, boundary) || !area.ResignFrom(boundary))
        return 0;
    AcDbDatabase* db = id.database();
    if (!db)
        return 0;
    const AcDbObjectIdArray all = db->modelSpace();
    int found = 0;
    for (int i = 0; i < all.length(); ++i) {
        if (all[i] == id)
            continue;
        AcDbExtents ext;
        {
            TVxKernelOpen<AcDbEntity> ent(all[i], AcDb::kForRead);
            if (!ent.IsOpen() || ent->getGeomExtents(ext) != Acad::eOk || ext.isEmpty())
                continue;
        }
        // The centre in plan, at the boundary's elevation.
        const AcGePoint3d c((ext.minPoint().x + ext.maxPoint().x) / 2.0, (ext.minPoint().y + ext.maxPoint().y) / 2.0,
                            boundary.elevation());
        if (area.IsPtIn(c, GePrecision::kPointTol)) {
            selected.append(all[i]);
            found = 1;
        }
    }
    return found;
}
