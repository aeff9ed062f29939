#include "AcDbTypedValue.h"

CString AcDbTypedValue::asText() const
{
    if (auto p = std::get_if<CString>(&m_value))
        return *p;
    return CString();
}

AcDbHandle AcDbTypedValue::asHandle() const
{
    if (auto p = std::get_if<AcDbHandle>(&m_value))
        return *p;
    return AcDbHandle();
}

AcGePoint3d AcDbTypedValue::asPoint() const
{
    if (auto p = std::get_if<AcGePoint3d>(&m_value))
        return *p;
    return AcGePoint3d();
}

double AcDbTypedValue::asReal() const
{
    if (auto p = std::get_if<double>(&m_value))
        return *p;
    if (auto p = std::get_if<std::int64_t>(&m_value))
        return static_cast<double>(*p);
    return 0.0;
}

std::int64_t AcDbTypedValue::asInt() const
{
    if (auto p = std::get_if<std::int64_t>(&m_value))
        return *p;
    return 0;
}

bool operator==(const AcDbTypedValue& a, const AcDbTypedValue& b)
{
    if (a.m_code != b.m_code)
        return false;
    if (a.isPoint())
        return a.asPoint().x == b.asPoint().x && a.asPoint().y == b.asPoint().y && a.asPoint().z == b.asPoint().z;
    return a.m_value == b.m_value;
}
