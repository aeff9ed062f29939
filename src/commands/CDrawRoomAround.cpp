// The room at a picked point with all its finishes.
//
// Wall finishes: every host touching the room's centre-line outline (the
// selected walls, insulation layers and openings, and every column of the
// shown storeys) gives the pieces of its own outline that lie inside the
// room, outside its islands, cut where its neighbours' outlines cross it.
// Neighbour rules: a piece inside a crossing neighbour goes; two faces
// touching face to face (parallel, running opposite ways) give nothing; a
// face flush with a stronger neighbour's face is left to the stronger one.
#include "CDrawRoomAround.h"

#include "CShowDlgCreateFj.h"
#include "DlgCreateFjFun.h"

#include "common/DeData.h"
#include "common/DePrecision.h"
#include "common/DePubFun.h"
#include "logic/DeBound.h"
#include "logic/DecorateLogic.h"

#include "acad/adscodes.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CFastBG.h"
#include "qvlogikernel/CFjReDe.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcLineEnt.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxarxbase/VxFunObject.h"
#include "vxarxbase/VxUserInput.h"
#include "vxbaseclass/CTiming.h"
#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/vxcommon.h"
#include "vxzqgjdata/GjParamZs.h"

namespace {

// Shown again before each further room, since Run comes back to this prompt after every room it
// makes.
const wchar_t* const kPickPrompt = L"\n 请选择区域内一点:";

constexpr double kTol = DePrecision::kPointTol;
// Angle tolerance for "parallel", shared by the face comparison in RemovePiecesOnNeighbour and the
// line comparison in IsCrossHost.
constexpr double kFineAngle = DePrecision::kFineParallelAngle;
// The two results of GetBorderRelation that can drop a piece. Inside counts for islands and
// crossing neighbours, on the outline leads to the comparison of faces, and a piece with any other
// result is kept.
constexpr int kInside = 0;
constexpr int kOnOutline = 1;
constexpr int kOffsetToCentre = 0;
constexpr int kOffsetIsland = 1;
constexpr int kAnyElev = 0;
constexpr int kEraseExisting = 2;
constexpr int kGenerated = 1;
constexpr int kDrawNameSwitchOn = 1;
constexpr int kDrawNameShown = 0;

// Rank of a host's component type; higher wins. 0: no rank.
int HostRank(int type)
{
    switch (type) {
    case 712:
        return 4;
    case 302:
    case 303:
    case 308:
    case 317:
        return 3;
    case 201:
    case 202:
    case 203:
        return 2;
    case 304:
    case 305:
        return 1;
    // 0 is not the bottom of the scale: CompareHostComType treats it apart, so an unranked type
    // ties with 304 instead of losing to it.
    default:
        return 0;
    }
}

int ComTypeOf(const AcDbObjectId& id)
{
    // A failed lookup counts as type 0, which has no rank, so such a host still takes part in the
    // comparison and loses only to 712.
    int type = 0;
    if (!ZQPubFun::GetComTypeFromObjId(id, type))
        type = 0;
    return type;
}

// The host's body outline counter-clockwise (its body on the left of every
// edge); false when it has none.
bool HostOutline(const AcDbObjectId& id, CGeArea& outline)
{
    if (!ZQPubFun::GetActualBound(id, outline) || outline.GetBorders().IsEmpty())
        return false;
    // RemovePiecesOnNeighbour relies on this common turning. Two bodies on opposite sides of a
    // shared line then have edges running opposite ways, and two bodies on the same side have
    // edges running the same way, so direction alone tells touching faces from flush ones.
    outline.Reverse(1);
    return true;
}

} // namespace

// The cache is bound to the storey that is current at construction; a later change of storey is
// not followed by this object.
CDrawRoomAround::CDrawRoomAround() : m_fastBG(new CFastBG(CZQComponentManager::GetCurFloorID())) {}

CDrawRoomAround::~CDrawRoomAround() = default;

// Leaves m_pt and the elevation cache alone: the point is set by the next pick and the cache
// belongs to the object's whole life.
void CDrawRoomAround::Reset()
{
    m_comId = -1;
    m_poleIds.removeAll();
    m_wallIds.removeAll();
    m_bwcIds.removeAll();
    m_liangIds.removeAll();
    m_mkqIds.removeAll();
    m_allPoleIds.removeAll();
    m_floorMode = 2;
    m_ceilingMode = 2;
    m_boundVisible = 1;
}

void CDrawRoomAround::Run()
{
    Reset();
    // Declared outside the loop so that the dialog stays up between picks and is hidden once, when
    // Run is left.
    CShowDlgCreateFj dialog;
    // BuildRoom runs only after a successful pick. A point where no region closes ends the command
    // just as a cancelled prompt does; a missing finish does not, because BuildRoom still returns
    // 1.
    while (InputPoint() && BuildRoom()) {
    }
}

int CDrawRoomAround::InputPoint()
{
    if (VxFun::cad::VxAcedGetPoint(kPickPrompt, m_pt) != RTNORM)
        return 0;
    // The options are read after the point arrives, so changes made in the dialog while the prompt
    // was waiting already apply to this pick.
    int wallDeMode = 0; // the dialog's wall-finish mode is not this command's
    GetDlgCreateFjModes(m_floorMode, m_ceilingMode, wallDeMode);
    m_boundVisible = GetDlgCreateFjBoundVisible();
    // Collected anew at every pick, because the visibility option may have changed and the
    // previous pick has added entities to the drawing.
    CollectAroundEnts(m_boundVisible);
    return 1;
}

void CDrawRoomAround::CollectAroundEnts(int boundVisible)
{
    // The logic's collection of boundary objects (lines and arcs take no
    // part here: these regions are bounded by the suite's entities).
    CDecorateLogic* logic = CDecorateLogic::Instance();
    // Has to come before the getters, which hand out the lists this call fills. They are copied
    // into members, so the rest of the pick works on its own lists.
    logic->CollectBoundObjs(boundVisible);
    m_wallIds = logic->GetWallIds();
    m_poleIds = logic->GetPoleIds();
    m_bwcIds = logic->GetBwcIds();
    m_liangIds = logic->GetLiangIds();
    m_mkqIds = logic->GetMkqIds();
    // Every column of the storeys shown, selected or not: a column of a
    // hidden storey at the same place is no host of this room.
    m_allPoleIds.removeAll();
    ZQPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CVxAcPole::desc(), m_allPoleIds);
    ZQPubFun::RemoveEntNotLevelShowed(m_allPoleIds);
}

// Gives three results from one search: inner is the found outline straightened at the columns,
// centre is that outline moved to the wall centre lines, and islands are the closed outlines
// within it. Insulation layers are not handed to the search; they matter later, as hosts of
// finishes.
int CDrawRoomAround::FindAroundArea(CGeArea& centre, CGeArea& inner, CArray<CGeArea>& islands)
{
    CTiming timing(L"CDecorateLogic::DrawRoomAround", L"DrawRoomAround2");
    CDeBound bound;
    bound.SetIncludePole(1);
    bound.SetIds(m_poleIds);
    bound.SetIds(m_wallIds);
    bound.SetIds(m_liangIds);
    bound.SetIds(m_mkqIds);
    CGeArea outer;
    if (!bound.FindBound(m_pt, outer, islands))
        return 0;
    inner = outer;
    // Straightened before the offset, so that centre is derived from the same outline that inner
    // returns.
    bound.StraightenAtColumns(inner);
    CArray<CGeArea> rest;
    // When the offset fails the room is still made, on the inner outline instead of the centre
    // lines.
    if (!bound.OffsetArea(inner, kOffsetToCentre, centre, rest))
        centre = inner;
    // The room is one outline: pieces of a split are named, not made.
    CDeBound::ReportPiecesLeftOut(static_cast<int>(rest.GetSize()));
    for (CGeArea& island : islands)
        bound.OffsetOneArea(island, kOffsetIsland);
    return 1;
}

// The room comes first, since without it nothing else is made. Results of the finish steps are not
// checked: a failed one leaves its id null or its list empty, and the relation is written with
// what there is.
int CDrawRoomAround::BuildRoom()
{
    // Read at each pick, so a change of the current component between two picks applies to the
    // next room.
    m_comId = CZQComponentManager::GetCurComID();
    CGeArea centre, inner;
    CArray<CGeArea> islands;
    if (!FindAroundArea(centre, inner, islands))
        return 0;
    AcDbObjectId room;
    if (!CreateRoom(centre, room))
        return 0;

    // Cleaned on a copy that serves the ceiling and floor in mode 0; any other mode, such as the 2
    // set by Reset, takes the centre-line outline.
    CGeArea innerClean = inner;
    int leftOut = 0;
    CGeLineOpr::Instance()->DealWithSelfIntersect(innerClean, &leftOut);
    CDeBound::ReportPiecesLeftOut(leftOut);
    AcArray<AcDbObjectId> ceilings;
    CreateCeilings(m_ceilingMode != 0 ? centre : innerClean, ceilings);
    AcDbObjectId floor;
    CreateFloor(m_floorMode != 0 ? centre : innerClean, floor);

    AcArray<AcDbObjectId> wallDes, wainscot, skirting;
    CreateWallDes(centre, islands, wallDes);
    // Needs the finished wall list as its source. Wainscot and skirting are appended to wallDes
    // only afterwards, so neither is derived from the other.
    CreateQQTJ(wallDes, wainscot, skirting);
    wallDes.append(wainscot);
    wallDes.append(skirting);
    // Comes last because it records the ids of everything made above.
    CFjReDe::SetReToJf(room, ceilings, floor, wallDes, 0);
    return 1;
}

int CDrawRoomAround::CreateRoom(const CGeArea& area, AcDbObjectId& room)
{
    AcDbPolyline pl;
    area.GetPoly(pl);
    CDecorateLogic* logic = CDecorateLogic::Instance();
    if (!logic->CreateRoomEnt(m_comId, pl, room))
        return 0;
    // A room picked before on this outline goes, with its finishes: one
    // room per outline, its quantities counted once.
    AcArray<AcDbObjectId> made;
    made.append(room);
    // The earlier room is removed only once the new one exists, so a failed creation leaves it
    // untouched. The new id is passed in made to mark which room is the replacement.
    logic->RemoveSameAreaDe(CRegistOpSingle::EOpSingle_Room, made, kAnyElev, kEraseExisting);
    return 1;
}

int CDrawRoomAround::CreateCeiling(const CGeArea& area, AcDbObjectId& id)
{
    // The ceiling has its own component, named by an attribute of the room's component. With 0 or
    // less there is no ceiling and id is left as it came in.
    const int comId = CDecorateLogic::GetRoomAttrCom(m_comId, GjParam::Zs::strTp);
    if (comId <= 0)
        return 0;
    AcDbPolyline pl;
    area.GetPoly(pl);
    CDecorateLogic* logic = CDecorateLogic::Instance();
    if (!logic->CreateCeilingEnt(comId, pl, id))
        return 0;
    DePubFun::SetFreedomDrawOfEnt(id, 0);
    DePubFun::SetDrawNameOfDe(id, 0);
    logic->RemoveSameAreaDeOfEnt(CRegistOpSingle::EOpSingle_Ceiling, id, kAnyElev, kEraseExisting);
    return 1;
}

int CDrawRoomAround::CreateCeilings(const CGeArea& area, AcArray<AcDbObjectId>& ceilings)
{
    AcDbObjectId ceiling;
    if (!CreateCeiling(area, ceiling))
        return 0;
    // The split works on a ceiling entity, so the whole one is always created first, even when
    // only its pieces will remain.
    SplitCeilingByBG(ceiling, ceilings);
    return 1;
}

// Leaves in ceilings exactly what stands in the drawing: the pieces when the slabs split the
// ceiling, otherwise the whole one. Keeping both would count the area twice.
void CDrawRoomAround::SplitCeilingByBG(const AcDbObjectId& ceiling, AcArray<AcDbObjectId>& ceilings)
{
    AcArray<AcDbObjectId> slabs;
    ZQPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CRegistOpSingle::EOpSingle_Ban, slabs);
    ZQPubFun::RemoveEntNotLevelShowed(slabs);
    // Emptied before the validity check, so an invalid ceiling returns an empty list and not old
    // ids.
    ceilings.removeAll();
    if (!VxFun::ent::IsObjectValid(ceiling))
        return;
    AcArray<AcDbObjectId> pieces;
    if (CDecorateLogic::Instance()->CreateCeilingsByBG(ceiling, slabs, kDrawNameSwitchOn, pieces)) {
        // Erased only after the pieces have been made; when the split yields nothing the whole
        // ceiling is still there to be listed.
        VxFun::ent::Erase(ceiling, true);
        ceilings = pieces;
    } else {
        ceilings.append(ceiling);
    }
}

// Works as CreateCeiling does, with the floor component of the room, but the result is not split
// under slabs.
int CDrawRoomAround::CreateFloor(const CGeArea& area, AcDbObjectId& id)
{
    const int comId = CDecorateLogic::GetRoomAttrCom(m_comId, GjParam::Zs::strLdm);
    if (comId <= 0)
        return 0;
    AcDbPolyline pl;
    area.GetPoly(pl);
    CDecorateLogic* logic = CDecorateLogic::Instance();
    if (!logic->CreateFloorEnt(comId, pl, id, kGenerated))
        return 0;
    DePubFun::SetFreedomDrawOfEnt(id, 0);
    DePubFun::SetDrawNameOfDe(id, 0);
    logic->RemoveSameAreaDeOfEnt(CRegistOpSingle::EOpSingle_Floor, id, kAnyElev, kEraseExisting);
    return 1;
}

// Collects the hosts touching the centre-line outline, finds which of them touch one another, and
// lets CreateWallDesOfHost work out the faces one host at a time.
void CDrawRoomAround::CreateWallDes(const CGeArea& room, const CArray<CGeArea>& islands, AcArray<AcDbObjectId>& ids)
{
    AcDbPolyline pl;
    room.GetPoly(pl);
    AcArray<AcDbObjectId> hosts;
    // Beams are left out: they help to close the region in FindAroundArea but receive no wall
    // finish here.
    for (const AcArray<AcDbObjectId>* list : {&m_wallIds, &m_allPoleIds, &m_bwcIds, &m_mkqIds}) {
        AcArray<AcDbObjectId> in;
        ZQPubFun::GetObjIn(pl, *list, in, 0.0);
        hosts.append(in);
    }
    // All shown columns minus the selected ones; needed below to take these columns out of the
    // neighbour lists.
    AcArray<AcDbObjectId> unselected = m_allPoleIds;
    DePubFun::RemoveIdsOf(unselected, m_poleIds);

    ZQPubFun::ObjInTable touching;
    // The hosts are matched against themselves, which gives a table from a host to the hosts
    // touching it. A host without an entry keeps an empty neighbour list and its faces stay uncut.
    ZQPubFun::GetObjIn(hosts, hosts, touching, 0.0);
    for (int i = 0; i < hosts.length(); ++i) {
        AcArray<AcDbObjectId> neighbours;
        for (const ZQPubFun::ObjInItem& item : touching)
            if (item.container == hosts[i] && item.ids) {
                neighbours = *item.ids;
                break;
            }
        // An unselected column has its own faces but cuts no other host's.
        DePubFun::RemoveIdsOf(neighbours, unselected);
        CreateWallDesOfHost(hosts[i], room, islands, neighbours, ids);
    }
}

// Cuts the host's edges at the crossings with its neighbours, keeps the pieces facing the room,
// drops those a neighbour covers or owns, and joins the rest. For example, a face 5000 long with a
// partition against it from 2000 to 2200 splits into three pieces; the middle one lies in or on
// the partition and goes, leaving finishes from 0 to 2000 and from 2200 to 5000.
void CDrawRoomAround::CreateWallDesOfHost(const AcDbObjectId& host, const CGeArea& room,
                                          const CArray<CGeArea>& islands, const AcArray<AcDbObjectId>& neighbours,
                                          AcArray<AcDbObjectId>& ids)
{
    CGeArea outline;
    if (!HostOutline(host, outline))
        return;
    CArray<CGeArea> neighbourOutlines;
    // Runs in step with neighbourOutlines, index by index. A neighbour without an outline is
    // skipped in both, as a gap in one list would pair outlines with the wrong types.
    AcArray<AcDbObjectId> withOutline;
    AcGePoint3dArray crossings;
    for (const AcDbObjectId& n : neighbours) {
        CGeArea other;
        if (!HostOutline(n, other))
            continue;
        outline.IntersectWith(other, crossings, kTol);
        neighbourOutlines.Add(other);
        withOutline.append(n);
    }
    for (const CGeBorder& edge : outline.GetBorders()) {
        AcGePoint3dArray on;
        for (const AcGePoint3d& p : crossings)
            if (edge.IsPtOn(p, kTol))
                on.append(p);
        CArray<CGeBorder> split;
        // An edge that nothing crosses, or whose split fails, goes on as one whole piece, so its
        // face is not lost.
        if (on.isEmpty() || !edge.Split(on, split, kTol) || split.IsEmpty()) {
            split.RemoveAll();
            split.Add(edge);
        }
        CArray<CGeBorder> pieces;
        for (const CGeBorder& piece : split) {
            // The room outline runs on the wall centre lines, so a wall's near face lies inside it
            // while its far face, in the next room, does not.
            if (!room.IsBorderIn(piece, kTol))
                continue;
            bool inIsland = false;
            for (const CGeArea& island : islands)
                if (island.GetBorderRelation(piece, kTol) == kInside) {
                    inIsland = true;
                    break;
                }
            if (!inIsland)
                pieces.Add(piece);
        }
        // Must follow the cutting: pieces are kept or dropped whole, so an uncut face would go or
        // stay in full.
        RemovePiecesOnNeighbour(pieces, host, neighbourOutlines, withOutline, kTol);
        CArray<CGeBorder> joined;
        // Cuts whose two sides both survived are closed again here; otherwise one plain face would
        // end up as several finishes.
        AreaOpr::JoinBorder(pieces, joined, kTol);
        for (CGeBorder& b : joined) {
            // OrientBorderToHost and CreateWallDeOfBorder receive no host of their own, so the
            // border has to carry it.
            b.SetAttachObj(host);
            AcDbObjectId id;
            if (CreateWallDe(b, id))
                ids.append(id);
        }
    }
}

void CDrawRoomAround::RemovePiecesOnNeighbour(CArray<CGeBorder>& pieces, const AcDbObjectId& host,
                                              const CArray<CGeArea>& neighbourOutlines,
                                              const AcArray<AcDbObjectId>& neighbours, double tol)
{
    const int hostType = ComTypeOf(host);
    // The two lists are matched by index, and the double bound keeps the loop within the shorter
    // one.
    for (int n = 0; n < neighbours.length() && n < neighbourOutlines.GetSize(); ++n) {
        const CGeArea& other = neighbourOutlines[n];
        const int c = CompareHostComType(hostType, ComTypeOf(neighbours[n]));
        const int crossing = IsCrossHost(host, neighbours[n]);
        // Runs backwards because RemoveAt shifts the later pieces down; going forwards would skip
        // the piece after each one removed.
        for (int i = static_cast<int>(pieces.GetSize()) - 1; i >= 0; --i) {
            const CGeBorder& piece = pieces[i];
            const int relation = other.GetBorderRelation(piece, tol);
            bool drop = crossing == 1 && relation == kInside;
            if (!drop && relation == kOnOutline) {
                // The piece's midpoint finds the neighbour's edge it lies on, as an end point
                // could belong to two edges at a corner. Without such an edge the piece stays.
                const int at = other.GetPtOn(piece.GetPointLCent(), tol);
                if (at >= 0) {
                    const CGeBorder& edge = other.GetBorderAt(at);
                    if (edge.IsParallelTo(piece, kFineAngle, tol)) {
                        const bool same = edge.IsSameDirc(piece);
                        // Example for flush faces running the same way: host 201 against neighbour
                        // 302 gives c = -1 and drops the piece, while host 302 against neighbour
                        // 201 gives 1 and keeps it, so the face is finished once. With c = 0 the
                        // piece stays.
                        drop = !same || c < 0;
                    }
                }
            }
            if (drop)
                pieces.RemoveAt(i);
        }
    }
}

// The border is taken by value, so turning it towards its host does not touch the caller's joined
// list.
int CDrawRoomAround::CreateWallDe(CGeBorder border, AcDbObjectId& id)
{
    // Oriented to its host as the room tree orients its finishes, so a face
    // of an opening runs the same way whichever road made it.
    CDecorateLogic* logic = CDecorateLogic::Instance();
    logic->OrientBorderToHost(border);
    return logic->CreateWallDeOfBorder(m_comId, border, id);
}

// Wainscot and skirting are independent: a room component that names no component for one of them
// simply skips it. The result is 1 in either case and does not tell whether anything was made.
int CDrawRoomAround::CreateQQTJ(const AcArray<AcDbObjectId>& wallDes, AcArray<AcDbObjectId>& wainscot,
                                AcArray<AcDbObjectId>& skirting)
{
    CDecorateLogic* logic = CDecorateLogic::Instance();
    const int qq = CDecorateLogic::GetRoomAttrCom(m_comId, GjParam::Zs::strQq);
    if (qq > 0)
        logic->CreateQQTJOfWallDes(wallDes, qq, wainscot, kDrawNameShown);
    const int tj = CDecorateLogic::GetRoomAttrCom(m_comId, GjParam::Zs::strTjx);
    if (tj > 0)
        logic->CreateQQTJOfWallDes(wallDes, tj, skirting, kDrawNameShown);
    return 1;
}

// Swapping the arguments flips the sign, so of two hosts with different ranks exactly one gives
// way. For example, 201 against 304 gives 1, 304 against 201 gives -1, and 302 against 317 gives
// 0.
int CDrawRoomAround::CompareHostComType(int hostType, int neighbourType)
{
    if (hostType == neighbourType)
        return 0;
    const int a = HostRank(hostType), b = HostRank(neighbourType);
    if (a == 0 || b == 0) {
        // A type without rank loses only to insulation and is equal to
        // every other type.
        if (a == 4)
            return 1;
        if (b == 4)
            return -1;
        return 0;
    }
    return a > b ? 1 : (a < b ? -1 : 0);
}

// Tells whether pieces inside the neighbour are to be dropped. The answer depends on the order: a
// column is crossed by any neighbour but another column, whatever the elevations, while a line
// entity is crossed by a column only where their elevations overlap. Any other host counts as
// crossed.
int CDrawRoomAround::IsCrossHost(const AcDbObjectId& host, const AcDbObjectId& neighbour)
{
    if (VxFun::ent::IsKindOf(host, CVxAcPole::desc()))
        return VxFun::ent::IsKindOf(neighbour, CVxAcPole::desc()) ? 0 : 1;
    if (VxFun::ent::IsKindOf(host, CVxAcLineEnt::desc())) {
        if (VxFun::ent::IsKindOf(neighbour, CVxAcLineEnt::desc())) {
            const CGeBorder a = CGeLineOpr::Instance()->CreateBorder(host);
            const CGeBorder b = CGeLineOpr::Instance()->CreateBorder(neighbour);
            // Parallel line entities do not cross, so between them only the comparison of faces in
            // RemovePiecesOnNeighbour can drop a piece.
            if (a.IsParallelTo(b, kFineAngle, kTol))
                return 0;
        }
        return IsBGRangeOverlap(host, neighbour);
    }
    return 1;
}

int CDrawRoomAround::IsBGRangeOverlap(const AcDbObjectId& a, const AcDbObjectId& b)
{
    double aBottom = 0.0, aTop = 0.0, bBottom = 0.0, bTop = 0.0;
    // An entity whose elevations cannot be read is compared as the range 0 to 0; resetting both
    // values discards anything a failed call may have written.
    if (!m_fastBG->GetBG(a, aBottom, aTop))
        aBottom = aTop = 0.0;
    if (!m_fastBG->GetBG(b, bBottom, bTop))
        bBottom = bTop = 0.0;
    // The tops go before the bottoms in this call. Ranges such as 0 to 3000 and 1000 to 4000
    // overlap and give 1.
    return vxcommon::IsRangeInsect(aTop, aBottom, bTop, bBottom, 0, DePrecision::kElevOverlapTol) ? 1 : 0;
}
