// The user's picks of roofs, floors and edges; turn-up (起卷) heights of
// roofs and floors; the dry-hang offset of wall finishes; the test whether a
// picked point lies on the building's body; and making every floor visible.
//
// Results are 1 for success and 0 for failure unless stated; outputs are
// reference parameters and stay untouched when an id does not open as the
// class named. Entities are opened through the typed guard and closed before
// returning. Nothing is printed on an ordinary failure.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "mfc/CString.h"

namespace DePubFun {

// ---- picks --------------------------------------------------------------------

// One roof (operation kind 7) or floor (kind 9) picked by the user, or many
// floors: the kernel's pick's answer, non-zero when something was picked.
// An exception prints the unit's stamp and gives 0.
int SelOneRoof(AcDbObjectId& id);
int SelOneFloor(AcDbObjectId& id);
int SelFloors(AcArray<AcDbObjectId>& ids);

// The user selects lines and arcs (object snaps suspended meanwhile).
// prompt empty: "请选择直线或者弧线..". ids is emptied first and receives the
// selection. Returns the host's input status: 5100 selected, 5000 nothing
// selected, -5002 cancelled, -5001 rejected or failed.
int SelLinesAndArcs(AcArray<AcDbObjectId>& ids, CString prompt, bool singleOnly);

// ---- turn-up heights: one per outline edge, read and written as a whole ----

// An invalid id gives 0 without opening; an exception prints the stamp
// and gives 0.
int SetRoofQj(const AcDbObjectId& roof, const AcArray<double>& heights);
int GetRoofQj(const AcDbObjectId& roof, AcArray<double>& heights);
int SetFloorQj(const AcDbObjectId& floor, const AcArray<int>& heights);
int GetFloorQj(const AcDbObjectId& floor, AcArray<int>& heights);

// ---- dry-hang offset of a wall finish (millimetres) --------------------------

int SetOffsetWallOfDe(const AcDbObjectId& wallDe, int offset);
int GetOffsetWallOfDe(const AcDbObjectId& wallDe, int& offset);

// ---- points on the building's body --------------------------------------------

// 1 when pt lies inside or within 1.0 of the outline of a column, a
// wall-like host (its plain band) or an opening among ids, tested in list
// order; 0 otherwise. Ids that do not open, and other entities, are skipped.
int IsPtOnPoleWallOrMKQ(AcArray<AcDbObjectId> ids, AcGePoint3d pt);

// ---- visibility ---------------------------------------------------------------

// Makes every floor of the working database visible.
void ShowAllFloors();

} // namespace DePubFun
