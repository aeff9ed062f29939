// Typed open-and-close guard over the suite's CVxAcDbOpenAction.
//
// Usage: declare the guard where the object is used, call Open, test the
// status against 0, use the object, and let the destructor close it. Close
// early where the object must be closed before something else opens it. An
// object the guard holds must not be closed by other means. The guard is a
// local of one function activation: never copied, stored or allocated.
//
// file and line name the caller's place (a plain unit name such as
// ".\\DePubFun" and the line of the call); they serve only the failure report
// of CVxAcDbOpenAction, which goes to the host's diagnostic log. Nothing is
// printed on the command line.
#pragma once

#include "acdb/AcDbObject.h"
#include "acdb/AcDbObjectId.h"
#include "acdb/AcadStatus.h"
#include "mfc/CString.h"
#include "vxarxbase/CVxAcDbOpenAction.h"

template <class T>
class TVxAcDbOpenAcTion {
public:
    TVxAcDbOpenAcTion() = default;
    virtual ~TVxAcDbOpenAcTion() { m_action.CloseAction(); }
    TVxAcDbOpenAcTion(const TVxAcDbOpenAcTion&) = delete;
    TVxAcDbOpenAcTion& operator=(const TVxAcDbOpenAcTion&) = delete;

    // Closes what the guard holds, then opens id. 0 with out set when the
    // object is a T (or derived); the open's status, or 46 for an object of
    // another class (closed again), with out unchanged and nothing held.
    Acad::ErrorStatus Open(T*& out, const AcDbObjectId& id, AcDb::OpenMode mode, bool openErased,
                           const CString& file, int line)
    {
        m_action.CloseAction();
        AcDbObject* obj = nullptr;
        const Acad::ErrorStatus es = m_action.OpenObject(obj, id, mode, openErased, file, line);
        if (es != Acad::eOk)
            return es;
        if (!obj->isKindOf(T::desc())) {
            m_action.CloseAction();
            return Acad::eWrongObjectType;
        }
        out = static_cast<T*>(obj);
        return Acad::eOk;
    }

    // Closes the held object, if any; the guard may be opened again.
    void Close() { m_action.CloseAction(); }

private:
    CVxAcDbOpenAction m_action;
};
