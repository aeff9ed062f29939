// The kernel's operation on wall finishes, skirting and wainscot (component
// types 703 to 706), operation kind 5.
//
// A process-wide singleton made and registered by GetWallDeOp() and
// released by ReleaseWallDeOp() (DeOpSingletons.h). Stateless.
#pragma once

#include "CDecorateLineOp.h"

class CGjWallDeOp : public CDecorateLineOp {
public:
    // The operation kind it is registered under.
    static constexpr int kOpKind = 5;

    CGjWallDeOp() = default;
    ~CGjWallDeOp() override;

    // 1 when the id is valid and opens for read as a CVxAcWallDerocate.
    int IsMyEntity(const AcDbObjectId& id) override;
    // 1 for component types 703, 704, 705, 706, else 0.
    int IsMyComType(int comType) override;
    // A new filter for CVxAcWallDerocate; the caller frees it (acutRelRb).
    int GetSelFilter(resbuf*& filter) override;
};
