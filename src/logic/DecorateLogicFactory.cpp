// Finish entity factories, the component layer rule, and the operations
// that re-component or refit existing finishes.
//
// Every factory runs the same steps: refuse a degenerate outline or border;
// make the entity and give it its component (a refused component id ends
// here); name it after the component and put it on the component's layer;
// set its geometry and label; append it to the working drawing; tie a line
// finish to its host. The new entity is held by a unique_ptr until the
// append hands it to the drawing, so every refusal frees it and adds
// nothing.
#include "common/DePrecision.h"
#include "DecorateLogic.h"

#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "common/TVxAcDbOpenAcTion.h"
#include "common/WithOpen.h"

#include "acad/AcEdCommandLine.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "acge/AcGeTol.h"
#include "modelwall/CWallReDe.h"
#include "projectdb/ComponentsContainer.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CEraseEnt.h"
#include "qvlogikernel/PoleReDe.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxarxbase/VxFunObject.h"
#include "vxarxbase/VxLayer.h"
#include "vxcadbase/VxPoly.h"
#include "vxcomsservice/CComsService.h"
#include "vxzqgjdata/GjParamZs.h"

#include <cerrno>
#include <climits>
#include <cwchar>
#include <memory>

namespace {

const wchar_t* const kUnit = L".\\DecorateLogic";

// Default layers of the finish kinds.
const wchar_t* const kRoomLayer = L"VX_房间";
const wchar_t* const kFloorLayer = L"VX_楼地面";
const wchar_t* const kCeilingLayer = L"VX_天棚";
const wchar_t* const kRoofLayer = L"VX_屋面";
const wchar_t* const kWallDeLayer = L"VX_墙装饰";
const wchar_t* const kLiangDeLayer = L"VX_梁装饰";
const wchar_t* const kBwcLayer = L"VX_保温层";
const wchar_t* const kPoleDeLayer = L"VX_柱装饰";
// The layer the component rule resolves for a room's ceiling or floor when
// it is re-componented; nothing is placed on it.
const wchar_t* const kFaceDeLayer = L"VX_面装饰";

constexpr double kPointPolyTol = DePrecision::kPointTol;    // an outline within this of one point is degenerate
constexpr double kEqualPointTol = DePrecision::kPointTol;   // vertex clean-up of floors, ceilings and roofs
constexpr double kMinWallDeLength = DePrecision::kMinWallDeLength;
constexpr double kMinRoomWallDeSpan = DePrecision::kPointTol;
constexpr double kMinSlabPieceArea = DePrecision::kMinSlabPieceArea;
constexpr double kTextHeight = 100.0;

// Clean-up modes of RemoveVertexNotNeed.
constexpr int kCleanDrawn = 1;     // an outline drawn by the user
constexpr int kCleanGenerated = 3; // an outline found by the program

// The new entity: owned here until the drawing takes it.
template <class T>
using NewEnt = std::unique_ptr<T>;

// A new entity of class T carrying comId; null when the entity refuses the
// component id (freed again).
template <class T>
NewEnt<T> MakeEntOfCom(int comId)
{
    NewEnt<T> ent(new T());
    if (!ent->SetComId(comId))
        return nullptr;
    return ent;
}

// Name and layer (sub-entities included, hidden layers not allowed). A
// layer the drawing lacks leaves the entity on its layer.
void SetNameAndLayer(CVxAcEntity& ent, const CString& name, const CString& layer)
{
    ent.SetName(name);
    ent.setLayer(layer, true, false);
}

// Hands the entity to the working drawing. 1 and id when it took it (the
// pointer is released); 0 when it did not (the pointer still owns it).
template <class T>
int AppendToWorkingDb(NewEnt<T>& ent, AcDbObjectId& id)
{
    AcDbObjectId newId;
    if (!ZQPubFun::AppendToDb(ent.get(), newId, acdbHostApplicationServices()->workingDatabase()))
        return 0;
    ent.release(); // the drawing owns it now
    id = newId;
    return 1;
}

void SetLineGeometry(CVxAcOneLineEnt& ent, const CGeBorder& border)
{
    ent.setStartPoint(border.GetBeginPt());
    ent.setEndPoint(border.GetEndPt());
    ent.SetBulge(border.GetBulge());
}

// The insulation width of a thickness text: its leading whole number ("50.7"
// gives 50). False for a text without leading digits or a value that is not
// positive: such a component gives no layer body.
bool ParseBwcWidth(const CString& text, double& width)
{
    const wchar_t* begin = text.GetString();
    wchar_t* end = nullptr;
    errno = 0;
    const long value = std::wcstol(begin, &end, 10);
    if (end == begin || value <= 0)
        return false;
    width = static_cast<double>(errno == ERANGE || value > INT_MAX ? INT_MAX : value);
    return true;
}

// The component's thickness as an insulation width; false (with a message
// naming the component) when it cannot be read.
bool GetBwcWidthOfCom(int comId, double& width)
{
    CString text;
    if (CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::ZQ_ParmType, GjParam::Zs::strHd, text) &&
        ParseBwcWidth(text, width))
        return true;
    acutPrintf(L"\n保温层构件\"%s\"的厚度\"%s\"不是正数，未生成保温层。",
               static_cast<const wchar_t*>(CZQComponentManager::GetComName(comId)),
               static_cast<const wchar_t*>(text));
    return false;
}

// Gives a wainscot or skirting its room's piece component, or frees it
// from the room when the room names none. 0 when the finish refuses the
// component id.
int SetPieceCom(const AcDbObjectId& id, int comId, const CString& name)
{
    if (comId > 0) {
        if (!ZQPubFun::SetComIdToObjId(id, comId))
            return 0;
        ZQPubFun::SetComName(id, name);
        return 1;
    }
    DePubFun::SetFreedomDrawOfEnt(id, 1);
    DePubFun::SetDrawNameOfDe(id, 1);
    return 1;
}

} // namespace

// ---- component layer rule ------------------------------------------------------

CString CDecorateLogic::GetComLayer(int comId, CString defaultLayer)
{
    ZQPubCls::GjLayerParam_T param;
    // Not tested: a component without layer parameters keeps the defaults.
    CComsService::GetGjLayerParamByComId(comId, param, CComsService::kCurrentFloor);
    const CString name = param.name.IsEmpty() ? defaultLayer : param.name;
    if (!VxLayer::HasLayer(name))
        VxLayer::CreateNewLayer(name, param.layerParam);
    return name;
}

// ---- area finishes ----------------------------------------------------------------

namespace {

// How one area factory cleans its outline and orders closing and label.
struct AreaRule {
    const wchar_t* defaultLayer;
    bool withTolerance; // clean with the equal-point tolerance 1.0, else the function's own
    int cleanMode;
    bool closeFirst; // ceilings close the outline before placing the label
};

// The area factory: checks and cleans the outline in place, makes the
// entity of class T and appends it.
template <class T>
int CreateAreaEnt(CDecorateLogic& logic, int comId, AcDbPolyline& outline, AcDbObjectId& id, const AreaRule& rule)
{
    if (VxPoly::IsPointPoly(outline, kPointPolyTol))
        return 0;
    if (rule.withTolerance)
        VxPoly::RemoveVertexNotNeed(outline, kEqualPointTol, rule.cleanMode);
    else
        VxPoly::RemoveVertexNotNeed(outline, rule.cleanMode);

    NewEnt<T> ent = MakeEntOfCom<T>(comId);
    if (!ent)
        return 0;
    SetNameAndLayer(*ent, CZQComponentManager::GetComName(comId), logic.GetComLayer(comId, rule.defaultLayer));
    if (!ent->SetBound(outline))
        return 0; // fewer than two vertices: no outline to carry
    if (rule.closeFirst) {
        ent->setClosed(1);
        ent->InitTextPosition(kTextHeight);
    } else {
        ent->InitTextPosition(kTextHeight);
        ent->setClosed(1);
    }
    return AppendToWorkingDb(ent, id);
}

int CleanModeOf(int generated) { return generated != 0 ? kCleanGenerated : kCleanDrawn; }

} // namespace

int CDecorateLogic::CreateRoomEnt(int comId, AcDbPolyline& outline, AcDbObjectId& id)
{
    return CreateAreaEnt<CVxAcRoom>(*this, comId, outline, id, {kRoomLayer, false, kCleanGenerated, false});
}

int CDecorateLogic::CreateFloorEnt(int comId, AcDbPolyline& outline, AcDbObjectId& id, int generated)
{
    return CreateAreaEnt<CVxAcFloor>(*this, comId, outline, id, {kFloorLayer, true, CleanModeOf(generated), false});
}

int CDecorateLogic::CreateCeilingEnt(int comId, AcDbPolyline& outline, AcDbObjectId& id)
{
    return CreateAreaEnt<CVxAcCeiling>(*this, comId, outline, id, {kCeilingLayer, true, kCleanGenerated, true});
}

int CDecorateLogic::CreateCeilingEntOfBan(int comId, AcDbPolyline& outline, AcDbObjectId slab, AcDbObjectId& id)
{
    const int made = CreateCeilingEnt(comId, outline, id);
    if (made && VxFun::ent::IsObjectValid(slab))
        DePubFun::SetBanOfCeiling(id, slab);
    return made;
}

int CDecorateLogic::CreateRoofEnt(int comId, AcDbPolyline& outline, AcDbObjectId& id, int generated)
{
    return CreateAreaEnt<CVxAcRoof>(*this, comId, outline, id, {kRoofLayer, true, CleanModeOf(generated), false});
}

namespace {

// The pieces of a slab's finish: one entity made by create for each area
// of at least kMinSlabPieceArea, tied to the slab by tieToSlab and drawn
// free. ids = the pieces made, in the areas' order.
template <class Create, class TieToSlab>
void CreatePiecesOfAreas(const CArray<CGeArea>& areas, const AcDbObjectId& slab, AcArray<AcDbObjectId>& ids,
                         Create create, TieToSlab tieToSlab)
{
    ids.setLogicalLength(0);
    for (int i = 0; i < static_cast<int>(areas.GetSize()); ++i) {
        AcDbPolyline outline;
        areas[i].GetPoly(outline);
        double area = 0.0;
        outline.getArea(area);
        if (area < kMinSlabPieceArea)
            continue;
        AcDbObjectId id;
        if (!create(outline, id))
            continue;
        tieToSlab(id, slab);
        DePubFun::SetFreedomDrawOfEnt(id, 1);
        ids.append(id);
    }
}

} // namespace

void CDecorateLogic::CreateCeilingsOfAreas(int comId, const CArray<CGeArea>& areas, AcDbObjectId slab,
                                           AcArray<AcDbObjectId>& ids)
{
    CreatePiecesOfAreas(
        areas, slab, ids, [&](AcDbPolyline& outline, AcDbObjectId& id) { return CreateCeilingEnt(comId, outline, id); },
        DePubFun::SetBanOfCeiling);
}

void CDecorateLogic::CreateRoofsOfAreas(int comId, const CArray<CGeArea>& areas, AcDbObjectId slab,
                                        AcArray<AcDbObjectId>& ids)
{
    CreatePiecesOfAreas(
        areas, slab, ids, [&](AcDbPolyline& outline, AcDbObjectId& id) { return CreateRoofEnt(comId, outline, id, 1); },
        DePubFun::SetBanOfRoof);
}

// ---- line finishes --------------------------------------------------------------------

int CDecorateLogic::CreateWallDeEnt(int comId, CGeBorder border, AcDbObjectId& id)
{
    if (border.GetLength() < kMinWallDeLength)
        return 0;
    NewEnt<CVxAcWallDerocate> ent = MakeEntOfCom<CVxAcWallDerocate>(comId);
    if (!ent)
        return 0;
    SetNameAndLayer(*ent, CZQComponentManager::GetComName(comId), GetComLayer(comId, kWallDeLayer));
    SetLineGeometry(*ent, border);
    ent->SetLeftWidth(0.0);
    ent->InitTextPosition(kTextHeight);
    AcDbObjectId newId;
    if (!AppendToWorkingDb(ent, newId))
        return 0;
    // Tying the finish to its host reaches into the host's operation; if
    // that throws, the finish goes again.
    CEraseEnt untilTied(newId);

    // Tied only when the link is written: a finish whose link failed is
    // free-drawn, not a finish that claims a host it does not have.
    const AcDbObjectId host = border.GetAttachObj();
    AcDbObjectId sub;
    const bool tied = VxFun::ent::IsObjectValid(host) && GetFirstSubId(host, sub) &&
                      CWallReDe::SetZxIdFromWallDe(newId, sub);
    int tag = CVxAcWallDerocate::ETag_None;
    if (tied) {
        int kind = CVxAcWallDerocate::ETag_None;
        if (GetHostKind(host, kind))
            tag = kind;
    }
    DePubFun::SetTagOfWallDe(newId, static_cast<CVxAcWallDerocate::ETag_T>(tag));
    DePubFun::SetFreedomDrawOfEnt(newId, tied ? 0 : 1);
    DePubFun::SetDrawNameOfDe(newId, 1);
    untilTied.Release();
    id = newId;
    return 1;
}

int CDecorateLogic::CreateWallDeOfBorder(int roomComId, CGeBorder border, AcDbObjectId& id)
{
    if (border.GetBeginPt().distanceTo(border.GetEndPt()) < kMinRoomWallDeSpan)
        return 0;
    const AcDbObjectId host = border.GetAttachObj();
    if (host.isNull())
        return 0;
    int comId = 0;
    int kind = CVxAcWallDerocate::ETag_None;
    if (!GetWallDeComOfHost(host, roomComId, comId, kind))
        return 0;
    AcDbObjectId newId;
    if (!CreateWallDeEnt(comId, border, newId))
        return 0;
    id = newId;
    DePubFun::SetTagOfWallDe(newId, static_cast<CVxAcWallDerocate::ETag_T>(kind));
    CWallReDe::SetZxIdFromWallDe(newId, host);
    DePubFun::SetFreedomDrawOfEnt(newId, 0);
    DePubFun::SetDrawNameOfDe(newId, 0);
    return 1;
}

int CDecorateLogic::CreateLiangDeEnt(int comId, CGeBorder border, CString lineInfo, AcDbObjectId beam,
                                     CGeBorder beamBorder, AcDbObjectId& id)
{
    NewEnt<CVxAcLiangDerocate> ent = MakeEntOfCom<CVxAcLiangDerocate>(comId);
    if (!ent)
        return 0;
    SetNameAndLayer(*ent, CZQComponentManager::GetComName(comId), GetComLayer(comId, kLiangDeLayer));
    SetLineGeometry(*ent, border);
    ent->InitTextPosition(kTextHeight);
    ent->SetLineInfo(lineInfo);
    ent->SetLianghd(beam.handle());
    ent->SetLiangbrd(beamBorder);
    return AppendToWorkingDb(ent, id);
}

int CDecorateLogic::CreateBwcEnt(int comId, CGeBorder border, AcDbObjectId& id)
{
    if (border.IsNull())
        return 0;
    NewEnt<CVxAcBwc> ent = MakeEntOfCom<CVxAcBwc>(comId);
    if (!ent)
        return 0;
    // A layer without a thickness would have no body (its outer edge on the
    // face it covers): refused rather than made with width 0.
    double width = 0.0;
    if (!GetBwcWidthOfCom(comId, width))
        return 0;
    SetNameAndLayer(*ent, CZQComponentManager::GetComName(comId), GetComLayer(comId, kBwcLayer));
    SetLineGeometry(*ent, border);
    ent->SetLeftWidth(0.0);
    ent->setWidth(width);
    ent->InitOtherValue();
    AcDbObjectId newId;
    if (!AppendToWorkingDb(ent, newId))
        return 0;
    // Tying the finish to its host reaches into the host's operation; if
    // that throws, the finish goes again.
    CEraseEnt untilTied(newId);

    const AcDbObjectId host = border.GetAttachObj();
    AcDbObjectId sub;
    const bool tied =
        VxFun::ent::IsObjectValid(host) && GetFirstSubId(host, sub) && CWallReDe::SetZxIdFromBwc(newId, sub);
    DePubFun::SetFreedomDrawOfEnt(newId, tied ? 0 : 1);
    untilTied.Release();
    id = newId;
    return 1;
}

int CDecorateLogic::CreatePoleDeEnt(int comId, CGeBorder border, AcDbObjectId& id)
{
    if (border.IsNull())
        return 0;
    NewEnt<CVxAcPoleDerocate> ent = MakeEntOfCom<CVxAcPoleDerocate>(comId);
    if (!ent)
        return 0;
    SetNameAndLayer(*ent, CZQComponentManager::GetComName(comId), GetComLayer(comId, kPoleDeLayer));
    SetLineGeometry(*ent, border);
    ent->InitTextPosition(kTextHeight);
    AcDbObjectId newId;
    if (!AppendToWorkingDb(ent, newId))
        return 0;
    // Tying the finish to its host reaches into the host's operation; if
    // that throws, the finish goes again.
    CEraseEnt untilTied(newId);

    const AcDbObjectId column = border.GetAttachObj();
    AcArray<AcDbObjectId> finishes;
    finishes.append(newId);
    const bool tied = VxFun::ent::IsObjectValid(column) && PoleReDe::AddDeToPole(column, finishes);
    DePubFun::SetFreedomDrawOfEnt(newId, tied ? 0 : 1);
    untilTied.Release();
    id = newId;
    return 1;
}

// ---- existing finishes ------------------------------------------------------------------

int CDecorateLogic::MoveLineDeToBorder(AcDbObjectId id, CGeBorder border)
{
    return DePubFun::WithOpen<CVxAcOneLineEnt>(id, AcDb::kForWrite, kUnit, 0, [&](CVxAcOneLineEnt& ent) {
        SetLineGeometry(ent, border);
        return 1;
    });
}

int CDecorateLogic::UpdateComOfRoomDes(int roomComId, const AcArray<AcDbObjectId>& wallDes)
{
    const int wainscotCom = GetRoomAttrCom(roomComId, GjParam::Zs::strQq);
    const CString wainscotName = CZQComponentManager::GetComName(wainscotCom);
    const int skirtingCom = GetRoomAttrCom(roomComId, GjParam::Zs::strTjx);
    const CString skirtingName = CZQComponentManager::GetComName(skirtingCom);

    for (const AcDbObjectId& id : wallDes) {
        if (DePubFun::IsFreedomDrawOfEnt(id))
            continue;
        if (DePubFun::IsQiangQunDe(id)) {
            if (!SetPieceCom(id, wainscotCom, wainscotName))
                return 0;
            continue;
        }
        if (DePubFun::IsTiJiaoDe(id)) {
            if (!SetPieceCom(id, skirtingCom, skirtingName))
                return 0;
            continue;
        }
        if (!SetWallDeComOfHost(roomComId, id))
            return 0;
    }
    return 1;
}

int CDecorateLogic::SetWallDeComOfHost(int roomComId, const AcDbObjectId& wallDe)
{
    AcDbObjectId host;
    int comId = 0;
    int kind = CVxAcWallDerocate::ETag_None;
    if (!DePubFun::GetHostOfWallDe(wallDe, host) || !GetWallDeComOfHost(host, roomComId, comId, kind)) {
        DePubFun::SetFreedomDrawOfEnt(wallDe, 1);
        DePubFun::SetDrawNameOfDe(wallDe, 1);
        return 1;
    }
    const CString name = CZQComponentManager::GetComName(comId);
    const CString layer = GetComLayer(comId, kWallDeLayer);
    TVxAcDbOpenAcTion<CVxAcWallDerocate> open;
    CVxAcWallDerocate* de = nullptr;
    if (open.Open(de, wallDe, AcDb::kForWrite, false, kUnit, __LINE__) != Acad::eOk)
        return 1; // left as it was
    if (!de->SetComId(comId))
        return 0;
    SetNameAndLayer(*de, name, layer);
    de->SetTag(kind);
    return 1;
}

int CDecorateLogic::GetRoomAttrCom(int roomComId, const wchar_t* key)
{
    CString text;
    if (!CComponentsContainer::GetComAttribute(roomComId, CComParmsSet_ParmName::ZQ_ParmType, key, text))
        return 0;
    return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

int CDecorateLogic::SetComOfFaceDe(int comId, AcDbObjectId id)
{
    const CString name = CZQComponentManager::GetComName(comId);
    // The rule also makes sure the component's layer exists; the finish
    // keeps its own layer.
    GetComLayer(comId, kFaceDeLayer);
    return DePubFun::WithOpen<CVxAcEntity>(id, AcDb::kForWrite, kUnit, 0, [&](CVxAcEntity& ent) {
        const int set = ent.SetComId(comId);
        if (set)
            ent.SetName(name);
        return set;
    });
}
