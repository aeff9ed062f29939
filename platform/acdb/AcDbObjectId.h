// Session reference to a database object.
//
// An id names its database and a 64-bit value. Within a database the value is
// the object's handle, so ids are handed out in increasing order of creation
// and survive save and load unchanged. Ids order by value (then database), so
// maps keyed by id iterate in creation order.
#pragma once

#include "AcDbHandle.h"

#include <cstdint>
#include <functional>

class AcDbDatabase;

class AcDbObjectId {
public:
    AcDbObjectId() = default;
    AcDbObjectId(AcDbDatabase* db, std::uint64_t value) : m_db(value ? db : nullptr), m_value(db ? value : 0) {}

    static const AcDbObjectId kNull;

    bool isNull() const { return m_value == 0; }
    void setNull() { m_db = nullptr; m_value = 0; }
    // A non-null id whose database is alive and knows the object (erased
    // objects included, as on the host).
    bool isValid() const;
    bool isErased() const;
    AcDbDatabase* database() const { return m_db; }
    AcDbHandle handle() const { return AcDbHandle(m_value); }
    // The 64-bit integer value, used by callers as a table key.
    std::uint64_t asOldId() const { return m_value; }

    friend bool operator==(const AcDbObjectId& a, const AcDbObjectId& b)
    {
        return a.m_value == b.m_value && a.m_db == b.m_db;
    }
    friend bool operator!=(const AcDbObjectId& a, const AcDbObjectId& b) { return !(a == b); }
    friend bool operator<(const AcDbObjectId& a, const AcDbObjectId& b)
    {
        if (a.m_value != b.m_value)
            return a.m_value < b.m_value;
        return std::less<const AcDbDatabase*>()(a.m_db, b.m_db);
    }
    friend bool operator>(const AcDbObjectId& a, const AcDbObjectId& b) { return b < a; }
    friend bool operator<=(const AcDbObjectId& a, const AcDbObjectId& b) { return !(b < a); }
    friend bool operator>=(const AcDbObjectId& a, const AcDbObjectId& b) { return !(a < b); }

private:
    AcDbDatabase* m_db = nullptr;
    std::uint64_t m_value = 0;
};

template <>
struct std::hash<AcDbObjectId> {
    size_t operator()(const AcDbObjectId& id) const noexcept { return std::hash<std::uint64_t>()(id.asOldId()); }
};
