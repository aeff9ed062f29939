// The closed region around a picked point: borders of the objects, the
// ranked search with its tolerance question, collinear joins,
// straightening at columns and offsetting to the wall centre lines.
#include "common/DePrecision.h"
#include "logic/DeBound.h"
#include "common/Stamped.h"

#include "logic/JudgePole.h"

#include "common/DeData.h"
#include "common/DePubFun.h"
#include "common/IsEntOfClass.h"
#include "common/TVxAcDbOpenAcTion.h"

#include "acad/AcEdGetInput.h"
#include "acad/VXMessageBox.h"
#include "acad/adscodes.h"
#include "acdb/AcDbPolyline.h"
#include "mfc/WinDef.h"
#include "qvlogikernel/CAreaOprFast.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxarxbase/CVxAcDbOpenAction.h"
#include "vxarxbase/VxPrint.h"
#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/CLineBreaker.h"
#include "vxcadbase/CMovePoly.h"
#include "vxcadbase/VxPoly.h"
#include "vxcadbase/vxcommon.h"

#include <cmath>
#include <map>

namespace {

// The unit named in open-failure reports and in the catch-all stamp.
const wchar_t* const kUnit = L"DeBound";
const wchar_t* const kStamp = L"\n FILE:DeBound 11/12/2008 9:51";

// A side end this close to where the plain side would end was left
// untrimmed by the joint and gets a half cap.
constexpr double kHalfCapTol = DePrecision::kPointTol;
// Borders this close in direction (radians) count as parallel.
constexpr double kParallelAng = DePrecision::kParallelAngle;
// Pieces and links of the straightening may stand this far outside the
// column block.
constexpr double kBlockTol = DePrecision::kBoxMargin;
// Length of the probe of a perpendicular link.
constexpr double kProbeLen = DePrecision::kProbeLength;

const wchar_t* const kNotFoundText =
    L"\n 未找到有效闭合区域! \n 可尝试使用墙菜单下的闭合工具进行闭合或者尝试误差设置! \n 是否尝试误差设置？";
const wchar_t* const kInvalidTolText = L"误差值设置无效，请重新设置!";
const wchar_t* const kSmallerTolText = L"误差比原来小，无法生成！";
constexpr double kMaxTol = DePrecision::kMaxJoinTol;

// What an attach object is, for the straightening.
enum EObjKind { kOther = 0, kWall = 1, kColumnOrOpening = 2 };

EObjKind KindOf(const AcDbObjectId& id)
{
    if (id.isNull())
        return kOther;
    if (IsEntOfClass<CVxAcWall>(id))
        return kWall;
    if (IsEntOfClass<CVxAcPole>(id) || IsEntOfClass<CVxAcMKQ>(id))
        return kColumnOrOpening;
    return kOther;
}

AcGeVector3d LeftNormal(const AcGeVector3d& dir)
{
    return AcGeVector3d(-dir.y, dir.x, 0.0);
}

AcGePoint3d Flat(const AcGePoint3d& p)
{
    return AcGePoint3d(p.x, p.y, 0.0);
}

// Two consecutive borders that continue one another on one track: two
// straight borders parallel by their ends, or two arcs of one circle
// turning the same way. A straight border and an arc never do.
bool OnOneTrack(const CGeBorder& a, const CGeBorder& b)
{
    if (a.IsArc() != b.IsArc())
        return false;
    if (!a.IsArc())
        return CGeLineOpr::Instance()->IsParallelByPts(a, b, kParallelAng);
    return (a.GetBulge() > 0.0) == (b.GetBulge() > 0.0) && a.GetCenter().distanceTo(b.GetCenter()) <= DePrecision::kPointTol &&
           std::fabs(a.GetRadius() - b.GetRadius()) <= DePrecision::kPointTol;
}

} // namespace

CDeBound::CDeBound() = default;

CDeBound::~CDeBound() = default;

void CDeBound::SetIds(const AcArray<AcDbObjectId>& ids)
{
    AcArray<AcDbObjectId> shown(ids);
    ZQPubFun::RemoveEntNotLevelShowed(shown);
    m_ids.append(shown);
}

// ---- borders of the objects ---------------------------------------------------

int CDeBound::MakeBorders()
{
    m_borders.RemoveAll();
    for (const AcDbObjectId& id : m_ids) {
        if (IsEntOfClass<CVxAcWall>(id)) {
            AppendWallBorders(id);
        } else if (IsEntOfClass<CVxAcPole>(id)) {
            if (m_includePole)
                CGeLineOpr::Instance()->CreateBorder(id, m_borders);
        } else if (IsEntOfClass<CVxAcMKQ>(id)) {
            AppendOpeningBorders(id);
        } else {
            CGeLineOpr::Instance()->CreateBorder(id, m_borders);
        }
    }
    return static_cast<int>(m_borders.GetSize());
}

void CDeBound::AppendWallBorders(const AcDbObjectId& id)
{
    TVxAcDbOpenAcTion<CVxAcWall> guard;
    CVxAcWall* wall = nullptr;
    if (guard.Open(wall, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
        return;
    const CGeBorder centre = wall->GetLCent();
    const double half = wall->GetQH() / 2.0;
    const AcGePoint3d b = centre.GetBeginPt(), e = centre.GetEndPt();
    const AcGeVector3d nb = LeftNormal(centre.GetVectorBegin().normal());
    const AcGeVector3d ne = LeftNormal(centre.GetVectorEnd().normal());

    auto add = [&](CGeBorder border) {
        border.SetAttachObj(id);
        if (!border.IsNull())
            m_borders.Add(border);
    };
    CGeBorder left, right;
    const bool hasLeft = wall->GetLeftBorder(left) != 0;
    const bool hasRight = wall->GetRightBorder(right) != 0;
    if (hasLeft)
        add(left);
    if (hasRight)
        add(right);

    // A joined end has no cap. A side the joint left where the free wall
    // would end still needs closing: a half cap from its end to the centre
    // line; a side trimmed or extended by the joint meets its neighbour.
    CGeBorder cap;
    if (wall->GetBeginBorder(cap)) {
        add(cap);
    } else {
        if (hasLeft && left.GetBeginPt().distanceTo(b + nb * half) < kHalfCapTol)
            add(CGeBorder(left.GetBeginPt(), b));
        if (hasRight && right.GetBeginPt().distanceTo(b - nb * half) < kHalfCapTol)
            add(CGeBorder(right.GetBeginPt(), b));
    }
    if (wall->GetEndBorder(cap)) {
        add(cap);
    } else {
        if (hasLeft && left.GetEndPt().distanceTo(e + ne * half) < kHalfCapTol)
            add(CGeBorder(left.GetEndPt(), e));
        if (hasRight && right.GetEndPt().distanceTo(e - ne * half) < kHalfCapTol)
            add(CGeBorder(right.GetEndPt(), e));
    }
}

void CDeBound::AppendOpeningBorders(const AcDbObjectId& id)
{
    AcDbPolyline outline;
    {
        TVxAcDbOpenAcTion<CVxAcMKQ> guard;
        CVxAcMKQ* opening = nullptr;
        if (guard.Open(opening, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            return;
        if (!opening->GetBound(outline))
            return;
    }
    VxPoly::RemoveVertexNotNeed(outline, 3);
    CArray<CGeBorder> borders;
    AreaOpr::GetBorderFrom(outline, borders);
    for (CGeBorder border : borders) {
        if (border.IsNull())
            continue;
        border.SetAttachObj(id);
        m_borders.Add(border);
    }
}

// ---- the search -----------------------------------------------------------------

int CDeBound::GetBorderGroup(const AcDbObjectId& obj)
{
    int comId = -1;
    {
        CVxAcDbOpenAction action;
        AcDbObject* o = nullptr;
        if (!obj.isNull() && action.OpenObject(o, obj, AcDb::kForRead, false, kUnit, __LINE__) == Acad::eOk) {
            if (CVxAcWall::cast(o) || CVxAcPole::cast(o) || CVxAcMKQ::cast(o))
                comId = static_cast<CVxAcEntity*>(o)->GetComId();
        }
    }
    if (comId == -1)
        return 2;
    int type = 0;
    ZQPubFun::TransComIdToComType(comId, type);
    switch (type) {
    case 201:
    case 203:
    case 302:
    case 303:
    case 308:
    case 317:
        return 0;
    default:
        return 1;
    }
}

int CDeBound::FindBoundArea(const AcGePoint3d& pt, CGeArea& outer, CArray<CGeArea>& islands)
{
    // 1. Group by the component type of the attach object.
    CArray<CGeBorder> groups[3];
    std::map<AcDbObjectId, int> groupOf;
    for (const CGeBorder& b : m_borders) {
        auto it = groupOf.find(b.GetAttachObj());
        if (it == groupOf.end())
            it = groupOf.emplace(b.GetAttachObj(), GetBorderGroup(b.GetAttachObj())).first;
        groups[it->second].Add(b);
    }

    // 2. Tolerance correction of all groups together, order and count kept.
    CLineBreaker corrector;
    for (const CArray<CGeBorder>& g : groups)
        corrector.AppendToCorrect(g);
    CArray<CGeBorder> corrected;
    if (corrector.CorrectTol(corrected) != corrector.GetCount())
        return 0;
    int at = 0;
    for (CArray<CGeBorder>& g : groups) {
        for (int i = 0; i < static_cast<int>(g.GetSize()); ++i)
            g[i] = corrected[at++];
    }

    // 3. Priority merge: where groups overlap, A keeps the stretch over B
    //    and C, B over C; then overlaps within each group go.
    const CGeLineOpr& opr = *CGeLineOpr::Instance();
    const CArray<CGeBorder>& a = groups[0];
    const CArray<CGeBorder> ca = opr.Merge(groups[2], a, m_tol);
    const CArray<CGeBorder> cab = opr.Merge(ca, groups[1], m_tol);
    const CArray<CGeBorder> ba = opr.Merge(groups[1], a, m_tol);
    CArray<CGeBorder> working = opr.Merge(a, m_tol);
    working.Append(opr.Merge(ba, m_tol));
    working.Append(opr.Merge(cab, m_tol));

    // 4. Split at the crossings.
    CBorderBreaker splitter;
    splitter.SetTol(m_tol);
    CArray<CGeBorder> split;
    splitter.SplitByIntersectPt(working, split, 0);

    // 5. The region around the point.
    return CAreaOprFast::GetBoundAreaUnBreak(pt, split, outer, islands, m_tol);
}

int CDeBound::MergeCollinearBorders(CGeArea& area)
{
    if (area.GetCount() <= 2)
        return 0;
    area.Adjust(1);
    CArray<CGeBorder> borders;
    area.Get(borders);
    bool joined = false;
    int i = 0;
    for (;;) {
        const int n = static_cast<int>(borders.GetSize());
        if (i >= n)
            break;
        if (n <= 2)
            return 0; // the outline keeps the borders it had
        const int j = (i + 1) % n;
        CGeBorder& cur = borders[i];
        const CGeBorder& succ = borders[j];
        if (cur.GetAttachObj() == succ.GetAttachObj() && OnOneTrack(cur, succ)) {
            CGeBorder longer = cur;
            if (longer.Extend(0, succ.GetEndPt())) {
                cur = longer;
                borders.RemoveAt(j);
                if (j < i)
                    --i; // the first border went: cur moved down one place
                joined = true;
                continue; // compare cur with its new successor
            }
        }
        ++i;
    }
    if (joined)
        area.Set(borders);
    return joined ? 1 : 0;
}

void CDeBound::MergeResults(CGeArea& outer, CArray<CGeArea>& islands)
{
    MergeCollinearBorders(outer);
    for (int i = 0; i < static_cast<int>(islands.GetSize()); ++i)
        MergeCollinearBorders(islands[i]);
}

int CDeBound::FindBoundOnce(const AcGePoint3d& pt, CGeArea& outer, CArray<CGeArea>& islands)
{
    return DePubFun::Stamped(kStamp, [&] {
        const int found = FindBoundArea(pt, outer, islands);
        if (found)
            MergeResults(outer, islands);
        return found;
    });
}

int CDeBound::AskLargerTolerance()
{
    for (;;) {
        const CString prompt = CString(L"\n 请输入大于 ") + vxcommon::SimpleStr(m_tol, 3) + L",小于等于10的值:";
        int value = 0;
        const int status = acedGetInt(prompt, &value);
        if (status == RTCAN)
            return 0;
        if (status != RTNORM || value > kMaxTol) {
            UIFunction::VXMessageBox(kInvalidTolText, L"", 0);
            continue;
        }
        if (static_cast<double>(value) <= m_tol) {
            UIFunction::VXMessageBox(kSmallerTolText, L"", 0);
            continue;
        }
        m_tol = value;
        return 1;
    }
}

int CDeBound::FindBound(const AcGePoint3d& pt, CGeArea& outer, CArray<CGeArea>& islands)
{
    return DePubFun::Stamped(kStamp, [&] {
        MakeBorders();
        const int found = FindBoundOnce(pt, outer, islands);
        if (found)
            return found;
        if (UIFunction::VXMessageBox(kNotFoundText, L"", MB_YESNO | MB_ICONINFORMATION) != IDYES)
            return 0;
        if (!AskLargerTolerance())
            return 0;
        return FindBoundOnce(pt, outer, islands);
    });
}

// ---- straightening at columns ------------------------------------------------------

int CDeBound::StraightenAtColumns(CGeArea& area)
{
    return DePubFun::Stamped(kStamp, [&] {
        area.Reverse(1);
        CArray<CGeBorder> b;
        area.Get(b);
        const int n = static_cast<int>(b.GetSize());
        std::map<AcDbObjectId, EObjKind> kindOf;
        auto kind = [&](int pos) {
            const AcDbObjectId id = b[pos % n].GetAttachObj();
            auto it = kindOf.find(id);
            if (it == kindOf.end())
                it = kindOf.emplace(id, KindOf(id)).first;
            return it->second;
        };
        int s = -1;
        for (int i = 0; i < n && s < 0; ++i)
            if (kind(i) == kWall)
                s = i;
        if (s < 0)
            return 0;

        // Runs of column and opening borders between two different wall
        // borders.
        CArray<SRange> runs;
        int runBegin = -1, runEnd = -1;
        for (int i = s; i < s + n; ++i) {
            const bool inRun = kind(i) == kColumnOrOpening;
            if (inRun) {
                if (runBegin < 0)
                    runBegin = i;
                runEnd = i;
            }
            if ((!inRun || i == s + n - 1) && runBegin >= 0) {
                const int before = (runBegin - 1) % n, after = (runEnd + 1) % n;
                if (before != after && kind(before) == kWall && kind(after) == kWall)
                    runs.Add(SRange{runBegin, runEnd});
                runBegin = -1;
            }
        }

        // Rebuild; StraightenRun changes the wall borders in b itself, so
        // later copies see the change.
        CArray<CGeBorder> out;
        int pos = s;
        bool closed = false;
        for (const SRange& r : runs) {
            for (int j = pos; j < r.begin; ++j)
                out.Add(b[j % n]);
            CGeBorder& prev = b[(r.begin - 1) % n];
            CGeBorder& next = b[(r.end + 1) % n];
            CArray<CGeBorder> run;
            for (int j = r.begin; j <= r.end; ++j)
                run.Add(b[j % n]);
            pos = r.end + 1;
            if (!StraightenRun(prev, run, next)) {
                out.Append(run);
                continue;
            }
            if (!out.IsEmpty())
                out[out.GetSize() - 1] = prev;
            out.Append(run);
            if (pos >= s + n) {
                // The run closed the outline: next is the first border copied.
                if (!out.IsEmpty())
                    out[0] = next;
                closed = true;
                break;
            }
        }
        if (!closed)
            for (int j = pos; j < s + n; ++j)
                out.Add(b[j % n]);

        CGeArea rebuilt(out);
        rebuilt.Adjust(1);
        if (!rebuilt.CheckLegal(DePrecision::kPointTol))
            return 0;
        area = rebuilt;
        return 1;
    });
}

int CDeBound::StraightenRun(CGeBorder& prev, CArray<CGeBorder>& run, CGeBorder& next)
{
    if (run.IsEmpty())
        return 0;
    AcArray<AcDbObjectId> ids;
    const CJudgePole judge;
    for (const CGeBorder& r : run) {
        CGeArea outline;
        VxFun::GetArea(r.GetAttachObj(), outline);
        outline.Reverse(1);
        if (judge.JudgePoleShape(outline) == CJudgePole::EPoleShape_Unknown)
            return 0;
        ids.append(r.GetAttachObj());
    }
    DePubFun::RemoveRepeatIds(ids);
    CArray<CGeArea> blocks;
    if (!CAreaOprFast::AnalyseAreas_Large(ids, blocks, 0) || blocks.GetSize() != 1)
        return 0;
    const CGeArea& block = blocks[0];

    if (CGeLineOpr::Instance()->IsParallelByPts(prev, next, kParallelAng))
        return BridgeParallelWalls(block, prev, next, run, kBlockTol);

    AcGePoint3dArray pts;
    if (prev.IntersectSides(next, CGeBorder::kExtendEnd, CGeBorder::kExtendBegin, pts) == 0)
        return 0;
    const AcGePoint3d p = Flat(pts[0]);
    // The pieces that the walls would grow by, each on its own track. A wall
    // that already reaches the crossing grows by nothing: its piece is null,
    // not the wall itself.
    CGeBorder grownPrev = prev, grownNext = next;
    if (!grownPrev.ResignInTrack(prev.GetEndPt(), p))
        grownPrev = CGeBorder(p, p);
    if (!grownNext.ResignInTrack(p, next.GetBeginPt()))
        grownNext = CGeBorder(p, p);
    auto outside = [&](const CGeBorder& piece) {
        return !piece.IsNull() && block.GetBorderRelation(piece, kBlockTol) == 2;
    };
    if (outside(grownPrev) || outside(grownNext))
        return 0;
    CGeBorder newPrev = prev, newNext = next;
    if (!newPrev.Extend(0, p) || !newNext.Extend(1, p))
        return 0;
    prev = newPrev;
    next = newNext;
    run.RemoveAll();
    return 1;
}

int CDeBound::MakePerpendicularLink(const CGeBorder& from, const AcGePoint3d& pt, int side, const CGeBorder& other,
                                    CGeBorder& link, AcGePoint3d& x)
{
    if (!from.IsPtOn(pt, DePrecision::kPointTol))
        return 0;
    const AcGeVector3d tan = from.GetTanVct(pt);
    const CGeBorder probe(pt, pt + LeftNormal(tan).normal() * kProbeLen);
    AcGePoint3dArray pts;
    const int count = probe.IntersectSides(other, CGeBorder::kExtendBoth, side, pts);
    if (count == 0 || count > 2)
        return 0;
    AcGePoint3d cross = pts[0];
    if (count == 2 && pts[1].distanceTo(pt) < pts[0].distanceTo(pt))
        cross = pts[1];
    x = cross;
    link = side == CGeBorder::kExtendEnd ? CGeBorder(cross, pt) : CGeBorder(pt, cross);
    return 1;
}

int CDeBound::BridgeParallelWalls(const CGeArea& block, CGeBorder& prev, CGeBorder& next, CArray<CGeBorder>& run,
                                  double tol)
{
    CGeBorder link, newPrev = prev, newNext = next;
    AcGePoint3d x;
    if (prev.IsSameDirc(next)) {
        auto onOrLeftOfNext = [&](const AcGePoint3d& p) {
            return next.GetClosestDist(p, 1) <= tol || next.IsLeft(p);
        };
        if (!prev.IsArc() && onOrLeftOfNext(prev.GetBeginPt()) && onOrLeftOfNext(prev.GetEndPt())) {
            if (!MakePerpendicularLink(next, next.GetBeginPt(), CGeBorder::kExtendEnd, prev, link, x))
                return 0;
            if (!newPrev.Extend(0, x))
                return 0;
        } else {
            if (!MakePerpendicularLink(prev, prev.GetEndPt(), CGeBorder::kExtendBegin, next, link, x))
                return 0;
            if (!newNext.Extend(1, x))
                return 0;
        }
    } else {
        const AcGePoint3d p2 = next.GetClosestPoint(prev.GetEndPt(), 1);
        if (next.IsPtOn(p2, DePrecision::kPointTol)) {
            const AcGePoint3d p5 = prev.GetClosestPoint(next.GetBeginPt(), 1);
            link = CGeBorder(p5, next.GetBeginPt());
            if (!newPrev.Extend(0, p5))
                return 0;
        } else {
            link = CGeBorder(prev.GetEndPt(), p2);
            if (!newNext.Extend(1, p2))
                return 0;
        }
    }
    if (!link.IsNull() && !block.IsBorderIn(link, tol))
        return 0;
    prev = newPrev;
    next = newNext;
    run.RemoveAll();
    if (!link.IsNull())
        run.Add(link);
    return 1;
}

// ---- offsetting ------------------------------------------------------------------------

int CDeBound::OffsetArea(CGeArea area, int mode, CGeArea& out, CArray<CGeArea>& rest)
{
    return DePubFun::Stamped(kStamp, [&] {
        if (mode == 2) {
            out = area;
            return 1;
        }
        area.Adjust(1);
        AcDbPolyline poly;
        area.GetPoly(poly);
        CArray<CGeBorder> borders;
        area.Get(borders);

        // Borders along a wall move by half its thickness; all others stay.
        const CGeLineOpr& opr = *CGeLineOpr::Instance();
        CArray<double> offsets;
        for (const CGeBorder& b : borders) {
            double offset = 0.0;
            const AcDbObjectId obj = b.GetAttachObj();
            if (!obj.isNull() && obj.isValid() && !obj.isErased()) {
                const CGeBorder own = opr.CreateBorder(obj);
                const double w = DePubFun::GetWallThickness(obj);
                if (opr.IsParallel(b, own, kParallelAng))
                    offset = mode == 0 ? w / 2.0 : (mode == 1 ? -w / 2.0 : 0.0);
            }
            offsets.Add(offset);
        }
        // The moved region, every piece of it (a waist narrower than its
        // walls splits it); when the move is refused, the outline itself.
        CArray<CGeArea> pieces;
        AcArray<double> moves;
        for (double d : offsets)
            moves.append(d);
        if (!CMovePoly::MovePolyClosed(poly, moves, pieces, nullptr, 1, kParallelAng, DePrecision::kPointTol))
            opr.DealWithSelfIntersect(area, pieces);
        if (pieces.IsEmpty())
            return 0;
        CArray<CGeArea> clean;
        for (const CGeArea& piece : pieces) {
            AcDbPolyline pl;
            piece.GetPoly(pl);
            opr.DealSharpCorner(pl);
            CGeArea a;
            if (a.ResignFrom(pl) && vxcommon::CompareDbl(a.GetArea(), 0.0) != 0)
                clean.Add(a);
        }
        // An offset that encloses nothing is no result: out stays as it was.
        if (clean.IsEmpty())
            return 0;
        // Pieces come largest first.
        out = clean[0];
        for (int i = 1; i < static_cast<int>(clean.GetSize()); ++i)
            rest.Add(clean[i]);
        return 1;
    });
}

int CDeBound::OffsetOneArea(CGeArea& area, int mode)
{
    CGeArea out;
    CArray<CGeArea> rest;
    if (!OffsetArea(area, mode, out, rest))
        return 0;
    area = out;
    ReportPiecesLeftOut(static_cast<int>(rest.GetSize()));
    return 1;
}

void CDeBound::ReportPiecesLeftOut(int count)
{
    if (count > 0)
        acutPrintf(L"\n房间轮廓偏移后分成多块，只保留了最大的一块，另有%d块未生成。", count);
}
