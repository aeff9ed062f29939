// The kernel's operation for one kind of line-like host: walls (kind 0,
// CVxAcTrimableEnt), columns (1, CVxAcPole), doors, windows and wall
// openings (12, CVxAcMKQ) and beams (27, CVxAcLiang and the special beams
// derived from it).
//
// One class serves the four kinds; an object is made for one entity class
// and one family of component types (the hundreds of the type code: 1
// beams, 2 columns, 3 walls, 6 openings). The entities' elevations are those
// of their line record (CLineTypeOpBase).
//
// The kernel makes and registers these objects (VxKernelInitHostOps).
#pragma once

#include "CLineTypeOpBase.h"

class AcRxClass;

class CGjHostLineOp : public CLineTypeOpBase {
public:
    // entityClass: the class (derived classes included) this operation
    // handles; comTypeFamily: its component types are family*100+1 to
    // family*100+99.
    CGjHostLineOp(AcRxClass* entityClass, int comTypeFamily);

    AcRxClass* GetEntityClass() const { return m_class; }

    // A live entity of the class (null, erased and missing ids give 0).
    int IsMyEntity(const AcDbObjectId& id) override;
    int IsMyComType(int comType) override;
    // The DXF names of the class and of every registered class derived from
    // it, as one group-0 entry.
    int GetSelFilter(resbuf*& filter) override;
    // The host itself first (withSelf non-zero), then, for a wall, the
    // openings that sit in it (CVxAcMKQ::GetHostWall) in model-space order.
    int GetSubId(const AcDbObjectId& id, int withSelf, AcDbObjectIdArray& subIds) override;
    // The host itself, which GetSubId lists before its openings; no search
    // of the drawing for the openings.
    int GetFirstSubId(const AcDbObjectId& id, AcDbObjectId& sub) override;

private:
    AcRxClass* m_class; // a class descriptor, static, not owned
    int m_family;
};
