// Host matching of finish borders: which column face, wall side, insulation
// layer or opening a finish border lies against.
//
// A column finish lies against a column face when the outline point nearest
// the border's middle is within 20 of it, the border is at most 50 longer
// than that edge, and both run parallel. The first column in list order
// that passes wins. The drawing is only read.
#include "DecorateLogic.h"

#include "common/DePrecision.h"

#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/VxFunGeo.h"
#include "vxcadbase/CGeArea.h"

namespace {

constexpr double kFaceReach = DePrecision::kFaceReach;
constexpr double kFaceLengthSlack = DePrecision::kFaceLengthSlack;
constexpr double kParallelAngle = DePrecision::kParallelAngle;
constexpr double kParallelTol = DePrecision::kPointTol;

// The edge of the outline that the border lies against; false when none.
bool LiesAgainstOutline(const CGeBorder& border, const CGeArea& outline)
{
    if (outline.GetCount() == 0)
        return false;
    const AcGePoint3d mid = border.GetPointLCent();
    AcGePoint3d closest;
    int index = -1;
    if (!outline.GetClosestPoint(mid, closest, index) || index < 0 || index >= outline.GetCount())
        return false;
    if (mid.distanceTo(closest) > kFaceReach)
        return false;
    const CGeBorder& edge = outline.GetBorderAt(index);
    if (border.GetLength() > edge.GetLength() + kFaceLengthSlack)
        return false;
    return CGeLineOpr::Instance()->IsParallel(edge, border, kParallelAngle, kParallelTol);
}

} // namespace

int CDecorateLogic::FindPoleOfBorder(CGeBorder border, const AcArray<AcDbObjectId>& poles, AcDbObjectId& found)
{
    for (const AcDbObjectId& pole : poles) {
        CGeArea outline;
        if (!VxFun::GetArea(pole, outline))
            continue;
        if (LiesAgainstOutline(border, outline)) {
            found = pole;
            return 1;
        }
    }
    return 0;
}

int CDecorateLogic::AttachBordersToPoles(const AcArray<AcDbObjectId>& poles, CArray<CGeBorder>& borders)
{
    for (CGeBorder& border : borders) {
        if (border.IsNull())
            continue;
        AcDbObjectId pole;
        FindPoleOfBorder(border, poles, pole);
        border.SetAttachObj(pole);
    }
    return 1;
}
