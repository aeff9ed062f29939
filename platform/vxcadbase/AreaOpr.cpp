#include "AreaOpr.h"

#include "GePrecision.h"
#include "GeAreaBoolean.h"
#include "GeCurve.h"

#include "acdb/AcDbPolyline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool Near(const AcGePoint3d& a, const AcGePoint3d& b, double tol)
{
    return std::hypot(a.x - b.x, a.y - b.y) <= tol;
}

// a and b lie on one track and, both running the same way, b continues a
// (a's end at b's begin). On success a is lengthened to b's end.
bool AppendOnTrack(CGeBorder& a, const CGeBorder& b, double tol)
{
    if (!Near(a.GetEndPt(), b.GetBeginPt(), tol))
        return false;
    const vxgeo::GeCurve ca = a.Curve(), cb = b.Curve();
    if (ca.arc != cb.arc)
        return false;
    if (ca.arc) {
        if ((ca.sweep > 0) != (cb.sweep > 0) || ca.center.distanceTo(cb.center) > tol ||
            std::fabs(ca.radius - cb.radius) > tol)
            return false;
        if (std::fabs(ca.sweep) + std::fabs(cb.sweep) >= 2.0 * M_PI - GePrecision::kSameAngle)
            return false;
    } else {
        // b's far end on a's line and the path going on forward.
        if (ca.ClosestPoint(cb.p1, true).distanceTo(cb.p1) > tol)
            return false;
        if ((ca.p1 - ca.p0).dotProduct(cb.p1 - cb.p0) <= 0.0)
            return false;
    }
    CGeBorder joined = a;
    if (!joined.Extend(0, b.GetEndPt()))
        return false;
    a = joined;
    return true;
}

} // namespace

namespace AreaOpr {

int GetBorderFrom(const AcDbPolyline& pl, CArray<CGeBorder>& borders)
{
    borders.RemoveAll();
    const unsigned n = pl.numVerts();
    const unsigned segs = pl.numSegments();
    const double z = pl.elevation();
    for (unsigned i = 0; i < segs && n > 1; ++i) {
        AcGePoint2d a, b;
        double bulge = 0.0;
        pl.getPointAt(i, a);
        pl.getPointAt((i + 1) % n, b);
        pl.getBulgeAt(i, bulge);
        borders.Add(CGeBorder(AcGePoint3d(a.x, a.y, z), AcGePoint3d(b.x, b.y, z), bulge));
    }
    return static_cast<int>(borders.GetSize());
}

int JoinBorder(const CArray<CGeBorder>& pieces, CArray<CGeBorder>& out, double tol)
{
    std::vector<CGeBorder> work(pieces.begin(), pieces.end());
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t i = 0; i < work.size() && !changed; ++i)
            for (size_t j = 0; j < work.size() && !changed; ++j) {
                if (i == j)
                    continue;
                CGeBorder b = work[j];
                // Try b as it runs and turned round, after and before a.
                for (int variant = 0; variant < 4 && !changed; ++variant) {
                    CGeBorder a = work[i];
                    CGeBorder c = b;
                    if (variant & 1)
                        c.Reverse();
                    bool ok;
                    if (variant & 2) {
                        // c before a: join reversed copies.
                        CGeBorder ra = a, rc = c;
                        ra.Reverse();
                        rc.Reverse();
                        ok = AppendOnTrack(ra, rc, tol);
                        if (ok) {
                            ra.Reverse();
                            a = ra;
                        }
                    } else {
                        ok = AppendOnTrack(a, c, tol);
                    }
                    if (ok) {
                        a.CopyAttrFrom(work[std::min(i, j)]);
                        const size_t keep = std::min(i, j), drop = std::max(i, j);
                        work[keep] = a;
                        work.erase(work.begin() + static_cast<long>(drop));
                        changed = true;
                    }
                }
            }
    }
    out.RemoveAll();
    for (const CGeBorder& b : work)
        out.Add(b);
    return static_cast<int>(out.GetSize());
}

int ProjectBorder(const CGeBorder& base, const CGeBorder& k, CGeBorder& s, int clip)
{
    if (base.IsNull() || !base.IsFinite() || !k.IsFinite())
        return 0;
    const int whole = clip == 1 ? 0 : 1;
    const AcGePoint3d p1 = base.GetClosestPoint(k.GetBeginPt(), whole);
    const AcGePoint3d p2 = base.GetClosestPoint(k.GetEndPt(), whole);
    CGeBorder track = base;
    // Run the way k runs.
    if (base.GetVectorLCent().dotProduct(k.GetVectorLCent()) < 0.0)
        track.Reverse();
    if (!track.IsArc()) {
        CGeBorder r(p1, p2, 0.0);
        if (r.IsNull())
            return 0;
        s = r;
    } else {
        if (std::hypot(p1.x - p2.x, p1.y - p2.y) <= CGeBorder::kNullTol)
            return 0;
        if (!track.ResignInTrack(p1, p2))
            return 0;
        s.Set(track.GetBeginPt(), track.GetEndPt(), track.GetBulge());
    }
    s.CopyAttrFrom(k);
    return 1;
}

int IntersectArea(const CGeArea& a, const CGeArea& b, CGeAreaArray& pieces, double tol)
{
    return vxgeo::GeAreaBoolean::Run(vxgeo::GeAreaBoolean::kIntersection, a, b, pieces, tol);
}

int UnionArea(const CGeArea& a, const CGeArea& b, CGeAreaArray& result, double tol)
{
    return vxgeo::GeAreaBoolean::Run(vxgeo::GeAreaBoolean::kUnion, a, b, result, tol);
}

int SubtractArea(const CGeArea& a, const CGeArea& b, CGeAreaArray& result, double tol)
{
    return vxgeo::GeAreaBoolean::Run(vxgeo::GeAreaBoolean::kDifference, a, b, result, tol);
}

void SplitOuterAndHoles(const CGeAreaArray& rings, CGeAreaArray& outers, CGeAreaArray& holes)
{
    for (const CGeArea& r : rings)
        (r.GetSignedArea() >= 0.0 ? outers : holes).Add(r);
}

} // namespace AreaOpr
