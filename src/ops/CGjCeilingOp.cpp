/*
 * Ceiling operation that leaves its real work to shared helpers: validation runs the kernel's
 * check and then a filter on the ceiling relation, and attaching lets the half-area rule choose
 * among candidate slabs.
 */
#include "CGjCeilingOp.h"

#include "DeOpSelFilter.h"

#include "DeAreaSlabChoice.h"

#include "common/DeConstants.h"
#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "vxacentbase/CVxAcCeiling.h"

CGjCeilingOp::~CGjCeilingOp() = default;

int CGjCeilingOp::IsMyEntity(const AcDbObjectId& id) { return DePubFun::IsCeilingEnt(id); }

int CGjCeilingOp::IsMyComType(int comType)
{
    return comType == 710 ? 1 : 0;
}

int CGjCeilingOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcCeiling::GetFilterForCeiling(), filter); }

int CGjCeilingOp::ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid)
{
    AcDbObjectIdArray passed;
    CGjOp::ValideOperateImp(ids, passed);
    // Cleared after the base check has read ids into passed, so results left in valid from earlier
    // do not survive.
    valid.setLogicalLength(0);
    return DePubFun::KeepValidRelated(passed, DeConst::kCeilingOfRelation, 0, valid, 0);
}

// Nothing is recomputed for ceilings; 1 reports success for any list and flags.
int CGjCeilingOp::UpDateFromDbImp(const AcDbObjectIdArray&, int) { return 1; }

void CGjCeilingOp::UpdateAttachImp(const AcDbObjectIdArray& ceilings, const AcDbObjectIdArray& candidates)
{
    DeOp::ChooseSlabs(ceilings, candidates, DeOp::ESlabRule::HalfArea);
}
