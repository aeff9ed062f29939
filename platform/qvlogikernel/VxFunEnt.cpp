#include "VxFunEnt.h"

#include "acad/adscodes.h"
#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"

#include <memory>

namespace VxFun::ent {

int CloneObject(const AcDbObjectId& id, AcDbObjectId& newId)
{
    if (!id.isValid())
        return RTERROR;
    AcDbEntity* source = nullptr;
    if (acdbOpenAcDbEntity(source, id, AcDb::kForRead, false) != Acad::eOk)
        return RTERROR;
    std::unique_ptr<AcDbObject> made;
    try {
        made.reset(source->clone());
    } catch (...) {
        source->close();
        throw;
    }
    AcDbDatabase* db = source->database();
    source->close();
    AcDbEntity* copy = AcDbEntity::cast(made.get());
    if (!copy || !db)
        return RTERROR;
    AcDbObjectId copyId;
    if (db->appendToModelSpace(copy, copyId) != Acad::eOk)
        return RTERROR; // ownership stayed here: the copy is deleted
    made.release();
    copy->close();
    newId = copyId;
    return RTNORM;
}

} // namespace VxFun::ent

namespace VxFun::ent {

int MoveSamePoints(AcArray<AcGePoint3d>& pts, double tol)
{
    AcArray<AcGePoint3d> kept;
    for (const AcGePoint3d& p : pts) {
        bool same = false;
        for (const AcGePoint3d& k : kept)
            if (p.distanceTo(k) <= tol) {
                same = true;
                break;
            }
        if (!same)
            kept.append(p);
    }
    const int removed = pts.length() - kept.length();
    pts = kept;
    return removed;
}

} // namespace VxFun::ent
