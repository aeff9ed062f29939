// Open, use and close one object in one call, over TVxAcDbOpenAcTion.
//
// WithOpen<T>(id, mode, unit, failed, use) opens id as a T in mode, hands
// the object to use and closes it again when use returns (by return or by
// exception). The result is use's, or failed when the object does not open
// as a T; use is not called then. unit and the caller's line name the place
// in the failure report of the open, which goes to the host's diagnostic log
// only. use may upgrade the open (upgradeOpen); it must not close the object
// or keep a pointer to it.
#pragma once

#include "TVxAcDbOpenAcTion.h"

#include <source_location>

namespace DePubFun {

template <class T, class R, class Use>
R WithOpen(const AcDbObjectId& id, AcDb::OpenMode mode, const CString& unit, R failed, Use use,
           std::source_location at = std::source_location::current())
{
    TVxAcDbOpenAcTion<T> guard;
    T* obj = nullptr;
    if (guard.Open(obj, id, mode, false, unit, static_cast<int>(at.line())) != Acad::eOk)
        return failed;
    return static_cast<R>(use(*obj));
}

} // namespace DePubFun
