/*
 * Reads and writes an entity's component id by opening it as a CVxAcEntity within a single call,
 * both under the same unit label.
 */
#include "DeEntComId.h"

#include "common/Stamped.h"
#include "common/TVxAcDbOpenAcTion.h"
#include "common/WithOpen.h"

#include "vxacentbase/CVxAcEntity.h"

namespace DeOp {

namespace {

const CString kOpenUnit = L".\\Gj";

} // namespace

int ReadEntComId(const AcDbObjectId& id, int& comId)
{
    return DePubFun::Stamped(L"\n FILE:Gj 26/3/2008 15:12", [&]() -> int {
        TVxAcDbOpenAcTion<CVxAcEntity> open;
        CVxAcEntity* ent = nullptr;
        if (open.Open(ent, id, AcDb::kForRead, false, kOpenUnit, __LINE__) != Acad::eOk)
            return 0;
        // Reached only after a successful open, so when the answer is 0 the caller's comId keeps
        // its value.
        comId = ent->GetComId();
        return 1;
    });
}

int WriteEntComId(const AcDbObjectId& id, int comId)
{
    return DePubFun::WithOpen<CVxAcEntity>(id, AcDb::kForWrite, kOpenUnit, 0,
                                           [&](CVxAcEntity& ent) { return ent.SetComId(comId); });
}

} // namespace DeOp
