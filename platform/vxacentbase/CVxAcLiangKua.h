// One span of a beam frame (CVxAcLiangZZ): the span's border along the beam
// and a selected flag. A value owned by its frame.
#pragma once

#include "vxcadbase/CGeBorder.h"

class CVxAcLiangKua {
public:
    CVxAcLiangKua() = default;
    explicit CVxAcLiangKua(const CGeBorder& border) : m_border(border) {}

    const CGeBorder& GetBorder() const { return m_border; }
    void SetBorder(const CGeBorder& border) { m_border = border; }
    int IsSelected() const { return m_selected; }
    void SetSelected(int selected) { m_selected = selected ? 1 : 0; }

    bool operator==(const CVxAcLiangKua& o) const
    {
        return m_border.IsEqual(o.m_border, 0.0, false) && m_selected == o.m_selected;
    }

private:
    CGeBorder m_border;
    int m_selected = 0;
};
