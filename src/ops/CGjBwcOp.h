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

protected:
    // Lines under 1.0 long erased, the others valid. 1. Stamped.
    int ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid) override;
    // The component's display parameters with the finish's elevations. Stamped.
    int GetTipInfoImp(const AcDbObjectId& id, CString& title, CString& text, CString& extra1, CString& extra2) override;
    // 0 for an empty list; else the layers erased and 1. Stamped.
    int EraseImp(const AcDbObjectIdArray& ids) override;
    // Flag bits in this order: 1 the width re-read from the component; 0x80
    // the outer edges reset, then each layer's corners trimmed against the
    // other layers in its outline lengthened by 10.0; 8 the layers related
    // to the walls and the columns (kind 1) of their drawing. 1, also for
    // an empty list.
    int UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags) override;
    using CGjOp::UpDateFromDbImp;
    // The layers related to the walls and openings among objects, and the
    // columns of types 201-204.
    void UpdateAttachImp(const AcDbObjectIdArray& entities, const AcDbObjectIdArray& attachObjects) override;
};
