// Input service: selections by operation kind, the yes/no questions, the
// single picks of walls and insulation layers, and the borders taken from a
// picked wall side or insulation layer.
#include "CDerocateHIM.h"

#include "acad/AcEdGetInput.h"
#include "acad/VXMessageBox.h"
#include "acad/adscodes.h"
#include "common/BwcGeometry.h"
#include "common/DePubFun.h"
#include "common/TVxAcDbOpenAcTion.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/CGjSelBase.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/CVxLayerManager.h"
#include "qvlogikernel/VxFunEnt.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxarxbase/VxFunObject.h"
#include "vxarxbase/VxUserInput.h"
#include "vxcadbase/GePrecision.h"

#include <cmath>
#include <initializer_list>

namespace {

// Turns the user's picks and answers into ids, flags and wall-side borders. Selections by kind go
// through SelByKinds, questions through AskYesNo and single picks through SelOneOf. For a border
// the shown layers are narrowed first, then a pick loop hands the wall to WallSideAt, which finds
// the nearest side or cap and cuts a side at the crossing walls. Some outputs are already written
// when a later prompt fails, so callers must go by the returned status. The offset size is the one
// value kept between calls.
constexpr const wchar_t* kUnit = L".\\DerocateHIM";

// Borders as far as this (whole drawing units) are never the nearest.
constexpr int kFarBorder = 10000;
// Intersections of a side with the sides of the walls crossing it, and
// the piece holding the point.
constexpr double kSideTol = GePrecision::kPointTol;

AcArray<int> Kinds(std::initializer_list<int> kinds)
{
    AcArray<int> out;
    for (int k : kinds)
        out.append(k);
    return out;
}

// acedGetKword after acedInitGet(0, "Y N"): RTNORM with yes set from the
// answer's first letter, Enter giving byDefault; any other status returned.
int AskYesNo(const wchar_t* prompt, bool byDefault, bool& yes)
{
    // The keywords hold only for the next acedGet call, so they are set anew for each question. No
    // flag bit forbids an empty answer, which is how Enter arrives as RTNONE.
    acedInitGet(0, L"Y N");
    ACHAR answer[32] = {};
    const int status = acedGetKword(prompt, answer);
    if (status == RTNONE) {
        yes = byDefault;
        return RTNORM;
    }
    if (status != RTNORM)
        return status;
    yes = answer[0] == L'Y' || answer[0] == L'y';
    return RTNORM;
}

// The layers shown while walls and columns are selected, and while the
// side of a new insulation layer or wall finish is picked.
const AcArray<int> kWallPoleLayers = {301, 302, 303, 304, 305, 307, 308, 309, 201, 202,
                                      203, 204, 701, 704, 705, 706, 703, 712, 710, 702};
const AcArray<int> kBwcSideLayers = {302, 303, 304, 305, 307, 308, 201, 202, 203, 204, 712};
// Differs from the list above only by 704 and 705.
const AcArray<int> kWallDeSideLayers = {302, 303, 304, 305, 307, 308, 201, 202, 203, 204, 704, 705, 712};

} // namespace

// ---- selections by operation kind ----------------------------------------------------

int CDerocateHIM::SelByKinds(const AcArray<int>& kinds, const CString& prompt, AcArray<AcDbObjectId>& ids,
                             bool single)
{
    AcArray<CGjOp*> ops;
    CRegistOpSingle::GetMe(kinds, ops);
    CGjSelBase sel;
    sel.SetGjOp(ops);
    sel.SetSelPromp(prompt);
    const int status = single ? sel.DoUserSingleSel(0) : sel.DoUserMultiSel();
    // Copied whatever the status was, so a method that must leave its output alone on failure
    // passes a local array and assigns it after checking.
    sel.GetSelIdArr(ids);
    return status;
}

int CDerocateHIM::SelWallPole(AcArray<AcDbObjectId>& ids)
{
    // Set before the prompt, so that the narrowed layers are what the user sees while picking.
    CVxLayerManager layers;
    layers.ShowLayersOnlyExcludeCAD(kWallPoleLayers);
    AcArray<AcDbObjectId> picked;
    const int status = SelByKinds(Kinds({0, 1}), L"\n 请选择墙柱:", picked, false);
    if (status == RTNORM)
        ids = picked;
    return status;
}

int CDerocateHIM::SelLineDe(AcArray<AcDbObjectId>& ids)
{
    return SelByKinds(Kinds({5, 11, 6}), L"\n 请选择线状的装饰:", ids, false);
}

int CDerocateHIM::SelPole(AcArray<AcDbObjectId>& ids)
{
    // The status is dropped: success is judged only by whether ids holds anything afterwards.
    SelByKinds(Kinds({1}), L"\n 请选择柱:", ids, false);
    return ids.isEmpty() ? 0 : 1;
}

int CDerocateHIM::SelDoor(AcArray<AcDbObjectId>& ids)
{
    return SelByKinds(Kinds({12, 14}), L"\n 请选择门、墙洞:", ids, false);
}

int CDerocateHIM::SelBan(AcArray<AcDbObjectId>& ids, int& split)
{
    AcArray<AcDbObjectId> picked;
    const int status = SelByKinds(Kinds({20}), L"\n 请选择现浇板:", picked, false);
    if (status != RTNORM)
        return status;
    // Written before the question is asked: Esc there returns its status with ids already replaced
    // and split untouched.
    ids = picked;
    bool yes = false;
    const int answer = AskYesNo(L"\n 是否按外墙外边线分割[是(Y)/否(N)]<N>:", false, yes);
    if (answer != RTNORM)
        return answer;
    split = yes ? 1 : 0;
    return RTNORM;
}

int CDerocateHIM::SelTpBan(AcArray<AcDbObjectId>& ids, int& split) { return SelBan(ids, split); }
int CDerocateHIM::SelWmBan(AcArray<AcDbObjectId>& ids, int& split) { return SelBan(ids, split); }

int CDerocateHIM::SelWallDe(AcArray<AcDbObjectId>& ids)
{
    return SelByKinds(Kinds({5}), L"\n 请选择墙面装饰:", ids, false) == RTNORM ? 1 : 0;
}

int CDerocateHIM::SelRepairObjs(AcArray<AcDbObjectId>& ids, AcDbObjectId& roomId, int& append)
{
    AcArray<AcDbObjectId> finishes;
    const int status = SelByKinds(Kinds({5, 8, 9}), L"\n 请选择装饰:", finishes, false);
    if (status != RTNORM)
        return status;
    ids = finishes;
    bool yes = true;
    const int answer = AskYesNo(L"\n 是否追加墙装饰[是(Y)/否(N)]<Y>:", true, yes);
    if (answer != RTNORM)
        return answer;
    // The answer is stored before the room prompt, so a failed room pick still leaves ids and
    // append changed.
    append = yes ? 1 : 0;
    AcArray<AcDbObjectId> rooms;
    const int pick = SelByKinds(Kinds({10}), L"\n 请选择房间:", rooms, true);
    if (!rooms.isEmpty())
        roomId = rooms.first();
    return pick;
}

// ---- single picks ---------------------------------------------------------------------

int CDerocateHIM::SelOneOf(bool bwcToo, AcDbObjectId& id, AcGePoint3d& pt)
{
    AcDbObjectId picked;
    AcGePoint3d at;
    const int status = VxFun::cad::SingleSel(picked, at, L"\n 请选择对象");
    if (status != RTNORM)
        return status;
    const bool wall = VxFun::ent::IsKindOf(picked, CVxAcWall::desc()) != 0;
    // With bwcToo false only a wall passes. RTERROR is the -5001 of a pick of the wrong kind, and
    // id and pt keep their old values.
    if (!wall && !(bwcToo && DePubFun::IsBwcEnt(picked)))
        return RTERROR;
    id = picked;
    pt = at;
    return RTNORM;
}

int CDerocateHIM::SelWallOrBwc(AcDbObjectId& id, AcGePoint3d& pt) { return SelOneOf(true, id, pt); }
int CDerocateHIM::SelWall(AcDbObjectId& id, AcGePoint3d& pt) { return SelOneOf(false, id, pt); }

// ---- wall sides ------------------------------------------------------------------------

int CDerocateHIM::GetNearestBorder(const CArray<CGeBorder>& borders, const AcGePoint3d& pt)
{
    int best = -1;
    int bestDist = kFarBorder; // held as a whole number, as the suite does
    for (int i = 0; i < borders.GetSize(); ++i) {
        const CGeBorder& b = borders[i];
        if (b.IsNull())
            continue;
        const double d = pt.distanceTo(b.GetClosestPoint(pt));
        // The exact distance is compared with the truncated best one. With borders at 350.7 and
        // then 350.4, the first is held as 350 and 350.4 is not below it, so the first stays; a
        // later border must come nearer than 350. Order therefore decides near ties, and a border
        // at 10000 or more is not taken at all.
        if (d < bestDist) {
            best = i;
            bestDist = static_cast<int>(d);
        }
    }
    return best;
}

int CDerocateHIM::GetNearestWallSide(const AcDbObjectId& wallId, const AcGePoint3d& pt, CGeBorder& side, int& cap)
{
    TVxAcDbOpenAcTion<CVxAcTrimableEnt> guard;
    CVxAcTrimableEnt* wall = nullptr;
    if (guard.Open(wall, wallId, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
        return 0;
    CGeBorder left, right;
    wall->GetLeftBorder(left);
    wall->GetRightBorder(right);
    // The borders are local by now, so the wall need not stay open for the distance work.
    guard.Close();
    CArray<CGeBorder> candidates;
    candidates.Add(left);
    candidates.Add(right);
    // The caps join begin to begin and end to end, which needs left and right to run the same way;
    // otherwise these would be diagonals. The order of the four matters, as cap is read from the
    // index: 0 and 1 are sides, 2 and 3 caps.
    candidates.Add(CGeBorder(left.GetBeginPt(), right.GetBeginPt()));
    candidates.Add(CGeBorder(left.GetEndPt(), right.GetEndPt()));
    const int i = GetNearestBorder(candidates, pt);
    if (i < 0)
        return 0;
    side = candidates[i];
    // Callers find the wall of the border through this id; CutWallSide passes it on to the piece
    // it returns.
    side.SetAttachObj(wallId);
    cap = i >= 2 ? 1 : 0;
    return 1;
}

int CDerocateHIM::IsPtInWall(const AcDbObjectId& wallId, const AcGePoint3d& pt)
{
    TVxAcDbOpenAcTion<CVxAcWall> guard;
    CVxAcWall* wall = nullptr;
    if (guard.Open(wall, wallId, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
        return 0;
    const double thickness = wall->GetQH();
    const CGeBorder centre = wall->GetLCent();
    if (centre.IsNull())
        return 0;
    // A quarter of the thickness covers only the middle half of the wall. At thickness 200 the
    // limit is 50: a click 40 from the centre line counts as inside, one 60 away does not, though
    // the face is at 100. That leaves room for clicks slightly within a face.
    return pt.distanceTo(centre.GetClosestPoint(pt)) < thickness / 4.0 ? 1 : 0;
}

CGeBorder CDerocateHIM::CutWallSide(const AcDbObjectId& wallId, const CGeBorder& side, const AcGePoint3d& pt)
{
    AcDbObjectIdArray walls, candidates;
    ZQPubFun::GetObjsOfKey(wallId.database(), CVxAcWall::desc(), walls);
    // The wall itself must go from the list, or its own sides would be intersected with the side
    // being cut.
    walls.remove(wallId);
    ZQPubFun::GetObjIn(wallId, walls, candidates);
    if (candidates.isEmpty())
        return side;
    AcGePoint3dArray cuts;
    for (const AcDbObjectId& other : candidates) {
        TVxAcDbOpenAcTion<CVxAcTrimableEnt> guard;
        CVxAcTrimableEnt* wall = nullptr;
        // A wall that does not open is passed over and simply makes no cut.
        if (guard.Open(wall, other, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            continue;
        CGeBorder left, right;
        wall->GetLeftBorder(left);
        wall->GetRightBorder(right);
        for (const CGeBorder* b : {&left, &right}) {
            if (b->IsNull())
                continue;
            AcGePoint3dArray pts;
            side.IntersectWith(*b, pts, kSideTol);
            for (const AcGePoint3d& p : pts)
                cuts.append(p);
        }
    }
    VxFun::ent::MoveSamePoints(cuts, GePrecision::kExactTol);
    CArray<CGeBorder> pieces;
    // For a side from 0 to 5000 met by a wall's two sides at 2000 and 2200, the pieces are 0 to
    // 2000, 2000 to 2200 and 2200 to 5000; a point at 3000 picks the last.
    side.Split(cuts, pieces);
    for (int i = 0; i < pieces.GetSize(); ++i)
        if (pieces[i].IsPtOn(pt, kSideTol)) {
            CGeBorder piece = pieces[i];
            piece.SetAttachObj(side.GetAttachObj());
            return piece;
        }
    return side;
}

// ---- borders for new insulation layers and wall finishes ---------------------------------

int CDerocateHIM::WallSideAt(const AcDbObjectId& wallId, const AcGePoint3d& pt, bool testInWall, CGeBorder& border)
{
    // GetSideBorder passes false for a wall finish, having made this test itself before looking at
    // the kind.
    if (testInWall && IsPtInWall(wallId, pt)) {
        UIFunction::VXMessageBox(L"点在墙内，请重新选取!", L"", 0);
        return 0;
    }
    CGeBorder side;
    int cap = 0;
    if (!GetNearestWallSide(wallId, pt, side, cap))
        return 0;
    // A cap is kept whole; only a long side is cut at crossing walls.
    border = cap ? side : CutWallSide(wallId, side, side.GetClosestPoint(pt));
    return 1;
}

int CDerocateHIM::GetSideBorder(bool forWallDe, CGeBorder& border)
{
    CVxLayerManager layers;
    layers.ShowLayersOnlyExcludeCAD(forWallDe ? kWallDeSideLayers : kBwcSideLayers);
    for (;;) {
        AcDbObjectId id;
        AcGePoint3d pt;
        // A pick of the wrong kind ends the input just as Esc does; only the cases below prompt
        // again.
        if (SelWallOrBwc(id, pt) != RTNORM)
            return 0;
        if (!VxFun::ent::IsObjectValid(id))
            continue;
        // For a wall finish the point is tested before the kind.
        if (forWallDe && IsPtInWall(id, pt)) {
            UIFunction::VXMessageBox(L"点在墙内，请重新选取!", L"", 0);
            continue;
        }
        if (DePubFun::IsBwcEnt(id)) {
            if (!forWallDe) {
                border = CGeLineOpr::Instance()->CreateBorder(id);
                return 1;
            }
            // A wall finish on an insulation layer follows the line that GetBwcWbx gives, with its
            // bulge kept so that an arc stays an arc. If there is none, the input ends with 0
            // instead of prompting again.
            AcGePoint3d start, end;
            double bulge = 0.0;
            if (!DePubFun::GetBwcWbx(id, start, end, bulge))
                return 0;
            border = CGeBorder(start, end, bulge);
            border.SetAttachObj(id);
            return 1;
        }
        // On 0 the loop prompts again, with a box only if the point was found in the wall.
        if (WallSideAt(id, pt, !forWallDe, border))
            return 1;
    }
}

int CDerocateHIM::GetBwcBorder(CGeBorder& border) { return GetSideBorder(false, border); }
int CDerocateHIM::GetWallDeBorder(CGeBorder& border) { return GetSideBorder(true, border); }

int CDerocateHIM::GetWallDeOffsetBorder(CGeBorder& border, AcDbObjectId& wallId, int& offset)
{
    CVxLayerManager layers;
    layers.ShowLayersOnlyExcludeCAD(kWallDeSideLayers);
    for (;;) {
        AcDbObjectId id;
        AcGePoint3d pt;
        if (SelWall(id, pt) != RTNORM)
            return 0;
        // The validity test comes first so that an invalid id is never opened.
        if (!VxFun::ent::IsObjectValid(id) || !WallSideAt(id, pt, true, border))
            continue;
        wallId = id;
        break;
    }
    // The remembered size, cut to a whole number, is in place before the question, so Enter needs
    // no further step.
    offset = static_cast<int>(m_dOffsetSize);
    CString prompt;
    prompt.Format(L"\n 偏移尺寸<%.3f>:", m_dOffsetSize);
    // The host itself turns down zero and negative answers. Empty input stays allowed, since
    // RSG_NONULL is not given, and comes back as RTNONE.
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    int answer = 0;
    const int status = acedGetInt(prompt.GetString(), &answer);
    if (status == RTNORM) {
        offset = answer;
        // Becomes the default of the next call: after an answer of 250 the prompt shows 250.000.
        m_dOffsetSize = answer;
        return 1;
    }
    // Enter succeeds with the remembered size. Any other status gives 0, although border, wallId
    // and offset have been written by then.
    return status == RTNONE ? 1 : 0;
}
