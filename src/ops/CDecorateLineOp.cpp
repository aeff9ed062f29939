/*
 * Entity operations shared by the line finishes, each taking an id and answering 1 or 0, with
 * results in output parameters. Both elevation reads run through one local function that picks an
 * adapter for the entity; the size text is built on those reads, while elevation writes go
 * straight to the DePubFun setters. A split asks the kernel for pieces, then either places the
 * finish again as a whole or clones it per piece, and the original must survive until its last
 * clone is made. No state is kept between calls, so callers own every array passed in.
 */
#include "CDecorateLineOp.h"

#include "DeEntComId.h"

#include "DeLineSplit.h"

#include "common/DeBGFun.h"
#include "common/DeLineTypeDe.h"
#include "common/DePrecision.h"
#include "common/DePubFun.h"
#include "common/Stamped.h"
#include "common/TVxAcDbOpenAcTion.h"
#include "common/WithOpen.h"

#include "mfc/CStringArray.h"
#include "qvlogikernel/CCmdLogic.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcEntity.h"
#include "vxarxbase/VxFunObject.h"
#include "vxarxbase/VxPrint.h"
#include "vxcadbase/vxcommon.h"

namespace {

const CString kPlaceUnit = L".\\DeOp";
const wchar_t kCcxsStamp[] = L"\n FILE:DeOp 5/5/2008 15:16";
constexpr double kMinLength = DePrecision::kPointTol;
constexpr double kBandHalfWidth = DePrecision::kLineBandHalfWidth;

// Start and end through the adapter of the finish's class (bottom, or top
// when top is set).
int ReadLineBG(const AcDbObjectId& id, bool top, int& sloped, AcArray<double>& values)
{
    // A fresh adapter is made for each read and freed on every return path. It has to be bound
    // with Init before its elevations are asked for.
    const std::unique_ptr<DePubCls::CLineTypeBase> adapter = DePubFun::GetLineTypeDeByEnt(id);
    if (!adapter)
        return 0;
    adapter->Init(id);
    double start = 0.0, end = 0.0;
    int flag = 0;
    const int result = top ? adapter->GetDingbg(start, end, flag) : adapter->GetDibg(start, end, flag);
    // sloped and values are written on result 1 and otherwise left alone, so callers set sloped
    // beforehand and check the result before indexing values.
    if (result == 1) {
        values.append(start);
        values.append(end);
        sloped = vxcommon::CompareDbl(start, end) != 0 ? 1 : 0;
    }
    return result;
}

// "start" or "start~end" with the offset added.
CString BGText(const AcArray<double>& values, int sloped, double offset)
{
    // With start 2.8, end 3.0 and offset 0.1 the numbers formatted are 2.9 and 3.1, joined by "~".
    // When level, values[1] is not read.
    CString text = vxcommon::SimpleStr(values[0] + offset, 3);
    if (sloped)
        text += L"~" + vxcommon::SimpleStr(values[1] + offset, 3);
    return text;
}

} // namespace

CDecorateLineOp::~CDecorateLineOp() = default;

int CDecorateLineOp::GetEntComId(const AcDbObjectId& id, int& comId) { return DeOp::ReadEntComId(id, comId); }

int CDecorateLineOp::SetEntComId(const AcDbObjectId& id, int comId) { return DeOp::WriteEntComId(id, comId); }

int CDecorateLineOp::GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges)
{
    const CGeBorder border = CGeLineOpr::Instance()->CreateBorder(id);
    // This is the straight distance between the ends, not the length along an arc. It returns
    // before the first append, so the caller's arrays stay as they were.
    if (border.GetBeginPt().distanceTo(border.GetEndPt()) < kMinLength)
        return 0;
    const AcGeVector3d d = border.GetVectorLCent();
    // d turned a quarter turn counterclockwise: (1, 0) gives (0, 1). Side A is therefore moved to
    // the left of d and side B to the right.
    const AcGeVector3d n(-d.y, d.x, 0.0);
    CGeBorder sideA = border, sideB = border;
    sideA.MoveByZoom(n, kBandHalfWidth);
    sideB.MoveByZoom(-n, kBandHalfWidth);
    points.append(sideA.GetBeginPt());
    points.append(sideA.GetEndPt());
    points.append(sideB.GetEndPt());
    points.append(sideB.GetBeginPt());
    bulges.append(sideA.GetBulge());
    bulges.append(0.0);
    // Each bulge belongs to the segment leaving the point of the same index. Side B is walked from
    // end to begin, which flips the sign of its arc: 0.5 forwards is -0.5 backwards. The zeros are
    // the straight caps joining the two sides.
    bulges.append(-sideB.GetBulge());
    bulges.append(0.0);
    return 1;
}

int CDecorateLineOp::ResetBG(const AcDbObjectId& id) { return DePubFun::ResetOneLineEntBG(id); }

int CDecorateLineOp::GetDiBG(const AcDbObjectId& id, int& sloped, AcArray<double>& values)
{
    return ReadLineBG(id, false, sloped, values);
}

int CDecorateLineOp::GetDingBG(const AcDbObjectId& id, int& sloped, AcArray<double>& values)
{
    return ReadLineBG(id, true, sloped, values);
}

int CDecorateLineOp::SetDiBG(const AcDbObjectId& id, int /*flag*/, const AcArray<double>& values)
{
    return values.length() == 2 ? DePubFun::SetOneLineEntDiBG(id, values[0], values[1]) : 0;
}

int CDecorateLineOp::SetDingBG(const AcDbObjectId& id, int /*flag*/, const AcArray<double>& values)
{
    return values.length() == 2 ? DePubFun::SetOneLineEntDingBG(id, values[0], values[1]) : 0;
}

int CDecorateLineOp::GetCcxsInfoImp(const AcDbObjectId& id, CString& text)
{
    return DePubFun::Stamped(kCcxsStamp, [&]() -> int {
        int comId = -1, mode = 0;
        double offset = 0.0;
        if (!ZQPubFun::GetComIdFromObjId(id, comId) || !ZQPubFun::GetBGModeFromComId(comId, mode, offset))
            return 0;
        // In mode 0 any offset handed back is dropped and the text shows the elevations as read.
        if (mode == 0)
            offset = 0.0;
        // A beam finish has no elevation adapter: nothing to show, and no
        // error to print each time its size text is asked for.
        if (!DePubFun::GetLineTypeDeByEnt(id))
            return 0;
        int sloped = 0;
        AcArray<double> bottom, top;
        // BGText indexes values[0] and, when sloped, values[1], so the count is checked along with
        // the result.
        if (GetDiBG(id, sloped, bottom) != 1 || bottom.length() < 2) {
            VxFun::oth::VxAcutPrintf(L"获取底标高数据出错!", kPlaceUnit, __LINE__);
            return 0;
        }
        CStringArray parts;
        parts.Add(BGText(bottom, sloped, offset));
        // The bottom's text is already built, so the flag can be reused for the top; the two edges
        // may differ, a level bottom under a sloped top.
        sloped = 0;
        if (GetDingBG(id, sloped, top) != 1 || top.length() < 2) {
            VxFun::oth::VxAcutPrintf(L"获取顶标高数据出错!", kPlaceUnit, __LINE__);
            return 0;
        }
        parts.Add(BGText(top, sloped, offset));
        return ZQPubFun::ChangeToCcxsFormat(parts, text);
    });
}

int CDecorateLineOp::CheckIntPairImp(int /*a*/, int /*b*/) { return 0; }

int CDecorateLineOp::BreakImp(const AcDbObjectId& id, const AcDbObjectIdArray& breakers, int /*mode*/,
                              AcDbObjectIdArray& newIds, int flag)
{
    // The empty test also guarantees that breakers[0] exists for the whole-line case below.
    if (DePubFun::IsQiangQunDe(id) || DePubFun::IsTiJiaoDe(id) || breakers.isEmpty())
        return 0;
    CArray<CGeBorder> pieces;
    // With any other flag pieces stays empty, which leads into the in-place branch without
    // cutting.
    if (flag == 0)
        CCmdLogic::SplitLine(breakers, id, pieces);

    if (pieces.GetSize() < 2) {
        // The finish stays whole under the breaker over it.
        AcDbObjectId unused;
        DePubFun::CreateDeOnBorder(DeOp::WholeLineUnderSlab(id, pieces, breakers), 0, unused, id);
        return 1;
    }

    // newIds may already hold ids from the caller, so this call's clones are also gathered on
    // their own for the replacement step.
    AcDbObjectIdArray made;
    for (const CGeBorder& piece : pieces) {
        AcDbObjectId newId;
        DePubFun::CreateDeOnBorder(piece, 1, newId, id);
        // A piece whose clone fails is passed over: three pieces with one failure leave two ids in
        // made.
        if (!VxFun::ent::IsObjectValid(newId))
            continue;
        made.append(newId);
        newIds.append(newId);
    }
    AcDbObjectIdArray newPieces;
    DeOp::ReplaceLineDeByPieces(id, made, newPieces);
    return 1;
}

int CDecorateLineOp::ValidateLines(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid)
{
    // Clearing first means ids and valid must be different arrays, or the input would be emptied
    // before the loop.
    valid.setLogicalLength(0);
    for (const AcDbObjectId& id : ids) {
        if (!IsMyEntity(id))
            continue;
        const CGeBorder line = CGeLineOpr::Instance()->CreateBorder(id);
        // Validation changes the drawing here: a line that is too short is erased and not merely
        // left out of valid.
        if (line.GetBeginPt().distanceTo(line.GetEndPt()) < kMinLength)
            VxFun::ent::Erase(id, true);
        else
            valid.append(id);
    }
    return 1;
}

int CDecorateLineOp::LineTipInfo(const AcDbObjectId& id, CString& text, const wchar_t* stamp)
{
    return DePubFun::Stamped(stamp, [&]() -> int {
        const std::unique_ptr<DePubCls::CLineTypeBase> adapter = DePubFun::GetLineTypeDeByEnt(id);
        if (!adapter)
            return 0;
        adapter->Init(id);
        return adapter->GetDisAttParmsInfo(text);
    });
}
