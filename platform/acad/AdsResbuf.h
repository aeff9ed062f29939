// Result buffers and entity names of the host's C interface.
//
// A resbuf list is a singly linked list of typed values; a selection filter
// is one (AcEdSelectionFilter). acutBuildList allocates a list from
// (type, value) pairs ending with 0 or RTNONE; the caller owns it and frees
// it with acutRelRb. String values are copied into the list.
//
// Value by type in acutBuildList (as on the host): RTSHORT and group codes
// 60-79, 170-179, 270-289, 370-389, 400-409, 1060-1070 take an int;
// RTLONG and 90-99, 450-459, 1071 an int (32-bit); RTREAL, RTANG, RTORINT
// and 38-59, 140-149, 460-469, 1040-1042 a double; RTPOINT, RT3DPOINT and
// 10-37, 110-112, 210-239, 1010-1013 a const ads_real* of three values;
// RTSTR, RTDXF0 (stored as group code 0), 1-9, 100-109, 300-309, 410-419,
// 999-1009 and -4 a const wchar_t*; RTENAME and -1, -2, 330-369 a const
// ads_name; RTLB, RTLE, RTDOTE, RTNIL, RTT, RTVOID no value. Any other type
// makes acutBuildList return null (nothing is leaked).
//
// An entity name (ads_name) carries an object id: the id's value and its
// database. acdbGetObjectId refuses names whose database is gone.
#pragma once

#include "acdb/AcDbObjectId.h"
#include "adscodes.h"

#include <cstdint>

using ads_real = double;
using ads_point = ads_real[3];
using ads_name = std::int64_t[2];
using ACHAR = wchar_t;

union ads_u_val {
    ads_real rreal;
    ads_real rpoint[3];
    short rint;
    ACHAR* rstring;
    std::int64_t rlname[2];
    std::int32_t rlong;
};

struct resbuf {
    resbuf* rbnext;
    short restype;
    ads_u_val resval;
};

resbuf* acutBuildList(int rtype, ...);
// One zeroed buffer of a type (a string value is left null).
resbuf* acutNewRb(int rtype);
// Frees a whole list and its strings; null is accepted.
int acutRelRb(resbuf* rb);
// The value kind a result-buffer type carries.
enum class AdsValueKind { None, Short, Long, Real, Point, String, EntityName };
AdsValueKind acutValueKind(int rtype);

// RTNORM, or RTERROR for a null id.
int acdbGetAdsName(ads_name name, const AcDbObjectId& id);
// Acad::eOk (0), or eInvalidInput for a name whose database is gone.
int acdbGetObjectId(AcDbObjectId& id, const ads_name name);
// Name helpers.
inline void ads_name_set(const ads_name from, ads_name to)
{
    to[0] = from[0];
    to[1] = from[1];
}
inline void ads_name_clear(ads_name name) { name[0] = name[1] = 0; }
inline bool ads_name_nil(const ads_name name) { return name[0] == 0 && name[1] == 0; }
inline bool ads_name_equal(const ads_name a, const ads_name b) { return a[0] == b[0] && a[1] == b[1]; }
