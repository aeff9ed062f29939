/*
 * Carries the facts of a line finish between the drawing entity and a plain record. Reading and
 * writing each open the entity under a guard inside Stamped, so an exception ends as 0; the
 * accessors touch only the record. Only reading fills the border, so a record built by the setters
 * alone has a null one.
 */
#include "CShortLineTypeData.h"
#include "Stamped.h"

#include "TVxAcDbOpenAcTion.h"

#include "qvlogikernel/CGeLineOpr.h"
#include "vxacentbase/CVxAcOneLineEnt.h"
#include "vxarxbase/VxPrint.h"

namespace {

constexpr const wchar_t* kUnit = L"DeData";
constexpr const wchar_t* kStamp = L"\n FILE:DeData 22/4/2008 8:36";

} // namespace

int CShortLineTypeData::ReadFromEnt(const AcDbObjectId& id)
{
    return DePubFun::Stamped(kStamp, [&]() -> int {
        // Everything is read into a copy, so that a failure leaves this one
        // as it was.
        CShortLineTypeData read(*this);
        {
            TVxAcDbOpenAcTion<CVxAcOneLineEnt> guard;
            CVxAcOneLineEnt* ent = nullptr;
            if (guard.Open(ent, id, AcDb::kForRead, false, kUnit, __LINE__) != Acad::eOk)
                return 0;
            read.m_comId = ent->GetComId();
            read.m_freedomDraw = ent->IsFreedomDraw();
            read.m_name = ent->GetName();
            const OdBGData* data = static_cast<const CVxAcEntity*>(ent)->GetBGData();
            // The values are copied while the entity is still open. Without a line record, the
            // elevations this object held before the call stay in place.
            if (data && data->IsKindOf(RUNTIME_CLASS(OdBGLine)))
                read.m_bgLine = *static_cast<const OdBGLine*>(data);
        }
        // The entity is closed before the kernel reads its centre line.
        read.m_border = CGeLineOpr::Instance()->CreateBorder(id);
        *this = read;
        return 1;
    });
}

int CShortLineTypeData::WriteToEnt(const AcDbObjectId& id)
{
    return DePubFun::Stamped(kStamp, [&]() -> int {
        if (!id.isValid())
            return 0;
        TVxAcDbOpenAcTion<CVxAcOneLineEnt> guard;
        CVxAcOneLineEnt* ent = nullptr;
        if (guard.Open(ent, id, AcDb::kForWrite, false, kUnit, __LINE__) != Acad::eOk)
            return 0;
        // The component id goes first because its refusal is the one that is checked: returning
        // here leaves flag, name and elevations unwritten.
        if (!ent->SetComId(m_comId))
            return 0;
        ent->SetFreedomDraw(m_freedomDraw);
        ent->SetName(m_name);
        OdBGData* data = static_cast<CVxAcEntity*>(ent)->GetBGData();
        // An entity without a line record skips the elevations, and the call still gives 1.
        if (data && data->IsKindOf(RUNTIME_CLASS(OdBGLine)))
            *static_cast<OdBGLine*>(data) = m_bgLine; // values and mode bits
        return 1;
    });
}

int CShortLineTypeData::SetComId(int comId)
{
    m_comId = comId;
    return 1;
}

int CShortLineTypeData::GetComId(int& comId) const
{
    comId = m_comId;
    return 1;
}

int CShortLineTypeData::GetStartEndPoint(AcGePoint3d& start, AcGePoint3d& end) const
{
    start = m_border.GetBeginPt();
    end = m_border.GetEndPt();
    return 1;
}

int CShortLineTypeData::GetSegPoints(AcArray<AcGePoint3d>& pts, AcArray<double>& bulges) const
{
    // One segment gives two points and one bulge, so empty lists end with lengths 2 and 1.
    pts.append(m_border.GetBeginPt());
    pts.append(m_border.GetEndPt());
    bulges.append(m_border.GetBulge());
    return 1;
}

int CShortLineTypeData::SetName(const CString& name)
{
    // Only this setter refuses an empty name; ReadFromEnt assigns the entity's name directly,
    // empty or not.
    if (name.IsEmpty())
        return 0;
    m_name = name;
    return 1;
}

int CShortLineTypeData::GetName(CString& name) const
{
    name = m_name;
    return 1;
}

int CShortLineTypeData::GetDisplayName(CString& name) const { return GetName(name); }
