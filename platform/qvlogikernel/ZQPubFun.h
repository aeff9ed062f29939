// The kernel's shared object queries: entities by operation kind, by class
// and by component type, the operation that handles an entity, storeys and
// component ids of entities.
//
// Every function opens the objects it reads or writes and closes them
// before it returns; none leaves an object open, also when it fails. An
// object that is open for write elsewhere cannot be opened for read and
// counts as not matching.
//
// Id lists come in model-space order. A null database means the working
// database. Output lists are replaced (not appended to); an output may be
// the same array as the input.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CString.h"
#include "mfc/CStringArray.h"

class AcDbDatabase;
class AcRxClass;
class CGjOp;

class AcDbIdMapping;

namespace ZQPubFun {

// ---- operations and queries by kind or class --------------------------------

// Every model-space entity of db that the operation of kind handles (its
// IsMyEntity), all storeys. 0 (ids emptied) when no operation holds the kind
// or there is no database.
int GetObjsOfKey(AcDbDatabase* db, int kind, AcDbObjectIdArray& ids);
// Every model-space entity of db of class cls or a class derived from it,
// all storeys. 0 (ids emptied) for a null class or no database.
int GetObjsOfKey(AcDbDatabase* db, AcRxClass* cls, AcDbObjectIdArray& ids);
// The copies a deep clone made of class cls (or a class derived from it),
// each paired by index with its source: for every cloned pair of mapping
// whose copy is such an object, sources gets the key and copies the value
// (both emptied first). 1.
int GetIdsCreateInCloneMap(const AcDbIdMapping& mapping, AcRxClass* cls, AcDbObjectIdArray& sources,
                           AcDbObjectIdArray& copies);
// The ids of in that the operation of kind handles, in their order. 0 (out
// emptied) when no operation holds the kind.
int GetObjsSuitGjOp(int kind, const AcDbObjectIdArray& in, AcDbObjectIdArray& out);
// The registered operation that handles the entity: the first in kind order
// whose IsMyEntity answers non-zero; null when none does.
CGjOp* GetGJOpSuitable(const AcDbObjectId& id);

// Every model-space entity of db (of the working database).
int GetAllEnt(AcDbDatabase* db, AcDbObjectIdArray& ids);
int GetAllEnt(AcDbObjectIdArray& ids);
// The ids of in whose objects are of class cls or derived from it.
int GetObjsOfClass(const AcDbObjectIdArray& in, AcRxClass* cls, AcDbObjectIdArray& out);
// Every model-space entity of db whose component is of one of the types.
int GetObjsOfComtype(AcDbDatabase* db, const AcArray<int>& comTypes, AcDbObjectIdArray& ids);
int GetObjsOfComtype(AcDbDatabase* db, int comType, AcDbObjectIdArray& ids);

// ---- storeys ---------------------------------------------------------------

// The storey (project floor id) of an entity: its own floor id when set,
// else the storey of its component; 0 when neither is known (objects that
// are not the suite's entities included).
int GetLevel(const AcDbObjectId& id);
// Drops the ids whose storey (GetLevel) the current project knows and does
// not show. Ids of an unknown storey, and every id when there is no current
// project, stay. The number of ids dropped.
int RemoveEntNotLevelShowed(AcDbObjectIdArray& ids);
// Drops the ids that lie on another storey than the entity: both storeys
// known (GetLevel above 0) and different. When the entity's storey is
// unknown nothing is dropped. The number of ids dropped.
int RemoveEntNotOnSameLevel(const AcDbObjectId& id, AcDbObjectIdArray& ids);

// ---- component ids and types -----------------------------------------------

// The entity's component id (-1 none, -2 from the room): 1 when the entity
// opens as one of the suite's entities; 0 with comId untouched otherwise.
int GetComIdFromObjId(const AcDbObjectId& id, int& comId);
// The same as a value: -1 when it cannot be read.
int GetComIdFromObjId(const AcDbObjectId& id);
// The type of the entity's component: 1 and type set when the project knows
// the component; 0 with type untouched otherwise.
int GetComTypeFromObjId(const AcDbObjectId& id, int& type);
// The same as a value: 0 when the entity has no known component.
int GetComTypeFromObjId(const AcDbObjectId& id);
// The type of a component: 1 and type set when known; 0 with type untouched.
int TransComIdToComType(int comId, int& type);
// Gives the entity a component id / name: the entity's own answer (0 when it
// refuses or does not open for write).
int SetComIdToObjId(const AcDbObjectId& id, int comId);
int SetComName(const AcDbObjectId& id, const CString& name);
// The component's height in mm (skirting, wainscot); 0 when unknown.
double GetHeight(int comId);

// ---- size display -----------------------------------------------------------

// How the elevations of a component are shown: mode 1 when its type shows
// project elevations, 0 when they are shown relative to the storey; offset
// the base elevation (mm) of the component's storey (the current storey for
// a component common to all storeys), which a shown elevation adds when
// mode is 1. 1 and both set; 0 with both untouched when the component, its
// storey or the project's elevation mode cannot be read.
int GetBGModeFromComId(int comId, int& mode, double& offset);
// The size-display text of its parts, in order, joined by
// kCcxsSeparator. 1 and text set; 0 with text emptied for no parts.
inline constexpr const wchar_t* kCcxsSeparator = L", ";
int ChangeToCcxsFormat(const CStringArray& parts, CString& text);

// One finding of a check handed to another module: its message and the ids
// it concerns.
struct ErrorInfo {
    CString m_strInfo;
    AcArray<AcDbObjectId> m_ids;
};

} // namespace ZQPubFun
