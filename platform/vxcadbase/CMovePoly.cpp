#include "CMovePoly.h"

#include "GePrecision.h"
#include "AreaOpr.h"
#include "GeCurve.h"
#include "GeWindingCleaner.h"

#include "acdb/AcDbPolyline.h"

#include <cmath>

namespace {

struct Edge {
    CGeBorder original; // in local coordinates
    CGeBorder moved;    // the moved carrier (full length of the original)
    double offset = 0.0;
};

// Moves a border to its right by d (arcs concentrically); false when an arc
// would lose its radius.
bool MoveRight(const CGeBorder& b, double d, double tol, CGeBorder& out)
{
    out = b;
    const vxgeo::GeCurve c = b.Curve();
    if (!c.arc) {
        const AcGeVector3d left = b.GetLeftVector();
        out.Move(-left * d);
        return true;
    }
    // Right of a counter-clockwise arc is away from the centre.
    const double r = c.radius + (c.sweep > 0 ? d : -d);
    if (!(r > tol))
        return false;
    auto radial = [&](const AcGePoint3d& p) {
        AcGeVector2d v(p.x - c.center.x, p.y - c.center.y);
        v = v / v.length();
        return AcGePoint3d(c.center.x + v.x * r, c.center.y + v.y * r, p.z);
    };
    out.Set(radial(b.GetBeginPt()), radial(b.GetEndPt()), b.GetBulge());
    return true;
}

struct Joint {
    bool connector = false;
    bool viaCorner = false; // connected back through the input's corner
    AcGePoint3d endPrev; // where the edge before ends
    AcGePoint3d beginNext;
    AcGePoint3d corner;  // the input's corner
};

// viaCorner: the outline is for the winding clean-up, and every edge moves
// by the same distance. Where a move turns into the corner (the moved
// edges overlap there, their crossing cuts both short), both edges keep
// their whole moved length and are connected back through the input's
// corner instead of being cut at their crossing: the loop that makes winds
// against the outline and goes in the clean-up, while cutting the edges
// can turn a short one round, and dropping it loses the bound it puts on
// the region (an inward move larger than a feature left a piece where
// there is none).
Joint MakeJoint(const Edge& e, const Edge& f, double angTol, double tol, bool viaCorner)
{
    Joint j;
    const AcGePoint3d v = e.original.GetEndPt();
    const AcGeVector3d tin = e.original.GetVectorEnd(), tout = f.original.GetVectorBegin();
    const double ang = std::atan2(tin.x * tout.y - tin.y * tout.x, tin.x * tout.x + tin.y * tout.y);
    const AcGePoint3d a = e.moved.GetEndPt(), b = f.moved.GetBeginPt();
    j.corner = v;
    auto direct = [&]() {
        if (std::hypot(a.x - b.x, a.y - b.y) <= tol) {
            j.endPrev = j.beginNext = AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
        } else {
            j.connector = true;
            j.endPrev = a;
            j.beginNext = b;
        }
        return j;
    };
    // Going on nearly straight with different distances, or turning back.
    if (std::fabs(ang) <= angTol && std::fabs(e.offset - f.offset) > tol * GePrecision::kRelOffset)
        return direct();
    if (M_PI - std::fabs(ang) <= angTol)
        return direct();
    AcGePoint3dArray pts;
    e.moved.IntersectSides(f.moved, CGeBorder::kExtendBoth, CGeBorder::kExtendBoth, pts);
    if (pts.isEmpty())
        return direct();
    int best = 0;
    for (int k = 1; k < pts.length(); ++k)
        if (pts[k].distanceTo(v) < pts[best].distanceTo(v))
            best = k;
    // A move to the right into a right turn, or to the left into a left
    // one, where the moved edges overlap: their crossing cuts both short.
    // (Where it would lengthen one, as with different distances on a
    // shallow turn, the edges do not overlap and are joined at it.)
    const AcGePoint3d& x = pts[best];
    if (viaCorner && ang * (e.offset + f.offset) < 0.0 && (x.x - a.x) * tin.x + (x.y - a.y) * tin.y < 0.0 &&
        (x.x - b.x) * tout.x + (x.y - b.y) * tout.y > 0.0) {
        j.viaCorner = true;
        j.endPrev = a;
        j.beginNext = b;
        return j;
    }
    // A crossing far beyond what the move explains belongs to another part
    // of a circle: connect instead. Lines offset by e and f that turn by ang
    // cross at most (|e| + |f|) / |sin ang| from the corner: far out at a
    // sharp corner (the mitre) as on nearly straight ones.
    const double reach = 4.0 * (std::fabs(e.offset) + std::fabs(f.offset)) / std::max(std::fabs(std::sin(ang)), GePrecision::kMinCornerSine) + 10 * tol;
    if (std::hypot(pts[best].x - v.x, pts[best].y - v.y) > reach)
        return direct();
    j.endPrev = j.beginNext = pts[best];
    j.endPrev.z = a.z;
    j.beginNext.z = b.z;
    return j;
}

// The moved edge laid between its two joints; false when the move turned it
// round or left it shorter than tol.
bool LayEdge(const Edge& e, const AcGePoint3d& p1, const AcGePoint3d& p2, double tol, CGeBorder& out)
{
    if (std::hypot(p1.x - p2.x, p1.y - p2.y) <= tol)
        return false;
    out = e.moved;
    if (!e.original.IsArc()) {
        const AcGeVector3d d0 = e.original.GetEndPt() - e.original.GetBeginPt();
        const AcGeVector3d d1 = p2 - p1;
        if (d0.x * d1.x + d0.y * d1.y <= 0.0)
            return false;
        out.Set(p1, p2, 0.0);
        return true;
    }
    if (!out.ResignInTrack(p1, p2))
        return false;
    const double s0 = std::fabs(e.original.Curve().sweep);
    const double s1 = std::fabs(out.Curve().sweep);
    if (s1 > s0 + (2 * M_PI - s0) / 2)
        return false;
    return out.GetLength() > tol;
}

bool Finite(double v) { return std::isfinite(v); }

// The raw moved outline in drawing coordinates (it may cross itself) and
// the signed area of the input; false when the input is unusable or fewer
// than two edges are left.
bool RawMove(const CArray<CGeBorder>& ring, const std::vector<double>& offsets, int side, double angTol, double tol,
             bool forCleaning, CArray<CGeBorder>& out, double& inputSigned)
{
    if (ring.GetSize() != static_cast<INT_PTR>(offsets.size()) || ring.IsEmpty())
        return false;
    if (!(tol > 0) || !Finite(tol))
        tol = GePrecision::kPointTol;
    if (!(angTol >= 0) || !Finite(angTol))
        angTol = GePrecision::kParallelAngle;
    const AcGePoint3d o = ring[0].GetBeginPt();
    if (!Finite(o.x) || !Finite(o.y))
        return false;
    const AcGeVector3d toLocal(-o.x, -o.y, 0.0);
    const double sign = side == 1 ? 1.0 : -1.0;
    std::vector<Edge> edges;
    inputSigned = 0.0;
    {
        CArray<CGeBorder> local;
        for (INT_PTR i = 0; i < ring.GetSize(); ++i) {
            if (!ring[i].IsFinite() || !Finite(offsets[static_cast<size_t>(i)]))
                return false;
            CGeBorder b = ring[i];
            b.Move(toLocal);
            local.Add(b);
            if (b.IsNull())
                continue;
            Edge e;
            e.original = b;
            e.offset = sign * offsets[static_cast<size_t>(i)];
            if (!MoveRight(b, e.offset, tol, e.moved))
                return false;
            edges.push_back(e);
        }
        inputSigned = CGeArea(local).GetSignedArea();
    }
    if (!(std::fabs(inputSigned) > 0))
        return false;

    // Joined through corners only where every edge moves by the same
    // distance: with different distances the loops at the corners need not
    // close up against the outline (a triangle moved in by 362, 362 and 121
    // lost its whole region), so those keep the cut-and-drop joints.
    bool sameMove = true;
    for (const Edge& e : edges)
        sameMove = sameMove && e.offset == edges.front().offset;
    const bool viaCorners = forCleaning && sameMove;

    CArray<CGeBorder> result;
    for (;;) {
        const size_t n = edges.size();
        if (n < 2)
            return false;
        std::vector<Joint> joints(n); // joint i: between edge i and edge i+1
        for (size_t i = 0; i < n; ++i)
            joints[i] = MakeJoint(edges[i], edges[(i + 1) % n], angTol, tol, viaCorners);
        result.RemoveAll();
        size_t bad = n;
        for (size_t i = 0; i < n && bad == n; ++i) {
            const Joint& before = joints[(i + n - 1) % n];
            const Joint& after = joints[i];
            CGeBorder laid;
            if (!LayEdge(edges[i], before.beginNext, after.endPrev, tol, laid)) {
                bad = i;
                break;
            }
            result.Add(laid);
            if (after.connector) {
                CGeBorder link(after.endPrev, after.beginNext, 0.0);
                result.Add(link);
            }
            if (after.viaCorner) {
                const AcGePoint3d &p = after.endPrev, &c = after.corner, &q = after.beginNext;
                if (std::hypot(p.x - c.x, p.y - c.y) > tol && std::hypot(c.x - q.x, c.y - q.y) > tol) {
                    result.Add(CGeBorder(p, AcGePoint3d(c.x, c.y, p.z), 0.0));
                    result.Add(CGeBorder(AcGePoint3d(c.x, c.y, p.z), q, 0.0));
                } else if (!(p.x == q.x && p.y == q.y)) {
                    result.Add(CGeBorder(p, q, 0.0));
                }
            }
        }
        if (bad == n)
            break;
        edges.erase(edges.begin() + static_cast<long>(bad));
    }
    for (CGeBorder& b : result)
        b.Move(-toLocal);
    out = result;
    return true;
}

} // namespace

bool CMovePoly::MoveBordersClosed(const CArray<CGeBorder>& ring, const std::vector<double>& offsets,
                                  CArray<CGeBorder>& out, int side, double angTol, double tol)
{
    CArray<CGeBorder> result;
    double inputSigned = 0.0;
    if (!RawMove(ring, offsets, side, angTol, tol, false, result, inputSigned))
        return false;
    const double outSigned = CGeArea(result).GetSignedArea();
    if (!(std::fabs(outSigned) > tol * tol * GePrecision::kRelOffset) || (outSigned > 0) != (inputSigned > 0))
        return false;
    out = result;
    return true;
}

bool CMovePoly::MoveBordersClosed(const CArray<CGeBorder>& ring, const std::vector<double>& offsets,
                                  CArray<CGeArea>& pieces, CArray<CGeArea>* holes, int side, double angTol, double tol)
{
    CArray<CGeBorder> raw;
    double inputSigned = 0.0;
    if (!RawMove(ring, offsets, side, angTol, tol, true, raw, inputSigned))
        return false;
    CArray<CGeArea> kept, enclosed;
    if (vxgeo::GeWindingCleaner::Clean(raw, inputSigned > 0.0 ? 1 : -1, kept, &enclosed) <= 0)
        return false;
    pieces.Append(kept);
    if (holes)
        holes->Append(enclosed);
    return true;
}

bool CMovePoly::MovePolyClosed(const AcDbPolyline& pl, const AcArray<double>& offsets, AcDbPolyline& out, int side,
                               double angTol, double tol)
{
    CGeArea area;
    if (!area.ResignFrom(pl) || area.GetCount() != offsets.length())
        return false;
    std::vector<double> d(offsets.begin(), offsets.end());
    CArray<CGeBorder> moved;
    if (!MoveBordersClosed(area.GetBorders(), d, moved, side, angTol, tol))
        return false;
    CGeArea(moved).GetPoly(out);
    return true;
}

bool CMovePoly::MovePolyClosed(const AcDbPolyline& pl, const CArray<double>& offsets, AcDbPolyline& out, int side,
                               double angTol, double tol)
{
    AcArray<double> d;
    for (double v : offsets)
        d.append(v);
    return MovePolyClosed(pl, d, out, side, angTol, tol);
}

bool CMovePoly::MovePolyClosed(const AcDbPolyline& pl, const AcArray<double>& offsets, CArray<CGeArea>& pieces,
                               CArray<CGeArea>* holes, int side, double angTol, double tol)
{
    CGeArea area;
    if (!area.ResignFrom(pl) || area.GetCount() != offsets.length())
        return false;
    const std::vector<double> d(offsets.begin(), offsets.end());
    return MoveBordersClosed(area.GetBorders(), d, pieces, holes, side, angTol, tol);
}
