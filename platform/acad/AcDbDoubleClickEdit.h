// The host's double-click protocol: an object of a class derived from
// AcDbDoubleClickEdit attached to an entity class (AcRxClass::addX) edits
// an entity of that class (or a derived one) when the user double-clicks
// it. The host opens the entity for read, calls startEdit, then finishEdit,
// and closes the entity if the editor left it open.
#pragma once

#include "acdb/AcRxClass.h"
#include "acge/AcGePoint3d.h"

class AcDbEntity;

class AcDbDoubleClickEdit : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDoubleClickEdit);
    ~AcDbDoubleClickEdit() override = default;
    virtual void startEdit(AcDbEntity* entity, AcGePoint3d pt) = 0;
    virtual bool finishEdit() = 0;
};
