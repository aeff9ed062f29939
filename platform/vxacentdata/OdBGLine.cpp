#include "OdBGLine.h"

#include "acdb/AcDbJsonFiler.h"

#include <utility>

IMPLEMENT_DYNAMIC(OdBGLine, OdBGData)

void OdBGLine::SetDiBG(double start, double end)
{
    m_startDi = start;
    m_endDi = end;
}

void OdBGLine::SetDingBG(double start, double end)
{
    m_startDing = start;
    m_endDing = end;
}

void OdBGLine::SwapEnds()
{
    std::swap(m_startDi, m_endDi);
    std::swap(m_startDing, m_endDing);
}

void OdBGLine::Reset(std::uint16_t mask)
{
    if (mask & kBottomUserSet)
        SetDiBG(0.0, 0.0);
    if (mask & kTopUserSet)
        SetDingBG(0.0, 0.0);
    OdBGData::Reset(mask);
}

OdBGData* OdBGLine::Clone() const { return new OdBGLine(*this); }

bool OdBGLine::IsEqual(const OdBGData& other) const
{
    if (!OdBGData::IsEqual(other))
        return false;
    const auto& o = static_cast<const OdBGLine&>(other);
    return m_startDi == o.m_startDi && m_endDi == o.m_endDi && m_startDing == o.m_startDing &&
           m_endDing == o.m_endDing;
}

void OdBGLine::OutFields(AcDbJsonOutFiler& filer) const
{
    OdBGData::OutFields(filer);
    filer.writeDouble("startDi", m_startDi);
    filer.writeDouble("endDi", m_endDi);
    filer.writeDouble("startDing", m_startDing);
    filer.writeDouble("endDing", m_endDing);
}

void OdBGLine::InFields(const AcDbJsonInFiler& filer)
{
    OdBGData::InFields(filer);
    m_startDi = filer.readDouble("startDi");
    m_endDi = filer.readDouble("endDi");
    m_startDing = filer.readDouble("startDing");
    m_endDing = filer.readDouble("endDing");
}
