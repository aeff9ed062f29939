// Selection sets of the host's C interface (acedSSGet and its family).
//
// A selection set is named by an ads_name and lives in the host's table
// until acedSSFree; AcEdSelectionSets::count() lets tests prove that every
// set was freed. acedSSGet modes:
//   null or ""   the user selects (prompt "Select objects:")
//   ":S"         the same, ending after one selection ("_:S" too)
//   ":$"         the user selects with the prompts pt1 points at: a
//                const wchar_t* const[2] of the select and remove prompts
//   "X"          every entity of the working database ("_X" too)
//   "W", "C"     window or crossing between pt1 and pt2 (ads_point)
//   "I"          the pick-first set (acedSSSetFirst)
// Results: RTNORM with a set of at least one entity; RTERROR when nothing
// was selected or the mode is unknown; RTCAN; RTREJ for a filter the host
// cannot apply (AcEdSelectionFilter).
#pragma once

#include "AdsResbuf.h"
#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

#include <cstdint>
#include <map>

class AcEdSelectionSets {
public:
    static AcEdSelectionSets& instance();

    // A new set holding ids; its name goes to name.
    void create(const AcArray<AcDbObjectId>& ids, ads_name name);
    AcArray<AcDbObjectId>* find(const ads_name name);
    bool free(const ads_name name);
    int count() const { return static_cast<int>(m_sets.size()); }
    void clear();

    // The pick-first set (what acedSSSetFirst set; empty when none).
    AcArray<AcDbObjectId> pickFirst;

private:
    std::map<std::int64_t, AcArray<AcDbObjectId>> m_sets;
    std::int64_t m_next = 1;
};

constexpr std::int64_t kAdsSelectionSetTag = -7;

int acedSSGet(const ACHAR* str, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
int acedSSFree(const ads_name ss);
int acedSSLength(const ads_name ss, std::int32_t* len);
// The entity at index i, as an entity name.
int acedSSName(const ads_name ss, std::int32_t i, ads_name entres);
// Adds an entity to a set; with a nil set name, makes a new set.
int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result);
int acedSSDel(const ads_name ename, const ads_name ss);
// RTNORM when the entity is in the set, else RTERROR.
int acedSSMemb(const ads_name ename, const ads_name ss);
// Sets (or, with null, clears) the pick-first set; the second set is not
// used here.
int acedSSSetFirst(const ads_name pset, const ads_name unused);
// The ids of a set (the suite's helpers use it).
bool acedSSGetIds(const ads_name ss, AcArray<AcDbObjectId>& ids);
