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

protected:
    // Lines under 1.0 long erased, the others valid. 1. Stamped.
    int ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid) override;
    // The component's display parameters with the finish's elevations. Stamped.
    int GetTipInfoImp(const AcDbObjectId& id, CString& title, CString& text, CString& extra1, CString& extra2) override;
    // Finishes still on their host get their tag again; the others are
    // related anew to the hosts of the whole drawing; then component ids
    // and names re-assigned where needed. 0 for an empty list, else 1.
    int UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags) override;
    using CGjOp::UpDateFromDbImp;
    // Each copied skirting and wainscot is linked to the copy of its wall
    // finish (both directions). 1.
    int AfterCopyFloorImp(const AcDbIdMapping& mapping) override;
    // The finishes related to the walls and openings among objects, then
    // the insulation layers, then the columns (kind 1).
    void UpdateAttachImp(const AcDbObjectIdArray& entities, const AcDbObjectIdArray& attachObjects) override;
};
