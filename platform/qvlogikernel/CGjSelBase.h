// The kernel's component selector: the user selects on the command line
// and only the entities that one of the selector's operations handles
// (CGjOp::IsMyEntity) are kept, in selection order.
//
// Statuses are the host's: 5100 the user selected (or picked) something,
// even when none of it was kept; 5000 Enter with nothing selected; -5002
// Esc or the end of the answers; -5001 a failed selection. A selector
// without operations keeps nothing.
#pragma once

#include "acdb/AcArray.h"
#include "acdb/AcDbObjectId.h"
#include "acge/AcGePoint3d.h"
#include "mfc/CString.h"

class CGjOp;

class CGjSelBase {
public:
    CGjSelBase() = default;
    virtual ~CGjSelBase() = default;

    // The operations (not owned: the kernel's singletons).
    void SetGjOp(const AcArray<CGjOp*>& ops) { m_ops = ops; }
    void SetSelPromp(const CString& prompt) { m_prompt = prompt; }
    // Kept for the suite's callers: a pick takes the entity hit, never its
    // whole group, and windows work as the host's selection does.
    void SetGroupSel(int groupSel) { m_groupSel = groupSel; }
    void SetWCSelMod(int mode) { m_wcMode = mode; }

    // Any number of entities, by the host's selection.
    int DoUserMultiSel();
    // One entity picked at a point (flag kept for the suite's callers); the
    // point is GetClickPt.
    int DoUserSingleSel(int flag);

    void GetSelIdArr(AcArray<AcDbObjectId>& ids) const { ids = m_ids; }
    const AcArray<AcDbObjectId>& GetSelIds() const { return m_ids; }
    AcGePoint3d GetClickPt() const { return m_clickPt; }

private:
    bool IsAccepted(const AcDbObjectId& id) const;

    AcArray<CGjOp*> m_ops;
    CString m_prompt = L"\n 请选择对象:";
    int m_groupSel = 1;
    int m_wcMode = 1;
    AcArray<AcDbObjectId> m_ids;
    AcGePoint3d m_clickPt;
};
