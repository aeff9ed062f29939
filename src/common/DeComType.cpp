#include "DeComType.h"

#include "DeLineTypeDe.h"

namespace DePubFun {

int IsRoomComType(int comType) { return comType == kDeComRoom ? 1 : 0; }
int IsFloorComType(int comType) { return comType == kDeComFloor ? 1 : 0; }
int IsPoleDeComType(int comType) { return comType == kDeComPoleDe ? 1 : 0; }
int IsCeilingComType(int comType) { return comType == kDeComCeiling ? 1 : 0; }
int IsRoofComType(int comType) { return comType == kDeComRoof ? 1 : 0; }
int IsBwcComType(int comType) { return comType == kDeComBwc ? 1 : 0; }
int IsLiangDeComType(int comType) { return comType == kDeComLiangDe ? 1 : 0; }

EHostSurfaceClass GetHostSurfaceClass(int hostComType)
{
    switch (hostComType) {
    case 201:
    case 202:
    case 203:
    case 302:
    case 303:
    case 308:
    case 317:
        return kHostSurfaceTnqm;
    case 204:
    case 304:
    case 305:
        return kHostSurfaceZnqm;
    case 307:
        return kHostSurfaceQnqm;
    default:
        return kHostSurfaceOther;
    }
}

int GetOpKindOfDeComType(int comType)
{
    switch (comType) {
    case kDeComRoom:
        return 10;
    case kDeComFloor:
        return 9;
    case kDeComTiJiao:
    case kDeComWallDe:
    case kDeComOutWallDe:
    case kDeComQiangQun:
        return 5;
    case kDeComPoleDe:
        return 6;
    case kDeComCeiling:
        return 8;
    case kDeComRoof:
        return 7;
    case kDeComBwc:
        return 11;
    case kDeComLiangDe:
        return 87;
    default:
        return -1;
    }
}

int GetQuantityTreeOfDeComType(int comType)
{
    switch (comType) {
    case kDeComRoom:
    case kDeComFloor:
    case kDeComCeiling:
    case kDeComRoof:
        return 7;
    case kDeComLiangDe:
        return 6;
    default:
        // The line finishes with an elevation adapter share the beam
        // finishes' tree.
        return IsLineTypeDeComType(comType) ? 6 : -1;
    }
}

} // namespace DePubFun
