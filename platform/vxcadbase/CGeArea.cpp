/*
 * Measures, orients, tests and intersects a closed ring of borders as seen in plan, arcs included.
 * Orientation rests on the sign of GetSignedArea. Point tests look for the outline first and ask
 * for the winding number after, because that number means nothing on the ring itself.
 * GetBorderRelation cuts a border where it meets the outline and classifies the pieces by sample
 * points, and IsBorderIn and IsCover build on its verdict. The ring is the only state, and
 * CheckLegal is the one method that verifies it is closed and simple; the others take that for
 * granted.
 */
#include "CGeArea.h"

#include "GePrecision.h"
#include "GeCurve.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

using vxgeo::GeCurve;

namespace {

AcGePoint2d P2(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// Keeps the first point of a cluster, with its key, and compares in plan only, so elevation never
// separates two points. Later points are measured against kept ones alone: with tol 0.1 and x = 0,
// 0.05, 0.15, the second is dropped and the third stays, being 0.15 from the first.
void AppendUnique(std::vector<std::pair<double, AcGePoint3d>>& v, double key, const AcGePoint3d& p, double tol)
{
    for (const auto& e : v)
        if (std::hypot(e.second.x - p.x, e.second.y - p.y) <= tol)
            return;
    v.emplace_back(key, p);
}

// Exact comparison, without a tolerance: the shortcut for a shared joint relies on both ends
// having identical coordinates.
bool SamePoint(const AcGePoint2d& p, const AcGePoint2d& q) { return p.x == q.x && p.y == q.y; }

// Two lines a and b that share the point s exactly meet only within tol of
// s: the verdict that CGeBorder::IntersectWith(..., touch) gives through its
// points, without crossing the lines. Their crossing, where there is one,
// is put on a shared end, which lies at s or is also an end of the other
// line, so it adds nothing the ends do not; left are the ends within touch
// of the other line, each counted once as IntersectWith counts them.
bool LinesMeetOnlyNear(const GeCurve& a, const GeCurve& b, const AcGePoint2d& s, double touch, double tol)
{
    // The usual joint: s is an end of both, so each finds s on the other;
    // when neither far end comes within touch of the other line, s is the
    // one common point.
    const AcGePoint2d& aFar = SamePoint(a.p0, s) ? a.p1 : a.p0;
    const AcGePoint2d& bFar = SamePoint(b.p0, s) ? b.p1 : b.p0;
    // Here s is the only point found and its distance to itself is 0, so the answer depends on tol
    // alone.
    if (!SamePoint(aFar, s) && !SamePoint(bFar, s) && !vxgeo::IsWithin(b, aFar, touch) &&
        !vxgeo::IsWithin(a, bFar, touch))
        return 0.0 <= tol;
    const double sameTol = std::max(touch, GePrecision::kMinTol);
    // Room for two ends of each line, the most that can be added; ends closer than sameTol to a
    // stored one are not added again.
    AcGePoint2d found[4];
    int count = 0;
    auto add = [&](const AcGePoint2d& p) {
        for (int k = 0; k < count; ++k)
            if (SamePoint(found[k], p) || found[k].distanceTo(p) <= sameTol)
                return;
        found[count++] = p;
    };
    for (const AcGePoint2d& e : {a.p0, a.p1})
        if (vxgeo::IsWithin(b, e, touch))
            add(e);
    for (const AcGePoint2d& e : {b.p0, b.p1})
        if (vxgeo::IsWithin(a, e, touch))
            add(e);
    // Written as a negated comparison so that a NaN distance counts as a failure.
    for (int k = 0; k < count; ++k)
        if (!(std::hypot(found[k].x - s.x, found[k].y - s.y) <= tol))
            return false;
    return true;
}

// A border of a ring as the simplicity test sees it: its curve and its box
// grown by the touch distance (the box GetGeomExtents(touch) gives).
struct RingEdge {
    GeCurve curve;
    double minX, minY, maxX, maxY;

    RingEdge(const CGeBorder& b, double touch) : curve(b.Curve())
    {
        curve.Extents(minX, minY, maxX, maxY);
        // Both boxes of a pair are grown, so borders up to twice the touch distance apart still
        // pass the box test. That test only filters; the pair test decides.
        minX -= touch;
        minY -= touch;
        maxX += touch;
        maxY += touch;
    }
    bool BoxMeets(const RingEdge& q) const
    {
        return minX <= q.maxX && q.minX <= maxX && minY <= q.maxY && q.minY <= maxY;
    }
};

} // namespace

double CGeArea::GetSignedArea() const
{
    double twice = 0.0, seg = 0.0;
    if (m_borders.IsEmpty())
        return 0.0;
    // Shoelace about the first vertex keeps far-off coordinates accurate.
    const AcGePoint3d o = m_borders[0].GetBeginPt();
    // Example: the ring (10,10), (12,10), (12,13), (10,13) becomes (0,0), (2,0), (2,3), (0,3)
    // about o. The four terms are 0, 6, 6 and 0, so twice is 12 and the area is 6, positive
    // because the ring is counter-clockwise.
    for (const CGeBorder& b : m_borders) {
        if (std::fabs(b.GetBulge()) <= vxgeo::kStraightBulge) {
            // A line: its chord alone, no segment.
            const AcGePoint3d& p = b.GetBeginPt();
            const AcGePoint3d& q = b.GetEndPt();
            const double x0 = p.x - o.x, y0 = p.y - o.y, x1 = q.x - o.x, y1 = q.y - o.y;
            twice += x0 * y1 - x1 * y0;
            seg += 0.0;
            continue;
        }
        const GeCurve c = b.Curve();
        const double x0 = c.p0.x - o.x, y0 = c.p0.y - o.y, x1 = c.p1.x - o.x, y1 = c.p1.y - o.y;
        twice += x0 * y1 - x1 * y0;
        seg += c.SegmentArea();
    }
    // The chord sum holds double areas and is halved; the arc segments are already whole areas.
    return twice / 2.0 + seg;
}

double CGeArea::GetArea() const { return std::fabs(GetSignedArea()); }

double CGeArea::GetLength() const
{
    double l = 0;
    for (const CGeBorder& b : m_borders)
        l += b.GetLength();
    return l;
}

AcGeVector3d CGeArea::GetPlaneVct() const
{
    // An empty ring or one of zero area also reports +Z.
    return GetSignedArea() >= 0 ? AcGeVector3d(0, 0, 1) : AcGeVector3d(0, 0, -1);
}

AcDbExtents CGeArea::GetGeomExtents(double expand) const
{
    AcDbExtents e;
    for (const CGeBorder& b : m_borders)
        e.addExt(b.GetGeomExtents());
    if (expand != 0.0)
        e.expandBy(expand);
    return e;
}

void CGeArea::Flip()
{
    CArray<CGeBorder> r;
    // Both the order and each border's direction must turn, or the joints would break: A-B, B-C,
    // C-A becomes A-C, C-B, B-A.
    for (INT_PTR i = m_borders.GetSize() - 1; i >= 0; --i) {
        CGeBorder b = m_borders[i];
        b.Reverse();
        r.Add(b);
    }
    m_borders = r;
}

void CGeArea::Reverse(int inner)
{
    const double a = GetSignedArea();
    // Any inner other than 1 asks for clockwise. A ring of zero area has no orientation and stays
    // as it is.
    if ((inner == 1 && a < 0) || (inner != 1 && a > 0))
        Flip();
}

void CGeArea::Adjust(int inner)
{
    CArray<CGeBorder> kept;
    for (const CGeBorder& b : m_borders)
        if (!b.IsNull())
            kept.Add(b);
    m_borders = kept;
    Reverse(inner);
}

int CGeArea::WindingNumber(const AcGePoint3d& pt) const
{
    const AcGePoint2d p = P2(pt);
    double sum = 0;
    for (const CGeBorder& b : m_borders)
        sum += b.Curve().SubtendedAngle(p);
    // Around a closed ring the angles add up to whole turns, so rounding only removes numeric
    // error. A point outside sums to about 0, and so does an empty ring.
    return static_cast<int>(std::lround(sum / (2 * M_PI)));
}

bool CGeArea::IsPtOn(const AcGePoint3d& pt, double tol) const
{
    return GetPtOn(pt, tol) >= 0;
}

int CGeArea::GetPtOn(const AcGePoint3d& pt, double tol) const
{
    // At a corner two borders can hold the point, and the lower index wins; at the joint of the
    // last and first borders that is 0.
    for (INT_PTR i = 0; i < m_borders.GetSize(); ++i)
        if (m_borders[i].IsPtOn(pt, tol))
            return static_cast<int>(i);
    return -1;
}

bool CGeArea::IsPtIn(const AcGePoint3d& pt, double tol) const
{
    if (m_borders.IsEmpty())
        return false;
    if (IsPtOn(pt, tol))
        return true;
    // Testing for non-zero accepts rings of either orientation.
    return WindingNumber(pt) != 0;
}

bool CGeArea::IsPtOut(const AcGePoint3d& pt, double tol) const
{
    return !IsPtIn(pt, tol);
}

bool CGeArea::GetClosestPoint(const AcGePoint3d& pt, AcGePoint3d& closest, int& index) const
{
    index = -1;
    double best = 0;
    for (INT_PTR i = 0; i < m_borders.GetSize(); ++i) {
        const AcGePoint3d c = m_borders[i].GetClosestPoint(pt);
        const double d = std::hypot(c.x - pt.x, c.y - pt.y);
        // The strict comparison keeps the first border at equal distance. Distance is taken in
        // plan, and closest is left untouched when the ring is empty.
        if (index < 0 || d < best) {
            best = d;
            index = static_cast<int>(i);
            closest = c;
        }
    }
    return index >= 0;
}

bool CGeArea::GetInnerPoint(AcGePoint3d& pt) const
{
    if (GetArea() <= 0.0)
        return false;
    const AcDbExtents e = GetGeomExtents();
    const double y0 = e.minPoint().y, y1 = e.maxPoint().y;
    const double z = m_borders[0].GetBeginPt().z;
    // Horizontal lines are tried at these fractions of the height, middle first, and a further one
    // only when no gap on the earlier ones qualified. For a 10 by 10 square at the origin the
    // first line is y = 5, which crosses at x = 0 and 10 and gives (5, 5).
    for (double f : {0.5, 0.37, 0.63, 0.25, 0.75, 0.13, 0.87, 0.05, 0.95}) {
        const double y = y0 + (y1 - y0) * f;
        AcGePoint3dArray xs;
        // The line counts as unbounded; the margin of 1 on each side only keeps its two defining
        // points apart.
        IntersectWith(AcGePoint3d(e.minPoint().x - 1, y, z), AcGePoint3d(e.maxPoint().x + 1, y, z), xs);
        double bestW = 0;
        bool found = false;
        for (int i = 0; i + 1 < xs.length(); ++i) {
            const AcGePoint3d m((xs[i].x + xs[i + 1].x) / 2, y, z);
            const double w = xs[i + 1].x - xs[i].x;
            // The widest gap wins, to stay well away from the outline. Its midpoint must not lie
            // on a border, with a tolerance that scales with the gap, and must have a non-zero
            // winding number, which rules out gaps between separate arms of the ring.
            if (w > bestW && !IsPtOn(m, w * GePrecision::kRelProbe) && WindingNumber(m) != 0) {
                bestW = w;
                pt = m;
                found = true;
            }
        }
        if (found)
            return true;
    }
    return false;
}

int CGeArea::GetBorderRelation(const CGeBorder& border, double tol) const
{
    if (border.IsNull()) {
        // A null border has no length to cut, so its begin point alone decides.
        const AcGePoint3d p = border.GetBeginPt();
        if (IsPtOn(p, tol))
            return 1;
        return WindingNumber(p) != 0 ? 0 : 2;
    }
    AcGePoint3dArray cuts;
    IntersectWith(border, cuts, GePrecision::kMinTol);
    CArray<CGeBorder> pieces;
    // After the cuts a piece no longer crosses the outline between its ends, so a few samples can
    // speak for all of it.
    border.Split(cuts, pieces, GePrecision::kMinTol);
    bool allOn = true;
    for (const CGeBorder& piece : pieces) {
        bool pieceOn = true, pieceOut = false;
        // The ends of a piece usually lie on the outline and say nothing about its side; the three
        // inner samples decide. A piece counts as on the outline when all five samples are within
        // tol.
        for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            const AcGePoint3d p = piece.GetPointAtParam(t);
            if (IsPtOn(p, tol))
                continue;
            pieceOn = false;
            if (WindingNumber(p) == 0)
                pieceOut = true;
        }
        // One outside piece settles the verdict, whatever the others are.
        if (pieceOut)
            return 2;
        if (!pieceOn)
            allOn = false;
    }
    return allOn ? 1 : 0;
}

bool CGeArea::IsBorderIn(const CGeBorder& border, double tol) const
{
    return !m_borders.IsEmpty() && GetBorderRelation(border, tol) != 2;
}

bool CGeArea::IsCover(const CGeArea& other, double tol) const
{
    if (m_borders.IsEmpty() || other.IsEmpty())
        return false;
    // Checking the borders of other is enough: a simple ring has no holes, so it also contains
    // whatever a boundary inside it encloses.
    for (const CGeBorder& b : other.m_borders)
        if (GetBorderRelation(b, tol) == 2)
            return false;
    return true;
}

int CGeArea::IntersectWith(const CGeBorder& border, AcGePoint3dArray& pts, double tol) const
{
    std::vector<std::pair<double, AcGePoint3d>> found;
    for (const CGeBorder& b : m_borders) {
        AcGePoint3dArray tmp;
        border.IntersectWith(b, tmp, tol);
        // A crossing at a corner is found on both borders that meet there, so duplicates are
        // merged. The key is the position along the given border, which sets the order of the
        // result.
        for (const AcGePoint3d& p : tmp)
            AppendUnique(found, border.GetParamAtPoint(p), p, std::max(tol, GePrecision::kMinTol));
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& f : found)
        pts.append(f.second);
    return static_cast<int>(found.size());
}

int CGeArea::IntersectWith(const CGeArea& other, AcGePoint3dArray& pts, double tol) const
{
    // The key is a constant 0 and nothing is sorted: points come in the order found, by this
    // ring's borders and then by those of other.
    std::vector<std::pair<double, AcGePoint3d>> found;
    for (const CGeBorder& a : m_borders)
        for (const CGeBorder& b : other.m_borders) {
            AcGePoint3dArray tmp;
            a.IntersectWith(b, tmp, tol);
            for (const AcGePoint3d& p : tmp)
                AppendUnique(found, 0.0, p, std::max(tol, GePrecision::kMinTol));
        }
    for (const auto& f : found)
        pts.append(f.second);
    return static_cast<int>(found.size());
}

int CGeArea::IntersectWith(const AcGePoint3d& p1, const AcGePoint3d& p2, AcGePoint3dArray& pts) const
{
    const GeCurve line(P2(p1), P2(p2), 0.0);
    // Coincident points define no line. The negated form also turns away a NaN length.
    if (!(line.Length() > 0))
        return 0;
    // The duplicate tolerance grows with the ring's diagonal but never falls below that of a ring
    // of size 1.
    const double scale = std::max(1.0, GetGeomExtents().maxPoint().distanceTo(GetGeomExtents().minPoint()));
    const double dupTol = GePrecision::kRelLength * scale;
    std::vector<std::pair<double, AcGePoint3d>> found;
    const double z = p1.z;
    for (const CGeBorder& b : m_borders) {
        const GeCurve c = b.Curve();
        const double L = c.Length();
        if (!(L > 0))
            continue;
        // Turns the length tolerance into a parameter tolerance for this border: at L = 4 it is
        // dupTol / 4, so the overshoot allowed at the ends is the same length on every border.
        const double eps = dupTol / L;
        // The cross product is divided, in effect, by both lengths, which makes this a limit on
        // the sine of the angle and independent of size. A parallel border away from the line adds
        // nothing.
        if (!c.arc && std::fabs((c.p1 - c.p0).crossProduct(line.p1 - line.p0)) <=
                          GePrecision::kRelCross * L * line.Length()) {
            // Parallel: a border lying on the line gives its ends.
            if (line.Distance(c.p0) <= dupTol || GeCurve(line.p0, line.p1, 0).ClosestPoint(c.p0, true).distanceTo(c.p0) <= dupTol) {
                for (const AcGePoint2d& e : {c.p0, c.p1})
                    AppendUnique(found, line.ParamOf(e), AcGePoint3d(e.x, e.y, z), dupTol);
            }
            continue;
        }
        double tL[2], tC[2];
        AcGePoint2d xs[2];
        const int n = vxgeo::IntersectCarriers(line, c, tL, tC, xs);
        for (int i = 0; i < n; ++i) {
            // Carriers run past the border's ends, so hits outside it are discarded here. The
            // position on the line, tL, is not limited, because the line is unbounded.
            const double tc = c.ExtParam(tC[i]);
            if (tc < -eps || tc > 1 + eps)
                continue;
            AppendUnique(found, tL[i], AcGePoint3d(xs[i].x, xs[i].y, z), dupTol);
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& f : found)
        pts.append(f.second);
    return static_cast<int>(found.size());
}

bool CGeArea::CheckLegal(double tol) const
{
    const INT_PTR n = m_borders.GetSize();
    // Two borders can already enclose an area, for instance two arcs; one cannot.
    if (n < 2)
        return false;
    for (INT_PTR i = 0; i < n; ++i) {
        const CGeBorder& a = m_borders[i];
        const CGeBorder& b = m_borders[(i + 1) % n];
        if (a.IsNull())
            return false;
        const AcGePoint3d& e = a.GetEndPt();
        const AcGePoint3d& s = b.GetBeginPt();
        if (e.x == s.x && e.y == s.y && e.z == s.z)
            continue; // the usual joint: no gap to measure
        // A joint fails only when the gap exceeds tol in plan as well as in space, so a difference
        // in elevation alone does not open the ring.
        if (a.GetEndPt().distanceTo(b.GetBeginPt()) > tol &&
            std::hypot(a.GetEndPt().x - b.GetBeginPt().x, a.GetEndPt().y - b.GetBeginPt().y) > tol)
            return false;
    }
    // The negated form also rejects a NaN area. The area is checked without regard to orientation.
    if (!(GetArea() > GePrecision::kMinTol))
        return false;
    // Simplicity: non-adjacent borders share no point; adjacent ones meet
    // only at their joint. Every pair whose boxes meet is tested; the rings
    // of rooms are short, so their edges stay on the stack.
    const double touch = GePrecision::kMinTol;
    boost::container::small_vector<RingEdge, 16> edges;
    edges.reserve(static_cast<size_t>(n));
    for (const CGeBorder& b : m_borders)
        edges.emplace_back(b, touch);
    AcGePoint3dArray pts;
    // Borders i < j whose boxes meet: false when they break simplicity.
    auto pairIsSimple = [&](INT_PTR i, INT_PTR j) {
        const RingEdge& ei = edges[static_cast<size_t>(i)];
        const RingEdge& ej = edges[static_cast<size_t>(j)];
        const bool nextTo = (j == i + 1);
        const bool prevTo = (i == 0 && j == n - 1);
        // In a ring of two borders the pair is adjacent at both ends, so nextTo and prevTo are
        // both true. The shortcut knows a single joint and must not be used there.
        if (n > 2 && nextTo != prevTo) {
            // The usual joint of two lines, exactly shared.
            const GeCurve& a = ei.curve;
            const GeCurve& b = ej.curve;
            // For consecutive borders the joint is the end of i and the begin of j; for the first
            // and last it is the begin of border 0 and the end of border n - 1.
            const AcGePoint2d& s = nextTo ? a.p1 : a.p0;
            const AcGePoint2d& t = nextTo ? b.p0 : b.p1;
            if (!a.arc && !b.arc && SamePoint(s, t))
                return LinesMeetOnlyNear(a, b, s, touch, tol);
        }
        pts.removeAll();
        m_borders[i].IntersectWith(m_borders[j], pts, touch);
        if (!nextTo && !prevTo)
            return !(pts.length() > 0 && n > 2);
        // Adjacent: every common point must be the joint.
        for (const AcGePoint3d& p : pts) {
            bool atJoint = false;
            // A point passes if it is near either joint the pair has, so two arcs that close a
            // ring may meet at both ends.
            if (nextTo && std::hypot(p.x - m_borders[i].GetEndPt().x, p.y - m_borders[i].GetEndPt().y) <= tol)
                atJoint = true;
            if (prevTo && std::hypot(p.x - m_borders[i].GetBeginPt().x, p.y - m_borders[i].GetBeginPt().y) <= tol)
                atJoint = true;
            if (!atJoint)
                return false;
        }
        return true;
    };
    constexpr INT_PTR kSweepFrom = 32;
    // The sweep orders the boxes: none may have a NaN side.
    const bool sweep = n >= kSweepFrom && std::all_of(edges.begin(), edges.end(), [](const RingEdge& e) {
                           return e.minX <= e.maxX && e.minY <= e.maxY;
                       });
    if (!sweep) {
        for (INT_PTR i = 0; i < n; ++i)
            for (INT_PTR j = i + 1; j < n; ++j)
                if (edges[static_cast<size_t>(i)].BoxMeets(edges[static_cast<size_t>(j)]) && !pairIsSimple(i, j))
                    return false;
        return true;
    }
    // A long ring: the same pairs, found by sweeping the boxes along x (a
    // box meets only those whose left side lies within its span).
    std::vector<INT_PTR> byX(static_cast<size_t>(n));
    std::iota(byX.begin(), byX.end(), INT_PTR(0));
    std::sort(byX.begin(), byX.end(), [&](INT_PTR p, INT_PTR q) {
        return edges[static_cast<size_t>(p)].minX < edges[static_cast<size_t>(q)].minX;
    });
    for (size_t a = 0; a < byX.size(); ++a) {
        const RingEdge& ea = edges[static_cast<size_t>(byX[a])];
        // The boxes are sorted by left side, so the first one starting beyond ea.maxX ends the
        // search. With left sides 0, 2, 5 and a first box reaching to 3, only the second is
        // compared with it.
        for (size_t b = a + 1; b < byX.size() && edges[static_cast<size_t>(byX[b])].minX <= ea.maxX; ++b) {
            // The sweep meets pairs in x order, but pairIsSimple recognises joints by ring index
            // and needs i < j.
            const INT_PTR i = std::min(byX[a], byX[b]), j = std::max(byX[a], byX[b]);
            if (edges[static_cast<size_t>(i)].BoxMeets(edges[static_cast<size_t>(j)]) && !pairIsSimple(i, j))
                return false;
        }
    }
    return true;
}

// Compares border by border for every start offset, then again with other flipped unless the
// orientation must match. The division into borders counts: a square of four borders is not the
// same as that square with one side split in two, because the counts differ.
bool CGeArea::IsSame(const CGeArea& other, double tol, bool sameOrientation) const
{
    const int n = GetCount();
    if (n == 0 || n != other.GetCount())
        return false;
    for (int dir = 0; dir < (sameOrientation ? 1 : 2); ++dir) {
        CGeArea o = other;
        if (dir == 1)
            o.Flip();
        for (int k = 0; k < n; ++k) {
            bool all = true;
            // Offset k pairs border i with border i + k, wrapping round: with n = 4 and k = 3,
            // border 2 is compared with border 1.
            for (int i = 0; i < n && all; ++i)
                all = m_borders[i].IsEqual(o.m_borders[(i + k) % n], tol, false);
            if (all)
                return true;
        }
    }
    return false;
}

// The order of the borders is kept, so a mirroring matrix reverses the ring's orientation; call
// Reverse or Adjust afterwards where that matters.
void CGeArea::TransformBy(const AcGeMatrix3d& m)
{
    for (CGeBorder& b : m_borders)
        b.TransformBy(m);
}

void CGeArea::Move(const AcGeVector3d& v)
{
    for (CGeBorder& b : m_borders)
        b.Move(v);
}
