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
};
