// Relation records of finishes: the named records that tie a finish to its
// room, a ceiling or roof to its slab, a wall finish to its host and its
// skirting and wainscot, and a beam to its beam finishes, with the
// operations on them.
//
// Records (names and slots from the kernel's one table, RelationSlots.h):
//
//   record               on                 slot  holds
//   "FloorOfRelation"    floor              0     its room
//   "CeilingOfRelation"  ceiling            0     its room
//                                           1     its slab (CVxAcBan)
//   "RoofOfRelation"     roof               0     its slab
//   "WallDeOfRelation"   wall finish        0     host wall (handle)
//                                           1     its room
//   "FJDeOfRelation"     room               0     ceilings (list)
//                                           2     floor (one id)
//                                           3     wall finishes (list)
//   "LiangOfGjModel"     beam               4     beam finishes (list)
//
// A room's record and the room slots of its finishes are written together
// by the kernel's room relation (CFjReDe::SetReToJf); here they are read.
//
// Every function opens what it needs and closes it before returning, also
// on early returns and exceptions. "Valid" means an existing, not erased
// object. Invalid or erased ids give the failure value without a message.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbHandle.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CString.h"

namespace DePubFun {

// ---- the component a room assigns to a finish ---------------------------------

// The component id that the finish's room names for this kind of finish: a
// floor's room attribute strLdm, a ceiling's strTp, a wall finish's (skirting
// and wainscot included) the attribute of its host's surface class (strTnqm,
// strZnqm, strQnqm; strTnqm without a host). 1 and comId set when the room
// is found and its component holds a whole number under the attribute. 0
// with comId untouched for an invalid id; for any other class (after
// printing "ZQPubFun::GetComIdForReToFj 发现未知类型!" with its place); when
// the finish has no readable relation record or the host's component cannot
// be read; when the record is read but names no room (after printing
// "严重错误:未能取得房间!" with its place); and when the room or its
// component cannot be read.
int GetComIdForReToFj(const AcDbObjectId& finish, int& comId);

// ---- rooms of finishes ------------------------------------------------------------

// The room of a floor, ceiling or wall finish and the room attribute that
// names the component of this kind of finish: as GetComIdForReToFj, but a
// wainscot gives strQq and a skirting strTjx. attr is written once chosen
// (unchanged when the host's component cannot be read). 1 and room set when
// the record names a room; 0 when the record cannot be read or names none
// (no message); another class prints the unknown-type message and gives 0.
int GetFjOfDecorate(const AcDbObjectId& finish, AcDbObjectId& room, CString& attr);

// The room's lists as its record holds them: ceilings (slot 0), floor (slot
// 2, null when none) and wall finishes (slot 3). The outputs are replaced;
// a room without a record gives empty lists and a null floor.
void GetFjDeRelation(const AcDbObjectId& room, AcArray<AcDbObjectId>& wallDes, AcDbObjectId& floor,
                     AcArray<AcDbObjectId>& ceilings);

// Appends the room's ceilings, then its wall finishes, then its floor (a
// null id when it has none).
void CollectFjRelated(const AcDbObjectId& room, AcArray<AcDbObjectId>& ids);

// Erases every id and, for each room among them, the ceilings, floor and
// wall finishes its record lists: one pass over the collected list, each
// room's finishes first (in list order), then the ids given. Ids that are
// already erased or do not open for write are passed over.
void EraseFjWithRelated(const AcArray<AcDbObjectId>& ids);

// For each id in order: when CGjRelate::CheckReValide(id, record, slot,
// mode) answers 1 the id is appended to kept, otherwise the entity is
// erased (and stays erased). 1 when kept is not empty afterwards.
int KeepValidRelated(const AcArray<AcDbObjectId>& ids, const CString& record, int slot,
                     AcArray<AcDbObjectId>& kept, int mode);

// ---- slabs of ceilings and roofs ----------------------------------------------------

// 1 and slab when slot 1 of the ceiling's record names a valid slab
// (CVxAcBan or derived); else 0 with slab untouched.
int GetBanOfCeiling(const AcDbObjectId& ceiling, AcDbObjectId& slab);
// Sets slot 1 of the ceiling's record, keeping its room (slot 0). 1 when
// written; 0 (nothing written) when either id is not valid.
int SetBanOfCeiling(const AcDbObjectId& ceiling, const AcDbObjectId& slab);
// 1 and slab when slot 0 of the roof's record names a valid object (of any
// class); else 0 with slab untouched.
int GetBanOfRoof(const AcDbObjectId& roof, AcDbObjectId& slab);
// Writes a new record onto the roof holding only the slab in slot 0 (what
// the roof's record held before is dropped). 1 when written; 0 when either
// id is not valid.
int SetBanOfRoof(const AcDbObjectId& roof, const AcDbObjectId& slab);
// The slab of a ceiling / roof among candidates: the stored one when it is
// still among them; otherwise the candidate that overlaps the finish most,
// which is then stored. 1 and slab set; 0 with slab untouched when no
// candidate overlaps it.
int UpdateBanOfCeiling(const AcDbObjectId& ceiling, const AcArray<AcDbObjectId>& candidates, AcDbObjectId& slab);
int UpdateBanOfRoof(const AcDbObjectId& roof, const AcArray<AcDbObjectId>& candidates, AcDbObjectId& slab);

// ---- wall finishes --------------------------------------------------------------------

// 1 when the wall finish still lies on its host: the host is a wall (its
// centre line, reach half its thickness) or an insulation layer that opens
// (its base line, reach its width); the finish's line is parallel to the
// host line (0.087 rad, 1.0); its middle m lies less than reach + 10 from
// the host line's closest point c; and the segment c-m stands square to the
// host line at c (0.001 rad), which fails when m lies beyond the host line's
// ends. When m lies on the host line itself (c = m) the finish is on its
// host. 0 in every other case, no host included.
int IsWallDeOnHost(const AcDbObjectId& finish);

// The wainscot and skirting pieces a wall finish links to. The result is
// the wall finish's own answer (1 when it links at least one piece); with a
// non-zero result a link that is not a wainscot / skirting piece comes back
// null. 0 when the id does not open as a wall finish (outputs untouched).
int GetTJAndQQOfWallDe(const AcDbObjectId& wallDe, AcDbObjectId& wainscot, AcDbObjectId& skirting);

// Index of the first id whose handle is handle, or -1.
int FindIdByHandle(const AcDbHandle& handle, const AcArray<AcDbObjectId>& ids);

// ---- beam finishes of a beam ------------------------------------------------------------

// Stores the beam's handle on the beam finish. 1, or 0 when the finish does
// not open for write as a beam finish.
int SetLiangOfLiangDe(const AcDbObjectId& beam, const AcDbObjectId& liangDe);

// ids = the valid ids of the slot of the beam's record (replaced). 0 when
// ids holds at least one id, 11 when it is empty (also without a record).
int GetLiangModelIds(const AcDbObjectId& beam, AcArray<AcDbObjectId>& ids, const CString& record, int slot);
// Replaces the slot's list, keeping the record's other slots. The write's
// status: 0 when written.
int SetLiangModelIds(const AcDbObjectId& beam, const AcArray<AcDbObjectId>& ids, const CString& record, int slot);
// Adds id to the slot's list: the list's valid ids, id appended, repeats
// removed, only ids of id's class (or derived) kept, written back. The
// write's status: 0 when written. An id that does not open is refused
// before anything is read or written (its open status), so that the class
// filter can never empty the list.
int AddLiangModelId(const AcDbObjectId& beam, const AcDbObjectId& id, const CString& record, int slot);
// Removes the first occurrence of id from the valid ids of the slot of the
// beam's "LiangOfGjModel" record and writes the list back. The write's
// status.
int RemoveLiangModelId(const AcDbObjectId& beam, int slot, const AcDbObjectId& id);
// Removes, walking from the last position to the first, every id that is
// not valid or whose entity is not of the reference entity's class (or
// derived). When the reference does not open, only the invalid ids are
// removed. 0.
int RemoveInvalidOfClass(const AcDbObjectId& reference, AcArray<AcDbObjectId>& ids);
// AddLiangModelId / GetLiangModelIds on slot 4 of "LiangOfGjModel".
int AddLiangDeToLiang(const AcDbObjectId& beam, const AcDbObjectId& liangDe);
int GetLiangDesOfLiang(const AcDbObjectId& beam, AcArray<AcDbObjectId>& liangDes);

// Asks the user which sides of the beam get a beam finish: the beam-side
// question that the module's load installs (SetAskLiangSidesHook) for the
// beam's component. 1 and sides = the answer's side text
// ("<side>$1|<side>$0|...") when the user confirmed; 0 with sides untouched
// on any other end, and 0 without asking when the id does not open as a
// beam or no question is installed. An exception from the question passes
// on to the caller.
int AskLiangVect(const AcDbObjectId& beam, CString& sides);

// The beam-side question itself is a dialog of the commands layer, which
// sits above this one: the module's load installs the function that runs it
// and the unload withdraws it (null), as the kernel's callbacks are. It gets
// the beam's component id and gives 1 and the side text on OK, 0 otherwise.
using PFN_AskLiangSides = int (*)(int comId, CString& sides);
void SetAskLiangSidesHook(PFN_AskLiangSides ask);
PFN_AskLiangSides GetAskLiangSidesHook();

} // namespace DePubFun
