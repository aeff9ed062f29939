#include "CGjSelBase.h"

#include "CGjOp.h"

#include "acad/adscodes.h"
#include "vxarxbase/ArxDbgSelSet.h"
#include "vxarxbase/VxUserInput.h"

bool CGjSelBase::IsAccepted(const AcDbObjectId& id) const
{
    for (CGjOp* op : m_ops)
        if (op && op->IsMyEntity(id))
            return true;
    return false;
}

int CGjSelBase::DoUserMultiSel()
{
    m_ids.setLogicalLength(0);
    VxFun::cad::ArxDbgSelSet ss;
    const int status = VxFun::cad::ArxDbgSelSet::InputStatus(ss.userSelect(m_prompt.GetString(), nullptr, nullptr));
    if (status != RTNORM)
        return status;
    AcArray<AcDbObjectId> selected;
    ss.asArray(selected);
    for (const AcDbObjectId& id : selected)
        if (IsAccepted(id))
            m_ids.append(id);
    return RTNORM;
}

int CGjSelBase::DoUserSingleSel(int /*flag*/)
{
    m_ids.setLogicalLength(0);
    AcDbObjectId id;
    AcGePoint3d pt;
    const int status = VxFun::cad::SingleSel(id, pt, m_prompt);
    if (status != RTNORM)
        return status;
    m_clickPt = pt;
    if (IsAccepted(id))
        m_ids.append(id);
    return RTNORM;
}
