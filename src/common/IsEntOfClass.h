// Class test by id: is the object a live entity of class T (or derived)?
#pragma once

#include "acad/AcEdCommandLine.h"
#include "Stamped.h"
#include "acdb/AcDbEntity.h"
#include "acdb/AcDbOpen.h"

// 1 when id is valid and names an entity, not erased, of class T or a class
// derived from it; 0 otherwise. The entity is opened for read and closed
// again. The second argument only selects T (pass a null T*). An exception
// prints the unit's stamp on the command line and gives 0.
template <class T>
int IsEntOfClass(const AcDbObjectId& id, T* /*selector*/ = nullptr)
{
    // Closes the entity on every path, exceptions included.
    struct Closer {
        AcDbEntity* ent = nullptr;
        ~Closer()
        {
            if (ent)
                ent->close();
        }
    } open;
    return DePubFun::Stamped(L"24/9/2007 15:17", [&]() -> int {
        if (!id.isValid())
            return 0;
        if (acdbOpenAcDbEntity(open.ent, id, AcDb::kForRead, false) != Acad::eOk) {
            open.ent = nullptr;
            return 0;
        }
        return open.ent->isKindOf(T::desc()) ? 1 : 0;
    });
}
