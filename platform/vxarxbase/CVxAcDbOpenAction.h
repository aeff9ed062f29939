// The suite's open-and-close object.
//
// Opens one database object, remembers it and closes it again in
// CloseAction() or the destructor, so an object opened through it is closed
// on every path. A failed open prints nothing on the command line: the
// report, with the caller's source file and line, goes to the host's
// diagnostic log.
#pragma once

#include "acdb/AcDbObject.h"
#include "acdb/AcDbObjectId.h"
#include "acdb/AcadStatus.h"
#include "mfc/CString.h"

class CVxAcDbOpenAction {
public:
    CVxAcDbOpenAction() = default;
    virtual ~CVxAcDbOpenAction();
    CVxAcDbOpenAction(const CVxAcDbOpenAction&) = delete;
    CVxAcDbOpenAction& operator=(const CVxAcDbOpenAction&) = delete;

    // Closes what is held, then opens id. On success obj is the open object
    // and the action holds it; on failure obj is untouched and the action
    // holds nothing.
    Acad::ErrorStatus OpenObject(AcDbObject*& obj, const AcDbObjectId& id, AcDb::OpenMode mode, bool openErased,
                                 const CString& file, int line);
    // Closes the held object, if any.
    void CloseAction();
    AcDbObject* GetObject() const { return m_obj; }

private:
    AcDbObject* m_obj = nullptr;
};
