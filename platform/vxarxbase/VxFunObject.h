// The suite's object functions by id: validity, class, erasing, visibility
// and repeated ids.
//
// Every function that opens an object closes it again before it returns.
// An object that does not open (held for write elsewhere, of another
// database that is gone) is skipped by the list functions and gives 0 in
// the single-id ones; a failed open is reported to the diagnostic log only.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbHandle.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CString.h"

class AcDbDatabase;
class AcRxClass;

namespace VxFun::ent {

// A live object: a non-null id of a live database that knows the object,
// and the object not erased.
bool IsObjectValid(const AcDbObjectId& id);
// out = the live ids of in, in their order (in and out may be one list).
// Returns the number kept.
int GetObjectValid(const AcArray<AcDbObjectId>& in, AcArray<AcDbObjectId>& out);

// Erases (erasing true) or un-erases (false) one object. 1 when the object
// now has that state because of this call; 0 when the id does not open for
// write, or the object already had the state.
int Erase(const AcDbObjectId& id, bool erasing = true);
// Erases every live object of ids (repeats and erased ones are passed
// over). Returns the number erased.
int Erase(const AcArray<AcDbObjectId>& ids);

// Keeps the first occurrence of every id, in order. Returns the number
// removed.
int RemoveSameObjs(AcArray<AcDbObjectId>& ids);

// Shows (visible non-zero) or hides every entity of ids that opens for
// write; other ids are skipped. Returns the number of entities set.
int SetEntVisible(const AcArray<AcDbObjectId>& ids, int visible);

// The database of a valid id (erased objects included), else null.
AcDbDatabase* GetDbFromId(const AcDbObjectId& id);

// 1 when the id opens for read as a live object of cls or a class derived
// from it; 0 otherwise (a null class included).
int IsKindOf(const AcDbObjectId& id, AcRxClass* cls);
// Highlights (on true) or unhighlights an entity. 1 when it opened.
int HighLight(const AcDbObjectId& id, bool on = true);
int HighLight(const AcArray<AcDbObjectId>& ids, bool on = true);

} // namespace VxFun::ent

namespace VxFun::cad {

// The handle as the host writes it: upper-case hexadecimal, no leading
// zeros ("0" for the null handle).
CString Handle2Str(const AcDbHandle& handle);

// The id of the object of db with the handle (erased objects included, so
// a caller can tell); id becomes null when db is null, the handle is null
// or db has no such object. 1 when found.
int Handle2Id(AcDbDatabase* db, const AcDbHandle& handle, AcDbObjectId& id);

} // namespace VxFun::cad
