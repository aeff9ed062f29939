// Insulation layers: along the outer-wall outline, along a drawn polyline
// and on a picked border; the corner treatment that closes the outer faces
// of adjoining layers; the outer edge of one layer.
//
// A layer runs with its wall on the left; its outer edge lies on the right,
// its width away. Where two layers meet end to end their outer edges are
// extended (or shortened) to their crossing and the trim flag of each of
// those ends is set, so a later pass knows the corner is closed.
//
// Order of the builders: the new layers are made, then the existing layers
// they repeat are erased, and only then are the new layers' corners
// trimmed: a repeat still standing at a corner would count as a second
// neighbour there and leave the corner open.
#include "DecorateLogic.h"

#include "LineDeBuild.h"

#include "common/BwcGeometry.h"
#include "common/DeBwcNeighbour.h"
#include "common/DePrecision.h"
#include "common/TVxAcDbOpenAcTion.h"

#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "qvlogikernel/CEraseEnt.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxcadbase/vxcommon.h"

#include <array>

namespace {

const wchar_t* const kUnit = L".\\DecorateLogicBwc";

constexpr int kBwcKind = CRegistOpSingle::EOpSingle_Bwc;
// Inner-line ends closer than this meet at a corner.
constexpr double kCornerTol = DePrecision::kCornerJoinTol;
// Outer-edge directions within this angle (5 degrees) at a corner cannot be
// joined.
constexpr double kParallelAngle = DePrecision::kColumnRunParallelAngle;
// A stored outer edge whose ends lie closer than this is rebuilt.
constexpr double kDegenerateEdge = DePrecision::kPointTol;

// The right-hand normal of a border at its middle: the direction there
// turned a quarter turn clockwise.
AcGeVector3d RightNormal(const CGeBorder& b)
{
    const AcGeVector3d d = b.GetVectorLCent();
    return AcGeVector3d(d.y, -d.x, 0.0);
}

// One layer's corner state: its inner line, outer edge and trim flags.
struct BwcCorner {
    AcDbObjectId id;
    CGeBorder inner;
    CGeBorder outer;
    std::array<int, 2> trim{}; // [0] begin, [1] end
};

bool ReadCorner(CDecorateLogic& logic, const CGeBorder& border, BwcCorner& c)
{
    c.id = border.GetAttachObj();
    c.inner = border;
    TVxAcDbOpenAcTion<CVxAcBwc> guard;
    CVxAcBwc* bwc = nullptr;
    if (guard.Open(bwc, c.id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
        return false;
    c.trim = {bwc->GetTrimStart(), bwc->GetTrimEnd()};
    guard.Close();
    return logic.GetBwcOuterBorder(c.id, c.outer) != 0;
}

// Joins end ea of a with end eb of b (0 the begin, 1 the end): both outer
// edges meet at the first crossing of their extensions at those ends, and
// both trim flags are set. A corner whose edges run parallel there, or
// that has no crossing, is left as it is.
void JoinCorner(BwcCorner& a, int ea, BwcCorner& b, int eb)
{
    const AcGeVector3d da = ea == 0 ? a.outer.GetVectorBegin() : a.outer.GetVectorEnd();
    const AcGeVector3d dbv = eb == 0 ? b.outer.GetVectorBegin() : b.outer.GetVectorEnd();
    if (vxcommon::IsParallel(da, dbv, kParallelAngle))
        return;
    AcGePoint3dArray pts;
    const int sideA = ea == 0 ? CGeBorder::kExtendBegin : CGeBorder::kExtendEnd;
    const int sideB = eb == 0 ? CGeBorder::kExtendBegin : CGeBorder::kExtendEnd;
    if (a.outer.IntersectSides(b.outer, sideA, sideB, pts) <= 0)
        return;
    AcGePoint3d p = pts[0];
    p.z = 0.0;
    CGeBorder na = a.outer, nb = b.outer;
    if (!na.Extend(ea == 0 ? 1 : 0, p) || !nb.Extend(eb == 0 ? 1 : 0, p))
        return;
    a.outer = na;
    b.outer = nb;
    a.trim[ea] = 1;
    b.trim[eb] = 1;
}

// End ea of a against b: the begin of b first, then its end; an end pair
// already closed on both layers is not joined again.
void JoinEndOf(BwcCorner& a, int ea, BwcCorner& b)
{
    const AcGePoint3d pa = ea == 0 ? a.inner.GetBeginPt() : a.inner.GetEndPt();
    for (int eb = 0; eb < 2; ++eb) {
        const AcGePoint3d pb = eb == 0 ? b.inner.GetBeginPt() : b.inner.GetEndPt();
        if ((a.trim[ea] && b.trim[eb]) || pa.distanceTo(pb) >= kCornerTol)
            continue;
        JoinCorner(a, ea, b, eb);
        return;
    }
}

void StoreCorner(CVxAcBwc& bwc, const BwcCorner& c)
{
    bwc.SetTrimStart(c.trim[0]);
    bwc.SetTrimEnd(c.trim[1]);
    bwc.SetStartPointOfWbx(c.outer.GetBeginPt());
    bwc.SetEndPointOfWbx(c.outer.GetEndPt());
    bwc.SetBugleOfWbx(c.outer.GetBulge());
}

} // namespace

// ---- corners -------------------------------------------------------------------------

int CDecorateLogic::GetBwcOuterBorder(const AcDbObjectId& id, CGeBorder& border)
{
    const CGeBorder line = CGeLineOpr::Instance()->CreateBorder(id);
    if (line.IsNull())
        return 0;
    TVxAcDbOpenAcTion<CVxAcBwc> guard;
    CVxAcBwc* bwc = nullptr;
    if (guard.Open(bwc, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
        return 0;
    CGeBorder outer(bwc->GetStartPointOfWbx(), bwc->GetEndPointOfWbx(), bwc->GetBugleOfWbx());
    if (outer.GetBeginPt().distanceTo(outer.GetEndPt()) < kDegenerateEdge) {
        outer = line;
        outer.MoveByZoom(RightNormal(line), bwc->dWidth);
    }
    outer.SetAttachObj(id);
    border = outer;
    return 1;
}

int CDecorateLogic::ResetBwc(const AcDbObjectId& id) { return DePubFun::ResetBwcWbx(id); }

int CDecorateLogic::TrimBwcPair(CGeBorder own, CGeBorder neighbour)
{
    BwcCorner a, b;
    if (!ReadCorner(*this, own, a) || !ReadCorner(*this, neighbour, b) || a.id == b.id)
        return 0;
    // Each corner on its own: a corner that cannot be joined (parallel
    // edges) leaves the other corner's join standing.
    JoinEndOf(a, 0, b);
    JoinEndOf(a, 1, b);
    if (!a.trim[0] && !a.trim[1] && !b.trim[0] && !b.trim[1])
        return 0;

    // Both layers are written or neither: each is opened for write before
    // either is changed.
    TVxAcDbOpenAcTion<CVxAcBwc> guardA, guardB;
    CVxAcBwc* bwcA = nullptr;
    CVxAcBwc* bwcB = nullptr;
    if (guardA.Open(bwcA, a.id, AcDb::kForWrite, false, kUnit, __LINE__) != Acad::eOk ||
        guardB.Open(bwcB, b.id, AcDb::kForWrite, false, kUnit, __LINE__) != Acad::eOk)
        return 0;
    StoreCorner(*bwcA, a);
    StoreCorner(*bwcB, b);
    return 1;
}

int CDecorateLogic::TrimBwcCorners(const AcArray<AcDbObjectId>& neighbours, const AcDbObjectId& id)
{
    ResetBwc(id);
    const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(id);
    if (border.IsNull())
        return 0;
    for (const AcDbObjectId& other : neighbours) {
        if (other == id)
            continue;
        const CGeBorder nb = CGeLineOpr::Instance()->CreateBorder(other);
        if (!nb.IsNull())
            TrimBwcPair(border, nb);
    }
    return 1;
}

int CDecorateLogic::TrimBwcSet(AcArray<AcDbObjectId>& layers)
{
    CArray<CGeBorder> borders;
    for (const AcDbObjectId& id : layers) {
        ResetBwc(id);
        borders.Add(CGeLineOpr::Instance()->CreateBorder(id));
    }
    for (int i = 0; i < borders.GetSize(); ++i) {
        if (borders[i].IsNull())
            continue;
        for (int j = i + 1; j < borders.GetSize(); ++j)
            if (!borders[j].IsNull())
                TrimBwcPair(borders[i], borders[j]);
    }
    return 1;
}

namespace {

// The corners of each new layer trimmed against its neighbours.
void TrimNewBwcs(CDecorateLogic& logic, const AcArray<AcDbObjectId>& ids)
{
    for (const AcDbObjectId& id : ids) {
        AcDbObjectIdArray neighbours;
        if (DePubFun::GetBwcNeighbours(id, neighbours))
            logic.TrimBwcCorners(neighbours, id);
    }
}

// A layer on each piece (as it stands), the existing layers they repeat
// erased, then the new layers' corners trimmed; the new ids appended to
// ids. The layers made go again if a step throws.
void LayBwcsOnPieces(CDecorateLogic& logic, int comId, const CArray<CGeBorder>& pieces, AcArray<AcDbObjectId>& ids)
{
    DeLogic::MakeOnPieces(
        pieces, [&](const CGeBorder& piece, AcDbObjectId& id) { return logic.CreateBwcEnt(comId, piece, id); },
        [&](AcArray<AcDbObjectId>& fresh) {
            logic.RemoveSameLineDe(kBwcKind, fresh, 1, 2);
            TrimNewBwcs(logic, fresh);
        },
        ids);
}

} // namespace

// ---- builders ----------------------------------------------------------------------------

int CDecorateLogic::CreateOuterBwc(AcArray<AcDbObjectId>& ids)
{
    int comType = 0;
    const int comId = DeLogic::CurrentLineDeCom(DeLogic::LineDeKind::Bwc, comType);
    if (!comId)
        return 0;
    AcDbDatabase* db = DeLogic::WorkingDb();
    AcDbObjectIdArray walls;
    ZQPubFun::GetObjsOfKey(db, CVxAcWall::desc(), walls);
    ZQPubFun::RemoveEntNotLevelShowed(walls);
    const CArray<CGeBorder> outline = DeLogic::OuterOutlineBorders(db);

    CArray<CGeBorder> pieces;
    CutBordersByComponentBounds(outline, walls, pieces);
    FilterBordersByAreas(walls, pieces);
    DeLogic::ClearAttach(pieces);
    RefreshBwcRelation(db, pieces, 0);
    JoinBordersWithSameAttach(db, pieces);

    CArray<CGeBorder> hosted;
    for (int i = 0; i < pieces.GetSize(); ++i) {
        CGeBorder piece = pieces[i];
        if (piece.GetAttachObj().isNull())
            continue;
        // A host whose class cannot be told counts as one without a face
        // for insulation.
        int surfaceClass = 3;
        GetHostKind(piece.GetAttachObj(), surfaceClass);
        if (surfaceClass == 3)
            continue;
        OrientBorderToHost(piece);
        hosted.Add(piece);
    }
    LayBwcsOnPieces(*this, comId, hosted, ids);
    return 1;
}

int CDecorateLogic::CreateBwcAlongPoly(AcDbObjectId polyline, AcArray<AcDbObjectId>& ids)
{
    int comType = 0;
    const int comId = DeLogic::CurrentLineDeCom(DeLogic::LineDeKind::Bwc, comType);
    if (!comId)
        return 0;
    CArray<CGeBorder> borders;
    VxFun::GetBorderFrom(polyline, borders);
    CArray<CGeBorder> pieces;
    CollectComponentBorders(borders, 0, 1, pieces);
    DeLogic::ClearAttach(pieces);
    AcDbDatabase* db = DeLogic::WorkingDb();
    RefreshBwcRelation(db, pieces, 0);
    JoinBordersWithSameAttach(db, pieces);
    OrientBorderRun(pieces);
    LayBwcsOnPieces(*this, comId, pieces, ids);
    return 1;
}

int CDecorateLogic::LayBwc(CGeBorder border, AcArray<AcDbObjectId>& ids)
{
    int comType = 0;
    const int comId = DeLogic::CurrentLineDeCom(DeLogic::LineDeKind::Bwc, comType);
    if (!comId)
        return 0;
    OrientBorderToHost(border);
    AcDbObjectId id;
    if (!CreateBwcEnt(comId, border, id))
        return 0;
    CEraseEnt made(id);
    RemoveSameLineDeOfEnt(kBwcKind, id, 1, 2);
    AcArray<AcDbObjectId> fresh;
    fresh.append(id);
    TrimNewBwcs(*this, fresh);
    made.Release();
    ids.append(id);
    return 1;
}
