// Scope guard that makes a list of entities visible when it ends.
//
// A command that hides entities for the time of a pick (or that must show
// entities again whatever happens) hands their ids to the guard; when the
// guard is destroyed, by return or by exception, every listed entity is made
// visible and the list is released. Ids that no longer open are skipped.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

class CShowArrWhenQuit {
public:
    // Copies the list; the guard owns its copy.
    explicit CShowArrWhenQuit(const AcArray<AcDbObjectId>& ids);
    ~CShowArrWhenQuit();
    CShowArrWhenQuit(const CShowArrWhenQuit&) = delete;
    CShowArrWhenQuit& operator=(const CShowArrWhenQuit&) = delete;

private:
    AcArray<AcDbObjectId> m_ids;
};
