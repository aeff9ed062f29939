#include "DeBwcNeighbour.h"
#include "Stamped.h"

#include "BwcGeometry.h"
#include "DeLineTouchFinder.h"
#include "DePubFun.h"

#include "vxacentbase/CVxAcBwc.h"
#include "vxarxbase/VxPrint.h"

namespace DePubFun {

int FindLineDeAtPoint(const AcGePoint3d& pt, AcDbObjectIdArray& ids)
{
    return DePubFun::Stamped(L"\n FILE:DePubFun 18/3/2008 14:46", [&]() -> int {
        ids.removeAll();
        // The finder asks for a prototype of the kind searched for; a local
        // one lives for the call only.
        const CVxAcBwc prototype;
        return CDeLineTouchFinder::Instance()->FindLinesEndingAtPoint(pt, &prototype, ids);
    });
}

int GetBwcNeighbours(const AcDbObjectId& id, AcDbObjectIdArray& list)
{
    return DePubFun::Stamped(L"\n FILE:DePubFun 18/3/2008 14:37", [&]() -> int {
        if (!id.isValid())
            return 0;
        AcGePoint3d begin, end;
        double bulge = 0.0;
        if (GetOneLineGeometry(id, begin, end, bulge)) {
            for (const AcGePoint3d& pt : {begin, end}) {
                AcDbObjectIdArray found;
                if (!FindLineDeAtPoint(pt, found))
                    continue;
                FilterBwcIds(found);
                found.remove(id);
                if (found.length() == 1)
                    list.append(found.first());
            }
        }
        return list.isEmpty() ? 0 : 1;
    });
}

} // namespace DePubFun
