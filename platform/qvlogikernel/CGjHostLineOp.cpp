#include "CGjHostLineOp.h"

#include "VxKernelHostOps.h"
#include "VxKernelOpen.h"

#include "acdb/AcDbDatabase.h"
#include "vxacentbase/CVxAcMKQ.h"
#include "vxacentbase/CVxAcTrimableEnt.h"

CGjHostLineOp::CGjHostLineOp(AcRxClass* entityClass, int comTypeFamily)
    : m_class(entityClass), m_family(comTypeFamily)
{
}

int CGjHostLineOp::IsMyEntity(const AcDbObjectId& id) { return VxKernelHostOps::IsEntityOfClass(id, m_class); }

int CGjHostLineOp::IsMyComType(int comType) { return VxKernelHostOps::IsComTypeOfFamily(comType, m_family); }

int CGjHostLineOp::GetSelFilter(resbuf*& filter) { return VxKernelHostOps::BuildClassFilter(m_class, filter); }

int CGjHostLineOp::GetFirstSubId(const AcDbObjectId& id, AcDbObjectId& sub)
{
    AcDbObjectIdArray own;
    if (!CLineTypeOpBase::GetSubId(id, 1, own))
        return 0;
    if (own.isEmpty())
        return CGjOp::GetFirstSubId(id, sub); // nothing of its own: the openings' first
    sub = own[0];
    return 1;
}

int CGjHostLineOp::GetSubId(const AcDbObjectId& id, int withSelf, AcDbObjectIdArray& subIds)
{
    if (!CLineTypeOpBase::GetSubId(id, withSelf, subIds))
        return 0;
    if (!VxKernelHostOps::IsEntityOfClass(id, CVxAcTrimableEnt::desc()))
        return 1;
    const AcDbObjectIdArray all = id.database()->modelSpace();
    for (int i = 0; i < all.length(); ++i) {
        TVxKernelOpen<CVxAcMKQ> opening(all[i], AcDb::kForRead);
        if (opening.IsOpen() && opening->GetHostWall() == id)
            subIds.append(all[i]);
    }
    return 1;
}
