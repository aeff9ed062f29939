// The line transport: parameters of wall finishes, insulation layers, column
// finishes and beam finishes, and the upgrade after walls were replaced.
#include "MeasureDe.h"

#include "common/BwcGeometry.h"
#include "common/DePrecision.h"
#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "common/DeSelection.h"
#include "common/CMapA2BArray.h"
#include "common/CShortLineTypeData.h"
#include "common/IsEntOfClass.h"
#include "common/Stamped.h"
#include "common/TVxAcDbOpenAcTion.h"
#include "logic/DecorateLogic.h"

#include "modelwall/CWallReDe.h"
#include "projectdb/ComponentsContainer.h"
#include "qvlogikernel/BGOpr.h"
#include "qvlogikernel/CDataTransportManager.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/CGjRelate.h"
#include "qvlogikernel/RelationSlots.h"
#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxarxbase/VxFunObject.h"
#include "vxarxbase/VxPrint.h"
#include "vxbaseclass/CPropException.h"
#include "vxcadbase/vxcommon.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <memory>
#include <numbers>

namespace MeasureDe {

IMPLEMENT_DYNCREATE(CTransportPropForLineTypeDe, CTransportProp)

namespace {

const wchar_t kUnit[] = L".\\MeasureDe";

// Opens id for read as T for the scope of the guard.
template <class T>
const T* OpenForRead(TVxAcDbOpenAcTion<T>& guard, const AcDbObjectId& id, int line)
{
    T* ent = nullptr;
    return guard.Open(ent, id, AcDb::kForRead, false, kUnit, line) == Acad::eOk ? ent : nullptr;
}

// The calculated elevations of a line entity (finish or wall) at its two ends, with its
// lowest bottom and highest top.
struct LineBG {
    double startDi = 0.0;
    double endDi = 0.0;
    double startDing = 0.0;
    double endDing = 0.0;
    double highest = 0.0;
    double lowest = 0.0;
};

int ReadLineBG(const AcDbObjectId& id, LineBG& bg)
{
    AcGePoint3d begin, end;
    {
        TVxAcDbOpenAcTion<CVxAcLineEnt> guard;
        const CVxAcLineEnt* ent = OpenForRead(guard, id, __LINE__);
        if (!ent)
            return 0;
        begin = ent->startPoint();
        end = ent->endPoint();
    }
    boost::shared_ptr<CEntBG> desc;
    if (!BGOpr::GetEntBG(id, desc) || !desc)
        return 0;
    LineBG read;
    if (!desc->GetDiBGAtPoint(begin, read.startDi) || !desc->GetDiBGAtPoint(end, read.endDi) ||
        !desc->GetDingBGAtPoint(begin, read.startDing) || !desc->GetDingBGAtPoint(end, read.endDing))
        return 0;
    read.lowest = std::min(read.startDi, read.endDi);
    read.highest = std::max(read.startDing, read.endDing);
    desc->GetBGRange(read.lowest, read.highest);
    bg = read;
    return 1;
}

// The number of a component attribute; 0 when missing or not a number.
double ComAttributeNumber(int comId, const wchar_t* key)
{
    CString text;
    if (!CComponentsContainer::GetComAttribute(comId, key, text))
        return 0.0;
    wchar_t* stop = nullptr;
    const double v = std::wcstod(text.GetString(), &stop);
    return stop == text.GetString() || !std::isfinite(v) ? 0.0 : v;
}

// The elevation block of a wall finish, insulation layer or column finish.
// A wainscot's or skirting's tops are its bottoms plus its component's
// height ("QunHigh", "TJXHigh"). The flags say whether the stored tops and
// bottoms are user-set.
void FillElevationBlock(COneLineEntParm& parm, const AcDbObjectId& id, bool wallDe)
{
    int bottomFollows = 1, topFollows = 1;
    DePubFun::GetEntBGModeFlags(id, bottomFollows, topFollows);
    parm.m_bottomUserSet = bottomFollows ? 0 : 1;
    parm.m_topUserSet = topFollows ? 0 : 1;

    LineBG bg;
    const int read = ReadLineBG(id, bg);
    if (read && wallDe) {
        const wchar_t* key = DePubFun::IsQiangQunDe(id) ? L"QunHigh" : DePubFun::IsTiJiaoDe(id) ? L"TJXHigh" : nullptr;
        if (key) {
            const double h = ComAttributeNumber(ZQPubFun::GetComIdFromObjId(id), key);
            bg.startDing = bg.startDi + h;
            bg.endDing = bg.endDi + h;
        }
    }
    parm.m_dibg = bg.startDi;
    parm.m_startDibg = bg.startDi;
    parm.m_endDibg = bg.endDi;
    parm.m_startDingbg = bg.startDing;
    parm.m_endDingbg = bg.endDing;
    parm.SetBGHighMost(bg.highest);
    parm.SetBGLowMost(bg.lowest);
}

// The wall axis with z at the wall's tops, and the slanted-wall border of
// the finish between the horizontal planes at highest and lowest.
void FillWallAxis(const AcDbObjectId& wall, double highest, double lowest, AcGePoint3d& axisStart,
                  AcGePoint3d& axisEnd, COneLineEntParm& parm)
{
    AcGePoint3d p1, p2;
    if (!wall.isValid() || !CGeLineOpr::Instance()->GetEndPt(wall, p1, p2))
        return;
    boost::shared_ptr<CEntBG> desc;
    if (BGOpr::GetEntBG(wall, desc) && desc) {
        desc->GetDingBGAtPoint(p1, p1.z);
        desc->GetDingBGAtPoint(p2, p2.z);
    }
    axisStart = p1;
    axisEnd = p2;
    const AcGePlane top(AcGePoint3d(p1.x, p1.y, highest), AcGeVector3d(0, 0, 1));
    const AcGePlane bottom(AcGePoint3d(p1.x, p1.y, lowest), AcGeVector3d(0, 0, 1));
    CGeBorder border(parm.m_start, parm.m_end, parm.m_bulge);
    if (CTransportPropForLineTypeDe::GetXQiangBorderOfDe(wall, top, bottom, border)) {
        parm.m_start = border.GetBeginPt();
        parm.m_end = border.GetEndPt();
        parm.m_bulge = border.GetBulge();
    }
}

// The lean of a slanted wall's two faces: from the middle of each face at
// the wall's lowest bottom to its middle at the highest top. A wall finish
// takes the thicknesses along the lean (divided by the lean factor), an
// insulation layer as they are. 1 with both set (also a wall that is not
// slanted, or has no thickness: then unset); 0 when the wall's elevations
// cannot be read or its direction gives no lean (horizontal).
int ComputeLeanVectors(const CVxAcWall& wall, const AcDbObjectId& wallId, bool divide, AcGeVector3d& plus,
                       AcGeVector3d& minus)
{
    double tTop = wall.GetTopQH();
    double t = wall.GetQH();
    if (vxcommon::CompareDbl(tTop, 0.0) == 0)
        tTop = t;
    const AcGeVector3d d = wall.GetVctDir();
    if (d.isZeroLength())
        return 0;
    const double f = std::sin(std::numbers::pi / 2 - d.angleTo(AcGeVector3d(0, 0, 1)));
    if (std::abs(f) < DePrecision::kLevelLeanSine)
        return 0;
    if (divide) {
        tTop /= f;
        t /= f;
    }
    if (!wall.IsXQiang() || (vxcommon::CompareDbl(tTop, 0.0) == 0 && vxcommon::CompareDbl(tTop, t) == 0))
        return 1;

    const CGeBorder centre = wall.GetLCent();
    const AcGeVector3d v = centre.GetVectorLCent();
    const AcGeVector3d n(-v.y, v.x, 0.0);

    LineBG bg;
    if (!ReadLineBG(wallId, bg))
        return 0;
    const double maxTop = std::max(bg.startDing, bg.endDing);
    const double minBottom = std::min(bg.startDi, bg.endDi);

    const AcGeVector3d dn = d.normal();
    auto face = [&](double along, double side) {
        CGeBorder line = centre;
        line.Move(dn * (along / f));
        line.MoveByZoom(n, side);
        return line.GetPointLCent();
    };
    plus = face(maxTop, tTop / 2) - face(minBottom, t / 2);
    minus = face(maxTop, -tTop / 2) - face(minBottom, -t / 2);
    return 1;
}

// Where the line from p along dir meets plane; false when it runs parallel.
bool MeetPlane(const AcGePoint3d& p, const AcGeVector3d& dir, const AcGePlane& plane, AcGePoint3d& out)
{
    const double denom = plane.normal().dotProduct(dir);
    if (std::abs(denom) < DePrecision::kParallelPlaneDot)
        return false;
    const double t = plane.normal().dotProduct(plane.pointOnPlane() - p) / denom;
    out = p + dir * t;
    return true;
}

// The sides named after "$" in a beam finish's line information, joined by
// "|" (items without exactly one "$" are left out).
CString LineInfoSides(const CString& info)
{
    CString out;
    const std::wstring text = info.GetString();
    size_t pos = 0;
    while (pos <= text.size()) {
        const size_t bar = std::min(text.find(L'|', pos), text.size());
        const std::wstring item = text.substr(pos, bar - pos);
        const size_t dollar = item.find(L'$');
        if (dollar != std::wstring::npos && item.find(L'$', dollar + 1) == std::wstring::npos) {
            if (!out.IsEmpty())
                out += L"|";
            out += CString(item.substr(dollar + 1).c_str());
        }
        pos = bar + 1;
    }
    return out;
}

} // namespace

void SetParmIdentity(CVxEntParm& parm, const AcDbObjectId& id)
{
    parm.SetComId(ZQPubFun::GetComIdFromObjId(id));
    parm.SetComtype(ZQPubFun::GetComTypeFromObjId(id));
    parm.SetHandle(id.handle());
}

CVxEntParm* CTransportPropForLineTypeDe::CreateCalParm(int kind, const AcDbObjectId& id)
{
    if (!IsEntOfClass<CVxAcOneLineEnt>(id))
        return nullptr;
    if (IsEntOfClass<CVxAcWallDerocate>(id))
        return BuildWallDerocateParm(kind, id);
    if (IsEntOfClass<CVxAcPoleDerocate>(id))
        return BuildPoleDerocateParm(kind, id);
    if (IsEntOfClass<CVxAcBwc>(id))
        return BuildBwcParm(kind, id);
    if (IsEntOfClass<CVxAcLiangDerocate>(id))
        return BuildLiangDerocateParm(kind, id);
    return nullptr;
}

int CTransportPropForLineTypeDe::GetValidSegment(AcGePoint3d& start, AcGePoint3d& end, double& bulge,
                                                  int& freedomDraw)
{
    // A data error of the quantity side leaves the function; anything else
    // is this function's failure.
    CPropException* thrown = nullptr;
    const int result = DePubFun::Stamped(L"\n FILE:ComPropMetope_Cylinder 16/4/2008 15:43", [&]() -> int {
        try {
            CShortLineTypeData data;
            if (!data.ReadFromEnt(m_curEnt))
                return 0;
            AcArray<AcGePoint3d> pts;
            AcArray<double> bulges;
            if (!data.GetSegPoints(pts, bulges))
                return 0;
            if (pts.length() != 2)
                throw new CPropException(L"严重错误:发现非法的<<线性>>装饰构件!", 0);
            const double length = CGeBorder(pts[0], pts[1], bulges.isEmpty() ? 0.0 : bulges[0]).GetLength();
            if (!(length >= VxFun::geo::CalTol())) {
                VxFun::oth::VxAcutPrintf(L"发现<<0长度>>装饰构件!!", kUnit, __LINE__);
                throw new CPropException(L"严重错误:发现非法的<<0长度>>装饰构件!", 0);
            }
            start = pts[0];
            end = pts[1];
            bulge = bulges.isEmpty() ? 0.0 : bulges[0];
            freedomDraw = data.IsFreedomDraw();
            return 1;
        } catch (CPropException* e) {
            thrown = e;
            return 0;
        }
    });
    if (thrown)
        throw thrown;
    return result;
}

int CTransportPropForLineTypeDe::GetLineDeVectorOut(const AcDbObjectId& id, AcGeVector3d& out)
{
    if (!IsEntOfClass<CVxAcBwc>(id) && !IsEntOfClass<CVxAcWallDerocate>(id) && !IsEntOfClass<CVxAcPoleDerocate>(id))
        return 0;
    TVxAcDbOpenAcTion<CVxAcOneLineEnt> guard;
    const CVxAcOneLineEnt* ent = OpenForRead(guard, id, __LINE__);
    if (!ent)
        return 0;
    out = ent->GetVectorOut();
    return 1;
}

CWallDerocateParm* CTransportPropForLineTypeDe::BuildWallDerocateParm(int, const AcDbObjectId& id)
{
    auto parm = std::make_unique<CWallDerocateParm>();
    {
        TVxAcDbOpenAcTion<CVxAcWallDerocate> guard;
        const CVxAcWallDerocate* ent = OpenForRead(guard, id, __LINE__);
        if (!ent)
            return nullptr;
        AcDbObjectId attached;
        if ((ent->IsQiangQun() || ent->IsTiJiao()) && ent->GetAttachWallDe(attached) && attached.isValid())
            parm->m_attachWallDeHandle = attached.handle();
    }
    SetParmIdentity(*parm, id);

    m_curEnt = id;
    FillElevationBlock(*parm, id, true);
    if (!GetValidSegment(parm->m_start, parm->m_end, parm->m_bulge, parm->m_freedomDraw))
        return nullptr;
    const CGeBorder border(parm->m_start, parm->m_end, parm->m_bulge);
    if (border.IsNull())
        throw new CPropException(L"0长度装饰!", 0);
    GetLineDeVectorOut(id, parm->m_vectorOut);

    // The host; a finish on insulation stands on the wall behind the layer.
    AcDbObjectId host, layer, wall;
    bool onBwc = false;
    CWallReDe::GetZxIdFromWallDe(id, host);
    if (IsEntOfClass<CVxAcBwc>(host)) {
        layer = host;
        onBwc = CWallReDe::GetZxIdFromBwc(layer, wall) == 1;
    } else {
        wall = host;
    }
    FillWallAxis(wall, parm->GetBGHighMost(), parm->GetBGLowMost(), parm->m_wallStart, parm->m_wallEnd, *parm);

    // The room's component and the segments of all its wall finishes.
    AcDbObjectId room;
    CString attr;
    if (DePubFun::GetFjOfDecorate(id, room, attr)) {
        DePubFun::GetComIdOfEnt(room, parm->m_roomComId);
        AcArray<AcDbObjectId> wallDes, ceilings;
        AcDbObjectId floor;
        DePubFun::GetFjDeRelation(room, wallDes, floor, ceilings);
        for (const AcDbObjectId& de : wallDes) {
            CShortLineTypeData data;
            AcArray<AcGePoint3d> pts;
            AcArray<double> bulges;
            if (data.ReadFromEnt(de) && data.GetSegPoints(pts, bulges) && pts.length() == 2)
                parm->m_roomBorders.push_back(new CGeBorder(pts[0], pts[1], bulges.isEmpty() ? 0.0 : bulges[0]));
        }
    }
    if (wall.isValid())
        parm->m_hostHandle = wall.handle();

    // How far the finish stands off the wall's axis, or off its face.
    const bool offset = DePubFun::IsOffsetWallDe(id) != 0;
    parm->m_offFace = offset || onBwc ? 1 : 0;
    double distance = 1.0;
    if (offset) {
        int value = 1;
        if (!DePubFun::GetOffsetWallOfDe(id, value))
            value = 1;
        distance = value;
    } else if (onBwc) {
        if (!DePubFun::GetOneLineWidth(layer, distance))
            distance = 1.0;
    } else if (IsEntOfClass<CVxAcWall>(wall)) {
        const CGeBorder axis = CGeLineOpr::Instance()->CreateBorder(wall);
        if (!axis.IsNull()) {
            const AcGePoint3d mid = border.GetPointLCent();
            AcGePoint3d flatMid(mid.x, mid.y, 0.0);
            const AcGePoint3d near = axis.GetClosestPoint(flatMid);
            distance = AcGeVector3d(flatMid.x - near.x, flatMid.y - near.y, 0.0).length();
            const double t = DePubFun::GetWallThickness(wall);
            if (distance > DePrecision::kBoxMargin + t / 2 &&
                CGeLineOpr::Instance()->IsParallel(axis, border, DePrecision::kParallelAngle, DePrecision::kPointTol)) {
                distance -= t / 2;
                parm->m_offFace = 1;
            }
        }
    }
    parm->m_moveVector = parm->m_vectorOut * distance;

    TVxAcDbOpenAcTion<CVxAcWall> guard;
    if (const CVxAcWall* w = OpenForRead(guard, wall, __LINE__)) {
        parm->m_slanted = w->IsXQiang();
        parm->m_wallDir = w->GetVctDir();
        if (parm->m_slanted && !ComputeLeanVectors(*w, wall, true, parm->m_leanPlus, parm->m_leanMinus))
            return nullptr;
    }
    return parm.release();
}

CBwcParm* CTransportPropForLineTypeDe::BuildBwcParm(int, const AcDbObjectId& id)
{
    if (!IsEntOfClass<CVxAcBwc>(id))
        return nullptr;
    auto parm = std::make_unique<CBwcParm>();
    SetParmIdentity(*parm, id);
    m_curEnt = id;
    FillElevationBlock(*parm, id, false);
    // A layer without a readable segment has no geometry to compute from:
    // the quantity side gets nothing rather than a layer without length.
    if (!GetValidSegment(parm->m_start, parm->m_end, parm->m_bulge, parm->m_freedomDraw))
        return nullptr;
    const CGeBorder border(parm->m_start, parm->m_end, parm->m_bulge);
    if (border.IsNull())
        return nullptr;
    GetLineDeVectorOut(id, parm->m_vectorOut);

    AcDbObjectId wall;
    CWallReDe::GetZxIdFromBwc(id, wall);
    FillWallAxis(wall, parm->GetBGHighMost(), parm->GetBGLowMost(), parm->m_wallStart, parm->m_wallEnd, *parm);
    if (wall.isValid())
        parm->m_hostHandle = wall.handle();
    parm->m_offFace = DePubFun::IsOffsetWallDe(id) ? 1 : 0;
    parm->m_moveVector = parm->m_vectorOut * 1.0;

    TVxAcDbOpenAcTion<CVxAcWall> guard;
    if (const CVxAcWall* w = OpenForRead(guard, wall, __LINE__)) {
        parm->m_slanted = w->IsXQiang();
        parm->m_wallDir = w->GetVctDir();
        if (parm->m_slanted && !ComputeLeanVectors(*w, wall, false, parm->m_leanPlus, parm->m_leanMinus))
            return nullptr;
    }
    return parm.release();
}

CPoleDerocateParm* CTransportPropForLineTypeDe::BuildPoleDerocateParm(int, const AcDbObjectId& id)
{
    if (!IsEntOfClass<CVxAcPoleDerocate>(id))
        return nullptr;
    auto parm = std::make_unique<CPoleDerocateParm>();
    SetParmIdentity(*parm, id);
    m_curEnt = id;
    FillElevationBlock(*parm, id, false);
    if (!GetValidSegment(parm->m_start, parm->m_end, parm->m_bulge, parm->m_freedomDraw))
        return nullptr;
    GetLineDeVectorOut(id, parm->m_vectorOut);

    // A column finish belongs to no room: its room stays -1 (the room
    // lookup knows floors, ceilings and wall finishes only).
    AcDbObjectId column;
    if (DePubFun::GetPoleOfPoleDe(id, column) && column.isValid())
        parm->m_hostHandle = column.handle();
    TVxAcDbOpenAcTion<CVxAcPole> guard;
    if (const CVxAcPole* pole = OpenForRead(guard, column, __LINE__)) {
        parm->m_slanted = pole->IsXZhu();
        parm->m_poleDir = pole->GetVctDir();
        parm->m_topSectionSize = pole->GetTopJmSize();
    }
    return parm.release();
}

CLiangDerocateParm* CTransportPropForLineTypeDe::BuildLiangDerocateParm(int, const AcDbObjectId& id)
{
    auto parm = std::make_unique<CLiangDerocateParm>();
    CGeBorder beamBorder;
    AcDbDatabase* db = nullptr;
    {
        TVxAcDbOpenAcTion<CVxAcLiangDerocate> guard;
        const CVxAcLiangDerocate* ent = OpenForRead(guard, id, __LINE__);
        if (!ent)
            return nullptr;
        parm->m_hostHandle = ent->GetLianghd();
        parm->m_dir = (ent->GetEndPoint() - ent->GetBeginPoint()).normal();
        parm->m_lineInfo = LineInfoSides(ent->GetLineInfo());
        beamBorder = ent->GetLiangbrd();
        db = id.database();
    }
    SetParmIdentity(*parm, id);
    parm->m_beamBorder = beamBorder;

    AcDbObjectId beam;
    VxFun::cad::Handle2Id(db, parm->m_hostHandle, beam);
    double bottomBegin = 0.0, bottomEnd = 0.0, topBegin = 0.0, topEnd = 0.0;
    BGOpr::GetDiBGAtPoint(beam, beamBorder.GetBeginPt(), bottomBegin, 0);
    BGOpr::GetDiBGAtPoint(beam, beamBorder.GetEndPt(), bottomEnd, 0);
    BGOpr::GetDingBGAtPoint(beam, beamBorder.GetBeginPt(), topBegin, 0);
    BGOpr::GetDingBGAtPoint(beam, beamBorder.GetEndPt(), topEnd, 0);

    TVxAcDbOpenAcTion<CVxAcLiang> guard;
    const CVxAcLiang* liang = OpenForRead(guard, beam, __LINE__);
    if (!liang)
        return nullptr;
    const double highest = liang->IsGLiang() ? std::min(topBegin, topEnd) + liang->GetGongGao() : std::max(topBegin, topEnd);
    parm->SetBGLowMost(std::min(bottomBegin, bottomEnd));
    parm->SetBGHighMost(highest);
    return parm.release();
}

int CTransportPropForLineTypeDe::GetXQiangBorderOfDe(const AcDbObjectId& host, const AcGePlane& top,
                                                      const AcGePlane& bottom, CGeBorder& border)
{
    if (IsEntOfClass<CVxAcWall>(host)) {
        TVxAcDbOpenAcTion<CVxAcWall> guard;
        const CVxAcWall* wall = OpenForRead(guard, host, __LINE__);
        return wall ? GetXQiangBorder(*wall, top, bottom, border) : 0;
    }
    AcDbObjectIdArray walls;
    {
        TVxAcDbOpenAcTion<CVxAcBwc> guard;
        const CVxAcBwc* bwc = OpenForRead(guard, host, __LINE__);
        if (!bwc)
            return 0;
        bwc->GetAttach(walls);
    }
    for (const AcDbObjectId& w : walls) {
        TVxAcDbOpenAcTion<CVxAcWall> guard;
        if (const CVxAcWall* wall = OpenForRead(guard, w, __LINE__))
            return GetXQiangBorder(*wall, top, bottom, border);
    }
    return 0;
}

int CTransportPropForLineTypeDe::GetXQiangBorder(const CVxAcWall& wall, const AcGePlane& top,
                                                  const AcGePlane& bottom, CGeBorder& border)
{
    if (!wall.IsXQiang())
        return 0;
    const double b = wall.GetLeanAngBegin();
    const double e = wall.GetLeanAngEnd();
    const AcGeVector3d d = wall.GetVctDir();
    const AcGeVector3d v = wall.GetLCent().GetVectorLCent();
    const AcGeVector3d axis = d.crossProduct(v);
    if (axis.isZeroLength())
        return 0;
    AcGeVector3d dBegin = d, dEnd = d;
    if (vxcommon::CompareDbl(b, 0.0) != 0)
        dBegin.rotateBy(-b, axis);
    if (vxcommon::CompareDbl(e, 0.0) != 0)
        dEnd.rotateBy(e, axis);

    const AcGePoint3d p0 = border.GetBeginPt();
    const AcGePoint3d p1 = border.GetEndPt();
    const AcGeVector3d left(-v.y, v.x, 0.0);
    if ((p1 - p0).isZeroLength() || left.isZeroLength())
        return 0;
    const AcGePlane reference(p0, p1, p0 + left.normal() * 100.0);

    const AcGeVector3d dir = (p1 - p0).normal();
    bool against = false;
    if (dir.isEqualTo(v.normal()))
        against = false;
    else if (dir.isEqualTo(-v.normal()))
        against = true;
    else
        return 0;
    const AcGePoint3d s = against ? p1 : p0;
    const AcGePoint3d f = against ? p0 : p1;

    // From a point along its lean to the plane, then back along the wall's
    // direction to the finish's vertical plane; z dropped.
    auto onFace = [&](const AcGePoint3d& from, const AcGeVector3d& lean, const AcGePlane& plane, AcGePoint3d& out) {
        AcGePoint3d q;
        if (!MeetPlane(from, lean, plane, q) || !MeetPlane(q, d, reference, out))
            return false;
        out.z = 0.0;
        return true;
    };
    AcGePoint3d topS, topF, botS, botF;
    if (!onFace(s, dBegin, top, topS) || !onFace(f, dEnd, top, topF) || !onFace(s, dBegin, bottom, botS) ||
        !onFace(f, dEnd, bottom, botF))
        return 0;
    CGeBorder result(vxcommon::CompareDbl(b, 0.0) < 0 ? botS : topS, vxcommon::CompareDbl(e, 0.0) < 0 ? botF : topF,
                     border.GetBulge());
    if (against)
        result.Reverse();
    border = result;
    return 1;
}

void RemapHostHandles(AcDbDatabase* db, AcRxClass* cls, const wchar_t* record, int slot,
                      const CMapA2BArray<AcDbHandle, AcDbHandle>& map)
{
    AcDbObjectIdArray ids;
    ZQPubFun::GetObjsOfKey(db, cls, ids);
    for (const AcDbObjectId& id : ids) {
        CGjRelate relation(record, db);
        relation.GetDataFrom(id);
        AcDbHandle old;
        if (!relation.GetHandle(slot, old))
            continue;
        const int at = map.FindKey(old);
        if (at < 0)
            continue;
        relation.SetHandle(slot, map.GetValueAt(at));
        relation.SetDataTo(id);
    }
}

int UpdateComIdsFromRooms(AcDbDatabase* db)
{
    AcDbObjectIdArray wallDes, ceilings, floors;
    ZQPubFun::GetObjsOfKey(db, CVxAcWallDerocate::desc(), wallDes);
    ZQPubFun::GetObjsOfKey(db, CVxAcCeiling::desc(), ceilings);
    ZQPubFun::GetObjsOfKey(db, CVxAcFloor::desc(), floors);
    AcArray<AcDbObjectId> finishes = wallDes;
    finishes.append(ceilings);
    finishes.append(floors);
    return CDecorateLogic::Instance()->UpdateComIdOfDes(finishes);
}

int CTransportPropForLineTypeDe::UpgradeByWall(AcDbDatabase* db, const CMapA2BArray<AcDbHandle, AcDbHandle>& map)
{
    RemapHostHandles(db, CVxAcWallDerocate::desc(), RelationSlots::kWallDeRecord, RelationSlots::kWallDeHostSlot, map);
    RemapHostHandles(db, CVxAcBwc::desc(), RelationSlots::kBwcRecord, RelationSlots::kBwcHostSlot, map);
    return UpdateComIdsFromRooms(db);
}

// ---- registration ---------------------------------------------------------------

namespace {

CTransportProp* g_lineTransport = nullptr;
CTransportProp* g_areaTransport = nullptr;

void Register(CTransportProp*& slot, CRuntimeClass* cls, std::initializer_list<int> types, int tree)
{
    if (slot)
        return;
    auto* prop = static_cast<CTransportProp*>(cls->CreateObject());
    for (int type : types)
        prop->RegistComtype(type);
    if (!CDataTransportManager::Instance()->RegisterTreeProps(prop, tree)) {
        delete prop;
        return;
    }
    slot = prop;
}

void Withdraw(CTransportProp*& slot, int tree)
{
    if (!slot)
        return;
    CDataTransportManager::Instance()->UnRegisterTreeProps(slot, tree);
    delete slot;
    slot = nullptr;
}

} // namespace

void RegisterLineTypeTransport()
{
    Register(g_lineTransport, RUNTIME_CLASS(CTransportPropForLineTypeDe), {712, 704, 705, 703, 706, 707, 713},
             CDataTransportManager::MODULE_LINE_DE);
}

void RegisterAreaTypeTransport()
{
    Register(g_areaTransport, RUNTIME_CLASS(CTransportPropForAreaTypeDe), {702, 711, 710, 701},
             CDataTransportManager::MODULE_AREA_DE);
}

void UnRegisterLineTypeTransport() { Withdraw(g_lineTransport, CDataTransportManager::MODULE_LINE_DE); }
void UnRegisterAreaTypeTransport() { Withdraw(g_areaTransport, CDataTransportManager::MODULE_AREA_DE); }

} // namespace MeasureDe
