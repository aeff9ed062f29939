/*
 * Writes typed values into a JSON object and reads them back with checks. The out filer stores
 * each value under its key, and section opens a nested object for a class's own fields. The in
 * filer fetches a value through get, checks its type and range, and throws AcDbFileError with the
 * place of the bad value. Sections inherit the database, the place and the reference list, so
 * handles read at any depth are gathered in one list. Both filers point into a JSON tree owned by
 * the caller, which must outlive them.
 */
#include "AcDbJsonFiler.h"

#include "AcDbDatabase.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

using nlohmann::json;

// ---------------------------------------------------------------- writing

AcDbJsonOutFiler::AcDbJsonOutFiler(json& obj) : m_obj(&obj)
{
    // Anything that is not an object is replaced by an empty one. section relies on this: indexing
    // a new class name inserts a null, which becomes the section's object here. An existing object
    // keeps its contents.
    if (!m_obj->is_object())
        *m_obj = json::object();
}

AcDbJsonOutFiler AcDbJsonOutFiler::section(const char* className) { return AcDbJsonOutFiler((*m_obj)[className]); }

void AcDbJsonOutFiler::writeBool(const char* key, bool v) { (*m_obj)[key] = v; }
void AcDbJsonOutFiler::writeInt(const char* key, std::int64_t v) { (*m_obj)[key] = v; }
void AcDbJsonOutFiler::writeDouble(const char* key, double v) { (*m_obj)[key] = v; }
void AcDbJsonOutFiler::writeString(const char* key, const CString& v) { (*m_obj)[key] = v.ToUtf8(); }
void AcDbJsonOutFiler::writePoint2d(const char* key, const AcGePoint2d& p) { (*m_obj)[key] = json::array({p.x, p.y}); }
void AcDbJsonOutFiler::writePoint3d(const char* key, const AcGePoint3d& p)
{
    (*m_obj)[key] = json::array({p.x, p.y, p.z});
}
void AcDbJsonOutFiler::writeVector3d(const char* key, const AcGeVector3d& v)
{
    (*m_obj)[key] = json::array({v.x, v.y, v.z});
}
void AcDbJsonOutFiler::writeHandle(const char* key, const AcDbHandle& h) { (*m_obj)[key] = h.value(); }
void AcDbJsonOutFiler::writeId(const char* key, const AcDbObjectId& id) { (*m_obj)[key] = id.asOldId(); }
void AcDbJsonOutFiler::writeIds(const char* key, const AcArray<AcDbObjectId>& ids)
{
    // Started as an array rather than a default json, which is null: an empty list is then written
    // as [] and passes the is_array check in readIds. The other list writers do the same.
    json a = json::array();
    for (const auto& id : ids)
        a.push_back(id.asOldId());
    (*m_obj)[key] = a;
}
void AcDbJsonOutFiler::writeInts(const char* key, const AcArray<int>& v)
{
    json a = json::array();
    for (int x : v)
        a.push_back(x);
    (*m_obj)[key] = a;
}
void AcDbJsonOutFiler::writeDoubles(const char* key, const AcArray<double>& v)
{
    json a = json::array();
    for (double x : v)
        a.push_back(x);
    (*m_obj)[key] = a;
}
void AcDbJsonOutFiler::writePoints3d(const char* key, const AcArray<AcGePoint3d>& v)
{
    json a = json::array();
    for (const auto& p : v)
        a.push_back(json::array({p.x, p.y, p.z}));
    (*m_obj)[key] = a;
}
void AcDbJsonOutFiler::writeJson(const char* key, const json& v) { (*m_obj)[key] = v; }

// ---------------------------------------------------------------- reading

AcDbJsonInFiler::AcDbJsonInFiler(const json& obj, AcDbDatabase* db, std::string place)
    : m_obj(&obj), m_db(db), m_place(std::move(place))
{
    if (!m_obj->is_object())
        throw AcDbFileError(m_place, "expected an object");
}

// Always throws, so callers need no return after it. A null key reports the place of the object
// itself.
void AcDbJsonInFiler::fail(const char* key, const std::string& what) const
{
    throw AcDbFileError(key ? placeOf(key) : m_place, what);
}

bool AcDbJsonInFiler::has(const char* key) const { return m_obj->contains(key); }

// Only an absent section gives false; one that is present but not an object throws, so damaged
// data is not mistaken for a missing section.
bool AcDbJsonInFiler::hasSection(const char* className) const
{
    auto it = m_obj->find(className);
    if (it == m_obj->end())
        return false;
    if (!it->is_object())
        fail(className, "expected an object");
    return true;
}

// The section must exist; callers for which it is optional ask hasSection first.
AcDbJsonInFiler AcDbJsonInFiler::section(const char* className) const
{
    if (!m_obj->contains(className))
        fail(className, "missing section");
    AcDbJsonInFiler sub((*m_obj)[className], m_db, placeOf(className));
    // Shares the parent's list, so references read in the section are recorded together with the
    // parent's.
    sub.m_refs = m_refs;
    return sub;
}

// Records nothing when no list is attached or the handle is 0, which stands for no object.
void AcDbJsonInFiler::noteReference(std::uint64_t handle, const std::string& place, const AcRxClass* kind) const
{
    if (m_refs && handle != 0)
        m_refs->push_back({handle, place, kind});
}

// The reference points into the document and no copy is made. A missing key throws, which is why
// the readers with a default ask has first.
const json& AcDbJsonInFiler::get(const char* key) const
{
    auto it = m_obj->find(key);
    if (it == m_obj->end())
        fail(key, "missing value");
    return *it;
}

namespace {
// Expects an integer value. Unsigned values are compared as unsigned, because a huge one converted
// to int64 could turn negative and seem to fit. 3000000000 exceeds 2147483647 and is refused; -5
// takes the signed branch and passes.
bool fitsInt(const json& v)
{
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    const std::int64_t i = v.get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

// Integers are accepted too, so 3 reads as 3.0; NaN and infinity are refused.
double finite(const json& v, const std::string& place)
{
    if (!v.is_number())
        throw AcDbFileError(place, "expected a number");
    const double d = v.get<double>();
    if (!std::isfinite(d))
        throw AcDbFileError(place, "number is not finite");
    return d;
}
} // namespace

// A missing third coordinate becomes 0: [1, 2] gives (1, 2, 0). A bad coordinate is reported by
// its index, so a text in second position is placed at "/1" below the point.
AcGePoint3d AcDbJsonInFiler::toPoint3d(const json& v, const std::string& place)
{
    if (!v.is_array() || (v.size() != 2 && v.size() != 3))
        throw AcDbFileError(place, "expected a point [x, y] or [x, y, z]");
    return AcGePoint3d(finite(v[0], place + "/0"), finite(v[1], place + "/1"),
                       v.size() == 3 ? finite(v[2], place + "/2") : 0.0);
}

CString AcDbJsonInFiler::toString(const json& v, const std::string& place)
{
    if (!v.is_string())
        throw AcDbFileError(place, "expected a text");
    return CString(v.get<std::string>());
}

bool AcDbJsonInFiler::readBool(const char* key) const
{
    const json& v = get(key);
    if (!v.is_boolean())
        fail(key, "expected true or false");
    return v.get<bool>();
}

std::int64_t AcDbJsonInFiler::readInt(const char* key) const
{
    const json& v = get(key);
    // Beyond 63 bits an unsigned value would read as a negative one.
    if (!v.is_number_integer() ||
        (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max())))
        fail(key, "expected an integer");
    return v.get<std::int64_t>();
}

int AcDbJsonInFiler::readInt32(const char* key) const
{
    const json& v = get(key);
    // The order matters: fitsInt may only see integers, and a value such as 2.5 is stopped by the
    // first test.
    if (!v.is_number_integer() || !fitsInt(v))
        fail(key, "expected an integer (32-bit)");
    return v.get<int>();
}

double AcDbJsonInFiler::readDouble(const char* key) const { return finite(get(key), placeOf(key)); }

CString AcDbJsonInFiler::readString(const char* key) const { return toString(get(key), placeOf(key)); }

// Read as a 3D point, so [1, 2, 3] is accepted and its z dropped, though z must still be a finite
// number.
AcGePoint2d AcDbJsonInFiler::readPoint2d(const char* key) const
{
    const AcGePoint3d p = toPoint3d(get(key), placeOf(key));
    return AcGePoint2d(p.x, p.y);
}

AcGePoint3d AcDbJsonInFiler::readPoint3d(const char* key) const { return toPoint3d(get(key), placeOf(key)); }

// Follows the rules for points, so a vector of two numbers gets z = 0.
AcGeVector3d AcDbJsonInFiler::readVector3d(const char* key) const
{
    return toPoint3d(get(key), placeOf(key)).asVector();
}

AcDbHandle AcDbJsonInFiler::readHandle(const char* key) const
{
    const json& v = get(key);
    // The library's parser stores non-negative integers as unsigned. A zero assigned from a signed
    // variable in memory is signed, and is let through as the null handle.
    if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<std::int64_t>() == 0))
        fail(key, "expected a handle (non-negative integer)");
    return AcDbHandle(v.get<std::uint64_t>());
}

AcDbObjectId AcDbJsonInFiler::readId(const char* key) const { return readId(key, nullptr); }

// The id is built from the handle without looking the object up here. The reference is noted with
// its place and the expected class, so it can be checked against them later. Handle 0 gives a null
// id.
AcDbObjectId AcDbJsonInFiler::readId(const char* key, const AcRxClass* kind) const
{
    const AcDbHandle h = readHandle(key);
    noteReference(h.value(), placeOf(key), kind);
    return h.isNull() ? AcDbObjectId() : AcDbObjectId(m_db, h.value());
}

AcArray<AcDbObjectId> AcDbJsonInFiler::readIds(const char* key) const
{
    const json& v = get(key);
    if (!v.is_array())
        fail(key, "expected a list of handles");
    AcArray<AcDbObjectId> ids;
    for (size_t i = 0; i < v.size(); ++i) {
        // The error names the element: a bad third entry is reported at index 2 below the key.
        if (!v[i].is_number_unsigned())
            throw AcDbFileError(placeOf(key) + "/" + std::to_string(i), "expected a handle (non-negative integer)");
        const auto h = v[i].get<std::uint64_t>();
        noteReference(h, placeOf(key) + "/" + std::to_string(i));
        // A zero keeps its position as a null id, so indices in the result match those in the
        // file.
        ids.append(h ? AcDbObjectId(m_db, h) : AcDbObjectId());
    }
    return ids;
}

AcArray<int> AcDbJsonInFiler::readInts(const char* key) const
{
    const json& v = get(key);
    if (!v.is_array())
        fail(key, "expected a list of integers");
    AcArray<int> out;
    for (size_t i = 0; i < v.size(); ++i) {
        // One bad element throws and rejects the whole list; no partial result is returned.
        if (!v[i].is_number_integer() || !fitsInt(v[i]))
            throw AcDbFileError(placeOf(key) + "/" + std::to_string(i), "expected an integer (32-bit)");
        out.append(v[i].get<int>());
    }
    return out;
}

AcArray<double> AcDbJsonInFiler::readDoubles(const char* key) const
{
    const json& v = get(key);
    if (!v.is_array())
        fail(key, "expected a list of numbers");
    AcArray<double> out;
    for (size_t i = 0; i < v.size(); ++i)
        out.append(finite(v[i], placeOf(key) + "/" + std::to_string(i)));
    return out;
}

AcArray<AcGePoint3d> AcDbJsonInFiler::readPoints3d(const char* key) const
{
    const json& v = get(key);
    if (!v.is_array())
        fail(key, "expected a list of points");
    AcArray<AcGePoint3d> out;
    for (size_t i = 0; i < v.size(); ++i)
        out.append(toPoint3d(v[i], placeOf(key) + "/" + std::to_string(i)));
    return out;
}

// No type check is made: the caller gets the raw value, by reference into the document, and must
// check it.
const json& AcDbJsonInFiler::readJson(const char* key) const { return get(key); }

// The default stands in only for a missing key. A key that is present with a wrong type, null
// included, still throws; the other overloads with a default behave the same way.
bool AcDbJsonInFiler::readBool(const char* key, bool def) const { return has(key) ? readBool(key) : def; }
std::int64_t AcDbJsonInFiler::readInt(const char* key, std::int64_t def) const
{
    return has(key) ? readInt(key) : def;
}
int AcDbJsonInFiler::readInt32(const char* key, int def) const { return has(key) ? readInt32(key) : def; }
double AcDbJsonInFiler::readDouble(const char* key, double def) const { return has(key) ? readDouble(key) : def; }
CString AcDbJsonInFiler::readString(const char* key, const CString& def) const
{
    return has(key) ? readString(key) : def;
}
