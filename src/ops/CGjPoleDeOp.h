// The kernel's operation on column finishes (component type 707), operation
// kind 6.
//
// A process-wide singleton made and registered by GetPoleDeOp() and
// released by ReleasePoleDeOp() (DeOpSingletons.h). Stateless.
#pragma once

#include "CDecorateLineOp.h"

class CGjPoleDeOp : public CDecorateLineOp {
public:
    // The operation kind it is registered under.
    static constexpr int kOpKind = 6;

    CGjPoleDeOp() = default;
    ~CGjPoleDeOp() override;

    // 1 when the id is valid and opens for read as a CVxAcPoleDerocate.
    int IsMyEntity(const AcDbObjectId& id) override;
    // 1 for component type 707, else 0.
    int IsMyComType(int comType) override;
    // A new filter for CVxAcPoleDerocate; the caller frees it (acutRelRb).
    int GetSelFilter(resbuf*& filter) override;

protected:
    // Lines under 1.0 long erased, the others valid. 1. Stamped.
    int ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid) override;
    // The component's display parameters with the finish's elevations. Stamped.
    int GetTipInfoImp(const AcDbObjectId& id, CString& title, CString& text, CString& extra1, CString& extra2) override;
    // The finishes re-attached to the columns (kind 1) of their drawing. 0
    // for an empty list, else 1.
    int UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags) override;
    using CGjOp::UpDateFromDbImp;
    // The finishes re-attached to the columns among objects.
    void UpdateAttachImp(const AcDbObjectIdArray& entities, const AcDbObjectIdArray& attachObjects) override;
};
