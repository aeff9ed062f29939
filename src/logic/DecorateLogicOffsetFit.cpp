// Offset (dry-hung) wall finishes fitted against each other: a finish that
// stands off its wall is cut where a neighbouring offset finish crosses it,
// or extended until it meets one, and the neighbour is cut or extended to
// the same corner point. Neighbours are the offset finishes of the walls
// that meet the finish's wall. An extension may not pass through the line
// of a wall meeting the host.
//
// Also the sideways move of a chain of borders with the junctions re-cut.
#include "DecorateLogic.h"

#include "common/DePrecision.h"
#include "common/DePubFun.h"
#include "common/TVxAcDbOpenAcTion.h"

#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/VxFunEnt.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcTrimableEnt.h"

#include <vector>

namespace {

const wchar_t* const kUnit = L".\\DecorateLogic";

// Keys under which ZQPubFun::GetObjsOfKey is asked for the walls and for the wall finishes.
constexpr int kWallKind = 0;
constexpr int kWallDeKind = 5;
// One tolerance serves the crossings, the point matching and the closed-chain test, so a cut point
// can be matched back to the crossing it came from.
constexpr double kTol = DePrecision::kPointTol;
constexpr double kParallelAngle = DePrecision::kParallelAngle;
// Cut flags: the begin (bit 1) and the end (bit 2) were cut.
constexpr int kBeginCut = 1;
constexpr int kEndCut = 2;

// Of the points, the one nearest to p; the later one on a tie.
AcGePoint3d NearestTo(const AcGePoint3dArray& pts, const AcGePoint3d& p)
{
    int best = 0;
    for (int k = 1; k < pts.length(); ++k)
        if (pts[k].distanceTo(p) <= pts[best].distanceTo(p))
            best = k;
    return pts[best];
}

} // namespace

// Looks up the finish's recorded host and fits against that; a finish without one is left alone
// and gives 0.
int CDecorateLogic::RefitWallDeToHost(AcDbObjectId de)
{
    AcDbObjectId host;
    if (!DePubFun::GetHostOfWallDe(de, host))
        return 0;
    return FitWallDeToWall(de, host);
}

// Works on a local copy of the finish's line and writes it back once, at the end. Trimming goes
// first: its flags tell the extension which ends are already settled, and it drops the neighbours
// it has adjusted from the list. The result is 1 even when nothing had to move; 0 means the host
// did not open.
int CDecorateLogic::FitWallDeToWall(AcDbObjectId de, AcDbObjectId wall)
{
    const CGeLineOpr& opr = *CGeLineOpr::Instance();
    CGeBorder border = opr.CreateBorder(de);
    {
        // Opened only to check that the host is a trimmable entity; the pointer is not used
        // further, and the scope ends before finishes are changed.
        TVxAcDbOpenAcTion<CVxAcTrimableEnt> open;
        CVxAcTrimableEnt* ent = nullptr;
        if (open.Open(ent, wall, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            return 0;
    }

    // Offset finishes with a host, other than this one.
    AcDbObjectIdArray wallDes;
    ZQPubFun::GetObjsOfKey(nullptr, kWallDeKind, wallDes);
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>> candidates;
    for (const AcDbObjectId& other : wallDes) {
        AcDbObjectId host;
        if (other != de && DePubFun::IsOffsetWallDe(other) && DePubFun::GetHostOfWallDe(other, host))
            candidates.push_back({other, host});
    }

    // The walls meeting the host; their lines, and the host's own, limit
    // the extensions.
    AcDbObjectIdArray walls, meeting;
    ZQPubFun::GetObjsOfKey(nullptr, kWallKind, walls);
    ZQPubFun::GetObjIn(wall, walls, meeting);
    CArray<CGeBorder> lines;
    lines.Add(opr.CreateBorder(wall));
    for (const AcDbObjectId& w : meeting)
        lines.Add(opr.CreateBorder(w));
    // The host itself is taken out, so other finishes on the same wall do not count as neighbours.
    // Its line stays in the extension limits.
    AcArray<AcDbObjectId> self;
    self.append(wall);
    VxFun::ent::RemoveObjIdArray(meeting, self);

    AcArray<AcDbObjectId> neighbours;
    for (const auto& [other, host] : candidates)
        if (meeting.contains(host))
            neighbours.append(other);

    int flags = 0;
    const int trimmed = TrimWallDeByNeighbours(neighbours, border, flags);
    const int extended = ExtendWallDeToNeighbours(neighbours, lines, flags, border);
    // The extension also reports 1 for an end that the trim had already cut, so either result
    // means the local line may differ from the stored one.
    if (trimmed || extended)
        MoveLineDeToBorder(de, border);
    return 1;
}

// Cuts border only when the neighbours cross it at one or two points in total; with none, or three
// and more, nothing changes and the result is 0. On success flags holds the cut ends, and the
// neighbours moved to the cuts leave the list.
int CDecorateLogic::TrimWallDeByNeighbours(AcArray<AcDbObjectId>& neighbours, CGeBorder& border, int& flags)
{
    const CGeLineOpr& opr = *CGeLineOpr::Instance();
    AcGePoint3dArray crossings;
    // Runs parallel to crossings: by[k] is the neighbour that gave crossings[k].
    std::vector<AcDbObjectId> by;
    for (const AcDbObjectId& n : neighbours) {
        const CGeBorder nb = opr.CreateBorder(n);
        if (nb.IsNull())
            continue;
        AcGePoint3dArray pts;
        const int count = border.IntersectWith(nb, pts, kTol);
        if (count != 1 && count != 2)
            continue;
        for (const AcGePoint3d& p : pts) {
            crossings.append(p);
            by.push_back(n);
        }
    }
    if (crossings.isEmpty() || crossings.length() >= 3)
        return 0;

    CArray<CGeBorder> pieces;
    border.Split(crossings, pieces);
    AcGePoint3d beginCut, endCut;
    if (pieces.GetSize() == 2) {
        // The longer piece survives. A 1000 long line crossed at 900 keeps its first 900 and has
        // its end cut; crossed at 100 it keeps the last 900 and has its begin cut. Equal halves
        // keep the second.
        if (pieces[0].GetLength() > pieces[1].GetLength()) {
            border = pieces[0];
            flags = kEndCut;
            endCut = border.GetEndPt();
        } else {
            border = pieces[1];
            flags = kBeginCut;
            beginCut = border.GetBeginPt();
        }
    } else if (pieces.GetSize() == 3 && crossings.length() == 2) {
        // Crossed near both ends, the line keeps its middle: 1000 long with crossings at 100 and
        // 900 leaves the 800 between them.
        border = pieces[1];
        flags = kBeginCut | kEndCut;
        beginCut = border.GetBeginPt();
        endCut = border.GetEndPt();
    } else {
        return 0;
    }

    // Each cut's neighbour moves its nearer end to the cut point.
    AcArray<AcDbObjectId> adjusted;
    for (const int bit : {kBeginCut, kEndCut}) {
        if (!(flags & bit))
            continue;
        const AcGePoint3d& cut = bit == kBeginCut ? beginCut : endCut;
        const int k = FindNearPointIndex(crossings, cut, kTol);
        if (k < 0)
            continue;
        const AcDbObjectId n = by[static_cast<size_t>(k)];
        CGeBorder nb = opr.CreateBorder(n);
        // The distance along the neighbour picks the end to move: on a 1000 long neighbour cut at
        // 900, 900 > 100 selects 0, the end. A cut exactly halfway moves the begin.
        const double d = nb.GetDistAtParam(nb.GetParamAtPoint(cut));
        nb.Extend(d > nb.GetLength() - d ? 0 : 1, cut);
        MoveLineDeToBorder(n, nb);
        adjusted.append(n);
    }
    VxFun::ent::RemoveObjIdArray(neighbours, adjusted);
    return 1;
}

// Tries the begin, then the end, skipping an end flagged as cut. The list comes by value, so
// removals stay local. Neighbours are tried in list order and the first acceptable one wins, even
// if a later one is closer. The result is also 1 when flags alone had settled an end.
int CDecorateLogic::ExtendWallDeToNeighbours(AcArray<AcDbObjectId> neighbours, const CArray<CGeBorder>& lines,
    int flags, CGeBorder& border)
{
    const CGeLineOpr& opr = *CGeLineOpr::Instance();
    bool beginDone = (flags & kBeginCut) != 0;
    bool endDone = (flags & kEndCut) != 0;
    const AcGePoint3d p0 = border.GetBeginPt(), p1 = border.GetEndPt();
    CArray<CGeBorder> accepted;

    // One end: atBegin 1 the begin (the neighbour leaves the list when
    // accepted), 0 the end (it stays).
    const auto tryEnd = [&](int atBegin) {
        for (int i = 0; i < neighbours.length(); ++i) {
            // Both lines are trial copies; border changes only after every test has passed.
            CGeBorder d = border;
            CGeBorder n = opr.CreateBorder(neighbours[i]);
            if (n.IsNull())
                continue;
            int nBegin = 0, dBegin = 0;
            GetNearestEnds(n, d, nBegin, dBegin);
            // Only a neighbour whose closest end faces the end being treated can form this corner.
            if (dBegin != atBegin)
                continue;
            AcGePoint3dArray pts;
            d.IntersectSides(n, atBegin ? CGeBorder::kExtendBegin : CGeBorder::kExtendEnd,
                nBegin ? CGeBorder::kExtendBegin : CGeBorder::kExtendEnd, pts);
            if (pts.isEmpty())
                continue;
            const AcGePoint3d pt = pts.length() == 1 ? pts[0] : NearestTo(pts, atBegin ? p0 : p1);
            if (!d.Extend(atBegin, pt) || !n.Extend(nBegin, pt))
                continue;
            // Both extended lines are tested, since the neighbour could run through a wall line
            // even where this finish does not.
            if (IsBorderCrossingAny(lines, d) || IsBorderCrossingAny(lines, n))
                continue;
            border = d;
            accepted.Add(n);
            // A neighbour joined at the begin must not be pulled to the other end as well.
            // Returning straight away keeps the shifted index from being used.
            if (atBegin)
                neighbours.removeAt(i);
            return true;
        }
        return false;
    };
    if (!beginDone)
        beginDone = tryEnd(1);
    if (!endDone)
        endDone = tryEnd(0);

    // Neighbours are written only after both ends are tried; each border's attach object names the
    // finish to move.
    for (const CGeBorder& n : accepted)
        MoveLineDeToBorder(n.GetAttachObj(), n);
    return beginDone || endDone ? 1 : 0;
}

// Moves every border first, then cuts the junctions, so crossings are found between final lines.
// Two borders (0,0)-(1000,0) and (1000,0)-(1000,1000) moved by 100 meet at (1100,-100). An empty
// chain gives 0.
int CDecorateLogic::OffsetBorderChain(CArray<CGeBorder>& borders, double dist)
{
    const int n = static_cast<int>(borders.GetSize());
    if (n == 0)
        return 0;
    // Must be tested before the move, which pulls the joined ends apart.
    const bool closed = n >= 2 && borders[n - 1].GetEndPt().distanceTo(borders[0].GetBeginPt()) < kTol;
    for (CGeBorder& b : borders) {
        const AcGeVector3d v = b.GetVectorLCent();
        // The direction turned a quarter clockwise: (1,0) gives (0,-1), the right-hand side.
        b.MoveByZoom(AcGeVector3d(v.y, -v.x, 0.0), dist);
    }
    if (n == 1)
        return 1;

    const CGeLineOpr& opr = *CGeLineOpr::Instance();
    for (int i = 0; i < n; ++i) {
        CGeBorder& b = borders[i];
        CGeBorder& prev = borders[(i + n - 1) % n];
        CGeBorder& next = borders[(i + 1) % n];
        AcGePoint3d begin = b.GetBeginPt(), end = b.GetEndPt();
        // Without the closed test, the first border of an open chain would wrap round to the last.
        // Parallel neighbours have no usable crossing and keep their moved ends.
        if ((i > 0 || closed) && !opr.IsParallel(b, prev, kParallelAngle, kTol)) {
            AcGePoint3dArray pts;
            if (b.IntersectSides(prev, CGeBorder::kExtendBoth, CGeBorder::kExtendBoth, pts) > 0) {
                // Arcs can cross twice; the crossing nearest the moved end is the junction.
                begin = NearestTo(pts, b.GetBeginPt());
                prev.Extend(0, begin);
            }
        }
        if ((i < n - 1 || closed) && !opr.IsParallel(b, next, kParallelAngle, kTol)) {
            AcGePoint3dArray pts;
            if (b.IntersectSides(next, CGeBorder::kExtendBoth, CGeBorder::kExtendBoth, pts) > 0) {
                end = NearestTo(pts, b.GetEndPt());
                next.Extend(1, end);
            }
        }
        b.ResignInTrack(begin, end);
    }
    return 1;
}

// Null borders in the list are skipped, so a wall that yields no line sets no limit.
int CDecorateLogic::IsBorderCrossingAny(const CArray<CGeBorder>& borders, const CGeBorder& border)
{
    for (const CGeBorder& b : borders) {
        AcGePoint3dArray pts;
        if (!b.IsNull() && border.IntersectWith(b, pts, kTol) > 0)
            return 1;
    }
    return 0;
}

// Gives the first match strictly closer than tol, not the closest one, and -1 for no match or an
// empty list.
int CDecorateLogic::FindNearPointIndex(AcArray<AcGePoint3d> points, AcGePoint3d pt, double tol)
{
    for (int k = 0; k < points.length(); ++k)
        if (points[k].distanceTo(pt) < tol)
            return k;
    return -1;
}

// The finish is judged by its middle point. A result of 0 means opposite sides, or that either
// entity gave no border.
int CDecorateLogic::IsSameSideOfHost(AcDbObjectId de, AcGePoint3d pt, AcDbObjectId host)
{
    const CGeLineOpr& opr = *CGeLineOpr::Instance();
    const CGeBorder finish = opr.CreateBorder(de);
    const CGeBorder hostBorder = opr.CreateBorder(host);
    if (finish.IsNull() || hostBorder.IsNull())
        return 0;
    return hostBorder.IsLeft(finish.GetPointLCent()) == hostBorder.IsLeft(pt) ? 1 : 0;
}
