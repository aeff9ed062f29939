// The kernel's operation on floors (component type 702), operation kind 9.
//
// A process-wide singleton made and registered by GetFloorOp() and
// released by ReleaseFloorOp() (DeOpSingletons.h). Stateless.
#pragma once

#include "CDecorateAreaOp.h"

class CGjFloorOp : public CDecorateAreaOp {
public:
    // The operation kind it is registered under.
    static constexpr int kOpKind = 9;

    CGjFloorOp() = default;
    ~CGjFloorOp() override;

    // 1 when the id is valid and opens for read as a CVxAcFloor.
    int IsMyEntity(const AcDbObjectId& id) override;
    // 1 for component type 702, else 0.
    int IsMyComType(int comType) override;
    // A new filter for CVxAcFloor; the caller frees it (acutRelRb).
    int GetSelFilter(resbuf*& filter) override;

protected:
    // The size text: the outline's length in metres and its area in square
    // metres (three decimals), joined as size texts are
    // (ZQPubFun::ChangeToCcxsFormat). Its result; an exception prints the
    // catch stamp and gives 0.
    int GetCcxsInfoImp(const AcDbObjectId& id, CString& text) override;
    // The floors among ids that are live floors (the kernel's validity)
    // and whose room record ("FloorOfRelation") still names a live room
    // that lists them go to valid; every other floor of that kind is
    // erased. 1 when valid is not empty.
    int ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid) override;
};
