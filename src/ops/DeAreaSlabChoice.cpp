/*
 * Pairs finishes with slabs in one pass: the kernel builds a table of candidates per finish, each
 * list is narrowed to the finish's storey, and the recorded slab is then kept or replaced by the
 * candidate of largest overlap. The rule passed in decides both the keep test and which record
 * functions, ceiling or roof, are used.
 */
#include "DeAreaSlabChoice.h"

#include "common/DePrecision.h"
#include "common/DeRelationRecords.h"

#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "qvlogikernel/ZQPubFunIntersect.h"
#include "vxcadbase/vxcommon.h"

namespace {

// The half-area rule: current overlaps the ceiling by more than half the
// smaller area.
bool KeepsCeilingSlab(const AcDbObjectId& ceiling, const AcDbObjectId& current)
{
    const double a = VxFun::GetArea(ceiling);
    const double b = VxFun::GetArea(current);
    // Measuring against the smaller area lets a small slab on a large ceiling still count: for
    // areas 20 and 12 the overlap must exceed 6.
    double smaller = a > b ? b : a;
    if (vxcommon::CompareDbl(smaller, 0.0) == 0)
        smaller = a;
    double overlap = 0.0;
    return ZQPubFun::GetIntersectArea(current, ceiling, overlap) && overlap > DePrecision::kSlabKeepShare * smaller;
}

} // namespace

namespace DeOp {

void ChooseSlabs(const AcDbObjectIdArray& finishes, const AcDbObjectIdArray& candidates, ESlabRule rule)
{
    const bool ceilings = rule == ESlabRule::HalfArea;
    ZQPubFun::ObjInTable table;
    ZQPubFun::GetObjIn(finishes, candidates, table, 0.0);
    for (const ZQPubFun::ObjInItem& item : table) {
        const AcDbObjectId& finish = item.container;
        // A copy, so the storey filter leaves the table alone; a null ids pointer becomes an empty
        // list.
        AcDbObjectIdArray list = item.ids ? *item.ids : AcDbObjectIdArray();
        ZQPubFun::RemoveEntNotOnSameLevel(finish, list);

        AcDbObjectId current;
        const int hasCurrent =
            ceilings ? DePubFun::GetBanOfCeiling(finish, current) : DePubFun::GetBanOfRoof(finish, current);
        if (hasCurrent && list.contains(current) && (!ceilings || KeepsCeilingSlab(finish, current)))
            continue;

        AcDbObjectId best;
        if (!ZQPubFun::GetLargeIntersect(finish, list, best))
            continue;
        if (ceilings)
            DePubFun::SetBanOfCeiling(finish, best);
        else
            DePubFun::SetBanOfRoof(finish, best);
    }
}

} // namespace DeOp
