/*
 * Completes the replacement of a cut line finish by its pieces, in an order that matters: links
 * and elevations are read from the old entities first, dependants are rebuilt, the room's record
 * is rewritten, and only then is the cut finish erased and the pieces updated. A separate function
 * supplies the border for a line that stays whole.
 */
#include "DeLineSplit.h"

#include "common/DePubFun.h"
#include "common/DeRelationRecords.h"
#include "logic/DecorateLogic.h"

#include "qvlogikernel/BGOpr.h"
#include "qvlogikernel/CCmdLogic.h"
#include "qvlogikernel/CFjReDe.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "qvlogikernel/CGjOp.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxarxbase/VxFunObject.h"

namespace DeOp {

namespace {

// Hands the old piece's elevations (top, then bottom) on to the new pieces
// of its kind.
void HandOn(const boost::shared_ptr<CEntBG>& old, const AcDbObjectIdArray& pieces)
{
    // old stays null when the wall finish had no such piece; the new pieces then keep what the
    // rebuild gave them.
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
        // The elevations are read here because the rebuild below erases the old pieces that carry
        // them.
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
        // The rebuild returns both kinds in one list; they are separated so that skirting does not
        // receive the wainscot's elevations, or the reverse.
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
    // The operation is found from the cut entity, so it is looked up before the erase.
    CGjOp* op = ZQPubFun::GetGJOpSuitable(cut);
    VxFun::ent::Erase(cut, true);
    if (op)
        op->UpDateFromDb(made, 3);
    return 1;
}

CGeBorder WholeLineUnderSlab(const AcDbObjectId& id, const CArray<CGeBorder>& pieces, const AcDbObjectIdArray& slabs)
{
    CGeBorder whole = CGeLineOpr::Instance()->CreateBorder(id);
    // With slabs A and B, a single piece attached to B gives B, while no pieces at all gives A.
    if (pieces.GetSize() == 1)
        whole.SetAttachObj(pieces[0].GetAttachObj());
    else
        whole.SetAttachObj(slabs.isEmpty() ? AcDbObjectId() : slabs[0]);
    return whole;
}

} // namespace DeOp
