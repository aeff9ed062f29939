/*
 * Moves a finish's elevations between the drawing and the kernel command's parameter lists.
 * Reading fills m_names, m_values and m_byProp from the object in m_curObjId; the write step takes
 * the same fields back, possibly edited in between. Line finishes leave the meaning of the values
 * to an adapter chosen by component type, while area finishes handle a single value and a plane of
 * three points themselves.
 */
#include "CGenCommandGDTZDe.h"

#include "common/DeBGFun.h"
#include "common/DeLineTypeDe.h"
#include "common/DePubFun.h"
#include "common/IsEntOfClass.h"
#include "common/WithOpen.h"

#include "qvlogikernel/CAreaTypeOpBase.h"
#include "qvlogikernel/ZQPubFun.h"
#include "qvlogikernel/ZQPubFunData.h"
#include "vxacentbase/CVxAcAreaEnt.h"
#include "vxacentbase/CVxAcBwc.h"
#include "vxacentbase/CVxAcCeiling.h"
#include "vxacentbase/CVxAcFloor.h"
#include "vxacentbase/CVxAcPoleDerocate.h"
#include "vxacentbase/CVxAcRoof.h"
#include "vxacentbase/CVxAcWallDerocate.h"
#include "vxarxbase/VxPrint.h"
#include "vxzqgjdata/GjParamZs.h"

IMPLEMENT_DYNCREATE(CGenCommandGDTZForLineType, CGenCommandGDTZ)
IMPLEMENT_DYNCREATE(CGenCommandGDTZForAreaType, CGenCommandGDTZ)

namespace {

const CString kPlaceUnit = L".\\GenCmdDe";

// The bound adapter of a line finish, or null (no component, no adapter
// for its type); bound reports Init's answer.
std::unique_ptr<DePubCls::CLineTypeBase> BoundAdapter(const AcDbObjectId& id, int& bound)
{
    // Cleared first so that both early returns report an unbound adapter.
    bound = 0;
    int comId = -1;
    if (!DePubFun::GetComIdOfEnt(id, comId))
        return nullptr;
    std::unique_ptr<DePubCls::CLineTypeBase> adapter;
    if (!DePubFun::GetLineTypeDeByComId(comId, adapter) || !adapter)
        return nullptr;
    bound = adapter->Init(id);
    return adapter;
}

} // namespace

// ---- line finishes ------------------------------------------------------------

int CGenCommandGDTZForLineType::IsSuitableObj(const AcDbObjectId& id)
{
    return IsEntOfClass<CVxAcBwc>(id) || IsEntOfClass<CVxAcWallDerocate>(id) || IsEntOfClass<CVxAcPoleDerocate>(id)
               ? 1
               : 0;
}

int CGenCommandGDTZForLineType::ReadBgParmsFromObj()
{
    int bound = 0;
    const std::unique_ptr<DePubCls::CLineTypeBase> adapter = BoundAdapter(m_curObjId, bound);
    if (!adapter)
        return 0;
    CArray<CString> names;
    CArray<double> values;
    // The adapter receives the current flag and may change it; whatever it leaves is stored back
    // in m_byProp.
    int derived = m_byProp;
    adapter->CollectBgParms(names, values, derived);
    // Names and values are matched by position when they are written back, so the order the
    // adapter gave must be kept.
    for (const CString& name : names)
        m_names.Add(name);
    for (double v : values)
        m_values.append(v);
    m_byProp = derived;
    return bound;
}

int CGenCommandGDTZForLineType::DoOPForObj()
{
    int bound = 0;
    const std::unique_ptr<DePubCls::CLineTypeBase> adapter = BoundAdapter(m_curObjId, bound);
    // Writing needs a bound adapter, so a failed Init stops here before any value is copied.
    if (!adapter || !bound)
        return 0;
    CArray<CString> names;
    CArray<double> values;
    for (const CString& name : m_names)
        names.Add(name);
    for (double v : m_values)
        values.Add(v);
    // The answer says whether the values were written, not only whether the
    // adapter could be bound: an empty or mismatched list writes nothing.
    return adapter->ApplyBgParms(names, values, m_byProp) ? 1 : 0;
}

// ---- area finishes ------------------------------------------------------------

int CGenCommandGDTZForAreaType::IsSuitableObj(const AcDbObjectId& id)
{
    return IsEntOfClass<CVxAcCeiling>(id) || IsEntOfClass<CVxAcFloor>(id) || IsEntOfClass<CVxAcRoof>(id) ? 1 : 0;
}

int CGenCommandGDTZForAreaType::ReadBgParmsFromObj()
{
    int lean = 0;
    AcGePoint3d p1, p2, p3;
    double elevation = 0.0;
    if (DePubFun::GetAreaEntBGPlane(m_curObjId, lean, p1, p2, p3, elevation) != 1)
        return 0;
    // Stays 1 when the entity does not open, so the finish is then listed as following its
    // component.
    int byProp = 1;
    DePubFun::WithOpen<CVxAcAreaEnt>(m_curObjId, AcDb::kForRead, kPlaceUnit, 0, [&](CVxAcAreaEnt& ent) {
        byProp = ent.IsBGWithProp();
        return 1;
    });
    m_byProp = byProp;
    CString name;
    int comId = -1;
    if (DePubFun::GetComIdOfEnt(m_curObjId, comId))
        ZQPubFun::Data::GetParamNameFromDataServe(comId, GjParam::Zs::strDibg, name);
    // Added even when the lookup left it empty, so that names and values keep the same length.
    m_names.Add(name);
    // With a plane elevation of 3.0 and a first point at z 2.7, flag 1 lists 3.0 and flag 0 lists
    // 2.7.
    m_values.append(byProp ? elevation : p1.z);
    return 1;
}

int CGenCommandGDTZForAreaType::DoOPForObj()
{
    // Tested ahead of the flag, so an empty list is refused even for a reset, which would not use
    // the value.
    if (m_values.isEmpty()) {
        VxFun::oth::VxAcutPrintf(L"参数不合法!", kPlaceUnit, __LINE__);
        return 0;
    }
    // The cast gives null both when no operation is found and when the one found is not for area
    // finishes. The operation is borrowed and not deleted here.
    auto* op = dynamic_cast<CAreaTypeOpBase*>(ZQPubFun::GetGJOpSuitable(m_curObjId));
    if (!op)
        return 0;
    if (m_byProp)
        return op->ResetBG(m_curObjId) ? 1 : 0;
    int lean = 0;
    AcGePoint3d p1, p2, p3;
    double elevation = 0.0;
    // The present plane is read for the x and y of its points; its elevations are overwritten
    // next.
    if (DePubFun::GetAreaEntBGPlane(m_curObjId, lean, p1, p2, p3, elevation) != 1)
        return 0;
    // Points at z 2.8, 3.0 and 3.0 with a value of 2.7 all end at 2.7, so a tilted plane loses its
    // slope.
    p1.z = p2.z = p3.z = m_values[0];
    // The answer is the write's: the kernel reads 0 as a failed edit.
    return op->SetBGPlane(m_curObjId, 0, AcArray<AcGePoint3d>{p1, p2, p3}) ? 1 : 0;
}
