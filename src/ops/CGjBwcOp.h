// The kernel's operation on insulation layers (component type 712),
// operation kind 11.
//
// A process-wide singleton made and registered by GetBwcOp() and
// released by ReleaseBwcOp() (DeOpSingletons.h). Stateless.
#pragma once

#include "CDecorateLineOp.h"

class CGjBwcOp : public CDecorateLineOp {
public:
    // The operation kind it is registered under.
    static constexpr int kOpKind = 11;

    CGjBwcOp() = default;
    ~CGjBwcOp() override;

    // 1 when the id is valid and opens for read as a CVxAcBwc.
    int IsMyEntity(const AcDbObjectId& id) override;
    // 1 for component type 712, else 0.
    int IsMyComType(int comType) override;
    // A new filter for CVxAcBwc; the caller frees it (acutRelRb).
    int GetSelFilter(resbuf*& filter) override;

    // The layer's closed outline, appended: its base line's begin and end,
    // then its outer edge's end and start, with the bulges (base bulge, 0,
    // minus the outer edge's bulge, 0), read while the layer is open. 1; 0
    // when the id does not open as an insulation layer.
    int GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges) override;
    using CGjOp::GetBoundary;
};
