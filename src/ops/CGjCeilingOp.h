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
};
