// Input service: beam-span picks and the cross lines of single beam
// finishes.
#include "CDerocateHIM.h"

#include "acad/AcEdCommandLine.h"
#include "acad/adscodes.h"
#include "common/DePrecision.h"
#include "common/TVxAcDbOpenAcTion.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CGjSelBase.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/GroupFun.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcLiangZZ.h"
#include "vxacentbase/CVxAcOneLineEnt.h"
#include "vxarxbase/VxFunObject.h"
#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/GePrecision.h"

namespace {

// Turns clicks on beams into records of a cross line and a covered stretch of the axis.
// GetDePtInfos drives the loop: SelLiangKua picks, GetLiangZZ looks for a support in the beam's
// group, then GetKuaCrossLine works on the clicked span or, without a support, GetLiangCrossLine
// on the whole beam. An accepted pick leaves a span flag or a highlight in the drawing, so a
// refusal after marking must take the mark off again.
constexpr const wchar_t* kUnit = L".\\DerocateHIM";

// Component types of frame beams and secondary beams.
constexpr int kFrameBeam = 101;
constexpr int kSecondaryBeam = 102;
// The cross line reaches this far beyond each side of the beam.
constexpr double kCrossOverhang = DePrecision::kBeamMarkerOverhang;
// Snapping a span's ends to the beam's, and the shortest span kept.
constexpr double kSnapTol = GePrecision::kPointTol;
constexpr double kMinSpan = DePrecision::kPointTol;

// The straight border across the axis at p: from the right of the axis
// direction t to its left, half length h.
CGeBorder CrossAt(const AcGePoint3d& p, const AcGeVector3d& t, double h)
{
    // The axis direction turned a quarter to the left: t (1, 0, 0) gives n (0, 1, 0), so the
    // border runs from p.y - h to p.y + h. A zero direction is not normalised and leaves both ends
    // at p.
    AcGeVector3d n(-t.y, t.x, 0.0);
    if (n.length() > 0.0)
        n = n.normal();
    return CGeBorder(p - n * h, p + n * h);
}

struct BeamShape {
    CGeBorder axis;
    double width = 0.0;
    bool spiral = false;
};

// shape is filled only when the beam opens. A true result can still carry a null axis, so callers
// that measure along it test for that.
bool ReadBeam(const AcDbObjectId& id, BeamShape& shape)
{
    TVxAcDbOpenAcTion<CVxAcLiang> guard;
    CVxAcLiang* beam = nullptr;
    if (guard.Open(beam, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
        return false;
    shape.axis = beam->GetBorder();
    shape.width = beam->GetWidth();
    // A spiral beam is laid as a one-line entity with its spiral flag.
    const CVxAcOneLineEnt* line = CVxAcOneLineEnt::cast(beam);
    shape.spiral = line && line->IsLx() != 0;
    return true;
}

// Clears the selected flag of one span of a support entity.
void UnflagSpan(const AcDbObjectId& support, int index)
{
    TVxAcDbOpenAcTion<CVxAcLiangZZ> guard;
    CVxAcLiangZZ* zz = nullptr;
    if (guard.Open(zz, support, AcDb::kForWrite, false, kUnit, __LINE__) != Acad::eOk)
        return;
    if (CVxAcLiangKua* span = zz->GetKua(index)) {
        span->SetSelected(0);
        zz->Invalidate();
    }
}

} // namespace

int CDerocateHIM::SelLiangKua(AcDbObjectId& beam, AcGePoint3d& pt)
{
    AcArray<int> kinds;
    kinds.append(CRegistOpSingle::EOpSingle_Liang);
    AcArray<CGjOp*> ops;
    CRegistOpSingle::GetMe(kinds, ops);
    CGjSelBase sel;
    sel.SetGjOp(ops);
    sel.SetSelPromp(L"\n 请识别支座后，选择对应框架梁（次梁）梁跨");
    sel.SetGroupSel(0);
    sel.SetWCSelMod(0);
    const int status = sel.DoUserSingleSel(0);
    // RTNORM with nothing selected, or with another component type below, leaves beam untouched;
    // the caller tells these from an accepted pick by a null beam.
    if (status != RTNORM || sel.GetSelIds().isEmpty())
        return status;
    const AcDbObjectId picked = sel.GetSelIds().first();
    const int comType = CZQComponentManager::GetComType(ZQPubFun::GetComIdFromObjId(picked));
    if (comType == kFrameBeam || comType == kSecondaryBeam) {
        beam = picked;
        pt = sel.GetClickPt();
    }
    return status;
}

int CDerocateHIM::GetLiangZZ(const AcDbObjectId& beam, AcDbObjectId& support)
{
    try {
        if (!VxFun::ent::IsObjectValid(beam))
            return 0;
        {
            TVxAcDbOpenAcTion<CVxAcLiang> guard;
            CVxAcLiang* b = nullptr;
            // A beam for which IsGLiang holds counts as having no support, so GetDePtInfos falls
            // back to the whole beam.
            if (guard.Open(b, beam, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk || b->IsGLiang())
                return 0;
        }
        AcArray<AcDbObjectId> members;
        if (!GroupFun::GetGroup(beam, members))
            return 0;
        for (const AcDbObjectId& m : members)
            if (VxFun::ent::IsKindOf(m, CVxAcLiangZZ::desc())) {
                support = m;
                return 1;
            }
        return 0;
    } catch (...) {
        acutPrintf(L"获取支座失败!");
        return 0;
    }
}

int CDerocateHIM::GetKuaCrossLine(const AcDbObjectId& beam, const AcDbObjectId& support, const AcGePoint3d& pt,
                                  CGeBorder& crossLine, CGeBorder& span)
{
    BeamShape shape;
    if (!ReadBeam(beam, shape) || shape.axis.IsNull())
        return 0;
    CGeBorder kua;
    int index = -1;
    {
        // Opened for write because the picked span is flagged in here; the block ends before
        // UnflagSpan may have to open the same support again.
        TVxAcDbOpenAcTion<CVxAcLiangZZ> guard;
        CVxAcLiangZZ* zz = nullptr;
        if (guard.Open(zz, support, AcDb::kForWrite, false, kUnit, __LINE__) != Acad::eOk)
            return 0;
        if (!zz->GetClickedKua(pt, index))
            return 0;
        CVxAcLiangKua* picked = zz->GetKua(index);
        if (!picked)
            return 0;
        kua = picked->GetBorder();
        // A click beside every span (farther than half the beam's width
        // from the nearest) picks none, and flags none.
        if (pt.distanceTo(kua.GetClosestPoint(pt, 1)) > shape.width / 2.0 + kSnapTol)
            return 0;
        picked->SetSelected(1);
        zz->Invalidate();
    }
    // Begin and end must mean the same on both borders before the ends are compared and moved.
    if (!kua.IsSameDirc(shape.axis))
        kua.Reverse();
    const bool onBegin = kua.IsPtOn(shape.axis.GetBeginPt(), kSnapTol);
    const bool onEnd = kua.IsPtOn(shape.axis.GetEndPt(), kSnapTol);
    // A span that reaches a beam end takes exactly that end, so no sliver within the tolerance
    // remains; one that reaches both becomes the axis itself.
    if (onBegin && onEnd) {
        kua = shape.axis;
    } else if (onBegin) {
        kua.SetBeginPt(shape.axis.GetBeginPt());
    } else if (onEnd) {
        kua.SetEndPt(shape.axis.GetEndPt());
    }
    CGeBorder projected;
    if (kua.GetLength() < kMinSpan || !AreaOpr::ProjectBorder(shape.axis, kua, projected, 1)) {
        // Refused: no record will carry the flag, so it goes now.
        UnflagSpan(support, index);
        return 0;
    }
    // The span's middle is brought onto the axis and the tangent taken there, so the line stands
    // square to a curved axis too. A beam 250 wide gets 125 plus the overhang on each side.
    const AcGePoint3d cross = shape.axis.GetClosestPoint(kua.GetPointLCent(), 1);
    crossLine = CrossAt(cross, shape.axis.GetTanVct(cross), shape.width / 2.0 + kCrossOverhang);
    span = projected;
    return 1;
}

int CDerocateHIM::GetLiangCrossLine(const AcDbObjectId& beam, CGeBorder& crossLine, CGeBorder& span)
{
    BeamShape shape;
    if (!ReadBeam(beam, shape) || shape.axis.IsNull())
        return 0;
    // Without a support the whole axis is the span and the line crosses its middle. Nothing is
    // marked here; the caller does the highlighting.
    crossLine = CrossAt(shape.axis.GetPointLCent(), shape.axis.GetVectorLCent(), shape.width / 2.0 + kCrossOverhang);
    span = shape.axis;
    return 1;
}

int CDerocateHIM::GetDePtInfos(CArray<DePtInfo>& infos)
{
    for (;;) {
        // A fresh record each round, so a refused pick leaves no id or border behind for the next
        // one.
        DePtInfo info;
        AcGePoint3d pt;
        const int status = SelLiangKua(info.m_LiangId, pt);
        // Any status but RTNORM ends the loop; records added so far stay in infos.
        if (status != RTNORM)
            return status;
        if (info.m_LiangId.isNull())
            continue; // not a frame or secondary beam
        BeamShape shape;
        if (!ReadBeam(info.m_LiangId, shape))
            continue;
        if (shape.spiral) {
            acutPrintf(L"\n单梁装饰不支持螺旋梁布置!");
            continue;
        }
        AcDbObjectId support;
        if (GetLiangZZ(info.m_LiangId, support)) {
            // GetKuaCrossLine takes back its own flag when it refuses; the highlight of the other
            // branch is undone here.
            if (!GetKuaCrossLine(info.m_LiangId, support, pt, info.m_CrossLine, info.m_Kua))
                continue;
            info.m_LiangZZ = support;
        } else {
            VxFun::ent::HighLight(info.m_LiangId, true);
            if (!GetLiangCrossLine(info.m_LiangId, info.m_CrossLine, info.m_Kua)) {
                VxFun::ent::HighLight(info.m_LiangId, false);
                continue;
            }
        }
        infos.Add(info);
    }
}
