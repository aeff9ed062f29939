// The kernel's own scoped open: opens one object as class T (or a class
// derived from it) and closes it when the scope ends, on every path.
//
// Used by the kernel's sources only; the kernel never leaves an object open
// past the call that opened it.
#pragma once

#include "acdb/AcDbOpen.h"

template <class T>
class TVxKernelOpen {
public:
    TVxKernelOpen(const AcDbObjectId& id, AcDb::OpenMode mode, bool openErased = false)
    {
        m_status = acdbOpenObject(m_obj, id, mode, openErased);
        if (m_status != Acad::eOk)
            m_obj = nullptr;
    }
    ~TVxKernelOpen()
    {
        if (m_obj)
            m_obj->close();
    }
    TVxKernelOpen(const TVxKernelOpen&) = delete;
    TVxKernelOpen& operator=(const TVxKernelOpen&) = delete;

    bool IsOpen() const { return m_obj != nullptr; }
    Acad::ErrorStatus Status() const { return m_status; }
    T* operator->() const { return m_obj; }
    T& operator*() const { return *m_obj; }

private:
    T* m_obj = nullptr; // open while set; closed by the destructor
    Acad::ErrorStatus m_status = Acad::eNullObjectId;
};
