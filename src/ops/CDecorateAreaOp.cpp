/*
 * Reads and writes the component id and elevation plane of area finishes, mostly by forwarding to
 * the DeOp and DePubFun helpers, and builds on these the elevation text and the splitting. The
 * plane travels as three points, which GetCcxsInfoImp fetches through GetBGPlane and shifts by the
 * component's offset. BreakImp chooses between two ways of making pieces by the flag and the
 * entity's class.
 */
#include "CDecorateAreaOp.h"

#include "DeAreaSlabCut.h"
#include "DeEntComId.h"

#include "common/DeBGFun.h"
#include "common/IsEntOfClass.h"
#include "common/Stamped.h"
#include "common/TVxAcDbOpenAcTion.h"
#include "common/WithOpen.h"
#include "logic/DecorateLogic.h"

#include "acdb/AcDbPolyline.h"
#include "acge/AcGePlane.h"
#include "mfc/CStringArray.h"
#include "qvlogikernel/VxFunGeo.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcAreaEnt.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcEntity.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxarxbase/VxFunObject.h"
#include "vxarxbase/VxPrint.h"
#include "vxcadbase/CGeoPlan.h"
#include "vxcadbase/vxcommon.h"

#include <cmath>
#include <numbers>

namespace {

const CString kPlaceUnit = L".\\DeOp";
const wchar_t kCcxsStamp[] = L"\n FILE:DeOp 5/5/2008 11:26";
const wchar_t kBreakStamp[] = L"\n FILE:GenCmdDe 23/4/2008 16:31";

CString Elevation(double z) { return vxcommon::SimpleStr(z, 3); }

} // namespace

CDecorateAreaOp::~CDecorateAreaOp() = default;

int CDecorateAreaOp::GetEntComId(const AcDbObjectId& id, int& comId) { return DeOp::ReadEntComId(id, comId); }

int CDecorateAreaOp::SetEntComId(const AcDbObjectId& id, int comId) { return DeOp::WriteEntComId(id, comId); }

int CDecorateAreaOp::ResetBG(const AcDbObjectId& id) { return DePubFun::ResetAreaEntBG(id); }

int CDecorateAreaOp::GetBGPlane(const AcDbObjectId& id, int& tilted, AcArray<AcGePoint3d>& points)
{
    AcGePoint3d p0, p1, p2;
    double elevation = 0.0;
    const int read = DePubFun::GetAreaEntBGPlane(id, tilted, p0, p1, p2, elevation);
    // The points are added behind whatever the array already holds, so a caller that expects three
    // must pass an empty array, as GetCcxsInfoImp does.
    points.append(p0);
    points.append(p1);
    points.append(p2);
    return read;
}

int CDecorateAreaOp::SetBGPlane(const AcDbObjectId& id, int tilted, const AcArray<AcGePoint3d>& points)
{
    return DePubFun::SetAreaEntBGPts(id, tilted, points);
}

int CDecorateAreaOp::GetCcxsInfoImp(const AcDbObjectId& id, CString& text)
{
    return DePubFun::Stamped(kCcxsStamp, [&]() -> int {
        int comId = -1;
        if (!ZQPubFun::GetComIdFromObjId(id, comId))
            return 0;
        int mode = 0;
        double offset = 0.0;
        if (!ZQPubFun::GetBGModeFromComId(comId, mode, offset))
            return 0;
        // In mode 0 the offset that was read is dropped: an offset of 50 on a plane at 3000 still
        // shows 3000.
        if (mode == 0)
            offset = 0.0;

        int tilted = 0;
        AcArray<AcGePoint3d> points;
        // The count is checked as well because points 0 to 2 are indexed below and GetBGPlane is
        // virtual, so an override may append another number.
        if (!GetBGPlane(id, tilted, points) || points.length() != 3) {
            VxFun::oth::VxAcutPrintf(L"取得顶标高失败!", kPlaceUnit, __LINE__);
            return 0;
        }
        const AcGePoint3d& p0 = points[0];
        const AcGePoint3d& p1 = points[1];
        const AcGePoint3d& p2 = points[2];
        // Coinciding base points would give the cross product below no usable direction, so they
        // take the level path. With p0.z 3000 and an offset of -50 the text shows 2950.
        if (tilted != 1 || p0.distanceTo(p1) < VxFun::geo::CalTol()) {
            // A level plane, or a tilted one whose base line is a point: its
            // first point's elevation, with the offset as on every path.
            text = Elevation(p0.z + offset);
            return 1;
        }
        AcDbPolyline outline;
        if (!VxFun::GetPoly(id, outline))
            return 0;
        // Three points on one line, such as (0,0,0), (1,0,0) and (2,0,0), give a zero vector; the
        // length test returns before the division by that length.
        AcGeVector3d normal = (p1 - p0).crossProduct(p2 - p0);
        if (normal.length() <= 0.0)
            return 0;
        const AcGePlane plane(p0, normal / normal.length());
        AcGePoint3d highest, lowest;
        if (!VxFun::geo::GetZExtremumPoint(outline, plane, highest, lowest))
            return 0;
        VxCls::geo::CGeoPlan slope;
        double angle = 0.0;
        if (!slope.InitData(p0, p1, p2) || !slope.GetAngle(angle))
            return 0;
        CStringArray parts;
        // The offset moves both ends of the range alike and leaves the slope as it is.
        parts.Add(Elevation(lowest.z + offset) + L"~" + Elevation(highest.z + offset));
        // The angle is converted from radians and loses its sign, so pi/6 and -pi/6 both show 30.
        parts.Add(vxcommon::SimpleStr(std::fabs(angle / std::numbers::pi * 180.0), 3));
        return ZQPubFun::ChangeToCcxsFormat(parts, text) ? 1 : 0;
    });
}

int CDecorateAreaOp::BreakImp(const AcDbObjectId& id, const AcDbObjectIdArray& breakers, int /*mode*/,
                              AcDbObjectIdArray& newIds, int flag)
{
    return DePubFun::Stamped(kBreakStamp, [&]() -> int {
        const bool ceiling = VxFun::ent::IsKindOf(id, CVxAcCeiling::desc()) != 0;
        if (flag == 0 && ceiling) {
            const int made = CDecorateLogic::Instance()->CreateCeilingsByBG(id, breakers, 1, newIds);
            if (made) {
                // The room's record takes the pieces before the old ceiling is erased, while id
                // still names a live entity. When no pieces were made both steps are skipped and
                // the ceiling stays.
                DeOp::ReplaceCeilingInRoom(id, newIds);
                VxFun::ent::Erase(id, true);
            }
            return made;
        }
        // A ceiling with a nonzero flag also comes here, and its room's record is not updated by
        // this method on that path.
        return DeOp::CutAreaDeBySlabs(id, breakers, newIds);
    });
}

int CDecorateAreaOp::TestCeilingOrRoof(const AcDbObjectId& id)
{
    if (VxFun::ent::IsObjectValid(id) && !IsEntOfClass<CVxAcCeiling>(id))
        IsEntOfClass<CVxAcRoof>(id);
    return 0;
}

int CDecorateAreaOp::UpdateXDataToEntImp(const AcDbObjectId&) { return 1; }

int CDecorateAreaOp::CheckIntPairImp(int, int) { return 0; }
