// One selection record of the kernel's selectors: the object a component
// entry stands for and its component id, with every object the entry
// covers (the pieces of a united run of lines; the object itself for a
// single entry).
//
// A value; the selector that makes records on the heap hands them to the
// caller's array, whose owner deletes them.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

class CGjSelInfo {
public:
    CGjSelInfo() = default;
    virtual ~CGjSelInfo() = default;

    AcDbObjectId GetObjId() const { return m_objId; }
    void SetObjId(const AcDbObjectId& id) { m_objId = id; }
    int GetComId() const { return m_comId; }
    void SetComId(int comId) { m_comId = comId; }
    // Empty until set: then the object alone counts.
    const AcDbObjectIdArray& GetObjIds() const { return m_objIds; }
    void SetObjIds(const AcDbObjectIdArray& ids) { m_objIds = ids; }

private:
    AcDbObjectId m_objId;
    int m_comId = -1;
    AcDbObjectIdArray m_objIds;
};
