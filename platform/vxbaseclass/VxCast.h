// Checked integer casts. The suite's interfaces count in int while the
// containers count in size_t; a count that does not fit is a fault, not a
// value to wrap, so the cast throws std::out_of_range.
#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace VxCast {

template <class T>
int ToInt(T value)
{
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>, "VxCast::ToInt takes an integer");
    if (!std::in_range<int>(value))
        throw std::out_of_range("VxCast::ToInt: value does not fit an int");
    return static_cast<int>(value);
}

} // namespace VxCast
