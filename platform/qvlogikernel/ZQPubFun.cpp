/*
 * Answers questions about drawing entities by combining the registered operations, the entities
 * themselves and the current project's component and storey data. Most list queries run through
 * Filter with a test per id, over model space or over a list from the caller. Component queries go
 * from the entity to its component id and from there to the project. Objects are opened through a
 * scoped holder, so they are closed again on all return paths.
 */
#include "ZQPubFun.h"

#include "CGjOp.h"
#include "CRegistOpSingle.h"
#include "VxKernelOpen.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbIdMapping.h"
#include "projectdb/AccessProject_FloorTable.h"
#include "projectdb/ProjectDatabase.h"
#include "projectdb/ZQComponentManager.h"
#include "vxcomsservice/CComsService.h"
#include "vxacentbase/CVxAcEntity.h"

#include <map>
#include <set>

namespace {

AcDbDatabase* DbOrWorking(AcDbDatabase* db)
{
    // The result can still be null when there is no working database, so callers test it after the
    // call.
    return db ? db : acdbHostApplicationServices()->workingDatabase();
}

bool IsOfClass(const AcDbObjectId& id, const AcRxClass* cls)
{
    TVxKernelOpen<AcDbObject> obj(id, AcDb::kForRead);
    return obj.IsOpen() && obj->isKindOf(cls);
}

// The ids of in that keep passes, in order; out may be in.
template <class Keep>
void Filter(const AcDbObjectIdArray& in, AcDbObjectIdArray& out, Keep keep)
{
    // Collected apart and assigned at the end; writing straight into out would destroy the input
    // when both are the same array.
    AcDbObjectIdArray kept;
    for (int i = 0; i < in.length(); ++i)
        if (keep(in[i]))
            kept.append(in[i]);
    out = kept;
}

// The storey's shown flag as the current project keeps it: 1 shown, 0
// hidden, -1 unknown storey. Asked once per storey per call.
class CStoreyShown {
public:
    // Unknown storeys are cached as well, so they too cost one lookup. The flag is not refreshed:
    // an object of this class should live for one query only, as the project may show or hide
    // storeys in between.
    int Get(int storey)
    {
        auto it = m_cache.find(storey);
        if (it != m_cache.end())
            return it->second;
        CString name;
        const int shown = !CAccessProject_FloorTable::GetFloorName(storey, name) ? -1
            : CAccessProject_FloorTable::IsFloorShow(storey)                     ? 1
                                                                                 : 0;
        m_cache.emplace(storey, shown);
        return shown;
    }

private:
    std::map<int, int> m_cache;
};

} // namespace

namespace ZQPubFun {

int GetObjsOfKey(AcDbDatabase* db, int kind, AcDbObjectIdArray& ids)
{
    ids.removeAll();
    db = DbOrWorking(db);
    CGjOp* op = nullptr;
    if (!db || !CRegistOpSingle::GetMe(kind, op))
        return 0;
    Filter(db->modelSpace(), ids, [op](const AcDbObjectId& id) { return op->IsMyEntity(id) != 0; });
    return 1;
}

int GetObjsOfKey(AcDbDatabase* db, AcRxClass* cls, AcDbObjectIdArray& ids)
{
    ids.removeAll();
    db = DbOrWorking(db);
    if (!db || !cls)
        return 0;
    Filter(db->modelSpace(), ids, [cls](const AcDbObjectId& id) { return IsOfClass(id, cls); });
    return 1;
}

int GetIdsCreateInCloneMap(const AcDbIdMapping& mapping, AcRxClass* cls, AcDbObjectIdArray& sources,
                           AcDbObjectIdArray& copies)
{
    sources.removeAll();
    copies.removeAll();
    // The class is tested on the copy, not the source, so the copy must be open to reading at this
    // time. Both lists grow together, which keeps the indexes paired; they have to be two
    // different arrays. A null class gives two empty lists and still 1.
    for (const AcDbIdPair& pair : mapping.pairs())
        if (pair.isCloned() && cls && IsOfClass(pair.value(), cls)) {
            sources.append(pair.key());
            copies.append(pair.value());
        }
    return 1;
}

int GetObjsSuitGjOp(int kind, const AcDbObjectIdArray& in, AcDbObjectIdArray& out)
{
    CGjOp* op = nullptr;
    // out is emptied only on failure, not up front, because it may be the same array as in.
    if (!CRegistOpSingle::GetMe(kind, op)) {
        out.removeAll();
        return 0;
    }
    Filter(in, out, [op](const AcDbObjectId& id) { return op->IsMyEntity(id) != 0; });
    return 1;
}

CGjOp* GetGJOpSuitable(const AcDbObjectId& id)
{
    if (id.isNull())
        return nullptr;
    // When several operations accept the entity, the order of the registered kinds decides; the
    // later ones are not asked.
    for (int kind : CRegistOpSingle::GetRegisteredKinds()) {
        CGjOp* op = nullptr;
        if (CRegistOpSingle::GetMe(kind, op) && op->IsMyEntity(id))
            return op;
    }
    return nullptr;
}

int GetAllEnt(AcDbDatabase* db, AcDbObjectIdArray& ids)
{
    ids.removeAll();
    db = DbOrWorking(db);
    if (!db)
        return 0;
    ids = db->modelSpace();
    return 1;
}

int GetAllEnt(AcDbObjectIdArray& ids) { return GetAllEnt(nullptr, ids); }

int GetObjsOfClass(const AcDbObjectIdArray& in, AcRxClass* cls, AcDbObjectIdArray& out)
{
    if (!cls) {
        out.removeAll();
        return 0;
    }
    Filter(in, out, [cls](const AcDbObjectId& id) { return IsOfClass(id, cls); });
    return 1;
}

int GetObjsOfComtype(AcDbDatabase* db, const AcArray<int>& comTypes, AcDbObjectIdArray& ids)
{
    ids.removeAll();
    db = DbOrWorking(db);
    if (!db)
        return 0;
    std::set<int> wanted;
    for (int i = 0; i < comTypes.length(); ++i)
        wanted.insert(comTypes[i]);
    std::map<int, int> typeOfCom; // one project query per component
    Filter(db->modelSpace(), ids, [&](const AcDbObjectId& id) {
        int comId = -1;
        if (!GetComIdFromObjId(id, comId))
            return false;
        // Entities of the same component share one lookup, and an unknown component is remembered
        // as -1.
        auto it = typeOfCom.find(comId);
        if (it == typeOfCom.end())
            it = typeOfCom.emplace(comId, CZQComponentManager::GetComType(comId)).first;
        // -1 marks an unknown component, so it does not match even if the caller lists -1 among
        // the types.
        return it->second != -1 && wanted.count(it->second) != 0;
    });
    return 1;
}

int GetObjsOfComtype(AcDbDatabase* db, int comType, AcDbObjectIdArray& ids)
{
    AcArray<int> types;
    types.append(comType);
    return GetObjsOfComtype(db, types, ids);
}

// The entity's own floor id wins. With floor id 0 and a component on storey 3 the result is 3; if
// the component has no storey above 0 either, it is 0.
int GetLevel(const AcDbObjectId& id)
{
    int floorId = 0;
    int comId = -1;
    {
        // The inner scope closes the entity before the project is asked about its component.
        TVxKernelOpen<CVxAcEntity> ent(id, AcDb::kForRead);
        if (!ent.IsOpen())
            return 0;
        floorId = ent->GetFloorId();
        comId = ent->GetComId();
    }
    if (floorId > 0)
        return floorId;
    int comFloor = 0;
    return CZQComponentManager::GetFloorId(comId, comFloor) && comFloor > 0 ? comFloor : 0;
}

int RemoveEntNotLevelShowed(AcDbObjectIdArray& ids)
{
    if (!CProjectDatabase::Current())
        return 0;
    CStoreyShown shown;
    const int before = ids.length();
    Filter(ids, ids, [&](const AcDbObjectId& id) {
        const int storey = GetLevel(id);
        // Only a definite 0 drops an id: storeys the project does not know answer -1 and stay,
        // like entities without a storey.
        return storey <= 0 || shown.Get(storey) != 0;
    });
    return before - ids.length();
}

int RemoveEntNotOnSameLevel(const AcDbObjectId& id, AcDbObjectIdArray& ids)
{
    const int storey = GetLevel(id);
    if (storey <= 0)
        return 0;
    const int before = ids.length();
    // With the entity on storey 2 and others on 2, 3 and 0, only the one on 3 goes and the result
    // is 1. The entity itself stays if it is in the list.
    Filter(ids, ids, [&](const AcDbObjectId& other) {
        const int otherStorey = GetLevel(other);
        return otherStorey <= 0 || otherStorey == storey;
    });
    return before - ids.length();
}

int GetComIdFromObjId(const AcDbObjectId& id, int& comId)
{
    TVxKernelOpen<CVxAcEntity> ent(id, AcDb::kForRead);
    if (!ent.IsOpen())
        return 0;
    comId = ent->GetComId();
    return 1;
}

// -1 has two meanings here: the entity could not be read, or it carries no component. Use the
// two-argument form to tell them apart.
int GetComIdFromObjId(const AcDbObjectId& id)
{
    int comId = -1;
    GetComIdFromObjId(id, comId);
    return comId;
}

int GetComTypeFromObjId(const AcDbObjectId& id, int& type)
{
    int comId = -1;
    // The project is asked only when the entity gave a component id; a failure in either step
    // leaves type as it was.
    return GetComIdFromObjId(id, comId) && TransComIdToComType(comId, type) ? 1 : 0;
}

int GetComTypeFromObjId(const AcDbObjectId& id)
{
    int type = 0;
    GetComTypeFromObjId(id, type);
    return type;
}

int TransComIdToComType(int comId, int& type)
{
    const int found = CZQComponentManager::GetComType(comId);
    if (found == -1)
        return 0;
    type = found;
    return 1;
}

int SetComIdToObjId(const AcDbObjectId& id, int comId)
{
    TVxKernelOpen<CVxAcEntity> ent(id, AcDb::kForWrite);
    // The entity's answer is taken while it is open for write; the holder closes it on return.
    return ent.IsOpen() ? ent->SetComId(comId) : 0;
}

int SetComName(const AcDbObjectId& id, const CString& name)
{
    TVxKernelOpen<CVxAcEntity> ent(id, AcDb::kForWrite);
    return ent.IsOpen() ? ent->SetName(name) : 0;
}

double GetHeight(int comId)
{
    double height = 0.0;
    return CZQComponentManager::GetComHeight(comId, height) ? height : 0.0;
}

int GetBGModeFromComId(int comId, int& mode, double& offset)
{
    const int type = CZQComponentManager::GetComType(comId);
    if (type == -1)
        return 0;
    // Stays in force when the component has no storey of its own, that is, when the lookup fails
    // or gives 0 or less.
    int storey = CComsService::kCurrentFloor;
    int comStorey = 0;
    if (CZQComponentManager::GetFloorId(comId, comStorey) && comStorey > 0)
        storey = comStorey;
    int base = 0;
    int absolute = 0;
    // Base and flag go into locals first, so a failed lookup leaves the caller's mode and offset
    // alone.
    if (!CComsService::GetFloorBGInfo_ComType(type, storey, base, absolute))
        return 0;
    mode = absolute;
    offset = static_cast<double>(base);
    return 1;
}

int ChangeToCcxsFormat(const CStringArray& parts, CString& text)
{
    text.Empty();
    if (parts.GetSize() == 0)
        return 0;
    for (int i = 0; i < static_cast<int>(parts.GetSize()); ++i) {
        // The separator goes between parts only: "a" and "b" give "a, b". An empty part still gets
        // its separator, so the number of parts can be seen in the text.
        if (i)
            text += kCcxsSeparator;
        text += parts[i];
    }
    return 1;
}

} // namespace ZQPubFun
