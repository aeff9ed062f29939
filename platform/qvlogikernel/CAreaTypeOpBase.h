// Base of the kernel's operations on area entities (finishes and slabs):
// adds the elevation plane of an entity, given by three points.
//
// Supplies the run-time class that all area operations share.
#pragma once

#include "CGjOp.h"

class CAreaTypeOpBase : public CGjOp {
    DECLARE_DYNAMIC(CAreaTypeOpBase)
public:
    CAreaTypeOpBase() = default;

    // The three points of the entity's elevation plane (points replaced) and
    // whether it is tilted. Default: the plane stored in the entity's area
    // record (OdBGArea); 0 with the outputs untouched when the entity has no
    // such record or no plane was set.
    virtual int GetBGPlane(const AcDbObjectId& id, int& tilted, AcArray<AcGePoint3d>& points);
    // Stores exactly three points as the entity's plane. Default: into its
    // area record; 0 (nothing changed) for another number of points or an
    // entity without such a record. The int is not read.
    virtual int SetBGPlane(const AcDbObjectId& id, int flag, const AcArray<AcGePoint3d>& points);
};
