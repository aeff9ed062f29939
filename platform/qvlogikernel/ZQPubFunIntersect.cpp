/*
 * Measures how far the bodies of two entities overlap and picks the candidate with the largest
 * overlap. Both queries take outlines from GetActualBound and share IntersectArea, which answers
 * 0.0 for an empty body or a failed intersection, so such a candidate can't win.
 */
#include "ZQPubFunIntersect.h"

#include "ZQPubFunGeo.h"

#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/CGeArea.h"

namespace {

// Net area of the intersection rings: outer rings count positive
// (counter-clockwise), holes negative.
double IntersectArea(const CGeArea& a, const CGeArea& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return 0.0;
    CGeAreaArray pieces;
    if (!AreaOpr::IntersectArea(a, b, pieces))
        return 0.0;
    // Summing signed areas subtracts the holes: a 10 by 10 outer ring with a 2 by 2 hole gives 100
    // - 4 = 96.
    double area = 0.0;
    for (int i = 0; i < static_cast<int>(pieces.GetSize()); ++i)
        area += pieces[i].GetSignedArea();
    return area > 0.0 ? area : 0.0;
}

} // namespace

namespace ZQPubFun {

int GetIntersectArea(const AcDbObjectId& a, const AcDbObjectId& b, double& overlap)
{
    const CGeArea bodyA = GetActualBound(a);
    const CGeArea bodyB = GetActualBound(b);
    if (bodyA.IsEmpty() || bodyB.IsEmpty())
        return 0;
    overlap = IntersectArea(bodyA, bodyB);
    return 1;
}

int GetLargeIntersect(const AcDbObjectId& id, const AcDbObjectIdArray& candidates, AcDbObjectId& best)
{
    const CGeArea body = GetActualBound(id);
    if (body.IsEmpty())
        return 0;
    double bestArea = 0.0;
    AcDbObjectId chosen;
    for (int i = 0; i < candidates.length(); ++i) {
        if (candidates[i] == id)
            continue;
        const double area = IntersectArea(body, GetActualBound(candidates[i]));
        // Strictly greater keeps the first of equals and rejects zero: areas 0, 8, 8 choose the
        // second candidate.
        if (area > bestArea) {
            bestArea = area;
            chosen = candidates[i];
        }
    }
    if (chosen.isNull())
        return 0;
    best = chosen;
    return 1;
}

} // namespace ZQPubFun
