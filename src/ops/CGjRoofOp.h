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
};
