#include "CLineTypeOpBase.h"

#include "VxKernelOpen.h"

#include "vxacentbase/CVxAcEntity.h"
#include "vxacentdata/OdBGLine.h"

IMPLEMENT_DYNAMIC(CLineTypeOpBase, CGjOp)

namespace {

enum class EEnds { Bottom, Top };

OdBGLine* LineRecord(CVxAcEntity& ent)
{
    OdBGData* bg = ent.GetBGData();
    return bg && bg->IsKindOf(RUNTIME_CLASS(OdBGLine)) ? static_cast<OdBGLine*>(bg) : nullptr;
}

int GetEnds(const AcDbObjectId& id, EEnds which, int& sloped, AcArray<double>& values)
{
    TVxKernelOpen<CVxAcEntity> ent(id, AcDb::kForRead);
    if (!ent.IsOpen())
        return 0;
    const OdBGLine* bg = LineRecord(*ent);
    if (!bg)
        return 0;
    const double start = which == EEnds::Bottom ? bg->GetStartDiBG() : bg->GetStartDingBG();
    const double end = which == EEnds::Bottom ? bg->GetEndDiBG() : bg->GetEndDingBG();
    values.removeAll();
    values.append(start);
    values.append(end);
    sloped = start != end ? 1 : 0;
    return 1;
}

int SetEnds(const AcDbObjectId& id, EEnds which, const AcArray<double>& values)
{
    if (values.isEmpty() || values.length() > 2)
        return 0;
    const double start = values[0];
    const double end = values.length() == 2 ? values[1] : values[0];
    TVxKernelOpen<CVxAcEntity> ent(id, AcDb::kForWrite);
    if (!ent.IsOpen())
        return 0;
    OdBGLine* bg = LineRecord(*ent);
    if (!bg)
        return 0;
    if (which == EEnds::Bottom) {
        bg->SetDiBG(start, end);
        bg->AppendBGMode(OdBGData::kBottomUserSet);
    } else {
        bg->SetDingBG(start, end);
        bg->AppendBGMode(OdBGData::kTopUserSet);
    }
    return 1;
}

} // namespace

int CLineTypeOpBase::GetDiBG(const AcDbObjectId& id, int& sloped, AcArray<double>& values)
{
    return GetEnds(id, EEnds::Bottom, sloped, values);
}

int CLineTypeOpBase::SetDiBG(const AcDbObjectId& id, int, const AcArray<double>& values)
{
    return SetEnds(id, EEnds::Bottom, values);
}

int CLineTypeOpBase::GetDingBG(const AcDbObjectId& id, int& sloped, AcArray<double>& values)
{
    return GetEnds(id, EEnds::Top, sloped, values);
}

int CLineTypeOpBase::SetDingBG(const AcDbObjectId& id, int, const AcArray<double>& values)
{
    return SetEnds(id, EEnds::Top, values);
}
