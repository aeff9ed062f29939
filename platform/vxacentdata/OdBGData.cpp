#include "OdBGData.h"

#include "acdb/AcDbJsonFiler.h"

IMPLEMENT_DYNAMIC(OdBGData, CObject)

void OdBGData::Reset(std::uint16_t mask) { RemoveBGMode(mask); }

OdBGData* OdBGData::Clone() const { return new OdBGData(*this); }

bool OdBGData::IsEqual(const OdBGData& other) const
{
    return GetRuntimeClass() == other.GetRuntimeClass() && m_mode == other.m_mode;
}

void OdBGData::OutFields(AcDbJsonOutFiler& filer) const
{
    filer.writeString("class", CString(GetRuntimeClass()->m_lpszClassName));
    filer.writeInt("mode", m_mode);
}

void OdBGData::InFields(const AcDbJsonInFiler& filer)
{
    const std::int64_t mode = filer.readInt("mode", 0);
    if (mode < 0 || mode > 0xFFFF)
        filer.fail("mode", "elevation mode must be a 16-bit mask (0..65535)");
    m_mode = static_cast<std::uint16_t>(mode);
}
