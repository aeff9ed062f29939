// Persistent handle of a database object: a 64-bit value unique within one
// drawing and kept by save and load.
#pragma once

#include <cstdint>
#include <functional>

class AcDbHandle {
public:
    AcDbHandle() = default;
    explicit AcDbHandle(std::uint64_t v) : m_value(v) {}

    bool isNull() const { return m_value == 0; }
    void setNull() { m_value = 0; }
    std::uint64_t value() const { return m_value; }

    friend bool operator==(const AcDbHandle& a, const AcDbHandle& b) { return a.m_value == b.m_value; }
    friend bool operator!=(const AcDbHandle& a, const AcDbHandle& b) { return a.m_value != b.m_value; }
    friend bool operator<(const AcDbHandle& a, const AcDbHandle& b) { return a.m_value < b.m_value; }

private:
    std::uint64_t m_value = 0;
};

template <>
struct std::hash<AcDbHandle> {
    size_t operator()(const AcDbHandle& h) const noexcept { return std::hash<std::uint64_t>()(h.value()); }
};
