// The kernel's selector of a module's components: the data-transport
// manager enumerates a module's components through it. A module derives its
// own selector and says which entities are its components
// (GetAllDeComIds) and how they are offered as selection records
// (GetUnionSelInfo).
//
// Selection records (CGjSelInfo) handed out on the heap belong to the
// caller's array from then on.
#pragma once

#include "CGjSelInfo.h"

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "mfc/CArray.h"
#include "mfc/CObject.h"

class CSelect : public CObject {
    DECLARE_DYNAMIC(CSelect)
public:
    CSelect() = default;
    ~CSelect() override = default;

    // Every component entity of the module: GetAllDeComIds' ids.
    virtual int SelectAll(AcDbObjectIdArray& ids);
    // The module's entities of one component (by id); 1, or 0 when the
    // module's list cannot be read.
    virtual int SelectByComId(int comId, AcDbObjectIdArray& ids);
    // Nothing held between calls; 1.
    virtual int Release() { return 1; }
    // The module's component entities, each with its component id (parallel
    // arrays). Default 0 with both emptied.
    virtual int GetAllDeComIds(AcDbObjectIdArray& ids, AcArray<int>& comIds);
    // The module's components as selection records (heap objects the caller
    // then owns); flags by module. Default 0, nothing appended.
    virtual int GetUnionSelInfo(CArray<CGjSelInfo*>& infos, int flags);
};
