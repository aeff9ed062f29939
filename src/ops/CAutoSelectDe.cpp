/*
 * Gathers the finishes of the working database class by class and keeps those that have a
 * component id above 0. GetAllDeComIds hands them out as two parallel arrays, while
 * GetUnionSelInfo turns them into heap records. On request the latter first splits off the arcs
 * and sends the straight wall finishes through CUnionLineDe, so that a run gives one record.
 * ComIdOfFinish filters every single finish; united records are tested by the component id they
 * carry.
 */
#include "CAutoSelectDe.h"

#include "common/DePubFun.h"
#include "common/DeUnionLineDe.h"
#include "common/IsEntOfClass.h"
#include "common/Stamped.h"
#include "common/TVxAcDbOpenAcTion.h"

#include "acdb/AcDbOpen.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcAreaEnt.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcOneLineEnt.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWallDerocate.h"

IMPLEMENT_DYNCREATE(CAutoSelectDe, CSelect)

namespace {

AcDbObjectIdArray IdsOf(AcRxClass* cls)
{
    AcDbObjectIdArray ids;
    ZQPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), cls, ids);
    return ids;
}

// The component id of a line or area finish; 0 for anything else or a
// finish without component.
int ComIdOfFinish(const AcDbObjectId& id, int& comId)
{
    if (!IsEntOfClass<CVxAcOneLineEnt>(id) && !IsEntOfClass<CVxAcAreaEnt>(id))
        return 0;
    // The id is compared only after the lookup succeeds, and the result is reduced to 1 or 0, so
    // callers may use comId only on 1.
    return DePubFun::GetComIdOfEnt(id, comId) && comId > 0 ? 1 : 0;
}

} // namespace

int CAutoSelectDe::GetAllDeComIds(AcDbObjectIdArray& ids, AcArray<int>& comIds)
{
    ids.setLogicalLength(0);
    comIds.setLogicalLength(0);
    try {
        AcDbObjectIdArray all;
        for (AcRxClass* cls : {CVxAcWallDerocate::desc(), CVxAcPoleDerocate::desc(), CVxAcLiangDerocate::desc(),
                               CVxAcCeiling::desc(), CVxAcRoof::desc(), CVxAcFloor::desc(), CVxAcBwc::desc(),
                               CVxAcRoom::desc()})
            all.append(IdsOf(cls));
        for (const AcDbObjectId& id : all) {
            int comId = -1;
            if (!ComIdOfFinish(id, comId))
                continue;
            ids.append(id);
            comIds.append(comId);
        }
        return 1;
    } catch (...) {
        // An exception between the two appends would leave ids one entry longer than comIds;
        // emptying both keeps index i meaning the same finish in each.
        ids.setLogicalLength(0);
        comIds.setLogicalLength(0);
        return 0;
    }
}

int CAutoSelectDe::SeparateArcIds(const AcDbObjectIdArray& ids, AcDbObjectIdArray& straight, AcDbObjectIdArray& arcs)
{
    // The outputs are emptied before ids is read, so neither of them may be the same array as ids.
    straight.setLogicalLength(0);
    arcs.setLogicalLength(0);
    return DePubFun::Stamped(L"\n FILE:AutoSelectDe 16/12/2008 9:42", [&]() -> int {
        for (const AcDbObjectId& id : ids) {
            TVxAcDbOpenAcTion<CVxAcOneLineEnt> open;
            CVxAcOneLineEnt* line = nullptr;
            if (open.Open(line, id, AcDb::kForRead, false, L".\\AutoSelectDe", __LINE__) != Acad::eOk)
                continue;
            (line->IsArc() == 1 ? arcs : straight).append(id);
        }
        return 1;
    });
}

void CAutoSelectDe::AppendGjSelInfo(const AcDbObjectIdArray& ids, CArray<CGjSelInfo*>& infos)
{
    for (const AcDbObjectId& id : ids) {
        int comId = -1;
        if (!ComIdOfFinish(id, comId))
            continue;
        // Allocated only once the filter has passed, so a skipped id leaves nothing to free.
        auto* info = new CGjSelInfo;
        info->SetObjId(id);
        info->SetComId(comId);
        infos.Add(info);
    }
}

int CAutoSelectDe::GetUnionSelInfo(CArray<CGjSelInfo*>& infos, int flags)
{
    // The records held belong to the caller (see the header): removed, not
    // deleted.
    infos.RemoveAll();
    const AcDbObjectIdArray wallDes = IdsOf(CVxAcWallDerocate::desc());
    AcDbObjectIdArray singles;
    // Only bit 0 is tested: flags 3 unites the straight wall finishes, flags 2 does not.
    if (flags & 1) {
        AcDbObjectIdArray straight, arcs;
        SeparateArcIds(wallDes, straight, arcs);
        DePubCls::CUnionLineDe runs;
        CArray<CGjSelInfo*> united;
        // The chain runs left to right and stops at the first failure, so DoUnion needs a
        // successful Init and the records are fetched only after a successful DoUnion. With no
        // straight finishes the else branch runs on empty lists and adds nothing.
        if (!straight.isEmpty() && runs.Init(straight) == 1 && runs.DoUnion() == 1 && runs.GetUnionGjInfo(united)) {
            for (CGjSelInfo* info : united) {
                // The array holds bare pointers, so each record must either pass to infos, and
                // with it to the caller, or be deleted here.
                if (info->GetComId() > 0)
                    infos.Add(info);
                else
                    delete info; // a run of finishes without component
            }
        } else {
            // A union that fails would leave every straight wall finish out
            // of the quantities: they are listed one by one instead.
            for (CGjSelInfo* info : united)
                delete info;
            singles.append(straight);
        }
        singles.append(arcs);
    } else {
        singles.append(wallDes);
    }
    for (AcRxClass* cls : {CVxAcPoleDerocate::desc(), CVxAcCeiling::desc(), CVxAcRoof::desc(), CVxAcFloor::desc(),
                           CVxAcBwc::desc(), CVxAcRoom::desc()})
        singles.append(IdsOf(cls));
    // The ids in singles are still unfiltered; those without a component id drop out in this call.
    AppendGjSelInfo(singles, infos);
    return 1;
}
