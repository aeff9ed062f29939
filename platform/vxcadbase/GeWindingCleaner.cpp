#include "GeWindingCleaner.h"

#include "GeFaceBuilder.h"
#include "GeLocalFrame.h"
#include "GeNoder.h"
#include "GePlanarGraph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace vxgeo {

namespace {

// One piece of a result ring: its curve in the ring's direction, the
// outline border it lies on and its parameters there, in ring order.
struct RingPiece {
    GeCurve curve;
    int source;
    double tBegin, tEnd;
};

// b continues a: along the same outline border, or along the same line or
// circle on a border with the same attach object and tags (two edges of
// the outline that the move laid end to end). One curve again.
bool Continues(const RingPiece& a, const RingPiece& b, const std::vector<const CGeBorder*>& src, double tol)
{
    if (a.curve.arc != b.curve.arc)
        return false;
    if (a.curve.arc && (std::fabs(a.curve.sweep + b.curve.sweep) >= 2.0 * M_PI - GePrecision::kSameAngle ||
                        (a.curve.sweep > 0) != (b.curve.sweep > 0)))
        return false;
    if (a.source == b.source)
        return std::fabs(a.tEnd - b.tBegin) <= GePrecision::kRelLength && (a.tEnd > a.tBegin) == (b.tEnd > b.tBegin);
    const CGeBorder& sa = *src[static_cast<size_t>(a.source)];
    const CGeBorder& sb = *src[static_cast<size_t>(b.source)];
    if (sa.GetAttachObj() != sb.GetAttachObj() || sa.GetTag1() != sb.GetTag1() || sa.GetTag2() != sb.GetTag2())
        return false;
    if (a.curve.arc)
        return a.curve.center.distanceTo(b.curve.center) <= tol && std::fabs(a.curve.radius - b.curve.radius) <= tol;
    const AcGeVector2d da = a.curve.p1 - a.curve.p0, db = b.curve.p1 - b.curve.p0;
    if (!(da.dotProduct(db) > 0.0))
        return false;
    // b's far end on a's line.
    const double la = da.length();
    const AcGeVector2d w = b.curve.p1 - a.curve.p0;
    return la > 0.0 && std::fabs(da.x * w.y - da.y * w.x) / la <= tol;
}

RingPiece Joined(const RingPiece& a, const RingPiece& b)
{
    const double bulge = a.curve.arc ? std::tan((a.curve.sweep + b.curve.sweep) / 4.0) : 0.0;
    return {GeCurve(a.curve.p0, b.curve.p1, bulge), a.source, a.tBegin, b.tEnd};
}

void JoinPieces(std::vector<RingPiece>& ring, const std::vector<const CGeBorder*>& src, double tol)
{
    std::vector<RingPiece> out;
    for (const RingPiece& p : ring) {
        if (!out.empty() && Continues(out.back(), p, src, tol))
            out.back() = Joined(out.back(), p);
        else
            out.push_back(p);
    }
    while (out.size() > 2 && Continues(out.back(), out.front(), src, tol)) {
        out.front() = Joined(out.back(), out.front());
        out.pop_back();
    }
    ring.swap(out);
}

// A point strictly inside a face: from the middle of one of its shell's
// longest edges, a ray into the face (to the edge's left) up to the first
// other edge it meets; the point lies half way. Of a few edges the one
// with the longest free ray is taken, so thin faces still get a point well
// away from their sides.
bool InnerPoint(const GePlanarGraph& g, const GeFaceBuilder::Face& face, double reach, AcGePoint2d& out)
{
    std::vector<int> cand(face.shell->halfEdges.begin(), face.shell->halfEdges.end());
    constexpr size_t kTried = 8;
    if (cand.size() > kTried) {
        std::partial_sort(cand.begin(), cand.begin() + kTried, cand.end(), [&](int a, int b) {
            return g.Edge(a / 2).curve.Length() > g.Edge(b / 2).curve.Length();
        });
        cand.resize(kTried);
    }
    double best = 0.0;
    for (int h : cand) {
        const GeCurve c = g.HalfCurve(h);
        const AcGePoint2d m = c.PointAt(0.5);
        const AcGeVector2d t = c.TangentAt(0.5);
        const AcGeVector2d n(-t.y, t.x);
        if (!(n.length() > 0.5))
            continue;
        const GeCurve ray(m, m + n * reach, 0.0);
        double free = reach;
        for (int e = 0; e < g.EdgeCount(); ++e) {
            if (!g.IsLive(e))
                continue;
            const GeCurve& ce = g.Edge(e).curve;
            double ta[2], tb[2];
            AcGePoint2d pts[2];
            const int k = IntersectCarriers(ray, ce, ta, tb, pts);
            for (int i = 0; i < k; ++i) {
                const double d = ta[i] * reach;
                if (!(d > reach * GePrecision::kRelCoord) || d >= free)
                    continue;
                if (ce.Distance(pts[i]) <= reach * GePrecision::kRelCoord)
                    free = d;
            }
        }
        if (free > best) {
            best = free;
            out = m + n * (free / 2.0);
        }
    }
    return best > 0.0;
}

} // namespace

bool GeWindingCleaner::IsSimple(const CArray<CGeBorder>& outline, double tol)
{
    if (outline.IsEmpty())
        return false;
    const AcGePoint3d o = outline[0].GetBeginPt();
    if (!std::isfinite(o.x) || !std::isfinite(o.y))
        return false;
    CGeArea near(outline);
    near.Move(AcGeVector3d(-o.x, -o.y, 0.0));
    return near.CheckLegal(tol);
}

int GeWindingCleaner::Clean(const CArray<CGeBorder>& outline, int sense, CArray<CGeArea>& pieces, CArray<CGeArea>* holes,
                            double tol)
{
    const GeLocalFrame frame(outline);
    if (frame.RejectedCount() > 0)
        return -1;
    std::vector<GeCurve> curves;
    std::vector<int> inputOf;
    CArray<CGeBorder> local;
    for (int i = 0; i < static_cast<int>(outline.GetSize()); ++i) {
        if (frame.GetScreen(i) != GeLocalFrame::Screen::kUsable)
            continue;
        const GeCurve c = frame.LocalCurve(outline[i]);
        curves.push_back(c);
        inputOf.push_back(i);
        local.Add(CGeBorder(AcGePoint3d(c.p0.x, c.p0.y, 0.0), AcGePoint3d(c.p1.x, c.p1.y, 0.0), c.bulge));
    }
    if (curves.empty())
        return 0;
    std::vector<const CGeBorder*> sourceBorder;
    for (int i : inputOf)
        sourceBorder.push_back(&outline[i]);
    const CGeArea localRing(local);
    if (sense == 0)
        sense = localRing.GetSignedArea() < 0.0 ? -1 : 1;
    sense = sense < 0 ? -1 : 1;

    // A simple outline needs no noding: it is its own piece, or encloses
    // nothing when it turns against the sense.
    const CGeArea whole(outline);
    if (IsSimple(outline, tol)) {
        if ((whole.GetSignedArea() > 0.0) == (sense > 0)) {
            pieces.Add(whole);
            return 1;
        }
        return 0;
    }

    GeNoder::Options opt;
    opt.tol = tol;
    GeNoder noder(opt);
    noder.Node(curves);
    GePlanarGraph g(noder.GetNodes(), noder.GetEdges());
    g.PruneBridges();
    g.TraceCycles();
    const GeFaceBuilder faces(g);

    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int v = 0; v < g.NodeCount(); ++v) {
        const AcGePoint2d& p = g.Node(v);
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    for (const GeCurve& c : curves) {
        double x0, y0, x1, y1;
        c.Extents(x0, y0, x1, y1);
        minX = std::min(minX, x0), minY = std::min(minY, y0);
        maxX = std::max(maxX, x1), maxY = std::max(maxY, y1);
    }
    const double reach = 4.0 * (std::hypot(maxX - minX, maxY - minY) + 1.0);

    // Winding of every cycle: bounded faces by a point inside them; a
    // component's outer boundary takes the winding of the face it lies in
    // (0 outside everything).
    constexpr int kUnknown = INT_MIN;
    const auto& cycles = g.GetCycles();
    std::vector<int> cycleWinding(cycles.size(), kUnknown);
    const auto& faceList = faces.GetFaces();
    std::vector<int> faceWinding(faceList.size(), 0);
    for (size_t f = 0; f < faceList.size(); ++f) {
        AcGePoint2d p;
        if (InnerPoint(g, faceList[f], reach, p))
            faceWinding[f] = sense * localRing.WindingNumber(AcGePoint3d(p.x, p.y, 0.0));
        cycleWinding[static_cast<size_t>(faceList[f].cycle)] = faceWinding[f];
    }
    std::vector<int> outer(static_cast<size_t>(g.ComponentCount()), -1);
    for (int i = 0; i < static_cast<int>(cycles.size()); ++i) {
        int& o = outer[static_cast<size_t>(cycles[static_cast<size_t>(i)].component)];
        if (o < 0 || cycles[static_cast<size_t>(i)].signedArea < cycles[static_cast<size_t>(o)].signedArea)
            o = i;
    }
    for (int comp = 0; comp < g.ComponentCount(); ++comp) {
        const int o = outer[static_cast<size_t>(comp)];
        if (o < 0)
            continue;
        const int parent = faces.ParentFace(comp);
        cycleWinding[static_cast<size_t>(o)] = parent < 0 ? 0 : faceWinding[static_cast<size_t>(parent)];
    }

    // The region's boundary: edges between a face of positive winding and
    // one that is not, turned so that the region lies on their left.
    std::vector<GeNodedEdge> boundary;
    for (int e = 0; e < g.EdgeCount(); ++e) {
        if (!g.IsLive(e))
            continue;
        const int left = cycleWinding[static_cast<size_t>(g.CycleOf(2 * e))];
        const int right = cycleWinding[static_cast<size_t>(g.CycleOf(2 * e + 1))];
        if (left == kUnknown || right == kUnknown || (left > 0) == (right > 0))
            continue;
        GeNodedEdge b = g.Edge(e);
        if (right > 0) {
            std::swap(b.from, b.to);
            b.curve = b.curve.Reversed();
            std::swap(b.t0, b.t1);
        }
        boundary.push_back(b);
    }
    if (boundary.empty())
        return 0;

    GePlanarGraph rg(noder.GetNodes(), boundary);
    rg.PruneBridges();
    rg.TraceCycles();
    const GeFaceBuilder regions(rg);

    struct Ring {
        CGeArea area;
        double size;
        AcGePoint2d low;
    };
    std::vector<Ring> kept, enclosed;
    for (const GeFaceBuilder::Face& f : regions.GetFaces()) {
        // A face of the boundary graph lies wholly in the region or wholly
        // outside it: its shell runs along the boundary edges (region on
        // the left) or against them.
        int along = 0;
        for (int h : f.shell->halfEdges)
            along += h % 2 == 0 ? 1 : -1;
        std::vector<RingPiece> ring;
        for (int h : f.shell->halfEdges) {
            const GeNodedEdge& e = rg.Edge(h / 2);
            const bool fwd = h % 2 == 0;
            ring.push_back({rg.HalfCurve(h), e.source, fwd ? e.t0 : e.t1, fwd ? e.t1 : e.t0});
        }
        JoinPieces(ring, sourceBorder, tol);
        StartAtLowestLeft(ring);
        CArray<CGeBorder> borders;
        double length = 0.0;
        for (const RingPiece& p : ring) {
            borders.Add(frame.GlobalBorder(p.curve, outline[inputOf[static_cast<size_t>(p.source)]]));
            length += p.curve.Length();
        }
        // Noise of the noding: a ring thinner than the tolerance.
        if (!(f.area > tol * length))
            continue;
        CGeArea area(borders);
        const bool inRegion = along > 0;
        // Faces come counter-clockwise; pieces turn in the sense, holes
        // against it.
        area.Reverse(inRegion == (sense > 0) ? 1 : 0);
        (inRegion ? kept : enclosed).push_back({area, f.area, ring.front().curve.p0});
    }
    auto larger = [](const Ring& a, const Ring& b) {
        if (a.size != b.size)
            return a.size > b.size;
        return LexLess(a.low, b.low);
    };
    std::sort(kept.begin(), kept.end(), larger);
    std::sort(enclosed.begin(), enclosed.end(), larger);
    for (const Ring& r : kept)
        pieces.Add(r.area);
    if (holes)
        for (const Ring& r : enclosed)
            holes->Add(r.area);
    return static_cast<int>(kept.size());
}

} // namespace vxgeo
