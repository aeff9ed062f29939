// Input service: the object, points in a region, drawn outlines and
// rectangles, the edge pick of an outline and the tilt input.
#include "CDerocateHIM.h"

#include "CDlgLean.h"
#include "CDlgPtCreate.h"
#include "DeResources.h"
#include "DlgCreateFjFun.h"

#include "acad/AcApResourceHandleScope.h"

#include "acad/AcEdCommandLine.h"
#include "acad/VXMessageBox.h"
#include "acad/adscodes.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "common/DePrecision.h"
#include "common/DeSelection.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/BGOpr.h"
#include "qvlogikernel/CEntBG.h"
#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxarxbase/CVertexManager.h"
#include "vxarxbase/VxFunObject.h"
#include "vxcomsservice/CComsService.h"
#include "logic/DecorateLogic.h"
#include "qvlogikernel/CEraseEnt.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/CAreaOprFast.h"
#include "qvlogikernel/CVXGeoOpr.h"
#include "qvlogikernel/CVxLayerManager.h"
#include "qvlogikernel/VxFunEnt.h"
#include "projectdb/ProjectVar.h"
#include "vxarxbase/CDrawPLine.h"
#include "vxarxbase/CDrawRec.h"
#include "vxarxbase/CHideEnt.h"
#include "vxarxbase/CHideVXOsnap.h"
#include "vxarxbase/VxUserInput.h"
#include "vxcadbase/VxPoly.h"
#include "vxcadbase/vxcommon.h"

namespace {

CDerocateHIM* g_instance = nullptr;

// Below this area (square drawing units) a drawn outline is no finish.
constexpr double kMinOutlineArea = DePrecision::kMinOutlineArea;

constexpr UINT kInfoBox = 64; // MB_ICONINFORMATION
constexpr UINT kPlainBox = 0;

// The area of a polyline entity, unsigned (a clockwise outline counts as
// much as a counter-clockwise one); 0 when it does not open as one.
double OutlineArea(const AcDbObjectId& id)
{
    AcDbPolyline* pl = nullptr;
    if (acdbOpenObject(pl, id, AcDb::kForRead) != Acad::eOk)
        return 0.0;
    double area = 0.0;
    if (pl->getArea(area) != Acad::eOk)
        area = 0.0;
    pl->close();
    return area;
}

// The "是否边界都可见" check of the options dialog the flag names; 0 when
// that dialog is not open.
int BoundVisibleCheck(int dlgFlag)
{
    return dlgFlag == 1 ? GetDlgCreateFjBoundVisible() : GetDlgPtCreateBoundVisible();
}

} // namespace

CDerocateHIM* CDerocateHIM::Instance()
{
    if (!g_instance)
        g_instance = new CDerocateHIM();
    return g_instance;
}

void CDerocateHIM::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

// ---- point inside a region --------------------------------------------------------

int CDerocateHIM::GetPtInArea(AcGePoint3d& pt, int dlgFlag)
{
    const CHideVXOsnap noSnaps;
    const int mode = BoundVisibleCheck(dlgFlag);
    CDecorateLogic* logic = CDecorateLogic::Instance();
    for (;;) {
        // Collected at each prompt: the view may have moved since the last
        // one, and in view mode walls outside the first view count too.
        AcArray<AcDbObjectId> wallsAndOpenings, columns;
        logic->GetPickTestObjs(mode, wallsAndOpenings, columns);
        AcGePoint3d picked;
        const int status = VxFun::cad::VxAcedGetPoint(L"\n 请选择区域内一点:", picked);
        if (status != RTNORM)
            return status;
        if (!DePubFun::IsPtOnPoleWallOrMKQ(wallsAndOpenings, picked) && !DePubFun::IsPtOnPoleWallOrMKQ(columns, picked)) {
            pt = picked;
            return RTNORM;
        }
        UIFunction::VXMessageBox(L"点在墙或柱内，请重新选择!", L"", kInfoBox);
    }
}

// ---- outlines and rectangles --------------------------------------------------------

int CDerocateHIM::DrawPLine(AcDbObjectId& id, int close)
{
    CDrawPLine draw(1, 0x1111);
    draw.SetCanInterSelf(0);
    if (!draw.DoLxDraw())
        return 0;
    AcDbObjectId drawn;
    if (!draw.GetZxId(drawn, 1))
        return 0;
    if (close == 1)
        VxPoly::SetClose(drawn, 1);
    id = drawn;
    return 1;
}

int CDerocateHIM::DrawAreaFree(AcDbObjectId& id, unsigned int crossBoxFlags)
{
    AcDbObjectId drawn;
    if (!DrawPLine(drawn, 1))
        return 0;
    const double area = OutlineArea(drawn);
    if (vxcommon::CompareDbl(area, 0.0) == 0 || area < kMinOutlineArea) {
        id = drawn; // the figure stays for the caller to erase
        return 0;
    }
    VxPoly::SetClose(drawn, 1);
    id = drawn;
    if (CVXGeoOpr::IsSelfIntersect(drawn)) {
        UIFunction::VXMessageBox(L"闭合后自相交!", L"", crossBoxFlags);
        return 0;
    }
    return 1;
}

int CDerocateHIM::DrawFjFree(AcDbObjectId& id) { return DrawAreaFree(id, kInfoBox); }
int CDerocateHIM::DrawLdmFree(AcDbObjectId& id) { return DrawAreaFree(id, kPlainBox); }
int CDerocateHIM::DrawTpFree(AcDbObjectId& id) { return DrawAreaFree(id, kInfoBox); }
int CDerocateHIM::DrawWmFree(AcDbObjectId& id) { return DrawAreaFree(id, kPlainBox); }

int CDerocateHIM::DrawAreaRect(AcDbObjectId& id)
{
    CDrawRec rec;
    const int drawn = rec.DoDrawRec();
    AcDbObjectId got;
    const int hasId = rec.GetId(got);
    if (hasId)
        id = got;
    return drawn && hasId ? 1 : 0;
}

int CDerocateHIM::DrawFjRect(AcDbObjectId& id) { return DrawAreaRect(id); }
int CDerocateHIM::DrawLdmRect(AcDbObjectId& id) { return DrawAreaRect(id); }
int CDerocateHIM::DrawTpRect(AcDbObjectId& id) { return DrawAreaRect(id); }
int CDerocateHIM::DrawWmRect(AcDbObjectId& id) { return DrawAreaRect(id); }

int CDerocateHIM::DrawDeFree(AcDbObjectId& id) { return DrawPLine(id, 0); }
int CDerocateHIM::DrawGgzsFree(AcDbObjectId& id) { return DrawPLine(id, 0); }

// ---- regions around a click ----------------------------------------------------------

namespace {

// Allows exploding for a scope and puts the project's setting back.
class CPermitExplode {
public:
    CPermitExplode() : m_saved(CProjectVar::Instance()->IsPermitExplode()) { CProjectVar::Instance()->SetPermitExplode(1); }
    ~CPermitExplode() { CProjectVar::Instance()->SetPermitExplode(m_saved); }
    CPermitExplode(const CPermitExplode&) = delete;
    CPermitExplode& operator=(const CPermitExplode&) = delete;

private:
    int m_saved;
};

} // namespace

int CDerocateHIM::GetAreaPoly(int finishComType, AcDbPolyline& pl)
{
    AcArray<int> shown = {301, 302, 303, 304, 305, 307, 308, 309, 201, 202, 203, 204};
    shown.append(finishComType);
    CVxLayerManager layers;
    layers.ShowLayersOnlyExcludeCAD(shown);
    CEraseEnt lines;
    {
        const CPermitExplode permit;
        if (!VxFun::ent::GetLine_Around(L"点击目标区域...", 1, lines.GetIds()))
            return 0;
    }
    CArray<CGeBorder> borders;
    for (const AcDbObjectId& id : lines.GetIds())
        borders.Add(CGeLineOpr::Instance()->CreateBorder(id));
    CArray<CGeArea> areas;
    CAreaOprFast::AnalyseAreas(borders, areas, 0);
    lines.EraseAll();
    if (areas.GetSize() != 1)
        return 0;
    areas[0].GetPoly(pl);
    return 1;
}

int CDerocateHIM::GetLdmAreaPoly(AcDbPolyline& pl) { return GetAreaPoly(702, pl); }
int CDerocateHIM::GetTpAreaPoly(AcDbPolyline& pl) { return GetAreaPoly(710, pl); }
int CDerocateHIM::GetWmAreaPoly(AcDbPolyline& pl) { return GetAreaPoly(711, pl); }

// ---- tilt of a ceiling or roof ---------------------------------------------------------

namespace {

// A lift point this close to the base line lies on it.
constexpr double kOnBaseLineTol = DePrecision::kOnBaseLineTol;
// The size of the lift point's mark.
constexpr double kLiftMarkSize = 200.0;

} // namespace

int CDerocateHIM::GetLeanInfo(AcRxClass* kind, const CString& entityPrompt, const CString& edgePrompt,
                              AcDbObjectId& id, AcGePoint3d& baseStart, AcGePoint3d& baseEnd, AcGePoint3d& liftPt,
                              double& baseBG, double& angle)
{
    AcDbObjectId picked;
    AcGePoint3d at;
    if (VxFun::cad::SingleSel(picked, at, entityPrompt) != RTNORM)
        return 0;
    // Only the kind asked for: a floor picked for a ceiling is not tilted.
    if (!VxFun::ent::IsKindOf(picked, kind))
        return 0;
    CEraseEnt temporary;
    AcArray<int> edge;
    if (SelAreaEdge(picked, temporary.GetIds(), edge, true, edgePrompt) != RTNORM || edge.isEmpty())
        return 0;
    const AcDbObjectId baseLine = temporary.GetIds()[edge.first()];
    VxFun::ent::HighLight(baseLine, true);
    const CGeBorder base = CGeLineOpr::Instance()->CreateBorder(baseLine);
    AcGePoint3d lift;
    for (;;) {
        if (VxFun::cad::VxAcedGetPoint(L"\n 请选择抬起点:", lift) != RTNORM)
            return 0;
        if (!VxFun::geo::IsSameLine(base.GetBeginPt(), base.GetEndPt(), lift, kOnBaseLineTol))
            break;
        acutPrintf(L"点不能在基线上");
    }
    CVertexManager marks;
    marks.AddVertex(lift, kLiftMarkSize);

    boost::shared_ptr<CEntBG> bg;
    if (!BGOpr::GetEntBG(picked, bg) || !bg)
        return 0;
    const int comId = ZQPubFun::GetComIdFromObjId(picked);
    // The dialog shows project elevations when the component service says
    // so and takes the storey's elevation off again on OK: the starting
    // value is given in the same reference, so OK without a change keeps
    // the plane where it is.
    int storeyBase = 0, absFlag = 0;
    const bool project =
        CComsService::GetCurFloorBGInfo_ComType(CZQComponentManager::GetComType(comId), CComsService::kCurrentFloor,
                                                storeyBase, absFlag) &&
        absFlag == 1;
    double startBG = 0.0;
    const CEntBG::BGREFMODE ref = static_cast<CEntBG::BGREFMODE>(bg->GetBGRefMode());
    bg->GetBGAtPoint(CEntBG::BGMODE_DI, base.GetBeginPt(), startBG, ref);
    if (project)
        startBG += storeyBase;

    const AcApResourceHandleScope resources(GetDeResourceHandle()); // popped after the dialog is gone
    CDlgLean dlg(nullptr);
    dlg.SetBaseBG(startBG);
    dlg.SetComId(comId);
    if (dlg.DoModal() != IDOK)
        return 0;
    id = picked;
    baseStart = base.GetBeginPt();
    baseEnd = base.GetEndPt();
    liftPt = lift;
    baseBG = dlg.GetBaseBG();
    angle = dlg.GetLeanAngle();
    return 1;
}

int CDerocateHIM::GetLeanTpInfo(AcDbObjectId& id, AcGePoint3d& baseStart, AcGePoint3d& baseEnd, AcGePoint3d& liftPt,
                                double& baseBG, double& angle)
{
    return GetLeanInfo(CVxAcCeiling::desc(), L"\n 请选择天棚:", L"\n 选择天棚的某一条边:", id, baseStart, baseEnd,
                       liftPt, baseBG, angle);
}

int CDerocateHIM::GetLeanWmInfo(AcDbObjectId& id, AcGePoint3d& baseStart, AcGePoint3d& baseEnd, AcGePoint3d& liftPt,
                                double& baseBG, double& angle)
{
    return GetLeanInfo(CVxAcRoof::desc(), L"\n 请选择屋面:", L"\n 选择屋面的某一条边:", id, baseStart, baseEnd,
                       liftPt, baseBG, angle);
}

// ---- edges of an outline ------------------------------------------------------------

int CDerocateHIM::SelAreaEdge(const AcDbObjectId& id, AcArray<AcDbObjectId>& edges, AcArray<int>& picked,
                              bool single, const CString& prompt)
{
    const CHideVXOsnap noSnaps;
    const VxCls::ent::CHideEnt hidden(id);
    if (!CGeLineOpr::Instance()->ExplodeToLineAndArc(id, edges))
        return RTERROR;
    return VxFun::user::SelectObjsIn(edges, picked, single, prompt);
}
