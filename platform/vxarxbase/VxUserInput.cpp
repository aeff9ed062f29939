#include "VxUserInput.h"

#include "ArxDbgSelSet.h"

#include "acad/AcEdInputService.h"
#include "acad/adscodes.h"

namespace VxFun::cad {

int VxAcedGetPoint(const CString& prompt, AcGePoint3d& pt)
{
    AcGePoint3d p;
    const int status = AcEdInputService::instance().getPoint(prompt, nullptr, p);
    if (status == RTNORM)
        pt = p;
    return status;
}

int SingleSel(AcDbObjectId& id, AcGePoint3d& pt, const CString& prompt)
{
    AcEdInputService& input = AcEdInputService::instance();
    for (;;) {
        AcDbObjectId picked;
        AcGePoint3d at;
        const int status = input.entSel(prompt, picked, at);
        if (status == RTNORM) {
            id = picked;
            pt = at;
            return RTNORM;
        }
        if (status == RTERROR && input.lastErrno() == 7)
            continue; // missed: the host asks again
        if (status == RTERROR && input.lastErrno() == 52)
            return RTNONE;
        return status;
    }
}

} // namespace VxFun::cad

namespace VxFun::user {

int SelectObjsIn(const AcArray<AcDbObjectId>& candidates, AcArray<int>& indices, bool single, const CString& prompt)
{
    indices.setLogicalLength(0);
    if (candidates.isEmpty())
        return RTERROR;
    for (;;) {
        VxFun::cad::ArxDbgSelSet ss;
        ss.setAllowSingleOnly(single, false);
        const int status = VxFun::cad::ArxDbgSelSet::InputStatus(ss.userSelect(prompt.GetString(), nullptr, nullptr));
        if (status != RTNORM)
            return status;
        AcArray<AcDbObjectId> picked;
        ss.asArray(picked);
        for (int i = 0; i < candidates.length(); ++i)
            if (picked.find(candidates[i]) >= 0)
                indices.append(i);
        if (indices.isEmpty())
            continue; // nothing the prompt offers: asked again
        if (single)
            indices.setLogicalLength(1);
        return RTNORM;
    }
}

} // namespace VxFun::user
