// The suite's layer display for the span of an input: only the layers of
// some component types are shown, and what the manager changed comes back
// when it is destroyed (by return or by exception).
//
// A layer belongs to a component type when an entity of a component of that
// type lies on it (the entity's component id, through the project's
// component table); a layer with no component entity on it is a plain CAD
// layer. ShowLayersOnly turns on the layers of the types and turns off
// every other layer; ShowLayersOnlyExcludeCAD leaves the plain CAD layers
// as they are. Layers hidden by the manager (HideLayer) come back too.
// Hidden layers keep their entities out of the user's picks and windows.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbLayerTableRecord.h"
#include "mfc/CString.h"

#include <vector>

class AcDbDatabase;

class CVxLayerManager {
public:
    // db null: the working database at construction.
    explicit CVxLayerManager(AcDbDatabase* db = nullptr);
    ~CVxLayerManager();
    CVxLayerManager(const CVxLayerManager&) = delete;
    CVxLayerManager& operator=(const CVxLayerManager&) = delete;

    // The number of layers whose state changed.
    int ShowLayersOnly(const AcArray<int>& comTypes);
    int ShowLayersOnlyExcludeCAD(const AcArray<int>& comTypes);
    // Turns one layer off (frozen too when freeze). 1 when it changed.
    int HideLayer(const CString& name, int freeze = 0);
    // Puts back every layer this manager changed.
    void Restore();

private:
    int ShowOnly(const AcArray<int>& comTypes, bool keepCad);
    int Set(const CString& name, bool off, bool frozen);

    AcDbDatabase* m_db;
    std::vector<AcDbLayerTableRecord> m_saved; // each layer's state before its first change
};
