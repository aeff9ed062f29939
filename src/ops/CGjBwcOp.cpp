#include "CGjBwcOp.h"

#include "DeOpSelFilter.h"

#include "common/IsEntOfClass.h"
#include "common/TVxAcDbOpenAcTion.h"
#include "vxacentbase/CVxAcBwc.h"

CGjBwcOp::~CGjBwcOp() = default;

int CGjBwcOp::IsMyEntity(const AcDbObjectId& id) { return IsEntOfClass<CVxAcBwc>(id); }

int CGjBwcOp::IsMyComType(int comType)
{
    return comType == 712 ? 1 : 0;
}

int CGjBwcOp::GetSelFilter(resbuf*& filter) { return BuildDeSelFilter(CVxAcBwc::GetFilterForBwc(), filter); }

int CGjBwcOp::GetBoundary(const AcDbObjectId& id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges)
{
    TVxAcDbOpenAcTion<CVxAcBwc> open;
    CVxAcBwc* bwc = nullptr;
    if (open.Open(bwc, id, AcDb::kForRead, false, L".\\Gj", __LINE__) != Acad::eOk)
        return 0;
    points.append(bwc->GetBeginPoint());
    points.append(bwc->GetEndPoint());
    points.append(bwc->GetEndPointOfWbx());
    points.append(bwc->GetStartPointOfWbx());
    bulges.append(bwc->GetBulge());
    bulges.append(0.0);
    bulges.append(-bwc->GetBugleOfWbx());
    bulges.append(0.0);
    return 1;
}
