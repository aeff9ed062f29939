// The kernel's follow-up of a command that made finishes, and the command
// logic its generic commands share.
//
// One instance per process (Instance(), never deleted by callers).
// UpdateRelation hands new entities to the operation of their kind, which
// refreshes what they take from the project and their hosts
// (CGjOp::UpDateFromDb); RefreshPos redraws the entities whose place an
// edit changed. The host has no display, so nothing is redrawn. SplitLine
// cuts a line entity where the slab over it changes; DealBGWithBreak hands
// the elevations of a replaced entity to the entities that replace it.
#pragma once

#include "CEntBG.h"

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CArray.h"
#include "vxcadbase/CGeBorder.h"

class AcDbDatabase;

class CCmdLogic {
public:
    static CCmdLogic* Instance();

    // The ids of db, grouped by the operation that handles each (first
    // appearance order), each group refreshed through its operation with
    // flags 0. Ids no operation handles, erased ids and ids of another
    // database are left out. 1 when every group was refreshed, else 0.
    int UpdateRelation(AcDbDatabase* db, const AcArray<AcDbObjectId>& ids);
    // Always 1: a headless host has nothing to redraw.
    int RefreshPos();

    // The elevation view of components of the operation kinds (CRegistOpSingle
    // kinds). With an empty id list the user selects them (only entities of
    // those kinds are kept); otherwise the listed ones of those kinds are
    // taken. The elevation parameters of the first one (as the elevation-
    // editing generic command CMD_NAME::GJOP_GDTZ reads them) are printed.
    // Mode 0 only shows them. Mode 1 asks for each value in turn (Enter keeps
    // it; the keyword R makes the elevations follow component and host
    // again) and runs GJOP_GDTZ over every chosen component with the edits.
    // Esc at any prompt ends with nothing changed. 1 when the view was shown
    // and, in mode 1, every component took the edit (or nothing was edited);
    // 0 otherwise (nothing chosen, Esc, no command object).
    int DoGJOP_ViewBG(const AcArray<int>& kinds, int mode, const AcArray<AcDbObjectId>& ids);

    // Cuts the line of the line entity id (its border, straight or arc)
    // where the slab over it changes among slabs. Each piece carries its
    // slab as attach object: the first slab of the list whose outline holds
    // the piece's middle (on its edge included); a stretch under none of
    // them is a piece without attach object, so nothing of the line is
    // lost. Pieces are appended in order from the line's begin to its end,
    // adjacent stretches under one slab joined. Answers the number of pieces
    // appended: 0 for an entity without a border (with an empty slab list
    // the whole border, without attach object, is the one piece).
    static int SplitLine(const AcDbObjectIdArray& slabs, const AcDbObjectId& id, CArray<CGeBorder>& pieces);

    // Hands one surface of a replaced entity (its description bg, taken
    // before it went) to the line entities that replace it: mode 1 the
    // bottom, mode 2 the top. Each piece whose own elevation at its begin or
    // end differs from bg's there (by more than 1e-6 mm) stores bg's values
    // at its ends as its own (user-set); a piece that already stands at them
    // keeps following its sources. 1, or 0 for another mode, a description
    // without that surface, or a piece that cannot be written (the others
    // are still handled).
    static int DealBGWithBreak(const CEntBG& bg, const AcDbObjectIdArray& pieces, int mode);

private:
    CCmdLogic() = default;
};
