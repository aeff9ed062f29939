// Which slab a ceiling hangs from or a roof lies on, chosen again after the
// slabs or the finishes were edited.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

namespace DeOp {

enum class ESlabRule {
    // Ceilings: the current slab stays only while it overlaps the ceiling
    // by more than half of the smaller of the two areas (the ceiling's own
    // area when the slab's is zero).
    HalfArea,
    // Roofs: the current slab stays whenever it is a candidate.
    KeepCurrent,
};

// For each finish, the candidates that lie in it or touch it
// (ZQPubFun::GetObjIn) and are on its storey; when the current slab is not
// kept by the rule, the candidate of largest overlap
// (ZQPubFun::GetLargeIntersect) is recorded as its slab (SetBanOfCeiling
// for ceilings, SetBanOfRoof otherwise). A finish that no candidate
// overlaps keeps its record.
void ChooseSlabs(const AcDbObjectIdArray& finishes, const AcDbObjectIdArray& candidates, ESlabRule rule);

} // namespace DeOp
