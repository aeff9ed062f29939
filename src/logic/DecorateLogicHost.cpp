// Host surface class and border orientation: the small members that every
// builder of line finishes shares.
//
// A finish border runs with its host on its left. The reversal test knows
// four kinds of host: wall-like hosts (their centre line), columns (their
// outline), openings (their outline, united with a four-cornered special
// hole) and insulation layers (their outward vector).
#include "common/DePrecision.h"
#include "DecorateLogic.h"

#include "common/DeComType.h"
#include "common/IsEntOfClass.h"
#include "common/TVxAcDbOpenAcTion.h"

#include "acdb/AcDbPolyline.h"
#include "modelwall/CWallReDe.h"
#include "projectdb/ComponentsContainer.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/CGjOp.h"
#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcTrimableEnt.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxarxbase/VxFunObject.h"
#include "vxcadbase/CGeArea.h"
#include "vxcadbase/CGeAreaSub.h"
#include "vxcadbase/VxPoly.h"
#include "vxcadbase/vxcommon.h"
#include "vxzqgjdata/GjParamZs.h"

#include <cwchar>

namespace {

const wchar_t* const kUnit = L".\\DecorateLogic";

constexpr double kOnOutlineTol = DePrecision::kPointTol;  // point on outline, point outside, union, equal point
constexpr double kOpeningTestDist = DePrecision::kBoxMargin;
constexpr double kQuarterTurn = 1.5707963267948966;

// The insulation layer stands for its wall. Returns false (class set to 2)
// when host is an insulation layer without a wall; otherwise true with host
// replaced by the wall where it was an insulation layer.
bool ReplaceBwcByWall(AcDbObjectId& host, int& surfaceClass)
{
    if (!VxFun::ent::IsKindOf(host, CVxAcBwc::desc()))
        return true;
    AcDbObjectId wall;
    if (!CWallReDe::GetZxIdFromBwc(host, wall)) {
        surfaceClass = kHostSurfaceQnqm;
        return false;
    }
    host = wall;
    return true;
}

// The room component's attribute that names the wall finish of a class;
// null for class 3.
const wchar_t* WallDeKeyOfClass(int surfaceClass)
{
    switch (surfaceClass) {
    case kHostSurfaceTnqm:
        return GjParam::Zs::strTnqm;
    case kHostSurfaceZnqm:
        return GjParam::Zs::strZnqm;
    case kHostSurfaceQnqm:
        return GjParam::Zs::strQnqm;
    default:
        return nullptr;
    }
}

// The leading integer of an attribute text ("" and "abc" give 0).
int LeadingInt(const CString& text) { return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10)); }

// Wall-like host: its centre line's midpoint must lie on the border's left.
int IsReversedToTrimable(const CGeBorder& border, const AcDbObjectId& host)
{
    const CGeBorder hostBorder = CGeLineOpr::Instance()->CreateBorder(host);
    if (hostBorder.IsNull())
        return 0;
    return border.IsLeft(hostBorder.GetPointLCent()) ? 0 : 1;
}

// Column: the outline edge under the border's midpoint must run within a
// quarter turn of the border (counter-clockwise outline: the column lies on
// its left).
int IsReversedToPole(const CGeBorder& border, const AcDbObjectId& host)
{
    CGeArea outline;
    if (!VxFun::GetArea(host, outline))
        return 0;
    outline.Adjust(1);
    const AcGePoint3d mid = border.GetPointLCent();
    const int edge = outline.GetPtOn(mid, kOnOutlineTol);
    if (edge < 0)
        return 0;
    const AcGeVector3d tangent = outline.GetBorderAt(edge).GetTanVct(mid);
    return vxcommon::IsSameDirc(tangent, border.GetVectorLCent(), kQuarterTurn) ? 0 : 1;
}

// Opening: a point 10 to the border's left must lie inside the opening's
// outline (united with its special hole when that has four corners).
int IsReversedToMkq(const CGeBorder& border, const AcDbObjectId& host)
{
    AcDbPolyline outline;
    {
        TVxAcDbOpenAcTion<CVxAcMKQ> open;
        CVxAcMKQ* mkq = nullptr;
        if (open.Open(mkq, host, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            return 0;
        AcGePoint3d refPt(0, 0, 0);
        if (!mkq->GetBoundWithPt(outline, refPt))
            return 0; // no outline: nothing to face
        AcDbPolyline hole;
        if (mkq->GetSpecialHolePly(refPt, hole)) {
            VxPoly::RemoveVertexNotNeed(hole, kOnOutlineTol, 3);
            AcDbPolyline united;
            if (hole.numVerts() == 4 && CGeAreaSub::Union(outline, hole, united, kOnOutlineTol))
                VxPoly::AssignPoly(united, outline);
        }
    }
    CGeArea area;
    if (!area.ResignFrom(outline))
        return 0;
    area.Adjust(1);
    AcGeVector3d left = border.GetLeftVector();
    const AcGePoint3d testPt = border.GetPointLCent() + left * kOpeningTestDist;
    return area.IsPtOut(testPt, kOnOutlineTol) ? 1 : 0;
}

// Insulation layer: its outward side must lie on the border's right. A
// layer that does not open (held for write elsewhere) gives no direction
// and the border is left as it is.
int IsReversedToBwc(const CGeBorder& border, const AcDbObjectId& host)
{
    AcGeVector3d outward;
    {
        TVxAcDbOpenAcTion<CVxAcBwc> open;
        CVxAcBwc* bwc = nullptr;
        if (open.Open(bwc, host, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            return 0;
        outward = bwc->GetVectorOut();
    }
    return vxcommon::IsSameDirc(outward, -border.GetLeftVector(), kQuarterTurn) ? 0 : 1;
}

} // namespace

int CDecorateLogic::GetHostKind(const AcDbObjectId& hostId, int& surfaceClass)
{
    AcDbObjectId host = hostId;
    if (!ReplaceBwcByWall(host, surfaceClass))
        return 0;

    int comId = CVxAcEntity::kNoComId;
    {
        TVxAcDbOpenAcTion<CVxAcEntity> open;
        CVxAcEntity* ent = nullptr;
        if (open.Open(ent, host, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            return 0;
        if (!ent->isKindOf(CVxAcWall::desc()) && !ent->isKindOf(CVxAcPole::desc()) &&
            !ent->isKindOf(CVxAcMKQ::desc()))
            return 0;
        comId = ent->GetComId();
    }
    if (comId == CVxAcEntity::kNoComId)
        return 0;
    surfaceClass = DePubFun::GetHostSurfaceClass(CZQComponentManager::GetComType(comId));
    return 1;
}

int CDecorateLogic::GetWallDeComOfHost(const AcDbObjectId& hostId, int roomComId, int& comId, int& surfaceClass)
{
    AcDbObjectId host = hostId;
    if (!ReplaceBwcByWall(host, surfaceClass))
        return 0;
    CGjOp* op = ZQPubFun::GetGJOpSuitable(host);
    if (!op)
        return 0;
    int comType = -1; // a component the project does not know falls in class 3
    op->GetComType(host, comType);

    surfaceClass = DePubFun::GetHostSurfaceClass(comType);
    const wchar_t* key = WallDeKeyOfClass(surfaceClass);
    if (!key)
        return 0;
    CString text;
    const int read =
        CComponentsContainer::GetComAttribute(roomComId, CComParmsSet_ParmName::ZQ_ParmType, key, text);
    comId = LeadingInt(text);
    return read && comId > 0 ? 1 : 0;
}

int CDecorateLogic::GetFirstSubId(const AcDbObjectId& host, AcDbObjectId& subId)
{
    CGjOp* op = ZQPubFun::GetGJOpSuitable(host);
    if (!op)
        return 0;
    return op->GetFirstSubId(host, subId) ? 1 : 0;
}

int CDecorateLogic::IsBorderReversedToHost(CGeBorder border)
{
    const AcDbObjectId host = border.GetAttachObj();
    if (!VxFun::ent::IsObjectValid(host))
        return 0;
    if (IsEntOfClass<CVxAcTrimableEnt>(host))
        return IsReversedToTrimable(border, host);
    if (IsEntOfClass<CVxAcPole>(host))
        return IsReversedToPole(border, host);
    if (IsEntOfClass<CVxAcMKQ>(host))
        return IsReversedToMkq(border, host);
    if (IsEntOfClass<CVxAcBwc>(host))
        return IsReversedToBwc(border, host);
    return 0;
}

int CDecorateLogic::OrientBorderToHost(CGeBorder& border)
{
    if (!IsBorderReversedToHost(border))
        return 0;
    border.Reverse();
    return 1;
}

int CDecorateLogic::OrientBorderRun(CArray<CGeBorder>& borders)
{
    const int count = static_cast<int>(borders.GetSize());
    int hostedReversed = 0;
    for (int i = 0; i < count && !hostedReversed; ++i)
        if (!borders[i].GetAttachObj().isNull())
            hostedReversed = IsBorderReversedToHost(borders[i]);

    for (int i = 0; i < count; ++i) {
        CGeBorder& border = borders[i];
        if (!border.GetAttachObj().isNull())
            OrientBorderToHost(border);
        else if (hostedReversed)
            border.Reverse();
    }
    return hostedReversed;
}

int CDecorateLogic::GetComIdOfObj(const AcDbObjectId& id, int& comId)
{
    return ZQPubFun::GetComIdFromObjId(id, comId);
}

int CDecorateLogic::GetHostBorderMidpoint(const AcDbObjectId& id, AcGePoint3d& point)
{
    const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(id);
    if (border.IsNull())
        return 0;
    point = border.GetPointLCent();
    return 1;
}
