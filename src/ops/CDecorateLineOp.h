// Common operation of the line finishes (insulation layers, wall finishes,
// column finishes, beam finishes) on the kernel's line base.
//
// Abstract: each concrete operation says which entities and component types
// are its own (IsMyEntity, IsMyComType) and how they are selected
// (GetSelFilter). Stateless; the concrete operations are process-wide
// singletons (DeOpSingletons.h).
#pragma once

#include "qvlogikernel/CLineTypeOpBase.h"

class CDecorateLineOp : public CLineTypeOpBase {
public:
    CDecorateLineOp() = default;
    ~CDecorateLineOp() override;

protected:
    // 0 for every pair.
    int CheckIntPairImp(int a, int b) override;
};
