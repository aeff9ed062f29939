#include "GeAreaBoolean.h"

#include "GePrecision.h"
#include "GeCurve.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vxgeo {

namespace {

enum PieceClass { kIn, kOut, kOnSame, kOnOpposite };

struct Piece {
    CGeBorder border;
    int ring = 0;     // 0 the first input, 1 the second
    int source = 0;   // index of the input border it came from
    bool reversed = false;
    int from = -1, to = -1; // snapped vertex ids
    bool whole = false;     // the piece is its whole input border
};

bool BoxesOverlap(const AcDbExtents& p, const AcDbExtents& q)
{
    return p.minPoint().x <= q.maxPoint().x && q.minPoint().x <= p.maxPoint().x &&
           p.minPoint().y <= q.maxPoint().y && q.minPoint().y <= p.maxPoint().y;
}

// orig: the ring normalised in its own coordinates; local: the same moved
// near the origin.
bool PrepareRing(const CGeArea& in, CGeArea& orig, CGeArea& local, const AcGeVector3d& shift, double tol)
{
    orig = in;
    for (const CGeBorder& b : orig.GetBorders())
        if (!b.IsFinite())
            return false;
    orig.Adjust(1);
    local = orig;
    local.Move(shift);
    return local.GetCount() > 0 && local.GetArea() > tol * tol * GePrecision::kRelBooleanArea;
}

double DistToRing(const CGeArea& r, const AcGePoint3d& p, int* index)
{
    AcGePoint3d c;
    int idx = -1;
    r.GetClosestPoint(p, c, idx);
    if (index)
        *index = idx;
    return std::hypot(c.x - p.x, c.y - p.y);
}

PieceClass Classify(const CGeBorder& piece, const CGeArea& other, double tol)
{
    double worst = -1.0;
    AcGePoint3d worstPt;
    for (double t : {0.25, 0.5, 0.75}) {
        const AcGePoint3d p = piece.GetPointAtParam(t);
        const double d = DistToRing(other, p, nullptr);
        if (d > worst) {
            worst = d;
            worstPt = p;
        }
    }
    if (worst <= tol) {
        const AcGePoint3d mid = piece.GetPointLCent();
        int idx = -1;
        DistToRing(other, mid, &idx);
        const AcGeVector3d t1 = piece.GetVectorLCent();
        const AcGeVector3d t2 = other.GetBorderAt(idx).GetTanVct(mid);
        return t1.dotProduct(t2) >= 0.0 ? kOnSame : kOnOpposite;
    }
    return other.WindingNumber(worstPt) != 0 ? kIn : kOut;
}

bool Keep(GeAreaBoolean::Op op, int ring, PieceClass c)
{
    switch (op) {
    case GeAreaBoolean::kIntersection:
        return ring == 0 ? (c == kIn || c == kOnSame) : c == kIn;
    case GeAreaBoolean::kUnion:
        return ring == 0 ? (c == kOut || c == kOnSame) : c == kOut;
    case GeAreaBoolean::kDifference:
        return ring == 0 ? (c == kOut || c == kOnOpposite) : c == kIn;
    }
    return false;
}

// Turn from direction tin to direction tout, counter-clockwise positive.
double Turn(const AcGeVector3d& tin, const AcGeVector3d& tout)
{
    return std::atan2(tin.x * tout.y - tin.y * tout.x, tin.x * tout.x + tin.y * tout.y);
}

double SignedCurvature(const CGeBorder& b)
{
    return b.Curve().Curvature();
}

// Turns of pieces with curvatures k1 and k2 that differ by less than this
// are ties, settled by curvature. Where curves touch, a shared vertex is
// placed within tol, which moves it along a curve of curvature k by up to
// √(2·tol/|k|) and turns its tangent by up to √(2·tol·|k|); between
// straight pieces only rounding remains.
double TurnTie(double tol, double k1, double k2)
{
    return GePrecision::kTurnTie + std::sqrt(2.0 * tol * std::max(std::fabs(k1), std::fabs(k2)));
}

// Joins consecutive pieces of one input border again (also across the
// ring's start).
void RejoinPieces(std::vector<Piece>& ring, const CGeArea* inputs)
{
    auto sameSource = [](const Piece& p, const Piece& q) {
        return p.ring == q.ring && p.source == q.source && p.reversed == q.reversed;
    };
    bool changed = true;
    while (changed && ring.size() > 1) {
        changed = false;
        for (size_t i = 0; i < ring.size() && ring.size() > 1; ++i) {
            const size_t j = (i + 1) % ring.size();
            if (!sameSource(ring[i], ring[j]))
                continue;
            CGeBorder merged = ring[i].border;
            if (!merged.Extend(0, ring[j].border.GetEndPt()))
                continue;
            ring[i].border = merged;
            ring[i].to = ring[j].to;
            ring.erase(ring.begin() + static_cast<long>(j));
            changed = true;
            break;
        }
    }
    // A piece that is its whole input border again takes the input exactly.
    for (Piece& p : ring) {
        CGeBorder src = inputs[p.ring].GetBorderAt(p.source);
        if (p.reversed)
            src.Reverse();
        const double tol = GePrecision::kRelLength * std::max(1.0, src.GetLength());
        if (src.GetBeginPt().distanceTo(p.border.GetBeginPt()) <= tol &&
            src.GetEndPt().distanceTo(p.border.GetEndPt()) <= tol) {
            p.border = src;
            p.whole = true;
        }
    }
}

} // namespace

int GeAreaBoolean::Run(Op op, const CGeArea& a, const CGeArea& b, CGeAreaArray& result, double tol)
{
    if (a.IsEmpty() || b.IsEmpty())
        return 0;
    if (!(tol > 0.0) || !std::isfinite(tol))
        tol = GePrecision::kExactTol;
    const AcGePoint3d origin = a.GetBorderAt(0).GetBeginPt();
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y))
        return 0;
    const AcGeVector3d toLocal(-origin.x, -origin.y, 0.0);
    CGeArea orig[2], in[2];
    if (!PrepareRing(a, orig[0], in[0], toLocal, tol) || !PrepareRing(b, orig[1], in[1], toLocal, tol))
        return 0;

    // 2. Split both rings at their common points.
    const int na = in[0].GetCount(), nb = in[1].GetCount();
    std::vector<AcGePoint3dArray> cuts[2];
    cuts[0].resize(na);
    cuts[1].resize(nb);
    std::vector<AcDbExtents> boxB(nb);
    for (int j = 0; j < nb; ++j)
        boxB[j] = in[1].GetBorderAt(j).GetGeomExtents(tol);
    for (int i = 0; i < na; ++i) {
        const CGeBorder& bi = in[0].GetBorderAt(i);
        const AcDbExtents boxA = bi.GetGeomExtents(tol);
        for (int j = 0; j < nb; ++j) {
            if (!BoxesOverlap(boxA, boxB[j]))
                continue;
            AcGePoint3dArray pts;
            bi.IntersectWith(in[1].GetBorderAt(j), pts, tol);
            for (const AcGePoint3d& p : pts) {
                cuts[0][i].append(p);
                cuts[1][j].append(p);
            }
        }
    }
    std::vector<Piece> pieces;
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < in[r].GetCount(); ++i) {
            CGeBorderArray parts;
            in[r].GetBorderAt(i).Split(cuts[r][i], parts, tol);
            for (const CGeBorder& part : parts)
                if (!part.IsNull())
                    pieces.push_back({part, r, i, false, -1, -1});
        }

    // 3. Classify and select.
    std::vector<Piece> kept;
    for (Piece& p : pieces) {
        const PieceClass c = Classify(p.border, in[1 - p.ring], tol);
        if (!Keep(op, p.ring, c))
            continue;
        if (op == kDifference && p.ring == 1) {
            p.border.Reverse();
            p.reversed = true;
        }
        kept.push_back(p);
    }

    // Snap the ends of the kept pieces onto shared vertices.
    std::vector<AcGePoint3d> verts;
    auto vertexOf = [&](const AcGePoint3d& p) {
        for (size_t k = 0; k < verts.size(); ++k)
            if (std::hypot(verts[k].x - p.x, verts[k].y - p.y) <= tol)
                return static_cast<int>(k);
        verts.push_back(p);
        return static_cast<int>(verts.size() - 1);
    };
    for (Piece& p : kept) {
        p.from = vertexOf(p.border.GetBeginPt());
        p.to = vertexOf(p.border.GetEndPt());
    }
    for (Piece& p : kept) {
        p.border.SetBeginPt(verts[p.from]);
        p.border.SetEndPt(verts[p.to]);
    }
    std::vector<std::vector<int>> outgoing(verts.size());
    for (size_t k = 0; k < kept.size(); ++k)
        if (kept[k].from != kept[k].to || kept[k].border.IsArc())
            outgoing[kept[k].from].push_back(static_cast<int>(k));

    // 4. Chain into rings. A chain that does not close means the pieces
    // were classified inconsistently: the answer is failure, never a result
    // with rings missing.
    const INT_PTR resultBefore = result.GetSize();
    std::vector<bool> used(kept.size(), false);
    for (size_t s = 0; s < kept.size(); ++s) {
        if (used[s] || (kept[s].from == kept[s].to && !kept[s].border.IsArc()))
            continue;
        std::vector<Piece> ring{kept[s]};
        used[s] = true;
        const int start = kept[s].from;
        int cur = kept[s].to;
        bool closed = cur == start;
        while (!closed) {
            const AcGeVector3d tin = ring.back().border.GetVectorEnd();
            const double kin = SignedCurvature(ring.back().border);
            int best = -1;
            double bestTurn = 0.0, bestK = 0.0;
            for (int e : outgoing[cur]) {
                if (used[e])
                    continue;
                double t = Turn(tin, kept[e].border.GetVectorBegin());
                const double k = SignedCurvature(kept[e].border);
                // A piece leaving backwards along the incoming one (a cusp,
                // where an arc touches a line or another arc) lies beside the
                // incoming piece by (k + kin)·s²/2 at a length s from the
                // vertex: clockwise of it (turn +π, the leftmost) when
                // k + kin < 0, counter-clockwise (turn −π) when > 0,
                // whatever sign the rounded tangents give.
                if (std::fabs(t) >= M_PI - TurnTie(tol, k, kin) && k + kin != 0.0)
                    t = k + kin < 0.0 ? M_PI : -M_PI;
                const double tie = best < 0 ? 0.0 : TurnTie(tol, k, bestK);
                if (best < 0 || t > bestTurn + tie || (std::fabs(t - bestTurn) <= tie && k > bestK)) {
                    best = e;
                    bestTurn = t;
                    bestK = k;
                }
            }
            if (best < 0)
                break;
            used[best] = true;
            ring.push_back(kept[best]);
            cur = kept[best].to;
            closed = cur == start;
        }
        if (!closed) {
            while (result.GetSize() > resultBefore)
                result.RemoveAt(result.GetSize() - 1);
            return 0;
        }
        RejoinPieces(ring, in);
        CGeBorderArray borders;
        for (const Piece& p : ring)
            borders.Add(p.border);
        CGeArea area(borders);
        const double perimeter = area.GetLength();
        if (area.GetArea() <= 0.5 * tol * perimeter)
            continue;
        // Back to the drawing's coordinates; untouched borders exactly as given.
        area.Move(-toLocal);
        for (int k = 0; k < static_cast<int>(ring.size()); ++k) {
            if (!ring[k].whole)
                continue;
            CGeBorder src = orig[ring[k].ring].GetBorderAt(ring[k].source);
            if (ring[k].reversed)
                src.Reverse();
            area.SetBorderAt(k, src);
        }
        result.Add(area);
    }
    return 1;
}

} // namespace vxgeo
