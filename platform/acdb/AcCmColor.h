// Colour by index (the host's ACI colours; 7 is white/black).
#pragma once

class AcCmColor {
public:
    AcCmColor() = default;
    explicit AcCmColor(int index) : m_index(index) {}
    int colorIndex() const { return m_index; }
    void setColorIndex(int index) { m_index = index; }
    bool operator==(const AcCmColor& o) const { return m_index == o.m_index; }

private:
    int m_index = 7;
};
