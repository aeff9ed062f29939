// A wall finish as a line of the kernel's line union: its end points, its
// component, its user-set tops and bottoms, and its free-drawn flag, which
// decides its kind: free-drawn finishes and finishes made with their room
// are never joined to each other.
#pragma once

#include "qvlogikernel/CUnionLineInfo.h"

namespace DePubCls {

class CUnionLineDeInfo : public GJCls::CUnionLineInfo {
public:
    CUnionLineDeInfo() = default;
    ~CUnionLineDeInfo() override = default;

    // The line's free-drawn flag once read; 1 before.
    int freedomDraw = 1;

    // 1 when other is a finish record with the same free-drawn flag.
    int IsSameType(const GJCls::CUnionLineInfo& other) const override;
    // End points (CGeLineOpr::GetEndPt; 0 with nothing written when they
    // cannot be read); the tops, then the bottoms, only when the line holds
    // user-set values (else they keep what the kernel passed in); the
    // component id and free-drawn flag when the line opens as a line
    // finish; the 2D segment from the end points' x and y. 1. Stamped.
    int GetLineInfo(const AcDbObjectId& id, AcGeLineSeg2d& segment, int& comId, double& topStart, double& topEnd,
                    double& bottomStart, double& bottomEnd) override;
};

} // namespace DePubCls
