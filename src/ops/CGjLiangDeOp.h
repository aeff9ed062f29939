// The kernel's operation on beam finishes (component type 713), operation
// kind 87.
//
// A process-wide singleton made and registered by GetLiangDeOp() and
// released by ReleaseLiangDeOp() (DeOpSingletons.h). Stateless.
#pragma once

#include "CDecorateLineOp.h"

class CGjLiangDeOp : public CDecorateLineOp {
public:
    // The operation kind it is registered under.
    static constexpr int kOpKind = 87;

    CGjLiangDeOp() = default;
    ~CGjLiangDeOp() override;

    // 1 when the id is valid and opens for read as a CVxAcLiangDerocate.
    int IsMyEntity(const AcDbObjectId& id) override;
    // 1 for component type 713, else 0.
    int IsMyComType(int comType) override;
    // A new filter for CVxAcLiangDerocate; the caller frees it (acutRelRb).
    int GetSelFilter(resbuf*& filter) override;

protected:
    // The beam finishes re-made on the beams (kind 27) of their drawing. 0
    // for an empty list, else 1.
    int UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags) override;
    using CGjOp::UpDateFromDbImp;
    // Each copied beam finish names the copy of its beam. 1.
    int AfterCopyFloorImp(const AcDbIdMapping& mapping) override;
    // The beam finishes re-made on the beams among objects.
    void UpdateAttachImp(const AcDbObjectIdArray& entities, const AcDbObjectIdArray& attachObjects) override;
};
