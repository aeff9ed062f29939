// Point tests against the body of an entity, and the self-crossing test
// of its outline, by id.
//
// The body is the entity's bound as a closed area (VxFun::GetArea: a
// column's section, an opening's outline, a closed host polyline). Each
// function opens the entity for read and closes it before it returns.
#pragma once

#include "vxcadbase/GePrecision.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"

class CVXGeoOpr {
public:
    // 1 when pt lies outside the entity's bound and farther than tol from
    // it; 0 when inside or within tol of the outline. An entity without a
    // closed bound (or an id that does not open) has no inside: 1.
    static int IsPtOut(const AcGePoint3d& pt, const AcDbObjectId& id, double tol = GePrecision::kPointTol);
    // 1 when the entity's outline, taken as closed, crosses or touches
    // itself (a border meeting a non-adjacent one, adjacent borders meeting
    // beyond their joint); 0 for a simple outline, or when there is no
    // outline to test.
    static int IsSelfIntersect(const AcDbObjectId& id);
    // Removes the needless vertices of a polyline entity in place
    // (VxPoly::RemoveVertexNotNeed with its default tolerance and mode). The
    // number removed; 0 for another entity or one that does not open for
    // write. A polyline of two vertices is left alone.
    static int RemoveVertexNotNeed(const AcDbObjectId& id, int mode);
};
