/*
 * Tests, copies, thins and builds polylines. Vertex removal works on a list: ReadVerts fills it,
 * DropRepeated and IsNeedlessJoint decide what goes, and WriteVerts rebuilds the polyline only if
 * something was removed. Segment data sits on the vertex the segment leaves, so a removal has to
 * hand bulge and end width to the vertex before. GenByBorderMove instead offsets one border to
 * both sides and links the two into a ring.
 */
#include "VxPoly.h"

#include "GePrecision.h"
#include "GeCurve.h"

#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"

#include <cmath>
#include <vector>

using vxgeo::GeCurve;

namespace {

// The bulge and the start and end widths w0 and w1 belong to the segment leaving pt. On the last
// vertex of an open polyline they describe no drawn segment.
struct Vert {
    AcGePoint2d pt;
    double bulge = 0.0;
    double w0 = 0.0, w1 = 0.0;
};

std::vector<Vert> ReadVerts(const AcDbPolyline& pl)
{
    std::vector<Vert> v(pl.numVerts());
    for (unsigned i = 0; i < v.size(); ++i) {
        pl.getPointAt(i, v[i].pt);
        pl.getBulgeAt(i, v[i].bulge);
        pl.getWidthsAt(i, v[i].w0, v[i].w1);
    }
    return v;
}

void WriteVerts(AcDbPolyline& pl, const std::vector<Vert>& v)
{
    // Read before the reset and set again once the vertices are back, so the flag survives the
    // rebuild.
    const bool closed = pl.isClosed();
    pl.reset(false, 0);
    for (unsigned i = 0; i < v.size(); ++i)
        pl.addVertexAt(i, v[i].pt, v[i].bulge, v[i].w0, v[i].w1);
    pl.setClosed(closed);
}

// Segment i of the vertex list (to i + 1, wrapping when closed).
GeCurve Seg(const std::vector<Vert>& v, size_t i)
{
    // The index always wraps, so for an open polyline the caller must not ask for the segment of
    // the last vertex.
    return GeCurve(v[i].pt, v[(i + 1) % v.size()].pt, v[i].bulge);
}

// Drops repeated vertices; returns the number removed.
int DropRepeated(std::vector<Vert>& v, bool closed, double tol)
{
    int removed = 0;
    // i stays put after a removal, so the next vertex is compared with the same kept one. With tol
    // 1 and x at 0, 0.6 and 1.2, only 0.6 goes, because 1.2 is measured from 0.
    for (size_t i = 1; i < v.size();) {
        if (v.size() > 1 && v[i].pt.distanceTo(v[i - 1].pt) <= tol) {
            // Segment i-1 has no length: the vertex before keeps the bulge
            // of the segment that leaves the removed one.
            v[i - 1].bulge = v[i].bulge;
            v[i - 1].w1 = v[i].w1;
            v.erase(v.begin() + static_cast<long>(i));
            ++removed;
        } else {
            ++i;
        }
    }
    if (closed && v.size() > 1 && v.back().pt.distanceTo(v.front().pt) <= tol) {
        v.pop_back();
        ++removed;
    }
    return removed;
}

// Vertex i (with neighbours i-1 and i+1) is a needless joint.
bool IsNeedlessJoint(const std::vector<Vert>& v, size_t prev, size_t i, double tol)
{
    const GeCurve a = Seg(v, prev), b = Seg(v, i);
    if (!a.arc && !b.arc) {
        const AcGePoint2d& p = v[prev].pt;
        const AcGePoint2d& q = v[(i + 1) % v.size()].pt;
        // On the joining segment within tol, and the path goes on forward.
        const GeCurve pq(p, q, 0.0);
        if (pq.Distance(v[i].pt) > tol)
            return false;
        const AcGeVector2d d1 = v[i].pt - p, d2 = q - v[i].pt;
        // The distance test alone would pass a tip that overshoots q by less than tol. With tol
        // 0.1, p at 0, the tip at 10.05 and q at 10, the distance is 0.05 but the product is
        // negative, so the spike stays.
        return d1.dotProduct(d2) > 0.0;
    }
    if (a.arc && b.arc) {
        if ((a.sweep > 0) != (b.sweep > 0))
            return false;
        if (a.center.distanceTo(b.center) > tol || std::fabs(a.radius - b.radius) > tol)
            return false;
        // A bulge is the tangent of a quarter of the sweep and grows without limit towards a full
        // turn, so one segment cannot hold a whole circle.
        return std::fabs(a.sweep + b.sweep) < 2.0 * M_PI - GePrecision::kSameAngle;
    }
    return false;
}

} // namespace

namespace VxPoly {

bool IsPointPoly(const AcDbPolyline& pl, double tol)
{
    const std::vector<Vert> v = ReadVerts(pl);
    if (v.empty())
        return true;
    const unsigned segs = pl.numSegments();
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].pt.distanceTo(v[0].pt) > tol)
            return false;
        // Leaves out the closing segment of an open polyline. The arc midpoint matters because a
        // strongly bulged arc can reach far out between two coincident vertices.
        if (i < segs) {
            const GeCurve c = Seg(v, i);
            if (c.arc && c.PointAt(0.5).distanceTo(v[0].pt) > tol)
                return false;
        }
    }
    return true;
}

int AssignPoly(const AcDbPolyline& src, AcDbPolyline& dst)
{
    if (&src != &dst)
        dst.copyGeometryFrom(src);
    return 1;
}

int RemoveVertexNotNeed(AcDbPolyline& pl, double tol, int mode)
{
    std::vector<Vert> v = ReadVerts(pl);
    const bool closed = pl.isClosed();
    // Written as a negation so that NaN is caught along with negative values; then only coincident
    // vertices count as repeated.
    if (!(tol >= 0.0))
        tol = 0.0;
    int removed = DropRepeated(v, closed, tol);
    if (mode == 3) {
        bool changed = true;
        // A closed ring keeps three vertices of straight sides, or two when
        // arcs remain; an open one keeps its two ends.
        while (changed && v.size() > 2) {
            changed = false;
            const size_t first = closed ? 0 : 1;
            const size_t last = closed ? v.size() : v.size() - 1;
            // The scan starts again after each removal, since last is out of date and the merged
            // segment can make a vertex already passed needless.
            for (size_t i = first; i < last && v.size() > 2; ++i) {
                const size_t prev = (i + v.size() - 1) % v.size();
                if (!IsNeedlessJoint(v, prev, i, tol))
                    continue;
                const GeCurve a = Seg(v, prev), b = Seg(v, i);
                // Testing a is enough, because IsNeedlessJoint accepts only two straight segments
                // or two arcs.
                if (closed && !a.arc && v.size() <= 3)
                    continue;
                // Two quarter arcs of one circle, each sweeping pi/2, give tan(pi/4) = 1, the
                // bulge of a half circle. Straight segments keep 0.
                double bulge = 0.0;
                if (a.arc)
                    bulge = std::tan((a.sweep + b.sweep) / 4.0);
                v[prev].bulge = bulge;
                v[prev].w1 = v[i].w1;
                v.erase(v.begin() + static_cast<long>(i));
                ++removed;
                changed = true;
                break;
            }
        }
    }
    if (removed > 0)
        WriteVerts(pl, v);
    return removed;
}

int RemoveVertexNotNeed(AcDbPolyline& pl, const AcGeTol& tol, int mode)
{
    return RemoveVertexNotNeed(pl, tol.equalPoint(), mode);
}

int RemoveVertexNotNeed(AcDbPolyline& pl, int mode)
{
    return RemoveVertexNotNeed(pl, kDefaultPointTol, mode);
}

int GenByBorderMove(const CGeBorder& border, double dLeft, double dRight, AcDbPolyline& pl)
{
    pl.reset(false, 0);
    if (border.IsNull() || !border.IsFinite() || !(dLeft >= 0.0) || !(dRight >= 0.0) ||
        !std::isfinite(dLeft) || !std::isfinite(dRight))
        return 0;
    CGeBorder right = border, left = border;
    const AcGeVector3d n = border.GetLeftVector();
    if (border.IsArc()) {
        // Concentric: radial direction at the midpoint, outward.
        const AcGePoint3d mid = border.GetPointLCent();
        const AcGePoint3d c = border.GetCenter();
        const AcGeVector3d out(mid.x - c.x, mid.y - c.y, 0.0);
        // True when the left side faces away from the centre. The right side then moves towards
        // it, and the other way round. If either move fails, pl stays empty.
        const bool leftIsOut = out.dotProduct(n) > 0;
        if (!right.MoveByZoom(leftIsOut ? -out : out, dRight) || !left.MoveByZoom(leftIsOut ? out : -out, dLeft))
            return 0;
    } else {
        right.Move(-n * dRight);
        left.Move(n * dLeft);
    }
    // Reversed so that the ring runs forward along the right side and back along the left. For a
    // border from (0,0) to (10,0) with left vector (0,1), dLeft 1 and dRight 2, the vertices are
    // (0,-2), (10,-2), (10,1) and (0,1).
    left.Reverse();
    const CGeBorder ring[2] = {right, left};
    unsigned k = 0;
    for (const CGeBorder& b : ring) {
        // The begin vertex carries the bulge of its side; the 0 on the end vertex makes the cap
        // that follows straight.
        pl.addVertexAt(k++, AcGePoint2d(b.GetBeginPt().x, b.GetBeginPt().y), b.GetBulge());
        pl.addVertexAt(k++, AcGePoint2d(b.GetEndPt().x, b.GetEndPt().y), 0.0);
    }
    pl.setElevation(border.GetBeginPt().z);
    pl.setClosed(true);
    return 1;
}

int SetClose(const AcDbObjectId& id, int close)
{
    AcDbPolyline* pl = nullptr;
    if (!id.isValid() || acdbOpenObject(pl, id, AcDb::kForWrite) != Acad::eOk)
        return 0;
    // The entity is held open for write from here, so any path added later must also reach
    // close(), or the entity stays locked.
    pl->setClosed(close != 0);
    pl->close();
    return 1;
}

} // namespace VxPoly
