#include "VxFunObject.h"

#include "CVxAcDbOpenAction.h"

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbEntity.h"
#include "acdb/AcDbObject.h"
#include "acdb/AcRxClass.h"

#include <set>

namespace VxFun::ent {

namespace {

// Unit named in the diagnostic reports of failed opens.
const wchar_t* const kUnit = L".\\VxFunObject";

} // namespace

bool IsObjectValid(const AcDbObjectId& id) { return !id.isNull() && id.isValid() && !id.isErased(); }

int GetObjectValid(const AcArray<AcDbObjectId>& in, AcArray<AcDbObjectId>& out)
{
    AcArray<AcDbObjectId> kept;
    for (const AcDbObjectId& id : in)
        if (IsObjectValid(id))
            kept.append(id);
    out = kept;
    return out.length();
}

int Erase(const AcDbObjectId& id, bool erasing)
{
    if (id.isNull() || !id.isValid() || id.isErased() == erasing)
        return 0;
    CVxAcDbOpenAction open;
    AcDbObject* obj = nullptr;
    if (open.OpenObject(obj, id, AcDb::kForWrite, !erasing, kUnit, __LINE__) != Acad::eOk)
        return 0;
    return obj->erase(erasing) == Acad::eOk ? 1 : 0;
}

int Erase(const AcArray<AcDbObjectId>& ids)
{
    int erased = 0;
    for (const AcDbObjectId& id : ids)
        if (IsObjectValid(id))
            erased += Erase(id, true);
    return erased;
}

int RemoveSameObjs(AcArray<AcDbObjectId>& ids)
{
    std::set<AcDbObjectId> seen;
    AcArray<AcDbObjectId> kept;
    for (const AcDbObjectId& id : ids)
        if (seen.insert(id).second)
            kept.append(id);
    const int removed = ids.length() - kept.length();
    ids = kept;
    return removed;
}

int SetEntVisible(const AcArray<AcDbObjectId>& ids, int visible)
{
    int set = 0;
    for (const AcDbObjectId& id : ids) {
        CVxAcDbOpenAction open;
        AcDbObject* obj = nullptr;
        if (open.OpenObject(obj, id, AcDb::kForWrite, false, kUnit, __LINE__) != Acad::eOk)
            continue;
        AcDbEntity* ent = AcDbEntity::cast(obj);
        if (ent && ent->setVisibility(visible != 0) == Acad::eOk)
            ++set;
    }
    return set;
}

AcDbDatabase* GetDbFromId(const AcDbObjectId& id) { return id.isValid() ? id.database() : nullptr; }

int IsKindOf(const AcDbObjectId& id, AcRxClass* cls)
{
    if (!cls || !IsObjectValid(id))
        return 0;
    CVxAcDbOpenAction open;
    AcDbObject* obj = nullptr;
    if (open.OpenObject(obj, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
        return 0;
    return obj->isKindOf(cls) ? 1 : 0;
}

int HighLight(const AcDbObjectId& id, bool on)
{
    if (!IsObjectValid(id))
        return 0;
    CVxAcDbOpenAction open;
    AcDbObject* obj = nullptr;
    if (open.OpenObject(obj, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
        return 0;
    const AcDbEntity* ent = AcDbEntity::cast(obj);
    if (!ent)
        return 0;
    return (on ? ent->highlight() : ent->unhighlight()) == Acad::eOk ? 1 : 0;
}

int HighLight(const AcArray<AcDbObjectId>& ids, bool on)
{
    int set = 0;
    for (const AcDbObjectId& id : ids)
        set += HighLight(id, on);
    return set;
}

} // namespace VxFun::ent

namespace VxFun::cad {

CString Handle2Str(const AcDbHandle& handle)
{
    CString text;
    text.Format(L"%llX", static_cast<unsigned long long>(handle.value()));
    return text;
}

int Handle2Id(AcDbDatabase* db, const AcDbHandle& handle, AcDbObjectId& id)
{
    id = AcDbObjectId();
    if (!db || handle.isNull())
        return 0;
    return db->getAcDbObjectId(id, false, handle) == Acad::eOk ? 1 : 0;
}

} // namespace VxFun::cad
