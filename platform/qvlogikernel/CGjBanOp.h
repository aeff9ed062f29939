// The kernel's operation for cast-in-place slabs (kind 20, CVxAcBan;
// component types 401 to 499). The elevation plane of a slab is its top
// face.
//
// The kernel makes and registers it (VxKernelInitHostOps).
#pragma once

#include "CAreaTypeOpBase.h"

class CGjBanOp : public CAreaTypeOpBase {
public:
    CGjBanOp() = default;

    int IsMyEntity(const AcDbObjectId& id) override;
    int IsMyComType(int comType) override;
    int GetSelFilter(resbuf*& filter) override;
    // The slab itself first (withSelf non-zero), then its holes.
    int GetSubId(const AcDbObjectId& id, int withSelf, AcDbObjectIdArray& subIds) override;
    // The top face: the plane set for the slab, else three outline corners at
    // its top elevation (CVxAcBan::GetTopPlane). tilted is 1 when the three
    // heights differ.
    int GetBGPlane(const AcDbObjectId& id, int& tilted, AcArray<AcGePoint3d>& points) override;
};
