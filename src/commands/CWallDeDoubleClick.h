// The double-click editor of dry-hung (offset) wall finishes: the user
// changes the dry-hang length (干挂长度) in the property dialog; the finish
// moves by the change, stores the new length and is fitted to its wall
// again.
//
// The module's load attaches one instance to CVxAcWallDerocate as its
// AcDbDoubleClickEdit and its unload detaches it (RegisterWallDeDoubleClick,
// WithdrawWallDeDoubleClick). The host opens the entity for read before
// startEdit and closes it afterwards if it is still open; the editor
// closes it itself before the fitting, which opens it again.
#pragma once

#include "acad/AcDbDoubleClickEdit.h"

class CWallDeDoubleClick : public AcDbDoubleClickEdit {
public:
    CWallDeDoubleClick() = default;
    ~CWallDeDoubleClick() override = default;

    // Nothing happens for an entity of another class (a message), a finish
    // that is not dry-hung, a click away from its offset part, a cancelled
    // dialog or a length that is not a whole number above 0.
    void startEdit(AcDbEntity* entity, AcGePoint3d pt) override;
    // The edit is complete when startEdit returns.
    bool finishEdit() override { return true; }
};

void RegisterWallDeDoubleClick();
void WithdrawWallDeDoubleClick();
