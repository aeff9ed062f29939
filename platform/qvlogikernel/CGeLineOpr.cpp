/*
 * Turns drawing entities into line and arc borders in plan, and cuts, joins, cleans and measures
 * lists of such borders. Borders enter through CreateBorder, which stamps the source id on them;
 * the joining step later reads that id to tell whether two borders share a host. The list
 * operations first collect candidate pairs from overlapping boxes and then compute on those pairs
 * alone. Overlaps are worked out as intervals of a curve's own parameter, 0 at its begin and 1 at
 * its end, and turned back into borders with the source's id and tags. Geometry is compared in x
 * and y, while z is carried along.
 */
#include "CGeLineOpr.h"

#include "vxcadbase/GePrecision.h"
#include "VxFunGeo.h"
#include "VxKernelOpen.h"
#include "ZQPubFunGeo.h"

#include "acdb/AcDbArc.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbLine.h"
#include "acdb/AcDbPolyline.h"
#include "vxacentbase/CVxAcDotPolyEnt.h"
#include "vxacentbase/CVxAcEntity.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcLineEnt.h"
#include "vxacentbase/CVxAcOneLineEnt.h"
#include "vxacentbase/CVxAcTrimableEnt.h"
#include "vxbaseclass/CBoundIntersect.h"
#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/GeCurve.h"
#include "vxcadbase/GeWindingCleaner.h"
#include "vxcadbase/vxcommon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using vxgeo::GeCurve;

namespace {

using Interval = std::pair<double, double>;

// Width of a back-and-forth edge pair that still counts as a spike.
constexpr double kSpikeWidth = GePrecision::kSpikeWidth;
// Snapping tolerance of the noding in DealWithSelfIntersect: small, so
// that a cleaned outline keeps its vertices.
constexpr double kLoopTol = GePrecision::kSpikeWidth;

AcGePoint2d P2(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

double Dist2d(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Usable(const CGeBorder& b) { return b.IsFinite() && !b.IsNull(); }

// y's begin, middle and end lie within tol of the carrier of x.
bool OnCarrier(const GeCurve& cx, const CGeBorder& y, double tol)
{
    // The middle point matters as much as the ends: an arc and its chord share both ends, and only
    // the middle shows that they run on different carriers.
    const AcGePoint3d pts[3] = {y.GetBeginPt(), y.GetPointLCent(), y.GetEndPt()};
    for (const AcGePoint3d& p : pts) {
        const AcGePoint2d q = P2(p);
        // The distance is taken to the extended carrier, so y may lie beyond x's ends and still
        // pass. Clipping to x is left to AddCover.
        if (cx.ClosestPoint(q, true).distanceTo(q) > tol)
            return false;
    }
    return true;
}

// The stretch of x (parameters within [0, 1]) that y covers; y lies on x's
// carrier. An arc's cover is the part of the circle that y runs over, taken
// with the period of the circle so that a cover across x's begin counts.
void AddCover(const GeCurve& cx, const CGeBorder& y, std::vector<Interval>& covers)
{
    const AcGePoint2d a = P2(y.GetBeginPt()), m = P2(y.GetPointLCent()), b = P2(y.GetEndPt());
    if (!cx.arc) {
        // y may run against x, hence the swap. With x from 0 to 10 and y from 12 to 4 the
        // parameters end up as 0.4 and 1.2, which the clipping turns into the cover 0.4 to 1.
        double t0 = cx.ParamOf(a), t1 = cx.ParamOf(b);
        if (t0 > t1)
            std::swap(t0, t1);
        t0 = std::max(t0, 0.0);
        t1 = std::min(t1, 1.0);
        // A y that lies beyond x or merely touches its end leaves no positive stretch and adds
        // nothing.
        if (t1 > t0)
            covers.emplace_back(t0, t1);
        return;
    }
    // One full turn measured in x's parameter; for a quarter arc that is 4.
    const double period = cx.Period();
    const auto forward = [period](double from, double to) {
        double d = std::fmod(to - from, period);
        return d < 0 ? d + period : d;
    };
    // The middle decides which way y runs. If it is met before tb when going forward from ta, the
    // cover starts at ta; otherwise y runs backward and the cover starts at tb. With period 4 and
    // ta 0.8, tm 0.5, tb 0.2, dab is 3.4 but the middle is 3.7 ahead, so the cover starts at 0.2
    // with length 0.6.
    const double ta = cx.ParamOf(a), tm = cx.ParamOf(m), tb = cx.ParamOf(b);
    const double dab = forward(ta, tb);
    const double start = forward(ta, tm) <= dab ? ta : tb;
    const double len = forward(ta, tm) <= dab ? dab : period - dab;
    // The same cover one turn earlier and later, clipped to x. With period 4, a start of 3.8 and a
    // length of 0.5, the shift by -1 gives -0.2 to 0.3 and so the cover 0 to 0.3. One y can add
    // two covers, one at each end of x.
    for (int k = -1; k <= 1; ++k) {
        const double t0 = std::max(0.0, start + k * period);
        const double t1 = std::min(1.0, start + len + k * period);
        if (t1 > t0)
            covers.emplace_back(t0, t1);
    }
}

// The piece of x between two parameters, with x's attach object and tags;
// ends at 0 and 1 are x's own points.
CGeBorder PieceOf(const CGeBorder& x, const GeCurve& cx, double t0, double t1)
{
    // An uncut border is returned as it is, so no rounding from Sub gets into it.
    if (t0 <= 0.0 && t1 >= 1.0)
        return x;
    const GeCurve s = cx.Sub(t0, t1);
    const double z0 = x.GetBeginPt().z, z1 = x.GetEndPt().z;
    // Height follows the parameter: with z from 0 to 100, a cut at 0.25 lies at 25. Using x's own
    // points at 0 and 1 keeps the piece meeting its neighbours exactly.
    const AcGePoint3d p = t0 <= 0.0 ? x.GetBeginPt() : AcGePoint3d(s.p0.x, s.p0.y, z0 + (z1 - z0) * t0);
    const AcGePoint3d q = t1 >= 1.0 ? x.GetEndPt() : AcGePoint3d(s.p1.x, s.p1.y, z0 + (z1 - z0) * t1);
    // Starts as a copy so that id and tags come along; Set then replaces only the geometry.
    CGeBorder piece(x);
    piece.Set(p, q, s.bulge);
    return piece;
}

// x less the stretches covered by the cutters. Appends the pieces; true
// when something was cut off.
bool SubtractCovered(const CGeBorder& x, const std::vector<const CGeBorder*>& cutters, double tol,
                     CArray<CGeBorder>& pieces)
{
    const GeCurve cx = x.Curve();
    const double len = cx.Length();
    std::vector<Interval> covers;
    for (const CGeBorder* y : cutters)
        if (Usable(*y) && OnCarrier(cx, *y, tol))
            AddCover(cx, *y, covers);
    // The length test comes before the division by len, and its negated form also catches a length
    // that is not a number.
    if (covers.empty() || !(len > 0.0)) {
        pieces.Add(x);
        return false;
    }
    // Union of the covers; gaps up to the tolerance are covered too.
    const double tt = tol / len;
    // Sorting by begin lets one pass merge the covers. tt is the tolerance as a parameter: with
    // tol 1 and length 100 it is 0.01, so covers 0.1 to 0.4 and 0.405 to 0.7 become 0.1 to 0.7.
    std::sort(covers.begin(), covers.end());
    std::vector<Interval> merged;
    for (const Interval& c : covers) {
        if (!merged.empty() && c.first <= merged.back().second + tt)
            merged.back().second = std::max(merged.back().second, c.second);
        else
            merged.push_back(c);
    }
    // Stretches shorter than the tolerance are noise, unless they cover the
    // whole border within it.
    std::vector<Interval> cuts;
    for (const Interval& c : merged)
        if (c.second - c.first > tt || (c.first <= tt && c.second >= 1.0 - tt))
            cuts.push_back(c);
    if (cuts.empty()) {
        pieces.Add(x);
        return false;
    }
    // Walks the gaps between the cuts. A cut from 0.1 to 0.7 leaves the pieces 0 to 0.1 and 0.7 to
    // 1. Remainders no longer than the tolerance are dropped, so a fully covered border returns
    // true and adds no piece.
    double from = 0.0;
    for (const Interval& c : cuts) {
        if (c.first - from > tt)
            pieces.Add(PieceOf(x, cx, from, c.first));
        from = std::max(from, c.second);
    }
    if (1.0 - from > tt)
        pieces.Add(PieceOf(x, cx, from, 1.0));
    return true;
}

// Boxes of the borders under their indexes (offset by base); borders that
// are not finite get none.
void AddBoxes(CBoundIntersect& index, const CArray<CGeBorder>& borders, std::int64_t base, double pad)
{
    // The base lets two lists share one index: with base 3, key 4 is entry 1 of the second list.
    // Callers tell the lists apart by comparing a key with the size of the first.
    for (int i = 0; i < static_cast<int>(borders.GetSize()); ++i) {
        if (!borders[i].IsFinite())
            continue;
        const AcDbExtents e = borders[i].GetGeomExtents(pad);
        index.AddRegion(base + i, e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y);
    }
}

// The border as a polyline arc: begin and bulge of each border.
void WriteRing(const std::vector<CGeBorder>& ring, bool closed, AcDbPolyline& pl)
{
    // Read before the reset and written back at the end, so the rebuilt outline stays at its
    // height.
    const double elevation = pl.elevation();
    pl.reset(false, 0);
    unsigned v = 0;
    for (const CGeBorder& b : ring)
        pl.addVertexAt(v++, P2(b.GetBeginPt()), b.GetBulge());
    // A polyline vertex holds the bulge of the segment that starts there, so an open run needs one
    // more vertex for its last end. A closed one returns to vertex 0 by itself.
    if (!closed && !ring.empty())
        pl.addVertexAt(v++, P2(ring.back().GetEndPt()), 0.0);
    pl.setClosed(closed);
    pl.setElevation(elevation);
}

// B runs back along A from A's end: B lies on A's carrier and sets off
// against A's direction.
bool IsBackTrack(const CGeBorder& a, const CGeBorder& b)
{
    if (!OnCarrier(a.Curve(), b, kSpikeWidth))
        return false;
    // The comparison with a cosine relies on unit vectors. Exactly opposite directions give -1 and
    // pass, a right angle gives 0 and fails, and so does b going straight on along the same
    // carrier.
    const AcGeVector3d va = a.GetVectorEnd(), vb = b.GetVectorBegin();
    return va.x * vb.x + va.y * vb.y < -std::cos(GePrecision::kFineParallelAngle);
}

// a and b carry the same host and continue one another on one track.
bool SameAttachOnTrack(const CGeBorder& a, const CGeBorder& b, double tol)
{
    // Two borders without a host do not count as having the same one.
    if (a.GetAttachObj().isNull() || a.GetAttachObj() != b.GetAttachObj())
        return false;
    const GeCurve ca = a.Curve(), cb = b.Curve();
    if (ca.arc != cb.arc)
        return false;
    // Arcs must share centre and radius and also turn the same way; otherwise one would run back
    // over the other.
    if (ca.arc)
        return (ca.sweep > 0) == (cb.sweep > 0) && ca.center.distanceTo(cb.center) <= tol &&
               std::fabs(ca.radius - cb.radius) <= tol;
    if (!OnCarrier(ca, b, tol))
        return false;
    // A positive product means that both lines point the same way along the shared carrier.
    return (ca.p1 - ca.p0).dotProduct(cb.p1 - cb.p0) > 0.0;
}

void ArcBorders(const AcDbArc& arc, CArray<CGeBorder>& out)
{
    const AcGePoint3d c = arc.center();
    const double r = arc.radius(), a0 = arc.startAngle(), total = arc.totalAngle();
    // The negated test also rejects a radius that is not a number.
    if (!(r > 0.0))
        return;
    const auto at = [&](double a) { return AcGePoint3d(c.x + r * std::cos(a), c.y + r * std::sin(a), c.z); };
    // A full circle as one border would begin and end at the same point and have no usable chord,
    // so it becomes two half arcs. A half turn has the bulge tan(pi / 4) = 1.
    if (total >= 2.0 * std::numbers::pi - GePrecision::kSameAngle) {
        out.Add(CGeBorder(at(a0), at(a0 + std::numbers::pi), 1.0));
        out.Add(CGeBorder(at(a0 + std::numbers::pi), at(a0), 1.0));
        return;
    }
    // The bulge is the tangent of a quarter of the swept angle: 90 degrees gives tan(22.5
    // degrees), about 0.414. It is positive because the arc runs counterclockwise from its start
    // angle.
    out.Add(CGeBorder(at(a0), at(a0 + total), std::tan(total / 4.0)));
}

} // namespace

CGeLineOpr* CGeLineOpr::Instance()
{
    static CGeLineOpr instance;
    return &instance;
}

std::int64_t CGeLineOpr::WidthTag(double width)
{
    // Widths that are not finite or not positive get tag 0. The upper limit keeps the conversion
    // below within the range of a 64-bit integer.
    if (!std::isfinite(width) || width <= 0.0 || width > 9.0e15)
        return 0;
    // Fractions are cut off, 240.7 giving 240, but the small allowance lets a width a rounding
    // error below a whole number count as that number.
    return static_cast<std::int64_t>(std::floor(width + GePrecision::kExactTol));
}

// ---- borders of objects ------------------------------------------------------

CGeBorder CGeLineOpr::CreateBorder(const AcDbObjectId& id) const
{
    // The first cast that fits decides where the border comes from. Only walls and beams get a
    // width tag, and anything that cannot be expressed as a single border yields an empty one.
    TVxKernelOpen<AcDbEntity> ent(id, AcDb::kForRead);
    if (!ent.IsOpen())
        return CGeBorder();
    const AcDbEntity* e = &*ent;
    CGeBorder out;
    if (const auto* wall = CVxAcTrimableEnt::cast(e)) {
        out = wall->GetLCent();
        out.SetTag1(WidthTag(wall->GetWidth()));
    } else if (const auto* beam = CVxAcLiang::cast(e)) {
        out = beam->GetBorder();
        out.SetTag1(WidthTag(beam->GetWidth()));
    } else if (const auto* line = CVxAcLineEnt::cast(e)) {
        out = line->GetBorder(); // line finishes and insulation layers: the base line
    } else if (const auto* l = AcDbLine::cast(e)) {
        out = CGeBorder(l->startPoint(), l->endPoint(), 0.0);
    } else if (const auto* a = AcDbArc::cast(e)) {
        CArray<CGeBorder> pieces;
        ArcBorders(*a, pieces);
        // A full circle arrives here as two halves and is refused, since one border cannot stand
        // for it.
        if (pieces.GetSize() != 1)
            return CGeBorder();
        out = pieces[0];
    } else {
        // One-segment polylines and one-segment outline entities.
        AcDbPolyline pl;
        if (const auto* p = AcDbPolyline::cast(e))
            pl.copyGeometryFrom(*p);
        else if (const auto* d = CVxAcDotPolyEnt::cast(e); !d || !d->GetBound(pl))
            return CGeBorder();
        CArray<CGeBorder> segs;
        // Exactly one segment is accepted; an outline with more has no single border that could
        // represent it.
        if (AreaOpr::GetBorderFrom(pl, segs) != 1)
            return CGeBorder();
        out = segs[0];
    }
    // Set last because each branch assigns a whole new border to out, which would overwrite an id
    // set earlier.
    out.SetAttachObj(id);
    return out;
}

int CGeLineOpr::CreateBorder(const AcDbObjectId& id, CArray<CGeBorder>& borders) const
{
    // Collected in a local list first, so the id and tags are set in one place and the caller's
    // list, which is appended to and not emptied, receives finished borders only.
    CArray<CGeBorder> found;
    {
        TVxKernelOpen<AcDbEntity> ent(id, AcDb::kForRead);
        if (!ent.IsOpen())
            return 0;
        const AcDbEntity* e = &*ent;
        // A wall gives up to four sides in the order left, right, begin, end. That is not a walk
        // around the outline, so neighbours in the list need not touch.
        if (const auto* wall = CVxAcTrimableEnt::cast(e)) {
            CGeBorder b;
            if (wall->GetLeftBorder(b))
                found.Add(b);
            if (wall->GetRightBorder(b))
                found.Add(b);
            if (wall->GetBeginBorder(b))
                found.Add(b);
            if (wall->GetEndBorder(b))
                found.Add(b);
        } else if (const auto* l = AcDbLine::cast(e)) {
            found.Add(CGeBorder(l->startPoint(), l->endPoint(), 0.0));
        } else if (const auto* a = AcDbArc::cast(e)) {
            ArcBorders(*a, found);
        } else {
            AcDbPolyline pl;
            if (const auto* p = AcDbPolyline::cast(e))
                pl.copyGeometryFrom(*p);
            else if (const auto* v = CVxAcEntity::cast(e); !v || !v->GetBound(pl))
                return 0;
            AreaOpr::GetBorderFrom(pl, found);
        }
    }
    int added = 0;
    for (CGeBorder& b : found) {
        // Sides without extent are left out and not counted, so the result is the number of
        // borders really appended.
        if (b.IsNull())
            continue;
        b.SetAttachObj(id);
        // Tags that came with a side are cleared; unlike the single-border overload, this one
        // passes on no width.
        b.SetTag1(0);
        b.SetTag2(0);
        borders.Add(b);
        ++added;
    }
    return added;
}

int CGeLineOpr::GetEndPt(const AcDbObjectId& id, AcGePoint3d& start, AcGePoint3d& end) const
{
    TVxKernelOpen<AcDbEntity> ent(id, AcDb::kForRead);
    if (!ent.IsOpen())
        return 0;
    if (const auto* line = CVxAcLineEnt::cast(&*ent)) {
        start = line->startPoint();
        end = line->endPoint();
        return 1;
    }
    if (const auto* curve = AcDbCurve::cast(&*ent)) {
        // Both points are read into locals first, so start and end stay untouched when either read
        // fails.
        AcGePoint3d s, e;
        if (curve->getStartPoint(s) != Acad::eOk || curve->getEndPoint(e) != Acad::eOk)
            return 0;
        start = s;
        end = e;
        return 1;
    }
    return 0;
}

// ---- overlap subtraction and union ---------------------------------------------

CArray<CGeBorder> CGeLineOpr::Merge(const CArray<CGeBorder>& a, const CArray<CGeBorder>& b, double tol) const
{
    // Gives a less b. Keys below na belong to a and the rest to b, so borders of a are not cut by
    // one another here, even when they overlap.
    const int na = static_cast<int>(a.GetSize());
    CBoundIntersect index;
    AddBoxes(index, a, 0, tol);
    AddBoxes(index, b, na, tol);
    std::vector<CBoundIntersect::_boundInItem> items;
    index.GetInBound(items);
    // Holds pointers into b, so b must stay unchanged until the loop below is done.
    std::vector<std::vector<const CGeBorder*>> cutters(static_cast<size_t>(na));
    for (const auto& item : items) {
        if (item.key >= na)
            continue;
        for (std::int64_t k : item.inKeys)
            if (k >= na)
                cutters[static_cast<size_t>(item.key)].push_back(&b[static_cast<int>(k - na)]);
    }
    CArray<CGeBorder> out;
    for (int i = 0; i < na; ++i) {
        if (!a[i].IsFinite()) {
            out.Add(a[i]); // left for the region finder to report
            continue;
        }
        // Null borders vanish from the result, while borders that are not finite are passed
        // through above.
        if (a[i].IsNull())
            continue;
        SubtractCovered(a[i], cutters[static_cast<size_t>(i)], tol, out);
    }
    return out;
}

CArray<CGeBorder> CGeLineOpr::Merge(const CArray<CGeBorder>& a, double tol) const
{
    const int n = static_cast<int>(a.GetSize());
    CBoundIntersect index;
    AddBoxes(index, a, 0, tol);
    std::vector<CBoundIntersect::_boundInItem> items;
    index.GetInBound(items);
    // Each border is cut by those with a lower index only. Of two equal borders the first stays
    // whole and the second disappears; cutting both ways would lose the stretch altogether. The
    // order of the list therefore decides whose id and tags survive on a shared stretch.
    std::vector<std::vector<const CGeBorder*>> earlier(static_cast<size_t>(n));
    for (const auto& item : items)
        for (std::int64_t k : item.inKeys)
            if (k < item.key)
                earlier[static_cast<size_t>(item.key)].push_back(&a[static_cast<int>(k)]);
    CArray<CGeBorder> out;
    for (int i = 0; i < n; ++i) {
        if (!a[i].IsFinite()) {
            out.Add(a[i]);
            continue;
        }
        if (a[i].IsNull())
            continue;
        SubtractCovered(a[i], earlier[static_cast<size_t>(i)], tol, out);
    }
    return out;
}

int CGeLineOpr::Subtract(const CGeBorder& cand, const CGeBorder& cutter, CArray<CGeBorder>& pieces,
                         double tol) const
{
    // A candidate that cannot be measured is handed on unchanged and reported as not cut. Pieces
    // are appended, and a result of 1 with no new piece means that the cutter covered everything.
    if (!Usable(cand)) {
        pieces.Add(cand);
        return 0;
    }
    return SubtractCovered(cand, {&cutter}, tol, pieces) ? 1 : 0;
}

// ---- parallel tests -------------------------------------------------------------

bool CGeLineOpr::IsParallel(const CGeBorder& a, const CGeBorder& b, double ang, double tol) const
{
    if (!Usable(a) || !Usable(b))
        return false;
    return a.IsParallelTo(b, ang, tol);
}

bool CGeLineOpr::IsParallelByPts(const CGeBorder& a, const CGeBorder& b, double ang) const
{
    if (!Usable(a) || !Usable(b))
        return false;
    // Compares the chords, so an arc counts as parallel to a line when its end points are, however
    // far it bulges. Heights are set to zero to keep a slope from affecting the result.
    const AcGeVector3d va = a.GetEndPt() - a.GetBeginPt(), vb = b.GetEndPt() - b.GetBeginPt();
    return vxcommon::IsParallel(AcGeVector3d(va.x, va.y, 0.0), AcGeVector3d(vb.x, vb.y, 0.0), ang);
}

// ---- outline clean-up -----------------------------------------------------------

int CGeLineOpr::DealSharpCorner(AcDbPolyline& pl) const
{
    const bool closed = pl.isClosed();
    CArray<CGeBorder> segs;
    AreaOpr::GetBorderFrom(pl, segs);
    std::vector<CGeBorder> ring;
    // Segments without extent have no direction and would hide a spike lying on both sides of
    // them.
    for (const CGeBorder& b : segs)
        if (!b.IsNull(kSpikeWidth))
            ring.push_back(b);
    const bool hadNull = ring.size() != static_cast<size_t>(segs.GetSize());
    int removed = 0;
    bool changed = true;
    // Starts over after each removal, because the neighbours that now meet may form a new spike
    // and the indexes have moved. Every pass that goes on has erased at least one border, so the
    // loop ends.
    while (changed && ring.size() >= 2) {
        changed = false;
        const size_t n = ring.size();
        // The last and the first border form a corner only when the outline is closed.
        const size_t pairs = closed ? n : n - 1;
        for (size_t i = 0; i < pairs; ++i) {
            const size_t j = (i + 1) % n;
            CGeBorder& a = ring[i];
            CGeBorder& b = ring[j];
            if (!IsBackTrack(a, b))
                continue;
            const double la = a.GetLength(), lb = b.GetLength();
            // The higher index is erased first, so the lower one still points at its border. This
            // also holds for the closing pair, where j is 0.
            if (std::fabs(la - lb) <= kSpikeWidth) {
                // The pair folds onto itself: both go.
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(std::max(i, j)));
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(std::min(i, j)));
            } else if (la > lb) {
                // The longer border takes over what remains. Going out 100 and back 30 leaves a
                // with length 70, ending where b ended; when the shortening fails, the pair stays
                // as it is and the search moves on.
                CGeBorder cut = a;
                if (!cut.ResignInTrack(a.GetBeginPt(), b.GetEndPt()))
                    continue;
                a = cut;
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                // The mirrored case: going out 30 and back 100 leaves b with length 70, now
                // starting where a began.
                CGeBorder cut = b;
                if (!cut.ResignInTrack(a.GetBeginPt(), b.GetEndPt()))
                    continue;
                b = cut;
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            }
            ++removed;
            changed = true;
            break;
        }
    }
    // An outline with nothing to clean is not written at all. Dropped null segments cause a
    // rewrite but are not part of the returned count, so 0 does not prove that pl is unchanged.
    if (removed > 0 || hadNull)
        WriteRing(ring, closed, pl);
    return removed;
}

int CGeLineOpr::DealWithSelfIntersect(const CGeArea& area, CArray<CGeArea>& pieces, CArray<CGeArea>* holes) const
{
    if (area.GetCount() < 1)
        return 0;
    // An outline that does not cross itself skips the cleaner and keeps its borders exactly,
    // without any snapping.
    if (vxgeo::GeWindingCleaner::IsSimple(area.GetBorders(), GePrecision::kExactTol)) {
        pieces.Add(area);
        return 1;
    }
    // A negative result from the cleaner is reported as 0 pieces.
    return std::max(0, vxgeo::GeWindingCleaner::Clean(area.GetBorders(), 0, pieces, holes, kLoopTol));
}

int CGeLineOpr::DealWithSelfIntersect(CGeArea& area, int* leftOut) const
{
    if (leftOut)
        *leftOut = 0;
    CArray<CGeArea> pieces;
    const int n = DealWithSelfIntersect(area, pieces);
    if (n < 1)
        return 0;
    // Only the first piece is kept, so leftOut tells how many others were dropped: three pieces
    // give 2. When nothing comes back, area stays as it was.
    if (leftOut)
        *leftOut = n - 1;
    area = pieces[0];
    return 1;
}

int CGeLineOpr::DealWithSelfIntersect(AcDbPolyline& pl, int* leftOut) const
{
    if (leftOut)
        *leftOut = 0;
    CGeArea area;
    if (!area.ResignFrom(pl))
        return 0;
    // Returns before anything is written, so a simple polyline is not rebuilt.
    if (vxgeo::GeWindingCleaner::IsSimple(area.GetBorders(), GePrecision::kExactTol))
        return 1;
    if (!DealWithSelfIntersect(area, leftOut))
        return 0;
    // The cleaned geometry replaces the polyline's own, so its elevation is saved here and
    // restored afterwards.
    const double elevation = pl.elevation();
    AcDbPolyline out;
    area.GetPoly(out);
    pl.copyGeometryFrom(out);
    pl.setElevation(elevation);
    return 1;
}

bool CGeLineOpr::GetPtOnArea(const CGeArea& area, AcGePoint3d& pt) const { return area.GetInnerPoint(pt); }

bool CGeLineOpr::GetPtOnArea(const AcDbPolyline& pl, AcGePoint3d& pt) const
{
    CGeArea area;
    return area.ResignFrom(pl) && area.GetInnerPoint(pt);
}

// ---- joining ----------------------------------------------------------------------

int CGeLineOpr::JoinEntOfSametype(const CArray<CGeBorder>& borders, CArray<CGeBorder>& out, double tol) const
{
    // Overlaps are removed first, so that what is joined meets end to end and no stretch is
    // counted twice.
    const CArray<CGeBorder> merged = Merge(borders, tol);
    return AreaOpr::JoinBorder(merged, out, tol);
}

int CGeLineOpr::JoinEntWithSameAttach(const CArray<CGeBorder>& chain, const CArray<CGeBorder>& poles,
                                      CArray<CGeBorder>& out, double tol) const
{
    const std::vector<CGeBorder> work(chain.begin(), chain.end());
    std::vector<bool> used(static_cast<size_t>(poles.GetSize()), false);

    // A path of unused column borders, end to end, from one point to
    // another (empty when the points meet within tol).
    const auto bridge = [&](const AcGePoint3d& from, const AcGePoint3d& to, std::vector<CGeBorder>& path,
                            std::vector<size_t>& taken) {
        path.clear();
        taken.clear();
        if (Dist2d(from, to) <= tol)
            return true;
        // The search marks borders in a copy. A walk that fails reserves nothing, and a successful
        // one becomes binding only when the caller passes taken to take.
        std::vector<bool> busy = used;
        AcGePoint3d at = from;
        // Takes the first free border that touches the current point and does not go back to try
        // another, so at a fork the order of poles decides. Each step uses up one border, which
        // bounds the walk.
        for (size_t step = 0; step < busy.size(); ++step) {
            bool found = false;
            for (size_t k = 0; k < busy.size() && !found; ++k) {
                if (busy[k])
                    continue;
                // A copy, because it may be reversed to run away from the current point while
                // poles stays as given.
                CGeBorder b = poles[static_cast<int>(k)];
                if (Dist2d(b.GetEndPt(), at) <= tol && Dist2d(b.GetBeginPt(), at) > tol)
                    b.Reverse();
                if (Dist2d(b.GetBeginPt(), at) > tol)
                    continue;
                busy[k] = true;
                path.push_back(b);
                taken.push_back(k);
                at = b.GetEndPt();
                found = true;
            }
            if (!found)
                return false;
            if (Dist2d(at, to) <= tol)
                return true;
        }
        return false;
    };
    const auto take = [&](const std::vector<size_t>& taken) {
        for (size_t k : taken)
            used[k] = true;
    };

    std::vector<CGeBorder> res;
    std::vector<CGeBorder> path;
    std::vector<size_t> taken;
    if (!work.empty()) {
        // cur is the border still being grown; it goes into the result once the next one cannot be
        // merged into it.
        CGeBorder cur = work.front();
        for (size_t i = 1; i < work.size(); ++i) {
            const CGeBorder& next = work[i];
            if (bridge(cur.GetEndPt(), next.GetBeginPt(), path, taken)) {
                // Both sides of the gap have the same host and track, so one border spans it and
                // the column borders in between are used up without being output. A face from 0 to
                // 100 and its continuation from 140 to 200 become one border from 0 to 200.
                CGeBorder joined = cur;
                if (SameAttachOnTrack(cur, next, tol) && joined.ResignInTrack(cur.GetBeginPt(), next.GetEndPt())) {
                    take(taken);
                    cur = joined;
                    continue;
                }
                // With different hosts or tracks the column borders themselves fill the gap,
                // placed between the two so that the chain stays connected.
                res.push_back(cur);
                take(taken);
                res.insert(res.end(), path.begin(), path.end());
                cur = next;
                continue;
            }
            // Nothing bridges this gap, so the chain is left open here.
            res.push_back(cur);
            cur = next;
        }
        res.push_back(cur);
        // A closed chain: the last border and the first.
        if (res.size() >= 2 && bridge(res.back().GetEndPt(), res.front().GetBeginPt(), path, taken)) {
            // A merged closing pair takes the first place and the last entry goes, so the result
            // then begins at the former last border's begin. If they do not merge, the bridging
            // borders follow the last one and close the ring.
            CGeBorder joined = res.back();
            if (SameAttachOnTrack(res.back(), res.front(), tol) &&
                joined.ResignInTrack(res.back().GetBeginPt(), res.front().GetEndPt())) {
                take(taken);
                res.front() = joined;
                res.pop_back();
            } else {
                take(taken);
                res.insert(res.end(), path.begin(), path.end());
            }
        }
    }
    // Column borders that bridged nothing go back where they touch.
    for (size_t k = 0; k < used.size(); ++k) {
        if (used[k])
            continue;
        // Placed behind the border it continues, else before the one it leads to, else at the end.
        // Borders put in here are found by later rounds too, so a run of unused ones can line up.
        const CGeBorder& b = poles[static_cast<int>(k)];
        size_t at = res.size();
        for (size_t m = 0; m < res.size(); ++m)
            if (Dist2d(res[m].GetEndPt(), b.GetBeginPt()) <= tol) {
                at = m + 1;
                break;
            }
        if (at == res.size())
            for (size_t m = 0; m < res.size(); ++m)
                if (Dist2d(res[m].GetBeginPt(), b.GetEndPt()) <= tol) {
                    at = m;
                    break;
                }
        res.insert(res.begin() + static_cast<std::ptrdiff_t>(at), b);
    }
    // The output is emptied only after chain and poles have been read for the last time.
    out.RemoveAll();
    for (const CGeBorder& b : res)
        out.Add(b);
    return static_cast<int>(out.GetSize());
}

// ---- crossings and cuts ----------------------------------------------------------------

int CGeLineOpr::GetBorderInsectPt(const CArray<CGeBorder>& borders, const CArray<CGeBorder>& crossing,
                                  AcGePoint3dArray& pts, double tol) const
{
    const int n = static_cast<int>(borders.GetSize());
    if (n == 0 || crossing.IsEmpty())
        return 0;
    CBoundIntersect index;
    AddBoxes(index, borders, 0, tol);
    AddBoxes(index, crossing, n, tol);
    std::vector<CBoundIntersect::_boundInItem> items;
    index.GetInBound(items);
    // Points are appended to what the caller already has; the result counts the new ones only.
    const int before = pts.length();
    for (const auto& item : items) {
        if (item.key >= n)
            continue;
        const CGeBorder& b = borders[static_cast<int>(item.key)];
        if (b.IsNull())
            continue;
        std::vector<std::int64_t> others;
        for (std::int64_t k : item.inKeys)
            if (k >= n)
                others.push_back(k - n);
        // Makes the order of the points independent of the order in which the index reports its
        // hits.
        std::sort(others.begin(), others.end());
        AcGePoint3dArray found;
        for (std::int64_t k : others)
            b.IntersectWith(crossing[static_cast<int>(k)], found, tol);
        // In order along the border.
        std::vector<std::pair<double, AcGePoint3d>> along;
        // Sorted by position on this border, so the points of one border follow one another from
        // begin to end. The stable sort keeps points at the same position in the order of the
        // crossing borders.
        for (const AcGePoint3d& p : found)
            along.emplace_back(b.GetParamAtPoint(p), p);
        std::stable_sort(along.begin(), along.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        for (const auto& [t, p] : along)
            pts.append(p);
    }
    return pts.length() - before;
}

int CGeLineOpr::SplitBorderByPoly(const CGeBorder& border, const AcArray<AcDbPolyline*>& polylines,
                                  CArray<CGeBorder>& out, int mode, double tol) const
{
    AcGePoint3dArray cuts;
    std::vector<CGeArea> closed;
    for (const AcDbPolyline* pl : polylines) {
        if (!pl || pl->numVerts() < 2)
            continue;
        int count = 0;
        // The cuts of all polylines go into one list, so the border is split once against all of
        // them together.
        border.IntersectWith(*pl, count, cuts, tol);
        // An open polyline with three or more vertices can also act as an area for the inside
        // test, not just as a cutter.
        if (pl->isClosed() || pl->numVerts() >= 3) {
            CGeArea area;
            if (area.ResignFrom(*pl) && area.GetCount() > 0)
                closed.push_back(std::move(area));
        }
    }
    CArray<CGeBorder> pieces;
    border.Split(cuts, pieces, tol);
    // Without any cut the whole border goes on as a single piece and still takes the inside test.
    if (pieces.IsEmpty())
        pieces.Add(border);
    int added = 0;
    for (const CGeBorder& piece : pieces) {
        // Pieces end at the crossings, so the middle speaks for the whole piece. A border from 0
        // to 10 through a square from 4 to 6 gives three pieces; mode 1 keeps them all, any other
        // mode drops the one from 4 to 6.
        if (mode != 1) {
            const AcGePoint3d mid = piece.GetPointLCent();
            const bool inside = std::any_of(closed.begin(), closed.end(),
                                            [&](const CGeArea& a) { return !a.IsPtOut(mid, tol); });
            if (inside)
                continue;
        }
        out.Add(piece);
        ++added;
    }
    return added;
}

// ---- entities by id ------------------------------------------------------------------------

double CGeLineOpr::GetLenth(const AcDbObjectId& id) const
{
    {
        TVxKernelOpen<AcDbEntity> ent(id, AcDb::kForRead);
        if (!ent.IsOpen())
            return 0.0;
        if (const auto* line = CVxAcLineEnt::cast(&*ent))
            return line->GetBorder().GetLength();
        if (AcDbLine::cast(&*ent) || AcDbArc::cast(&*ent)) {
            const CGeBorder b = CreateBorder(id);
            return b.IsNull() ? 0.0 : b.GetLength();
        }
    }
    // The block above has closed the entity before GetPoly opens the same id again.
    AcDbPolyline pl;
    if (!VxFun::GetPoly(id, pl))
        return 0.0;
    CArray<CGeBorder> edges;
    AreaOpr::GetBorderFrom(pl, edges);
    double length = 0.0;
    for (const CGeBorder& e : edges)
        length += e.GetLength();
    return length;
}

double CGeLineOpr::GetArea(const AcDbObjectId& id) const { return VxFun::GetArea(id); }

// ---- candidates --------------------------------------------------------------------

int CGeLineOpr::GetBorderInPerhaps(const CArray<CGeBorder>& borders, std::map<int, AcArray<int>>& map,
                                   double pad) const
{
    map.clear();
    const int n = static_cast<int>(borders.GetSize());
    // Every border gets an entry, even one without neighbours or without a box, so callers can
    // look up any index and the result equals the number of borders.
    for (int i = 0; i < n; ++i)
        map[i];
    CBoundIntersect index;
    AddBoxes(index, borders, 0, pad);
    std::vector<CBoundIntersect::_boundInItem> items;
    index.GetInBound(items);
    // Neighbours are found by their padded boxes alone and need not touch; an exact test is up to
    // the caller. The lists are sorted to give the same order on every run.
    for (const auto& item : items) {
        std::vector<int> keys;
        for (std::int64_t k : item.inKeys)
            keys.push_back(static_cast<int>(k));
        std::sort(keys.begin(), keys.end());
        AcArray<int>& list = map[static_cast<int>(item.key)];
        for (int k : keys)
            list.append(k);
    }
    return static_cast<int>(map.size());
}
