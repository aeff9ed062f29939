// Finds the line finishes of the working drawing that have an end at a
// point: insulation layers, wall finishes, column and beam finishes alike
// (every CVxAcOneLineEnt). An end lies at the point when it is less than
// 1.0 away (strictly).
//
// One module-wide instance, made by the first Instance() call and deleted
// by ReleaseInstance() at unload; the instance has no data. Command thread
// only: the instance pointer is not guarded.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"

class AcDbEntity;

class CDeLineTouchFinder {
public:
    static CDeLineTouchFinder* Instance();
    // Deletes the instance; nothing happens when there is none.
    static void ReleaseInstance();

    // A null prototype gives 0 with ids untouched. Otherwise ids is replaced
    // by the line finishes with an end at pt, in model-space order; 1 when
    // there is at least one. The prototype is only required, not read.
    int FindLinesEndingAtPoint(const AcGePoint3d& pt, const AcDbEntity* prototype, AcDbObjectIdArray& ids);
    // 1 when the line finish's start or end lies at pt.
    int IsLineEndAtPoint(const AcDbObjectId& id, const AcGePoint3d& pt);
    // which := 1 when the start lies at pt (tested first), 2 when the end
    // does, 3 when neither (result 0). An invalid id, or one that does not
    // open as a line finish, gives 0; an invalid id leaves which untouched.
    int GetLineEndAtPoint(const AcGePoint3d& pt, const AcDbObjectId& id, int& which);

private:
    CDeLineTouchFinder() = default;
    ~CDeLineTouchFinder() = default;
    CDeLineTouchFinder(const CDeLineTouchFinder&) = delete;
    CDeLineTouchFinder& operator=(const CDeLineTouchFinder&) = delete;

    static CDeLineTouchFinder* s_instance;
};
