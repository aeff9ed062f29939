/*
 * Wraps single reads and writes of drawing entities so that callers pass ids and never handle open
 * objects. Nearly all of them go through WithOpen, which takes the class to open as, the open
 * mode, the value to return when the open fails, and a lambda that works on the open entity. The
 * host lookups instead ask the wall and column relations. Where the class named is a broad base,
 * the lambda narrows it by cast, and that choice decides whether a foreign entity counts as a
 * failure or as a success without change.
 */
#include "DePubFun.h"

#include "Stamped.h"
#include "WithOpen.h"

#include "acdb/AcDbPolyline.h"
#include "modelwall/CWallReDe.h"
#include "qvlogikernel/PoleReDe.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcEntity.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcOneLineEnt.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcRoom.h"
#include "vxacentbase/CVxAcWall.h"
#include "vxacentdata/OdBGData.h"
#include "vxarxbase/VxPrint.h"
#include "vxcadbase/vxcommon.h"

namespace DePubFun {

namespace {

// The unit named in open-failure reports.
constexpr const wchar_t* kUnit = L".\\DePubFun";

// 1 when id opens for read as T.
template <class T>
int OpensAs(const AcDbObjectId& id)
{
    // The open itself is the test: the lambda ignores the entity, and a 0 can only come from the
    // fallback value.
    return WithOpen<T>(id, AcDb::kForRead, kUnit, 0, [](const T&) { return 1; });
}

// Reads one int of a wall finish opened for read; 0 when it does not open.
template <class Read>
int ReadWallDe(const AcDbObjectId& id, Read read)
{
    // The lambda's result is passed through, so a 0 may mean either a flag that is not set or an
    // id that did not open.
    return WithOpen<CVxAcWallDerocate>(id, AcDb::kForRead, kUnit, 0, read);
}

constexpr const wchar_t* kStampWallDe = L"\n FILE:DePubFun 18/3/2008 14:08";

} // namespace

// ---- type tests by open -----------------------------------------------------

int IsRoomEnt(const AcDbObjectId& id)
{
    return Stamped(L"\n FILE:DePubFun 28/3/2008 10:36",
                   [&] { return id.isValid() ? OpensAs<CVxAcRoom>(id) : 0; });
}

int IsFloorEnt(const AcDbObjectId& id) { return id.isValid() ? OpensAs<CVxAcFloor>(id) : 0; }

int IsCeilingEnt(const AcDbObjectId& id) { return id.isValid() ? OpensAs<CVxAcCeiling>(id) : 0; }

int IsRoofEnt(const AcDbObjectId& id) { return id.isValid() ? OpensAs<CVxAcRoof>(id) : 0; }

int IsWallDerocateEnt(const AcDbObjectId& id)
{
    return Stamped(kStampWallDe, [&] { return id.isValid() ? OpensAs<CVxAcWallDerocate>(id) : 0; });
}

int IsBwcEnt(const AcDbObjectId& id)
{
    return Stamped(L"\n FILE:DePubFun 13/3/2008 15:22", [&] { return id.isValid() ? OpensAs<CVxAcBwc>(id) : 0; });
}

int IsQiangQunDe(const AcDbObjectId& id)
{
    return Stamped(kStampWallDe, [&] {
        return id.isValid() ? ReadWallDe(id, [](const CVxAcWallDerocate& de) { return de.IsQiangQun(); }) : 0;
    });
}

int IsTiJiaoDe(const AcDbObjectId& id)
{
    return Stamped(kStampWallDe, [&] {
        return id.isValid() ? ReadWallDe(id, [](const CVxAcWallDerocate& de) { return de.IsTiJiao(); }) : 0;
    });
}

int IsOffsetWallDe(const AcDbObjectId& id)
{
    // No validity check first: the open refuses an invalid id just the same.
    return ReadWallDe(id, [](const CVxAcWallDerocate& de) {
        // Only a comparison result of 0 counts as no offset, so an offset to either side gives 1.
        return vxcommon::CompareDbl(de.GetOffsetWall(), 0.0) != 0 ? 1 : 0;
    });
}

// ---- component id, hosts and their measures --------------------------------

int GetComIdOfEnt(const AcDbObjectId& id, int& comId)
{
    return WithOpen<CVxAcEntity>(id, AcDb::kForRead, kUnit, 0, [&](const CVxAcEntity& ent) {
        comId = ent.GetComId();
        return 1;
    });
}

double GetWallThickness(const AcDbObjectId& wall)
{
    // The fallback 0.0 looks the same as a stored thickness of 0.0; a caller that must tell them
    // apart has to test the id separately.
    return WithOpen<CVxAcWall>(wall, AcDb::kForRead, kUnit, 0.0, [](const CVxAcWall& w) { return w.GetQH(); });
}

int GetWallBoundActual(const AcDbObjectId& wall, AcDbPolyline& outline)
{
    return WithOpen<CVxAcWall>(wall, AcDb::kForRead, kUnit, 0,
                               [&](const CVxAcWall& w) { return w.GetBoundActual(outline); });
}

int GetVectorOutOfDe(const AcDbObjectId& id, AcGeVector3d& vector)
{
    // Set before the open so that the caller has a usable unit direction even when the result is
    // 0.
    vector = AcGeVector3d(0.0, 1.0, 0.0);
    return WithOpen<CVxAcOneLineEnt>(id, AcDb::kForRead, kUnit, 0, [&](const CVxAcOneLineEnt& de) {
        // The base class also admits line entities that are not finishes, so the three accepted
        // kinds are tested one by one before the vector is read.
        if (!CVxAcBwc::cast(&de) && !CVxAcWallDerocate::cast(&de) && !CVxAcPoleDerocate::cast(&de))
            return 0;
        vector = de.GetVectorOut();
        return 1;
    });
}

double GetPolylineStartWidth(const AcDbObjectId& poly)
{
    return WithOpen<AcDbPolyline>(poly, AcDb::kForRead, kUnit, 0.0, [](const AcDbPolyline& pl) {
        double startWidth = 0.0, endWidth = 0.0;
        // An index without a vertex makes getWidthsAt return an error, which is turned into 0.0
        // here.
        return pl.getWidthsAt(0, startWidth, endWidth) == Acad::eOk ? startWidth : 0.0;
    });
}

int GetHostOfWallDe(const AcDbObjectId& finish, AcDbObjectId& host)
{
    // Any nonzero result of the relation is reduced to 1, so callers may compare with 1.
    return Stamped(L"\n FILE:DePubFun 2/6/2008 10:41",
                   [&] { return CWallReDe::GetZxIdFromWallDe(finish, host) != 0 ? 1 : 0; });
}

int GetHostOfBwc(const AcDbObjectId& bwc, AcDbObjectId& host) { return CWallReDe::GetZxIdFromBwc(bwc, host); }

int GetPoleOfPoleDe(const AcDbObjectId& finish, AcDbObjectId& column)
{
    return PoleReDe::GetPoleFromPoleDe(finish, column);
}

int FilterBwcIds(AcArray<AcDbObjectId>& ids)
{
    return Stamped(L"\n FILE:DePubFun 18/3/2008 17:56", [&] {
        if (ids.isEmpty())
            return 0;
        // Filtered aside, so that an exception leaves the caller's list whole.
        AcArray<AcDbObjectId> kept;
        // IsBwcEnt catches its own exceptions and gives 0, so an id whose test throws is dropped
        // and the loop goes on with the next one.
        for (const AcDbObjectId& id : ids)
            if (IsBwcEnt(id))
                kept.append(id);
        ids = kept;
        // 1 means the filter ran, not that something was kept: three ids without an insulation
        // layer among them give 1 and an empty list.
        return 1;
    });
}

// ---- finish properties --------------------------------------------------------

int SetLineDeGeometry(const AcDbObjectId& id, CGeBorder border)
{
    return WithOpen<CVxAcOneLineEnt>(id, AcDb::kForWrite, kUnit, 0, [&](CVxAcOneLineEnt& line) {
        line.setStartPoint(border.GetBeginPt());
        line.setEndPoint(border.GetEndPt());
        line.SetBulge(border.GetBulge());
        // Only insulation layers carry trim flags here; without the reset, flags set for the
        // former ends would still apply to the new ones.
        if (CVxAcBwc* bwc = CVxAcBwc::cast(&line)) {
            bwc->SetTrimStart(0);
            bwc->SetTrimEnd(0);
        }
        return 1;
    });
}

int ReverseLineDe(const AcDbObjectId& id)
{
    // Opened as the general entity class, because other kinds must also reach the final return and
    // give 1; naming the line class here would turn them into failures.
    return WithOpen<AcDbEntity>(id, AcDb::kForWrite, kUnit, 0, [](AcDbEntity& ent) {
        CVxAcOneLineEnt* line = CVxAcOneLineEnt::cast(&ent);
        // isKindOf also matches classes derived from the insulation layer, so those stay
        // unreversed too.
        if (line && !line->isKindOf(CVxAcBwc::desc())) {
            // All three read before any is written.
            const AcGePoint3d begin = line->GetBeginPoint();
            const AcGePoint3d end = line->GetEndPoint();
            const double bulge = line->GetBulge();
            line->setStartPoint(end);
            line->setEndPoint(begin);
            // A bulge is signed relative to the direction from start to end, so swapping the ends
            // alone would flip the arc to the other side. An arc from (0,0) to (10,0) with bulge
            // 0.5 becomes (10,0) to (0,0) with -0.5 and covers the same curve.
            line->SetBulge(-bulge);
        }
        return 1;
    });
}

int GetEntBGModeFlags(const AcDbObjectId& id, int& bottomFollows, int& topFollows)
{
    // Both defaults are set before the open, so they hold on failure and for an entity without a
    // record as well.
    bottomFollows = 1;
    topFollows = 1;
    return WithOpen<CVxAcEntity>(id, AcDb::kForRead, kUnit, 0, [&](const CVxAcEntity& ent) {
        if (const OdBGData* bg = ent.GetBGData()) {
            // The mode is a bit mask and the two bits are tested independently: with only
            // kTopUserSet present, bottomFollows stays 1 and topFollows becomes 0.
            if (bg->GetBGMode() & OdBGData::kBottomUserSet)
                bottomFollows = 0;
            if (bg->GetBGMode() & OdBGData::kTopUserSet)
                topFollows = 0;
        }
        return 1;
    });
}

int SetFreedomDrawOfEnt(const AcDbObjectId& id, int flag)
{
    return WithOpen<CVxAcEntity>(id, AcDb::kForRead, kUnit, 0, [&](CVxAcEntity& ent) {
        // A refused upgrade leaves the flag unset: report it as a failure.
        if (ent.upgradeOpen() != Acad::eOk)
            return 0;
        ent.SetFreedomDraw(flag);
        return 1;
    });
}

int IsFreedomDrawOfEnt(const AcDbObjectId& id)
{
    return WithOpen<CVxAcEntity>(id, AcDb::kForRead, kUnit, 0,
                                 [](const CVxAcEntity& ent) { return ent.IsFreedomDraw(); });
}

int SetDrawNameOfDe(const AcDbObjectId& id, int flag)
{
    return WithOpen<AcDbEntity>(id, AcDb::kForRead, kUnit, 0, [&](AcDbEntity& ent) {
        CVxAcWallDerocate* wallDe = CVxAcWallDerocate::cast(&ent);
        // Each cast is tried only when the earlier ones failed, so at most one of the three
        // pointers is set and the writes below need no further check.
        CVxAcCeiling* ceiling = wallDe ? nullptr : CVxAcCeiling::cast(&ent);
        CVxAcFloor* floor = (wallDe || ceiling) ? nullptr : CVxAcFloor::cast(&ent);
        // Tested before the upgrade, so an entity of another class is never switched to write.
        if (!wallDe && !ceiling && !floor)
            return 0;
        // A refused upgrade leaves the flag unset: report it as a failure.
        if (ent.upgradeOpen() != Acad::eOk)
            return 0;
        if (wallDe)
            wallDe->SetDrawName(flag);
        else if (ceiling)
            ceiling->SetDrawName(flag);
        else
            floor->SetDrawName(flag);
        return 1;
    });
}

int GetDrawNameOfWallDe(const AcDbObjectId& id)
{
    // Opened as the general class so that an entity of another kind yields 1 from the lambda,
    // distinct from the 0 of a failed open. The 0 is still ambiguous for a wall finish whose own
    // flag is 0.
    return WithOpen<AcDbEntity>(id, AcDb::kForRead, kUnit, 0, [](const AcDbEntity& ent) {
        const CVxAcWallDerocate* wallDe = CVxAcWallDerocate::cast(&ent);
        return wallDe ? wallDe->GetDrawName() : 1;
    });
}

int SetTagOfWallDe(const AcDbObjectId& id, CVxAcWallDerocate::ETag_T tag)
{
    // Opened for write from the start, so no upgrade step is needed; a refused open gives the
    // fallback 0 and the tag is not touched.
    return WithOpen<CVxAcWallDerocate>(id, AcDb::kForWrite, kUnit, 0, [&](CVxAcWallDerocate& de) {
        de.SetTag(tag);
        return 1;
    });
}

} // namespace DePubFun
