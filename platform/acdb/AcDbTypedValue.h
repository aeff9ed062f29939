// One typed item of extended data or of a named record.
//
// Extended data and the records kept on an entity are lists of such items,
// each with a DXF-style group code that says how to read it: 1000 text,
// 1005 handle, 1010 point, 1040 real, 1070 16-bit and 1071 32-bit integer.
#pragma once

#include "AcDbHandle.h"
#include "acge/AcGePoint3d.h"
#include "mfc/CString.h"

#include <cstdint>
#include <variant>
#include <vector>

class AcDbTypedValue {
public:
    enum Code : int {
        kText = 1000,
        kHandle = 1005,
        kPoint = 1010,
        kReal = 1040,
        kInt16 = 1070,
        kInt32 = 1071,
    };

    AcDbTypedValue() : m_code(kInt32), m_value(std::int64_t(0)) {}
    static AcDbTypedValue text(const CString& s) { return AcDbTypedValue(kText, s); }
    static AcDbTypedValue handle(const AcDbHandle& h) { return AcDbTypedValue(kHandle, h); }
    static AcDbTypedValue point(const AcGePoint3d& p) { return AcDbTypedValue(kPoint, p); }
    static AcDbTypedValue real(double d) { return AcDbTypedValue(kReal, d); }
    static AcDbTypedValue int16(int v) { return AcDbTypedValue(kInt16, std::int64_t(static_cast<short>(v))); }
    static AcDbTypedValue int32(std::int64_t v) { return AcDbTypedValue(kInt32, std::int64_t(static_cast<std::int32_t>(v))); }

    int code() const { return m_code; }
    bool isText() const { return m_code == kText; }
    bool isHandle() const { return m_code == kHandle; }
    bool isPoint() const { return m_code == kPoint; }
    bool isReal() const { return m_code == kReal; }
    bool isInt() const { return m_code == kInt16 || m_code == kInt32; }

    // Readers give the value when the item holds that kind, else a default.
    CString asText() const;
    AcDbHandle asHandle() const;
    AcGePoint3d asPoint() const;
    double asReal() const;
    std::int64_t asInt() const;

    friend bool operator==(const AcDbTypedValue& a, const AcDbTypedValue& b);
    friend bool operator!=(const AcDbTypedValue& a, const AcDbTypedValue& b) { return !(a == b); }

private:
    using Value = std::variant<std::int64_t, double, CString, AcGePoint3d, AcDbHandle>;
    AcDbTypedValue(int code, Value v) : m_code(code), m_value(std::move(v)) {}

    int m_code;
    Value m_value;
};

using AcDbTypedValueList = std::vector<AcDbTypedValue>;
