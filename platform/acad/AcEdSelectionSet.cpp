#include "AcEdSelectionSet.h"

#include "AcEdEntitySelection.h"
#include "AcEdInputService.h"
#include "acdb/AcDbOpen.h"

#include <cwctype>

AcEdSelectionSets& AcEdSelectionSets::instance()
{
    static AcEdSelectionSets sets;
    return sets;
}

void AcEdSelectionSets::create(const AcArray<AcDbObjectId>& ids, ads_name name)
{
    const std::int64_t key = m_next++;
    m_sets[key] = ids;
    name[0] = key;
    name[1] = kAdsSelectionSetTag;
}

AcArray<AcDbObjectId>* AcEdSelectionSets::find(const ads_name name)
{
    if (name[1] != kAdsSelectionSetTag)
        return nullptr;
    auto it = m_sets.find(name[0]);
    return it == m_sets.end() ? nullptr : &it->second;
}

bool AcEdSelectionSets::free(const ads_name name)
{
    if (name[1] != kAdsSelectionSetTag)
        return false;
    return m_sets.erase(name[0]) != 0;
}

void AcEdSelectionSets::clear()
{
    m_sets.clear();
    pickFirst.setLogicalLength(0);
}

namespace {

CString upperMode(const ACHAR* str)
{
    CString m(str ? str : L"");
    m.Trim();
    m.MakeUpper();
    if (m.Left(1) == L"_")
        m = m.Mid(1);
    return m;
}

AcGePoint3d toPoint(const void* p)
{
    const auto* v = static_cast<const ads_real*>(p);
    return v ? AcGePoint3d(v[0], v[1], v[2]) : AcGePoint3d();
}

} // namespace

int acedSSGet(const ACHAR* str, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss)
{
    ads_name_clear(ss);
    const CString mode = upperMode(str);
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcArray<AcDbObjectId> ids;
    int status = RTNORM;
    if (mode.IsEmpty() || mode == L":S" || mode == L":$" || mode == L":S:$" || mode == L":$:S") {
        AcEdInputService::SelectionRequest request;
        request.filter = filter;
        request.singleOnly = mode.Find(L":S") >= 0;
        if (mode.Find(L":$") >= 0 && pt1) {
            const auto* prompts = static_cast<const ACHAR* const*>(pt1);
            if (prompts[0])
                request.prompt = prompts[0];
            if (prompts[1])
                request.removePrompt = prompts[1];
        }
        status = AcEdInputService::instance().select(request, ids);
    } else {
        const AcEdSelectionFilter f(filter);
        if (!f.isValid())
            return RTREJ;
        if (mode == L"X")
            ids = AcEdEntitySelection::all(db, f);
        else if ((mode == L"W" || mode == L"C") && pt1 && pt2)
            ids = AcEdEntitySelection::window(db, toPoint(pt1), toPoint(pt2), f, mode == L"C");
        else if (mode == L"I") {
            for (const AcDbObjectId& id : AcEdSelectionSets::instance().pickFirst)
                if (AcEdEntitySelection::isSelectable(db, id, f, false))
                    ids.append(id);
        } else
            return RTERROR;
    }
    if (status != RTNORM)
        return status == RTNONE ? RTERROR : status;
    if (ids.isEmpty())
        return RTERROR;
    AcEdSelectionSets::instance().create(ids, ss);
    return RTNORM;
}

int acedSSFree(const ads_name ss) { return AcEdSelectionSets::instance().free(ss) ? RTNORM : RTERROR; }

int acedSSLength(const ads_name ss, std::int32_t* len)
{
    const AcArray<AcDbObjectId>* set = AcEdSelectionSets::instance().find(ss);
    if (!set || !len)
        return RTERROR;
    *len = set->length();
    return RTNORM;
}

int acedSSName(const ads_name ss, std::int32_t i, ads_name entres)
{
    const AcArray<AcDbObjectId>* set = AcEdSelectionSets::instance().find(ss);
    if (!set || i < 0 || i >= set->length())
        return RTERROR;
    return acdbGetAdsName(entres, (*set)[i]);
}

int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result)
{
    auto& sets = AcEdSelectionSets::instance();
    AcArray<AcDbObjectId> ids;
    if (sname && !ads_name_nil(sname)) {
        AcArray<AcDbObjectId>* set = sets.find(sname);
        if (!set)
            return RTERROR;
        if (ename && !ads_name_nil(ename)) {
            AcDbObjectId id;
            if (acdbGetObjectId(id, ename) != Acad::eOk)
                return RTERROR;
            if (set->find(id) < 0)
                set->append(id);
        }
        ads_name_set(sname, result);
        return RTNORM;
    }
    if (ename && !ads_name_nil(ename)) {
        AcDbObjectId id;
        if (acdbGetObjectId(id, ename) != Acad::eOk)
            return RTERROR;
        ids.append(id);
    }
    sets.create(ids, result);
    return RTNORM;
}

int acedSSDel(const ads_name ename, const ads_name ss)
{
    AcArray<AcDbObjectId>* set = AcEdSelectionSets::instance().find(ss);
    AcDbObjectId id;
    if (!set || acdbGetObjectId(id, ename) != Acad::eOk)
        return RTERROR;
    const int i = set->find(id);
    if (i < 0)
        return RTERROR;
    set->removeAt(i);
    return RTNORM;
}

int acedSSMemb(const ads_name ename, const ads_name ss)
{
    AcArray<AcDbObjectId>* set = AcEdSelectionSets::instance().find(ss);
    AcDbObjectId id;
    if (!set || acdbGetObjectId(id, ename) != Acad::eOk)
        return RTERROR;
    return set->find(id) >= 0 ? RTNORM : RTERROR;
}

int acedSSSetFirst(const ads_name pset, const ads_name)
{
    auto& sets = AcEdSelectionSets::instance();
    if (!pset || ads_name_nil(pset)) {
        sets.pickFirst.setLogicalLength(0);
        return RTNORM;
    }
    const AcArray<AcDbObjectId>* set = sets.find(pset);
    if (!set)
        return RTERROR;
    sets.pickFirst = *set;
    return RTNORM;
}

bool acedSSGetIds(const ads_name ss, AcArray<AcDbObjectId>& ids)
{
    const AcArray<AcDbObjectId>* set = AcEdSelectionSets::instance().find(ss);
    if (!set)
        return false;
    ids = *set;
    return true;
}
