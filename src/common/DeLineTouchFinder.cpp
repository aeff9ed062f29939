#include "DeLineTouchFinder.h"
#include "Stamped.h"

#include "DePrecision.h"
#include "TVxAcDbOpenAcTion.h"

#include "acdb/AcDbOpen.h"
#include "qvlogikernel/ZQPubFun.h"
#include "vxacentbase/CVxAcOneLineEnt.h"
#include "vxarxbase/VxPrint.h"

namespace {

constexpr const wchar_t* kUnit = L".\\DePubCls";
// An end closer than this lies at the point.
constexpr double kTouchTol = DePrecision::kPointTol;

} // namespace

CDeLineTouchFinder* CDeLineTouchFinder::s_instance = nullptr;

CDeLineTouchFinder* CDeLineTouchFinder::Instance()
{
    if (!s_instance)
        s_instance = new CDeLineTouchFinder();
    return s_instance;
}

void CDeLineTouchFinder::ReleaseInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

int CDeLineTouchFinder::FindLinesEndingAtPoint(const AcGePoint3d& pt, const AcDbEntity* prototype,
                                               AcDbObjectIdArray& ids)
{
    return DePubFun::Stamped(L"\n FILE:DePubCls 20/5/2008 16:26", [&]() -> int {
        if (!prototype)
            return 0;
        ids.removeAll();
        AcDbObjectIdArray lines;
        ZQPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), CVxAcOneLineEnt::desc(), lines);
        for (const AcDbObjectId& id : lines)
            if (IsLineEndAtPoint(id, pt))
                ids.append(id);
        return ids.isEmpty() ? 0 : 1;
    });
}

int CDeLineTouchFinder::IsLineEndAtPoint(const AcDbObjectId& id, const AcGePoint3d& pt)
{
    return DePubFun::Stamped(L"29/5/2013 17:05", [&]() -> int {
        int which = 3;
        GetLineEndAtPoint(pt, id, which);
        return which == 1 || which == 2 ? 1 : 0;
    });
}

int CDeLineTouchFinder::GetLineEndAtPoint(const AcGePoint3d& pt, const AcDbObjectId& id, int& which)
{
    return DePubFun::Stamped(L"29/5/2013 17:00", [&]() -> int {
        if (!id.isValid())
            return 0;
        which = 3;
        TVxAcDbOpenAcTion<CVxAcOneLineEnt> guard;
        CVxAcOneLineEnt* line = nullptr;
        if (guard.Open(line, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
            return 0;
        const AcGePoint3d begin = line->GetBeginPoint(), end = line->GetEndPoint();
        guard.Close();
        if (begin.distanceTo(pt) < kTouchTol) {
            which = 1;
            return 1;
        }
        if (end.distanceTo(pt) < kTouchTol) {
            which = 2;
            return 1;
        }
        return 0;
    });
}
