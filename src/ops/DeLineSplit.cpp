#include "DeLineSplit.h"

#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "logic/DecorateLogic.h"

#include "qvlogikernel/BGOpr.h"
#include "qvlogikernel/CCmdLogic.h"
#include "qvlogikernel/CFjReDe.h"
#include "vxarxbase/VxFunObject.h"

namespace DeOp {

namespace {

// Hands the old piece's elevations (top, then bottom) on to the new pieces
// of its kind.
void HandOn(const boost::shared_ptr<CEntBG>& old, const AcDbObjectIdArray& pieces)
{
    if (!old || pieces.isEmpty())
        return;
    CCmdLogic::DealBGWithBreak(*old, pieces, CEntBG::BGMODE_DING);
    CCmdLogic::DealBGWithBreak(*old, pieces, CEntBG::BGMODE_DI);
}

} // namespace

int ReplaceLineDeByPieces(const AcDbObjectId& cut, const AcDbObjectIdArray& made, AcDbObjectIdArray& newPieces)
{
    if (made.isEmpty())
        return 0;
    AcDbObjectId room;
    CFjReDe::GetAttachedRoom(cut, room);

    AcDbObjectId wainscot, skirting;
    if (DePubFun::IsWallDerocateEnt(cut)) {
        DePubFun::GetTJAndQQOfWallDe(cut, wainscot, skirting);
        boost::shared_ptr<CEntBG> wainscotBG, skirtingBG;
        if (!wainscot.isNull())
            BGOpr::GetEntBG(wainscot, wainscotBG);
        if (!skirting.isNull())
            BGOpr::GetEntBG(skirting, skirtingBG);
        // The old pieces leave the room's record while they still open.
        if (!room.isNull()) {
            if (!wainscot.isNull())
                CFjReDe::RemoveDeFromRoom(room, wainscot);
            if (!skirting.isNull())
                CFjReDe::RemoveDeFromRoom(room, skirting);
        }
        AcDbObjectIdArray rebuilt, handled;
        CDecorateLogic::Instance()->RebuildQQTJOfWallDe(made, 1, rebuilt, handled);
        AcDbObjectIdArray wainscots, skirtings;
        for (const AcDbObjectId& piece : rebuilt) {
            if (DePubFun::IsQiangQunDe(piece))
                wainscots.append(piece);
            else if (DePubFun::IsTiJiaoDe(piece))
                skirtings.append(piece);
        }
        HandOn(wainscotBG, wainscots);
        HandOn(skirtingBG, skirtings);
        newPieces.append(rebuilt);
    }

    if (!room.isNull()) {
        for (const AcDbObjectId& id : made)
            CFjReDe::AppendWallDeToRoom(room, id);
        for (const AcDbObjectId& id : newPieces)
            CFjReDe::AppendWallDeToRoom(room, id);
        CFjReDe::RemoveDeFromRoom(room, cut);
    }
    VxFun::ent::Erase(cut, true);
    return 1;
}

} // namespace DeOp
