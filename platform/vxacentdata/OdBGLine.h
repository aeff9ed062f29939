// Elevation record of a line entity: bottom (Dibg) and top (Dingbg)
// elevations at its start and at its end, in millimetres from the base level
// of the storey, with the mode bits of OdBGData.
#pragma once

#include "OdBGData.h"

class OdBGLine : public OdBGData {
    DECLARE_DYNAMIC(OdBGLine)
public:
    OdBGLine() = default;
    OdBGLine(const OdBGLine&) = default;
    OdBGLine& operator=(const OdBGLine&) = default;

    double GetStartDiBG() const { return m_startDi; }
    double GetEndDiBG() const { return m_endDi; }
    double GetStartDingBG() const { return m_startDing; }
    double GetEndDingBG() const { return m_endDing; }
    // Store values only; the mode bits are the caller's (AppendBGMode).
    void SetDiBG(double start, double end);
    void SetDingBG(double start, double end);
    // Start and end swapped (the line was reversed).
    void SwapEnds();

    // Bit 1 zeroes the bottoms, bit 2 the tops, and the bits are cleared.
    void Reset(std::uint16_t mask) override;
    OdBGData* Clone() const override;
    bool IsEqual(const OdBGData& other) const override;
    void OutFields(AcDbJsonOutFiler& filer) const override;
    void InFields(const AcDbJsonInFiler& filer) override;

private:
    double m_startDi = 0.0;
    double m_endDi = 0.0;
    double m_startDing = 0.0;
    double m_endDing = 0.0;
};
