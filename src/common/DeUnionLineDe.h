// The union of collinear wall finishes: the kernel's line union over wall
// finish records (CUnionLineDeInfo), so that a selector can offer a wall
// face finished in pieces as one run. Pieces join only when they have the
// same component and the same free-drawn flag, lie on one straight line
// and touch or overlap.
//
// Use as a local: Init with the wall finish ids, DoUnion, GetUnionGjInfo.
// The records made by CreateLineInfo belong to the union, which deletes
// them.
#pragma once

#include "qvlogikernel/CUnionLine.h"

namespace DePubCls {

class CUnionLineDe : public GJCls::CUnionLine {
public:
    CUnionLineDe() = default;
    ~CUnionLineDe() override = default;

    // A new CUnionLineDeInfo (free-drawn 1) for any line; 1.
    int CreateLineInfo(const AcDbObjectId& id, GJCls::CUnionLineInfo*& info) override;
};

} // namespace DePubCls
