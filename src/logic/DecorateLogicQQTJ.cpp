// Skirting and wainscot: pieces cloned from plain wall finishes, the
// two-way link between a wall finish and its pieces, the repair of lost
// links and the rebuilding of the pieces of changed wall finishes.
//
// A link is written on both sides or on neither. A piece belongs to one
// wall finish: the duplicate check of new pieces keeps an existing piece
// only for its own wall finish (or for a wall finish adopting a piece whose
// wall finish is gone), and the repair offers a piece once.
#include "DecorateLogic.h"
#include "SameLineMatch.h"

#include "common/DeData.h"
#include "common/DePrecision.h"
#include "common/DeRelationRecords.h"
#include "common/WithOpen.h"

#include "acad/adscodes.h"
#include "acdb/AcDbOpen.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/VxFunEnt.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxacentdata/OdBGData.h"
#include "vxarxbase/VxFunObject.h"

#include <map>
#include <set>
#include <vector>

namespace {

const wchar_t* const kUnit = L".\\DecorateLogicQQTJ";
const wchar_t* const kWallDeLayer = L"VX_墙装饰";

constexpr int kSkirtingType = 703;
constexpr int kWainscotType = 706;
constexpr int kWallDeType = 704;
constexpr int kOuterWallDeType = 705;
constexpr int kSkirtingMode = 0;
constexpr int kWainscotMode = 1;
constexpr double kTextHeight = 100.0;
constexpr int kWallDeKind = 5;       // operation kind of wall finishes

// The link of a plain wall finish for a mode; null when it does not open.
AcDbObjectId LinkOf(const AcDbObjectId& w, int mode)
{
    return DePubFun::WithOpen<CVxAcWallDerocate>(w, AcDb::kForRead, kUnit, AcDbObjectId::kNull,
                                                 [mode](const CVxAcWallDerocate& de) {
                                                     AcDbObjectId skirting, wainscot;
                                                     de.GetTJAndQQ(skirting, wainscot);
                                                     return mode == kWainscotMode ? wainscot : skirting;
                                                 });
}

// Sets the link of a plain wall finish for a mode. 1, or 0 when it does not
// open for write.
int SetLinkOf(const AcDbObjectId& w, int mode, const AcDbObjectId& piece)
{
    return DePubFun::WithOpen<CVxAcWallDerocate>(w, AcDb::kForWrite, kUnit, 0, [&](CVxAcWallDerocate& de) {
        if (mode == kWainscotMode)
            de.SetQiangQun(piece);
        else
            de.SetTiJiao(piece);
        return 1;
    });
}

// The live plain wall finish a piece belongs to: its back link, when that
// wall finish links the piece in return; else null.
AcDbObjectId OwnerOf(const AcDbObjectId& piece, int mode)
{
    const AcDbObjectId owner = DePubFun::WithOpen<CVxAcWallDerocate>(
        piece, AcDb::kForRead, kUnit, AcDbObjectId::kNull, [](const CVxAcWallDerocate& de) {
            AcDbObjectId w;
            de.GetAttachWallDe(w);
            return w;
        });
    if (!VxFun::ent::IsObjectValid(owner) || LinkOf(owner, mode) != piece)
        return AcDbObjectId::kNull;
    return owner;
}

int LinkModeOfType(int comType)
{
    if (comType == kWainscotType)
        return kWainscotMode;
    if (comType == kSkirtingType)
        return kSkirtingMode;
    return -1;
}

} // namespace

void CDecorateLogic::LayQQTJ(const AcArray<AcDbObjectId>& walls, AcArray<AcDbObjectId>& pieces)
{
    CreateQQTJOfWallDes(walls, CZQComponentManager::GetCurComID(), pieces, 1);
}

void CDecorateLogic::CreateQQTJOfWallDes(const AcArray<AcDbObjectId>& walls, int comId, AcArray<AcDbObjectId>& pieces,
                                         int drawName)
{
    const int type = CZQComponentManager::GetComType(comId);
    const int mode = LinkModeOfType(type);
    if (mode < 0)
        return;
    // The pieces that stand before this call.
    AcArray<AcDbObjectId> existing;
    ZQPubFun::GetObjsOfComtype(acdbHostApplicationServices()->workingDatabase(), type, existing);

    pieces.removeAll();
    AcArray<AcDbObjectId> owners; // the wall finish of each new piece
    for (const AcDbObjectId& w : walls) {
        int wType = -1;
        ZQPubFun::GetComTypeFromObjId(w, wType);
        if (wType != kWallDeType && wType != kOuterWallDeType)
            continue;
        AcDbObjectId p;
        if (CloneWallDeAsQQTJ(w, comId, mode, p, drawName)) {
            pieces.append(p);
            owners.append(w);
        } else if (!p.isNull()) {
            VxFun::ent::Erase(p, true);
        }
    }

    // A new piece repeating an existing one: the wall finish keeps its own
    // piece, or adopts one left without a live wall finish; the new piece
    // then goes. A piece of another wall finish is not shared.
    const AcArray<AcDbObjectId> matches = DeLogic::MatchSameLineDes(existing, pieces, 0);
    AcArray<AcDbObjectId> dropped;
    for (int i = 0; i < pieces.length(); ++i) {
        const AcDbObjectId& e = matches[i];
        if (e.isNull())
            continue;
        const AcDbObjectId owner = OwnerOf(e, mode);
        if (!owner.isNull() && owner != owners[i])
            continue;
        if (LinkQQTJToWallDe(owners[i], mode, e))
            dropped.append(pieces[i]);
    }
    if (!dropped.isEmpty())
        DePubFun::EraseFjWithRelated(dropped);

    for (int i = pieces.length() - 1; i >= 0; --i)
        if (!VxFun::ent::IsObjectValid(pieces[i]))
            pieces.removeAt(i);
}

int CDecorateLogic::CloneWallDeAsQQTJ(const AcDbObjectId& w, int comId, int linkMode, AcDbObjectId& p, int drawName)
{
    if (VxFun::ent::CloneObject(w, p) != RTNORM)
        return 0;
    const CString name = CZQComponentManager::GetComName(comId);
    const CString layer = GetComLayer(comId, kWallDeLayer);
    const int made = DePubFun::WithOpen<CVxAcWallDerocate>(p, AcDb::kForWrite, kUnit, 0, [&](CVxAcWallDerocate& de) {
        if (!de.SetComId(comId))
            return 0;
        de.SetName(name);
        de.setLayer(layer, true, false);
        de.SetDrawName(drawName);
        if (OdBGData* bg = de.GetBGData())
            bg->Reset(OdBGData::kResetAll);
        de.InitTextPosition(kTextHeight);
        return 1;
    });
    return made ? LinkQQTJToWallDe(w, linkMode, p) : 0;
}

int CDecorateLogic::LinkQQTJToWallDe(const AcDbObjectId& w, int linkMode, const AcDbObjectId& p)
{
    const AcDbObjectId before = LinkOf(w, linkMode);
    if (!SetLinkOf(w, linkMode, p))
        return 0;
    const int linked = DePubFun::WithOpen<CVxAcWallDerocate>(p, AcDb::kForWrite, kUnit, 0, [&](CVxAcWallDerocate& de) {
        de.SetAttachWallDe(w, linkMode == kWainscotMode ? kWainscotMode : kSkirtingMode);
        return 1;
    });
    if (!linked)
        SetLinkOf(w, linkMode, before); // no half link: the wall finish keeps what it had
    return linked;
}

int CDecorateLogic::RepairQQTJLinks()
{
    AcArray<AcDbObjectId> all;
    ZQPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), kWallDeKind, all);
    struct Piece {
        AcDbObjectId id;
        CGeBorder border;
        bool skirting;
        bool wainscot;
    };
    struct Wall {
        AcDbObjectId id;
        CGeBorder border;
        AcDbObjectId skirting, wainscot;
    };
    std::vector<Piece> pieces;
    std::vector<Wall> walls;
    for (const AcDbObjectId& id : all) {
        DePubFun::WithOpen<CVxAcWallDerocate>(id, AcDb::kForRead, kUnit, 0, [&](const CVxAcWallDerocate& de) {
            if (de.IsTiJiao() || de.IsQiangQun())
                pieces.push_back({id, de.GetBorder(), de.IsTiJiao() != 0, de.IsQiangQun() != 0});
            if (de.IsWallDe()) {
                Wall w{id, de.GetBorder(), {}, {}};
                de.GetTJAndQQ(w.skirting, w.wainscot);
                walls.push_back(w);
            }
            return 1;
        });
    }
    // A link naming no live piece is a lost link; a piece that a wall
    // finish links already is not offered again.
    std::set<AcDbObjectId> taken;
    for (Wall& w : walls) {
        for (AcDbObjectId* link : {&w.skirting, &w.wainscot}) {
            if (VxFun::ent::IsObjectValid(*link))
                taken.insert(*link);
            else
                link->setNull();
        }
    }

    std::map<AcDbObjectId, AcDbObjectId> skirtingRepairs, wainscotRepairs;
    for (const Wall& w : walls) {
        if (!w.skirting.isNull() && !w.wainscot.isNull())
            continue;
        for (const Piece& p : pieces) {
            if (taken.count(p.id) || !p.border.IsBorderOn(w.border, DePrecision::kPointTol))
                continue;
            if (p.skirting && w.skirting.isNull()) {
                skirtingRepairs.emplace(w.id, p.id);
                taken.insert(p.id);
                break;
            }
            if (p.wainscot && w.wainscot.isNull()) {
                wainscotRepairs.emplace(w.id, p.id);
                taken.insert(p.id);
                break;
            }
        }
    }
    for (const auto& [w, p] : skirtingRepairs)
        LinkQQTJToWallDe(w, kSkirtingMode, p);
    for (const auto& [w, p] : wainscotRepairs)
        LinkQQTJToWallDe(w, kWainscotMode, p);
    return 1;
}

int CDecorateLogic::RebuildQQTJOfWallDe(const AcArray<AcDbObjectId>& walls, int drawName,
                                        AcArray<AcDbObjectId>& newPieces, AcArray<AcDbObjectId>& handled)
{
    AcArray<AcDbObjectId> toErase;
    std::map<AcDbObjectId, AcArray<int>> components; // wall finish -> its pieces' components
    for (const AcDbObjectId& w : walls) {
        AcDbObjectId skirting, wainscot;
        const int plain = DePubFun::WithOpen<CVxAcWallDerocate>(w, AcDb::kForWrite, kUnit, 0,
                                                                [&](CVxAcWallDerocate& de) {
                                                                    if (!de.IsWallDe())
                                                                        return 0;
                                                                    de.GetTJAndQQ(skirting, wainscot);
                                                                    de.SetTiJiao(AcDbObjectId::kNull);
                                                                    de.SetQiangQun(AcDbObjectId::kNull);
                                                                    return 1;
                                                                });
        if (!plain)
            continue;
        toErase.append(skirting);
        toErase.append(wainscot);
        AcArray<int> comIds;
        for (const AcDbObjectId& piece : {skirting, wainscot}) {
            int comId = 0;
            if (ZQPubFun::GetComIdFromObjId(piece, comId))
                comIds.append(comId);
        }
        components.try_emplace(w, comIds);
    }
    VxFun::ent::Erase(toErase);

    for (auto& [w, comIds] : components) {
        handled.append(w);
        DePubFun::RemoveSameInts(comIds);
        AcArray<AcDbObjectId> one;
        one.append(w);
        for (int comId : comIds) {
            AcArray<AcDbObjectId> made;
            CDecorateLogic::Instance()->CreateQQTJOfWallDes(one, comId, made, drawName);
            newPieces.append(made);
        }
    }
    return 1;
}
