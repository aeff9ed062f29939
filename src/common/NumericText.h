// A component attribute text read as a number.
#pragma once

#include "mfc/CString.h"
#include "vxcadbase/vxcommon.h"

#include <cmath>
#include <cwchar>

namespace DePubFun {

// value = the number text holds, when the host calls it numeric
// (vxcommon::IsNumeric) and it is finite; false (value untouched) otherwise.
inline bool ToNumber(const CString& text, double& value)
{
    if (!vxcommon::IsNumeric(text))
        return false;
    const double v = std::wcstod(text.GetString(), nullptr);
    if (!std::isfinite(v))
        return false;
    value = v;
    return true;
}

} // namespace DePubFun
