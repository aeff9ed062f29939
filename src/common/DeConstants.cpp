#include "DeConstants.h"

#include "qvlogikernel/RelationSlots.h"

namespace DeConst {

// The record names are the kernel's table's (RelationSlots), so that the
// module and the kernel can never name a record apart.

const CString kFloorOfRelation = RelationSlots::kFloorRecord;
const CString kCeilingOfRelation = RelationSlots::kCeilingRecord;
const CString kRoofOfRelation = RelationSlots::kRoofRecord;
const CString kWallDeOfRelation = RelationSlots::kWallDeRecord;
const CString kBwcOfRelation = RelationSlots::kBwcRecord;
const CString kFJDeOfRelation = RelationSlots::kRoomRecord;
const CString kLiangOfGjModel = RelationSlots::kBeamRecord;

const CString kWallLineModeInner = L"按墙内边线生成";
const CString kWallLineModeInnerWithBwc = L"按墙内边线生成(含保温层)";
const CString kWallLineModeCentre = L"按墙中线生成";

const AcDbFullSubentPath kNullSubentPath(AcDbObjectId(), AcDbSubentId(AcDb::kNullSubentType, 0));

} // namespace DeConst
