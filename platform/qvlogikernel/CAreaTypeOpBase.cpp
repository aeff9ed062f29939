/*
 * Gives area entities their default plane access: both methods open the entity, find its area
 * record by run-time class, and read or replace the three points held there.
 */
#include "CAreaTypeOpBase.h"

#include "VxKernelOpen.h"

#include "vxacentbase/CVxAcEntity.h"
#include "vxacentdata/OdBGArea.h"

IMPLEMENT_DYNAMIC(CAreaTypeOpBase, CGjOp)

namespace {

const OdBGArea* AreaRecord(const CVxAcEntity& ent)
{
    // Null stands both for no record and for a record of another class, so callers need one test.
    const OdBGData* bg = ent.GetBGData();
    return bg && bg->IsKindOf(RUNTIME_CLASS(OdBGArea)) ? static_cast<const OdBGArea*>(bg) : nullptr;
}

} // namespace

int CAreaTypeOpBase::GetBGPlane(const AcDbObjectId& id, int& tilted, AcArray<AcGePoint3d>& points)
{
    TVxKernelOpen<CVxAcEntity> ent(id, AcDb::kForRead);
    if (!ent.IsOpen())
        return 0;
    const OdBGArea* bg = AreaRecord(*ent);
    if (!bg || bg->IsDefault())
        return 0;
    points.removeAll();
    points.append(bg->GetPtOn1());
    points.append(bg->GetPtOn2());
    points.append(bg->GetPtOn3());
    tilted = bg->IsLean();
    return 1;
}

int CAreaTypeOpBase::SetBGPlane(const AcDbObjectId& id, int, const AcArray<AcGePoint3d>& points)
{
    if (points.length() != 3)
        return 0;
    TVxKernelOpen<CVxAcEntity> ent(id, AcDb::kForWrite);
    if (!ent.IsOpen() || !AreaRecord(*ent))
        return 0;
    // The cast rests on the AreaRecord test just made on the same open entity.
    static_cast<OdBGArea*>(ent->GetBGData())->SetPtOn(points[0], points[1], points[2]);
    return 1;
}
