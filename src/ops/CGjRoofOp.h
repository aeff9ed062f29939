// The kernel's operation on roofs (component type 711), operation kind 7.
//
// A process-wide singleton made and registered by GetRoofOp() and
// released by ReleaseRoofOp() (DeOpSingletons.h). Stateless.
#pragma once

#include "CDecorateAreaOp.h"

class CGjRoofOp : public CDecorateAreaOp {
public:
    // The operation kind it is registered under.
    static constexpr int kOpKind = 7;

    CGjRoofOp() = default;
    ~CGjRoofOp() override;

    // 1 when the id is valid and opens for read as a CVxAcRoof.
    int IsMyEntity(const AcDbObjectId& id) override;
    // 1 for component type 711, else 0.
    int IsMyComType(int comType) override;
    // A new filter for CVxAcRoof; the caller frees it (acutRelRb).
    int GetSelFilter(resbuf*& filter) override;

protected:
    // The slab choice of UpdateAttachImp over all slabs (operation kind
    // 20) of the first roof's database. 1 (also for an empty list); the
    // flags are not read.
    int UpDateFromDbImp(const AcDbObjectIdArray& roofs, int flags) override;
    using CDecorateAreaOp::UpDateFromDbImp;
    // The slab of each roof among the candidates that lie in it or touch
    // it, on the roof's storey: its current slab stays whenever it is among
    // them; otherwise the candidate of largest overlap is recorded. A roof
    // without such a candidate keeps its record.
    void UpdateAttachImp(const AcDbObjectIdArray& roofs, const AcDbObjectIdArray& candidates) override;
};
