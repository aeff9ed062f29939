// Beam finishes: short marker lines laid across a beam, spaced evenly
// along the stretch of the beam they finish (the whole beam or one span of
// its frame), and refitted, moved or erased after the beams were edited.
//
// A beam lists its finishes in slot 4 of its "LiangOfGjModel" record; a
// finish names its beam by handle and keeps its stretch. Spacing reads
// every finish it will move before it writes any, so a finish that cannot
// be read leaves them all where they were.
#include "DecorateLogic.h"

#include "common/DePrecision.h"
#include "common/DeRelationRecords.h"
#include "common/TVxAcDbOpenAcTion.h"

#include "projectdb/ZQComponentManager.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/GroupFun.h"
#include "qvlogikernel/ZQPubFunGeo.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcLiangZZ.h"
#include "vxarxbase/VxFunObject.h"
#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/vxcommon.h"

#include <numbers>
#include <vector>

namespace {

const wchar_t* const kUnit = L".\\DecorateLogic";

// Slot of the beam's record that lists its finishes.
constexpr int kLiangDeSlot = 4;
constexpr double kTol = DePrecision::kPointTol;
constexpr double kOverhang = DePrecision::kBeamMarkerOverhang;
// A marker keeps its orientation when its direction and the new one are
// less than a quarter turn apart.
constexpr double kKeepOrientationAngle = std::numbers::pi / 2.0;
// Label position of a beam finish after every change of its geometry.
constexpr double kTextPosition = 100.0;

// Component id and marker of a beam finish; false when it does not open.
bool ReadLiangDe(const AcDbObjectId& id, int& comId, CGeBorder& marker, CGeBorder* stretch = nullptr)
{
    TVxAcDbOpenAcTion<CVxAcLiangDerocate> open;
    CVxAcLiangDerocate* de = nullptr;
    if (open.Open(de, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
        return false;
    comId = de->GetComId();
    marker = de->GetBorder();
    if (stretch)
        *stretch = de->GetLiangbrd();
    return true;
}

// Axis, width and G-beam flag of a beam; false when it does not open.
bool ReadBeam(const AcDbObjectId& beam, CGeBorder& axis, double& width, int* gBeam = nullptr)
{
    TVxAcDbOpenAcTion<CVxAcLiang> open;
    CVxAcLiang* ent = nullptr;
    if (open.Open(ent, beam, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
        return false;
    axis = ent->GetBorder();
    width = ent->GetWidth();
    if (gBeam)
        *gBeam = ent->IsGLiang();
    return true;
}

// The marker across the beam line at p with direction t along the beam:
// w/2 + the overhang to each side.
void MarkerAt(const AcGePoint3d& p, const AcGeVector3d& t, double w, AcGePoint3d& s, AcGePoint3d& e)
{
    const AcGeVector3d n(-t.y, t.x, 0.0);
    const double half = w / 2.0 + kOverhang;
    s = p - n * half;
    e = p + n * half;
}

} // namespace

int CDecorateLogic::CreateLiangDeOnBorder(CGeBorder marker, CString text, AcDbObjectId beam,
    AcArray<AcDbObjectId>& ids, CGeBorder stretch)
{
    const int comId = CZQComponentManager::GetCurComID();
    if (comId <= 0)
        return 0;
    AcDbObjectId id;
    if (!CreateLiangDeEnt(comId, marker, text, beam, stretch, id))
        return 0;
    // The new finish is not in the beam's list yet, so the list never holds
    // it; spacing that fails moves nothing and the finish keeps its marker.
    AcArray<AcDbObjectId> onStretch;
    GetLiangDeOnBorder(beam, stretch, onStretch);
    SpreadLiangDe(onStretch, id);
    ids.append(id);
    return 1;
}

int CDecorateLogic::GetLiangDeOnBorder(AcDbObjectId beam, CGeBorder border, AcArray<AcDbObjectId>& des)
{
    des.setLogicalLength(0);
    AcArray<AcDbObjectId> listed;
    DePubFun::GetLiangDesOfLiang(beam, listed);
    const AcGePoint3d mid = border.GetPointLCent();
    for (const AcDbObjectId& id : listed) {
        TVxAcDbOpenAcTion<CVxAcLiangDerocate> open;
        CVxAcLiangDerocate* de = nullptr;
        if (open.Open(de, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            return 0;
        if (de->GetLiangbrd().IsPtOn(mid, kTol))
            des.append(id);
    }
    return 1;
}

int CDecorateLogic::EraseSameComLiangDe(AcArray<AcDbObjectId>& des, AcDbObjectId newDe)
{
    if (des.isEmpty())
        return 1;
    int comId = 0;
    CGeBorder marker;
    if (!ReadLiangDe(newDe, comId, marker))
        return 0;
    for (int i = des.length() - 1; i >= 0; --i) {
        int other = 0;
        if (!ReadLiangDe(des[i], other, marker))
            return 0;
        if (other == comId) {
            VxFun::ent::Erase(des[i]);
            des.removeAt(i);
        }
    }
    return 1;
}

int CDecorateLogic::SpreadLiangDe(AcArray<AcDbObjectId> des, AcDbObjectId newDe)
{
    // Everything is read before anything is erased or moved.
    int comId = 0;
    CGeBorder newMarker, stretch;
    if (!ReadLiangDe(newDe, comId, newMarker, &stretch))
        return 0;
    AcArray<AcDbObjectId> kept, same;
    std::vector<CGeBorder> markers;
    for (const AcDbObjectId& id : des) {
        int other = 0;
        CGeBorder marker;
        if (!ReadLiangDe(id, other, marker))
            return 0;
        if (other == comId) {
            same.append(id);
        } else {
            kept.append(id);
            markers.push_back(marker);
        }
    }
    EraseSameComLiangDe(same, newDe);
    if (kept.isEmpty())
        return 1;
    kept.append(newDe);
    markers.push_back(newMarker);

    const int n = kept.length();
    const double step = stretch.GetLength() / (n + 1);
    int result = 1;
    for (int k = 0; k < n; ++k) {
        CGeBorder marker = markers[static_cast<size_t>(k)];
        const AcGePoint3d p = stretch.GetPointAtDist(step * (k + 1));
        const AcGePoint3d c = marker.GetPointLCent();
        const AcGeVector3d move(p.x - c.x, p.y - c.y, 0.0);
        marker.MoveByZoom(move, move.length());
        TVxAcDbOpenAcTion<CVxAcLiangDerocate> open;
        CVxAcLiangDerocate* de = nullptr;
        if (open.Open(de, kept[k], AcDb::kForWrite, false, kUnit, __LINE__) != Acad::eOk) {
            result = 0;
            continue;
        }
        de->SetBorder(marker);
        de->InitTextPosition(kTextPosition);
    }
    return result;
}

int CDecorateLogic::UpdateLiangDeOfIds(const AcArray<AcDbObjectId>& des, const AcArray<AcDbObjectId>& beams)
{
    if (des.isEmpty())
        return 0;
    AcDbDatabase* db = VxFun::ent::GetDbFromId(des[0]);
    for (const AcDbObjectId& de : des) {
        AcDbObjectId own;
        {
            TVxAcDbOpenAcTion<CVxAcLiangDerocate> open;
            CVxAcLiangDerocate* ent = nullptr;
            if (open.Open(ent, de, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
                continue;
            VxFun::cad::Handle2Id(db, ent->GetLianghd(), own);
        }
        if (!VxFun::ent::IsObjectValid(own))
            own = AcDbObjectId();
        AcDbObjectIdArray holding;
        ZQPubFun::GetObjIn(de, beams, holding);
        // The finish stays on its own beam while that beam holds it, and
        // also when that beam was not among the beams edited.
        if (!own.isNull() && (holding.contains(own) || !beams.contains(own))) {
            RefitLiangDe(own, de);
            continue;
        }
        if (!own.isNull())
            DePubFun::RemoveLiangModelId(own, kLiangDeSlot, de);
        if (!holding.isEmpty()) {
            const AcDbObjectId next = holding[0];
            DePubFun::SetLiangOfLiangDe(next, de);
            RefitLiangDe(next, de);
            DePubFun::AddLiangDeToLiang(next, de);
        } else {
            VxFun::ent::Erase(de);
        }
    }
    return 1;
}

void CDecorateLogic::RefitLiangDe(AcDbObjectId beam, AcDbObjectId de)
{
    const CGeBorder current = CGeLineOpr::Instance()->CreateBorder(de);
    const AcGePoint3d c = current.GetPointLCent();
    double w = 0.0;
    int gBeam = 0;
    CGeBorder beamBorder;
    if (!ReadBeam(beam, beamBorder, w, &gBeam))
        return;

    AcGePoint3d s, e;
    CGeBorder stretch;
    AcDbObjectId frame;
    AcArray<AcDbObjectId> members;
    if (!gBeam && GroupFun::GetGroup(beam, members))
        for (const AcDbObjectId& m : members)
            if (VxFun::ent::IsKindOf(m, CVxAcLiangZZ::desc())) {
                frame = m;
                break;
            }
    if (!frame.isNull()) {
        if (!RefitLiangDeOnKua(frame, beam, c, stretch, s, e))
            return;
    } else {
        const AcGePoint3d p = beamBorder.GetClosestPoint(c);
        MarkerAt(p, beamBorder.GetVectorLCent(), w, s, e);
        stretch = beamBorder;
    }

    TVxAcDbOpenAcTion<CVxAcLiangDerocate> open;
    CVxAcLiangDerocate* ent = nullptr;
    if (open.Open(ent, de, AcDb::kForWrite, false, kUnit, __LINE__) != Acad::eOk)
        return;
    AcGePoint3d m((s.x + e.x) / 2.0, (s.y + e.y) / 2.0, 0.0);
    const CGeBorder marker = ent->GetBorder();
    // The marker is right when its middle and its own length are.
    const bool markerRight = vxcommon::IsSamePt(c, m, kTol) &&
                             vxcommon::CompareDbl(marker.GetLength(), w + 2.0 * kOverhang, kTol) == 0;
    bool changed = false;
    if (!markerRight) {
        const AcGeVector3d d = marker.GetVectorLCent();
        if (vxcommon::IsSameDirc(d, e - s, kKeepOrientationAngle))
            ent->SetBorder(CGeBorder(s, e));
        else
            ent->SetBorder(CGeBorder(e, s));
        changed = true;
    }
    if (!ent->GetLiangbrd().IsEqual(stretch, kTol)) {
        ent->SetLiangbrd(stretch);
        changed = true;
    }
    if (changed)
        ent->InitTextPosition(kTextPosition);
}

int CDecorateLogic::RefitLiangDeOnKua(AcDbObjectId frame, AcDbObjectId beam, AcGePoint3d c, CGeBorder& stretch,
    AcGePoint3d& s, AcGePoint3d& e)
{
    CGeBorder bb;
    double w = 0.0;
    if (!ReadBeam(beam, bb, w))
        return 0;
    CGeBorder k;
    {
        TVxAcDbOpenAcTion<CVxAcLiangZZ> open;
        CVxAcLiangZZ* zz = nullptr;
        if (open.Open(zz, frame, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            return 0;
        // A span that cannot be found leaves the finish as it is.
        int index = -1;
        if (!zz->GetClickedKua(c, index))
            return 0;
        const CVxAcLiangKua* kua = zz->GetKua(index);
        if (!kua)
            return 0;
        k = kua->GetBorder();
    }
    if (!k.IsSameDirc(bb))
        k.Reverse();
    const AcGePoint3d b0 = bb.GetBeginPt(), b1 = bb.GetEndPt();
    const bool onBegin = k.IsPtOn(b0, kTol), onEnd = k.IsPtOn(b1, kTol);
    if (onBegin && onEnd)
        k = bb;
    else if (onBegin)
        k.Extend(1, b0);
    else if (onEnd)
        k.Extend(0, b1);
    if (k.GetLength() < kTol)
        return 0;
    const AcGePoint3d p = bb.GetClosestPoint(c, 1);
    CGeBorder projected;
    if (!AreaOpr::ProjectBorder(bb, k, projected, 1))
        return 0;
    MarkerAt(p, bb.GetTanVct(p), w, s, e);
    stretch = projected;
    return 1;
}
