/*
 * Unites two outlines through AreaOpr, succeeding only when exactly one outer ring remains;
 * polylines are converted to areas first and the ring is written back.
 */
#include "CGeAreaSub.h"

#include "AreaOpr.h"

#include "acdb/AcDbPolyline.h"

int CGeAreaSub::Union(const CGeArea& a, const CGeArea& b, CGeArea& result, double tol)
{
    // Cleared before a and b are read, so result must be neither of them.
    result.RemoveAll();
    CGeAreaArray rings, outers, holes;
    if (!AreaOpr::UnionArea(a, b, rings, tol))
        return 0;
    AreaOpr::SplitOuterAndHoles(rings, outers, holes);
    if (outers.GetSize() != 1)
        return 0;
    result = outers[0];
    return 1;
}

int CGeAreaSub::Union(const AcDbPolyline& a, const AcDbPolyline& b, AcDbPolyline& result, double tol)
{
    CGeArea aa, ab, r;
    if (!aa.ResignFrom(a) || !ab.ResignFrom(b)) {
        result.reset(false, 0);
        return 0;
    }
    if (!Union(aa, ab, r, tol)) {
        result.reset(false, 0);
        return 0;
    }
    r.GetPoly(result);
    return 1;
}
