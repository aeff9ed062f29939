// A ceiling split by the slabs above it: one ceiling per piece of its
// outline under each group of slabs at one elevation, each tied to its
// slab, so that every piece follows the slab it lies under.
#include "DecorateLogic.h"

#include "common/DeData.h"
#include "common/DePrecision.h"
#include "common/DePubFun.h"

#include "acdb/AcDbPolyline.h"
#include "projectdb/ComponentsContainer.h"
#include "qvlogikernel/BGOpr.h"
#include "qvlogikernel/CAreaOprFast.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxcadbase/vxcommon.h"
#include "vxzqgjdata/GjParamZs.h"

namespace {

// Slabs group by their top faces.
constexpr int kGroupByTop = 1;
constexpr double kCoverTol = DePrecision::kJoinTol;

// Frees the group lists on every way out.
struct GroupLists {
    AcArray<AcArray<AcDbObjectId>*> lists;
    ~GroupLists() { DePubFun::DeleteArrayPtrs(lists); }
};

} // namespace

int CDecorateLogic::CreateCeilingsByBG(const AcDbObjectId& ceiling, const AcArray<AcDbObjectId>& objects,
                                       int drawNameSwitch, AcArray<AcDbObjectId>& newIds)
{
    newIds.removeAll();
    const int comId = ZQPubFun::GetComIdFromObjId(ceiling);
    CString bottom;
    CComponentsContainer::GetComAttribute_NotTrans(comId, GjParam::Zs::strDibg, bottom);
    if (vxcommon::IsNumeric(bottom))
        return 0; // a fixed bottom is never split
    const int freeDrawn = DePubFun::IsFreedomDrawOfEnt(ceiling);

    CGeArea outline;
    AcDbPolyline boundary;
    if (!VxFun::GetArea(ceiling, outline) || !ZQPubFun::GetBound(ceiling, boundary))
        return 0;
    AcDbObjectIdArray above;
    ZQPubFun::GetObjIn(boundary, objects, above, 0.0);
    GroupLists groups;
    BGOpr::GroupByBG(above, groups.lists, kGroupByTop);

    AcArray<AcDbObjectId> made;
    for (const AcArray<AcDbObjectId>* group : groups.lists) {
        if (!group || group->isEmpty())
            continue;
        CArray<CGeArea> regions;
        CAreaOprFast::AnalyseAreas_Large(*group, regions, 0);
        CArray<CGeArea> pieces;
        for (const CGeArea& region : regions)
            CAreaOprFast::IntersectArea(region, outline, pieces);
        RemoveCoveringAreas(pieces);
        for (const CGeArea& piece : pieces) {
            if (piece.GetArea() < DePrecision::kMinSlabPieceArea)
                continue;
            AcDbPolyline pl;
            piece.GetPoly(pl);
            AcDbObjectId slab;
            FindObjOfPiece(*group, pl, slab);
            AcDbObjectId id;
            if (!CreateCeilingEntOfBan(comId, pl, slab, id))
                continue;
            DePubFun::SetFreedomDrawOfEnt(id, freeDrawn);
            DePubFun::SetDrawNameOfDe(id, drawNameSwitch ? 0 : 1);
            made.append(id);
        }
    }
    newIds.append(made);
    return made.isEmpty() ? 0 : 1;
}

void CDecorateLogic::RemoveCoveringAreas(CArray<CGeArea>& areas)
{
    if (areas.IsEmpty())
        return;
    const CGeArea first = areas[0];
    for (int i = static_cast<int>(areas.GetSize()) - 1; i >= 1; --i)
        if (areas[i].IsCover(first, kCoverTol))
            areas.RemoveAt(i);
}

int CDecorateLogic::FindObjOfPiece(const AcArray<AcDbObjectId>& objects, const AcDbPolyline& piece,
                                   AcDbObjectId& object)
{
    if (objects.isEmpty())
        return 0;
    object = objects[0];
    AcGePoint3d inside;
    if (!CGeLineOpr::Instance()->GetPtOnArea(piece, inside))
        return 1;
    for (const AcDbObjectId& id : objects) {
        CGeArea area;
        if (VxFun::GetArea(id, area) && area.IsPtIn(inside, DePrecision::kPointTol)) {
            object = id;
            break;
        }
    }
    return 1;
}
