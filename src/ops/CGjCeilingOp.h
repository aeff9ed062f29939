// The kernel's operation on ceilings (component type 710), operation kind 8.
//
// A process-wide singleton made and registered by GetCeilingOp() and
// released by ReleaseCeilingOp() (DeOpSingletons.h). Stateless.
#pragma once

#include "CDecorateAreaOp.h"

class CGjCeilingOp : public CDecorateAreaOp {
public:
    // The operation kind it is registered under.
    static constexpr int kOpKind = 8;

    CGjCeilingOp() = default;
    ~CGjCeilingOp() override;

    // 1 when the id is valid and opens for read as a CVxAcCeiling.
    int IsMyEntity(const AcDbObjectId& id) override;
    // 1 for component type 710, else 0.
    int IsMyComType(int comType) override;
    // A new filter for CVxAcCeiling; the caller frees it (acutRelRb).
    int GetSelFilter(resbuf*& filter) override;

protected:
    // As the floor's, with the ceiling's room record ("CeilingOfRelation").
    int ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid) override;
    // Nothing to update from the database: 1.
    int UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags) override;
    using CDecorateAreaOp::UpDateFromDbImp;
    // The slab of each ceiling among the candidates that lie in it or
    // touch it, on the ceiling's storey: its current slab stays when their
    // overlap is more than half the smaller of the two areas (the
    // ceiling's own area when the slab has none); otherwise the candidate
    // of largest overlap is recorded. A ceiling without such a candidate
    // keeps its record.
    void UpdateAttachImp(const AcDbObjectIdArray& ceilings, const AcDbObjectIdArray& candidates) override;
};
