// Hides entities for a scope: each entity of the list that is visible when
// the scope starts is made invisible, and made visible again when the scope
// ends, by return or by exception. Entities hidden already are left as they
// are (the scope does not show what it did not hide).
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"

namespace VxCls::ent {

class CHideEnt {
public:
    explicit CHideEnt(const AcDbObjectId& id);
    explicit CHideEnt(const AcArray<AcDbObjectId>& ids);
    ~CHideEnt();
    CHideEnt(const CHideEnt&) = delete;
    CHideEnt& operator=(const CHideEnt&) = delete;

    // The entities this scope hid.
    const AcArray<AcDbObjectId>& GetHidden() const { return m_hidden; }

private:
    void Hide(const AcDbObjectId& id);
    AcArray<AcDbObjectId> m_hidden;
};

} // namespace VxCls::ent
