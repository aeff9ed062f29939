/*
 * Decides which slab a roof is recorded against, using one shared chooser for both roads. The
 * database road gathers the slabs itself and the attach road takes the candidates it is given;
 * both pass the same KeepCurrent rule, so they settle a roof alike.
 */
#include "CGjRoofOp.h"

#include "DeOpSelFilter.h"

#include "DeAreaSlabChoice.h"

#include "common/DePubFun.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxarxbase/VxFunObject.h"
#include "vxacentbase/CVxAcRoof.h"

CGjRoofOp::~CGjRoofOp() = default;

int CGjRoofOp::IsMyEntity(const AcDbObjectId& id) { return DePubFun::IsRoofEnt(id); }

int CGjRoofOp::IsMyComType(int comType)
{
    return comType == 711 ? 1 : 0;
}

int CGjRoofOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcRoof::GetFilterForRoof(), filter); }

int CGjRoofOp::UpDateFromDbImp(const AcDbObjectIdArray& roofs, int)
{
    if (roofs.isEmpty())
        return 1;
    // The first roof stands for the whole list; without a database there are no slabs to gather
    // and the roofs stay as they are.
    AcDbDatabase* db = VxFun::ent::GetDbFromId(roofs[0]);
    if (!db)
        return 1;
    AcDbObjectIdArray slabs;
    ZQPubFun::GetObjsOfKey(db, CRegistOpSingle::EOpSingle_Ban, slabs);
    DeOp::ChooseSlabs(roofs, slabs, DeOp::ESlabRule::KeepCurrent);
    return 1;
}

void CGjRoofOp::UpdateAttachImp(const AcDbObjectIdArray& roofs, const AcDbObjectIdArray& candidates)
{
    DeOp::ChooseSlabs(roofs, candidates, DeOp::ESlabRule::KeepCurrent);
}
