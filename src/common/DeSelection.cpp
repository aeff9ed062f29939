#include "DeSelection.h"
#include "Stamped.h"

#include "DePrecision.h"
#include "CShowArrWhenQuit.h"
#include "Stamped.h"
#include "TVxAcDbOpenAcTion.h"
#include "WithOpen.h"

#include "acad/AdsResbuf.h"
#include "acdb/AcDbPolyline.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunSel.h"
#include "vxacentbase/CVxAcEntity.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcPole.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcTrimableEnt.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxarxbase/ArxDbgSelSet.h"
#include "vxarxbase/CHideVXOsnap.h"
#include "vxarxbase/VxPrint.h"
#include "vxcadbase/CGeArea.h"

#include <memory>

namespace DePubFun {

namespace {

// The unit named in open-failure reports.
constexpr const wchar_t* kUnit = L".\\DePubFun";

constexpr const wchar_t* kStampPick = L"\n FILE:DePubFun 10/4/2008 9:07";
constexpr const wchar_t* kStampQj = L"\n FILE:DePubFun 10/4/2008 9:13";

// The host's input status codes.
constexpr int kStatusNormal = 5100; // something was selected
constexpr int kStatusNone = 5000;   // ended without a selection
constexpr int kStatusError = -5001; // rejected or failed
constexpr int kStatusCancel = -5002;

// A point within this distance of an outline counts as on it.
constexpr double kOnBodyTol = DePrecision::kPointTol;

// The turn-up heights of a roof or floor: a valid id opened as T in mode
// and handed to use; 1 when it opened, else 0. Stamped.
template <class T, class Use>
int WithQjOpen(const AcDbObjectId& id, AcDb::OpenMode mode, Use use)
{
    return Stamped(kStampQj, [&] {
        if (!id.isValid())
            return 0;
        return WithOpen<T>(id, mode, kUnit, 0, [&](T& ent) {
            use(ent);
            return 1;
        });
    });
}

struct ResbufRelease {
    void operator()(resbuf* rb) const { acutRelRb(rb); }
};

// The outline of the building's body that ent stands for: a column's
// outline, a wall-like host's plain band, an opening's bound. False for any
// other entity. An outline that cannot be read leaves area empty, which
// holds no point.
bool BodyAreaOf(const CVxAcEntity& ent, CGeArea& area)
{
    AcDbPolyline outline;
    if (const CVxAcPole* column = CVxAcPole::cast(&ent)) {
        if (column->GetBound(outline))
            area.ResignFrom(outline);
        return true;
    }
    if (const CVxAcTrimableEnt* host = CVxAcTrimableEnt::cast(&ent)) {
        if (host->GetBoundRect(outline))
            area.ResignFrom(outline);
        return true;
    }
    if (const CVxAcMKQ* opening = CVxAcMKQ::cast(&ent)) {
        if (opening->GetBound(outline))
            area.ResignFrom(outline);
        return true;
    }
    return false;
}

} // namespace

// ---- picks --------------------------------------------------------------------

int SelOneRoof(AcDbObjectId& id)
{
    return Stamped(kStampPick, [&] {
        return ZQPubFun::Sel::SingleSelGj(id, CRegistOpSingle::EOpSingle_Roof, L"\n 请选择屋面:");
    });
}

int SelOneFloor(AcDbObjectId& id)
{
    return Stamped(kStampPick, [&] {
        return ZQPubFun::Sel::SingleSelGj(id, CRegistOpSingle::EOpSingle_Floor, L"\n 请选择楼地面:");
    });
}

int SelFloors(AcArray<AcDbObjectId>& ids)
{
    return Stamped(kStampPick, [&] {
        return ZQPubFun::Sel::MultiSelGj(ids, CRegistOpSingle::EOpSingle_Floor, L"\n 请选择楼地面:");
    });
}

int SelLinesAndArcs(AcArray<AcDbObjectId>& ids, CString prompt, bool singleOnly)
{
    return DePubFun::StampedOr(kStatusError, L"\n 2/11/2007 10:32", [&]() -> int {
        const CHideVXOsnap noSnaps;
        ids.setLogicalLength(0);
        const std::unique_ptr<resbuf, ResbufRelease> filter(acutBuildList(RTDXF0, L"line,arc", RTNONE));
        if (!filter)
            return kStatusError;
        if (prompt.IsEmpty())
            prompt = L"请选择直线或者弧线..";
        const CString removePrompt = L"删除对象..";

        VxFun::cad::ArxDbgSelSet ss;
        ss.setAllowSingleOnly(singleOnly, true);
        const VxFun::cad::ArxDbgSelSet::SelSetStatus status =
            ss.userSelect(prompt.GetString(), removePrompt.GetString(), filter.get());
        if (status == VxFun::cad::ArxDbgSelSet::kSelected)
            ss.asArray(ids);
        return VxFun::cad::ArxDbgSelSet::InputStatus(status);
    });
}

// ---- turn-up heights ------------------------------------------------------------

int SetRoofQj(const AcDbObjectId& roof, const AcArray<double>& heights)
{
    return WithQjOpen<CVxAcRoof>(roof, AcDb::kForWrite, [&](CVxAcRoof& r) { r.SetQj(heights); });
}

int GetRoofQj(const AcDbObjectId& roof, AcArray<double>& heights)
{
    return WithQjOpen<CVxAcRoof>(roof, AcDb::kForRead, [&](const CVxAcRoof& r) { heights = r.GetQj(); });
}

int SetFloorQj(const AcDbObjectId& floor, const AcArray<int>& heights)
{
    return WithQjOpen<CVxAcFloor>(floor, AcDb::kForWrite, [&](CVxAcFloor& f) { f.SetQj(heights); });
}

int GetFloorQj(const AcDbObjectId& floor, AcArray<int>& heights)
{
    return WithQjOpen<CVxAcFloor>(floor, AcDb::kForRead, [&](const CVxAcFloor& f) { heights = f.GetQj(); });
}

// ---- dry-hang offset ----------------------------------------------------------------

int SetOffsetWallOfDe(const AcDbObjectId& wallDe, int offset)
{
    return WithOpen<CVxAcWallDerocate>(wallDe, AcDb::kForWrite, kUnit, 0, [&](CVxAcWallDerocate& de) {
        de.SetOffsetWall(offset);
        return 1;
    });
}

int GetOffsetWallOfDe(const AcDbObjectId& wallDe, int& offset)
{
    return WithOpen<CVxAcWallDerocate>(wallDe, AcDb::kForRead, kUnit, 0, [&](const CVxAcWallDerocate& de) {
        offset = de.GetOffsetWall();
        return 1;
    });
}

// ---- points on the building's body ------------------------------------------------

int IsPtOnPoleWallOrMKQ(AcArray<AcDbObjectId> ids, AcGePoint3d pt)
{
    for (const AcDbObjectId& id : ids) {
        TVxAcDbOpenAcTion<CVxAcEntity> guard;
        CVxAcEntity* ent = nullptr;
        if (guard.Open(ent, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            continue;
        CGeArea area;
        if (!BodyAreaOf(*ent, area))
            continue;
        if (area.IsPtIn(pt, kOnBodyTol) || area.IsPtOn(pt, kOnBodyTol))
            return 1;
    }
    return 0;
}

// ---- visibility -------------------------------------------------------------------

void ShowAllFloors()
{
    AcArray<AcDbObjectId> all, floors;
    ZQPubFun::GetAllEnt(all);
    ZQPubFun::GetObjsOfClass(all, CVxAcFloor::desc(), floors);
    // Shown as the guard ends, right here.
    const CShowArrWhenQuit show(floors);
}

} // namespace DePubFun
