#include "DeConstants.h"

namespace DeConst {

const CString kFloorOfRelation = L"FloorOfRelation";
const CString kCeilingOfRelation = L"CeilingOfRelation";
const CString kRoofOfRelation = L"RoofOfRelation";
const CString kWallDeOfRelation = L"WallDeOfRelation";
const CString kBwcOfRelation = L"BwcOfRelation";
const CString kFJDeOfRelation = L"FJDeOfRelation";
const CString kLiangOfGjModel = L"LiangOfGjModel";

const CString kWallLineModeInner = L"按墙内边线生成";
const CString kWallLineModeInnerWithBwc = L"按墙内边线生成(含保温层)";
const CString kWallLineModeCentre = L"按墙中线生成";

const AcDbFullSubentPath kNullSubentPath(AcDbObjectId(), AcDbSubentId(AcDb::kNullSubentType, 0));

} // namespace DeConst
