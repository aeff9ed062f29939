/*
 * Selects entities by operation kind, either by asking the registered operation about each id or
 * by querying a drawing through the kernel.
 */
#include "DeLineOpHosts.h"

#include "qvlogikernel/CGjOp.h"
#include "qvlogikernel/CRegistOpSingle.h"
#include "qvlogikernel/ZQPubFun.h"

namespace DeOp {

AcDbObjectIdArray ObjectsOfKind(const AcDbObjectIdArray& objects, int kind)
{
    AcDbObjectIdArray out;
    CGjOp* op = nullptr;
    if (!CRegistOpSingle::GetMe(kind, op) || !op)
        return out;
    // Duplicates are not removed: an accepted id listed twice comes out twice.
    for (const AcDbObjectId& id : objects)
        if (op->IsMyEntity(id))
            out.append(id);
    return out;
}

AcDbObjectIdArray ObjectsOfKind(AcDbDatabase* db, int kind)
{
    AcDbObjectIdArray out;
    ZQPubFun::GetObjsOfKey(db, kind, out);
    return out;
}

} // namespace DeOp
