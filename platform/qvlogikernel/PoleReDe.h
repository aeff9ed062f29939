// The kernel's column relation: which column finishes lie on a column.
//
// A column lists its finishes in slot 0 of its record "PoleDeOfRelation"
// (handles, so the list survives a save and a load); the finishes carry no
// data of their own. A finish lies on at most one column: handing it to a
// column takes it off every other column's list.
//
// Every function opens the objects it reads or writes and closes them before
// returning. Nothing is printed.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

namespace PoleReDe {

inline constexpr const wchar_t* kPoleDeRecord = L"PoleDeOfRelation";
inline constexpr int kFinishSlot = 0;

// Adds the finishes to the column's list (those already listed, null ones,
// missing or erased ones and those of another database are skipped), drops
// listed finishes that no longer exist or are erased, and takes the added
// finishes off the lists of other columns of the database (a column that is
// open elsewhere keeps its list). 1 when the column's list was written; 0
// when the column cannot be opened for write.
int AddDeToPole(const AcDbObjectId& column, const AcArray<AcDbObjectId>& finishes);

// Takes the finishes off the list of every column of their database that
// lists them (a column open elsewhere keeps its list). Returns the number
// of columns whose list was written.
int RemoveDeFromPoles(const AcArray<AcDbObjectId>& finishes);

// 1 and the column whose list holds the finish (the first such live object
// in handle order); 0 with column untouched when none does.
int GetPoleFromPoleDe(const AcDbObjectId& finish, AcDbObjectId& column);

// The live finishes listed on a column, in list order (empty when it has
// none). 1 when the column opened, else 0.
int GetDesOfPole(const AcDbObjectId& column, AcArray<AcDbObjectId>& finishes);

} // namespace PoleReDe
