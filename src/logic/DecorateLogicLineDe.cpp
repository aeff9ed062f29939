// Wall and column finishes laid where the user points: on a picked border,
// along a drawn polyline, around columns, at an offset from a wall side and
// along a drawn line at an offset.
//
// Each builder takes the project's current component and checks that its
// type fits the finish it makes. The finishes it makes are held by a
// temporary-entity guard until the builder is through, so an unexpected
// failure on the way (an exception out of a host's operation, the drawing)
// leaves the drawing as it was; the guard lets them go once the builder
// succeeds. The duplicate removal runs once the new finishes stand and
// erases the existing finishes they repeat (mode 2), so laying the same
// finishes twice leaves one set.
#include "DecorateLogic.h"

#include "LineDeBuild.h"

#include "common/DeComType.h"
#include "common/DePrecision.h"
#include "common/DePubFun.h"
#include "common/DeSelection.h"

#include "acad/AcEdCommandLine.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "modelwall/WallExport.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CEraseEnt.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/CVXGeoOpr.h"
#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcWQWBX.h"
#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/vxcommon.h"

#include <cmath>

namespace {

// A drawn line finds its host within this distance of its middle.
constexpr double kHostSearchRadius = DePrecision::kHostSearchRadius;

} // namespace

namespace DeLogic {

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

void ClearAttach(CArray<CGeBorder>& borders)
{
    for (int i = 0; i < borders.GetSize(); ++i)
        borders[i].SetAttachObj(AcDbObjectId());
}

int CurrentLineDeCom(LineDeKind kind, int& comType)
{
    const int comId = CZQComponentManager::GetCurComID();
    if (comId <= 0)
        return 0;
    comType = CZQComponentManager::GetComType(comId);
    if (!IsComOfKind(kind, comType)) {
        PrintWrongComKind(kind, comId);
        return 0;
    }
    return comId;
}

bool IsComOfKind(LineDeKind kind, int comType)
{
    switch (kind) {
    case LineDeKind::WallDe:
        return comType >= kDeComTiJiao && comType <= kDeComQiangQun;
    case LineDeKind::PoleDe:
        return comType == kDeComPoleDe;
    case LineDeKind::Bwc:
        return comType == kDeComBwc;
    case LineDeKind::AlongLine:
        return (comType >= kDeComTiJiao && comType <= kDeComQiangQun) || comType == kDeComPoleDe;
    }
    return false;
}

void PrintWrongComKind(LineDeKind kind, int comId)
{
    // What the builder makes, as the message names it, by LineDeKind.
    static const wchar_t* const kWhat[] = {L"墙装饰", L"柱装饰", L"保温层", L"墙装饰或柱装饰"};
    acutPrintf(L"\n当前构件\"%s\"不是%s构件，未生成。", CZQComponentManager::GetComName(comId).GetString(),
               kWhat[static_cast<int>(kind)]);
}

AcArray<int> WallDeDupTypes()
{
    AcArray<int> types;
    types.append(kDeComOutWallDe);
    types.append(kDeComWallDe);
    return types;
}

CArray<CGeBorder> OuterOutlineBorders(AcDbDatabase* db)
{
    AcDbObjectIdArray ids, own;
    WallExport::GetWQWBX(db, ids);
    ZQPubFun::GetObjsOfKey(db, CVxAcWQWBX::desc(), own);
    for (const AcDbObjectId& id : own)
        if (!ids.contains(id))
            ids.append(id);
    ZQPubFun::RemoveEntNotLevelShowed(ids);
    CArray<CGeBorder> borders;
    for (const AcDbObjectId& id : ids) {
        if (VxFun::GetBorderFrom(id, borders))
            continue;
        const CGeBorder b = CGeLineOpr::Instance()->CreateBorder(id); // a line or an arc
        if (!b.IsNull())
            borders.Add(b);
    }
    return borders;
}

} // namespace DeLogic

using DeLogic::LineDeKind;
using DeLogic::WorkingDb;

// ---- one wall finish on a picked border ------------------------------------------

int CDecorateLogic::LayWallDe(CGeBorder border, AcArray<AcDbObjectId>& ids)
{
    int comType = 0;
    const int comId = DeLogic::CurrentLineDeCom(LineDeKind::WallDe, comType);
    if (!comId)
        return 0;
    OrientBorderToHost(border);
    CEraseEnt made;
    AcDbObjectId id;
    if (!CreateWallDeEnt(comId, border, id))
        return 0;
    made.Append(id);
    AcArray<AcDbObjectId> fresh;
    fresh.append(id);
    RemoveSameDeOfComType(DeLogic::WallDeDupTypes(), fresh, 1, 2);
    made.Release();
    ids.append(id);
    return 1;
}

// ---- wall finishes along a drawn polyline ----------------------------------------

int CDecorateLogic::CreateWallDeAlongEnt(AcDbObjectId polyline, AcArray<AcDbObjectId>& ids)
{
    AcDbPolyline pl;
    if (!VxFun::GetPoly(polyline, pl))
        return 0;
    return CreateWallDeAlongPoly(pl, ids);
}

int CDecorateLogic::CreateWallDeAlongPoly(const AcDbPolyline& polyline, AcArray<AcDbObjectId>& ids)
{
    int comType = 0;
    const int comId = DeLogic::CurrentLineDeCom(LineDeKind::WallDe, comType);
    if (!comId)
        return 0;
    CArray<CGeBorder> borders;
    AreaOpr::GetBorderFrom(polyline, borders);
    CArray<CGeBorder> pieces;
    CollectComponentBorders(borders, 1, 1, pieces);
    DeLogic::ClearAttach(pieces);
    AcDbDatabase* db = WorkingDb();
    GetAttachOfWallDe(db, pieces, 1, 1);
    JoinBordersWithSameAttach(db, pieces);
    OrientBorderRun(pieces);

    DeLogic::MakeOnPieces(
        pieces, [&](const CGeBorder& piece, AcDbObjectId& id) { return CreateWallDeEnt(comId, piece, id); },
        [&](AcArray<AcDbObjectId>& fresh) { RemoveSameDeOfComType(DeLogic::WallDeDupTypes(), fresh, 1, 2); }, ids);
    return 1;
}

// ---- column finishes ---------------------------------------------------------------

int CDecorateLogic::CreatePoleDeAlongPoly(AcDbObjectId entity, AcArray<AcDbObjectId>& ids)
{
    int comType = 0;
    const int comId = DeLogic::CurrentLineDeCom(LineDeKind::PoleDe, comType);
    if (!comId)
        return 0;
    AcDbObjectIdArray poles;
    ZQPubFun::GetObjsOfKey(WorkingDb(), CRegistOpSingle::EOpSingle_Pole, poles);
    CArray<CGeBorder> borders;
    VxFun::GetBorderFrom(entity, borders);
    for (int i = 0; i < borders.GetSize(); ++i) {
        borders[i].SetAttachObj(AcDbObjectId());
        AcDbObjectId pole;
        if (FindPoleOfBorder(borders[i], poles, pole))
            borders[i].SetAttachObj(pole);
    }
    OrientBorderRun(borders);

    DeLogic::MakeOnPieces(
        borders, [&](const CGeBorder& border, AcDbObjectId& id) { return CreatePoleDeEnt(comId, border, id); },
        [&](AcArray<AcDbObjectId>& fresh) { RemoveSameLineDe(CRegistOpSingle::EOpSingle_PoleDe, fresh, 1, 2); }, ids);
    return 1;
}

int CDecorateLogic::CreatePoleDeAroundPole(AcDbObjectId pole)
{
    int comType = 0;
    const int comId = DeLogic::CurrentLineDeCom(LineDeKind::PoleDe, comType);
    if (!comId)
        return 0;
    CGeArea outline;
    if (!VxFun::GetArea(pole, outline))
        return 0;
    CEraseEnt made;
    for (int i = 0; i < outline.GetCount(); ++i) {
        CGeBorder edge = outline.GetBorderAt(i);
        edge.SetAttachObj(pole);
        AcDbObjectId id;
        if (CreatePoleDeEnt(comId, edge, id))
            made.Append(id);
    }
    AcArray<AcDbObjectId> fresh = made.GetIds();
    RemoveSameLineDe(CRegistOpSingle::EOpSingle_PoleDe, fresh, 1, 2);
    made.Release();
    return 1;
}

// ---- offset wall finishes ------------------------------------------------------------

int CDecorateLogic::LayOffsetWallDe(CGeBorder side, AcDbObjectId wall, int offset, AcArray<AcDbObjectId>& ids)
{
    int comType = 0;
    const int comId = DeLogic::CurrentLineDeCom(LineDeKind::WallDe, comType);
    if (!comId)
        return 0;
    AcDbObjectId sub;
    if (!GetFirstSubId(wall, sub))
        return 0;
    CGeBorder border = side;
    border.SetAttachObj(sub);
    if (IsBorderReversedToHost(border))
        border.Reverse();
    const AcGeVector3d dir = border.GetVectorLCent();
    const AcGeVector3d right(dir.y, -dir.x, 0.0);
    border.MoveByZoom(right, offset);

    CEraseEnt made;
    AcDbObjectId id;
    if (!CreateWallDeEnt(comId, border, id))
        return 0;
    made.Append(id);
    // The repeated finish goes before the fitting, so the new one is not
    // fitted against the finish it replaces.
    AcArray<AcDbObjectId> fresh;
    fresh.append(id);
    RemoveSameDeOfComType(DeLogic::WallDeDupTypes(), fresh, 1, 2);
    FitWallDeToWall(id, wall);
    DePubFun::SetOffsetWallOfDe(id, offset);
    DePubFun::SetFreedomDrawOfEnt(id, 0);
    made.Release();
    ids.append(id);
    return 1;
}

// ---- finishes along a drawn line ---------------------------------------------------

int CDecorateLogic::DrawDeAlongLine(AcDbObjectId line, double offset, AcArray<AcDbObjectId>& ids)
{
    int comType = 0;
    const int comId = DeLogic::CurrentLineDeCom(LineDeKind::AlongLine, comType);
    if (!comId)
        return 0;
    if (comType == kDeComTiJiao || comType == kDeComQiangQun)
        return 1;
    const bool poleMode = comType == kDeComPoleDe;
    CVXGeoOpr::RemoveVertexNotNeed(line, 3);

    CGeBorder border = CGeLineOpr::Instance()->CreateBorder(line);
    AcDbDatabase* db = WorkingDb();
    AcDbObjectIdArray candidates, poles;
    ZQPubFun::GetObjsOfKey(db, CRegistOpSingle::EOpSingle_Pole, poles);
    if (!poleMode)
        ZQPubFun::GetObjsOfKey(db, CRegistOpSingle::EOpSingle_Wall, candidates);
    candidates.append(poles);
    int reverse = 0;
    AcDbObjectIdArray found;
    if (!border.IsNull() && ZQPubFun::GetObjInByPoint(border.GetPointLCent(), kHostSearchRadius, candidates, found) > 0) {
        border.SetAttachObj(found[0]);
        reverse = IsBorderReversedToHost(border);
    }

    CArray<CGeBorder> pieces;
    if (!VxFun::GetBorderFrom(line, pieces) && !border.IsNull()) {
        border.SetAttachObj(AcDbObjectId());
        pieces.Add(border); // a plain line or arc is its own one piece
    }
    DeLogic::ClearAttach(pieces);
    if (poleMode) {
        AttachBordersToPoles(poles, pieces);
    } else {
        GetAttachOfWallDe(db, pieces, 1, 1);
        JoinBordersWithSameAttach(db, pieces);
    }
    OffsetBorderChain(pieces, reverse ? -offset : offset);

    // Every finish made is listed, whatever the offset; the offset is kept
    // in whole units, rounded.
    const int storedOffset = static_cast<int>(std::lround(offset));
    const bool offsetSet = vxcommon::CompareDbl(offset, 0.0) != 0;
    CEraseEnt made;
    for (int i = 0; i < pieces.GetSize(); ++i) {
        CGeBorder piece = pieces[i];
        if (reverse)
            piece.Reverse();
        AcDbObjectId id;
        if (poleMode) {
            if (CreatePoleDeEnt(comId, piece, id))
                made.Append(id);
            continue;
        }
        if (!CreateWallDeEnt(comId, piece, id))
            continue;
        made.Append(id);
        if (offsetSet)
            DePubFun::SetOffsetWallOfDe(id, storedOffset);
    }
    AcArray<AcDbObjectId> fresh = made.GetIds();
    if (poleMode)
        RemoveSameLineDe(CRegistOpSingle::EOpSingle_PoleDe, fresh, 1, 2);
    else
        RemoveSameDeOfComType(DeLogic::WallDeDupTypes(), fresh, 1, 2);
    made.Release();
    ids.append(fresh);
    return 1;
}
