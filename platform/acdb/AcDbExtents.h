// Axis-aligned box of an entity.
#pragma once

#include "acge/AcGePoint3d.h"

#include <algorithm>
#include <limits>

// Grows an axis-aligned box from points and other boxes: the first point added to an empty box
// becomes both corners, and later ones can only push the corners outward.
class AcDbExtents {
public:
    AcDbExtents() = default;
    // The corners are taken as given, not sorted, so mn must not exceed mx on any axis.
    AcDbExtents(const AcGePoint3d& mn, const AcGePoint3d& mx) : m_min(mn), m_max(mx), m_empty(false) {}

    bool isEmpty() const { return m_empty; }
    const AcGePoint3d& minPoint() const { return m_min; }
    const AcGePoint3d& maxPoint() const { return m_max; }
    void addPoint(const AcGePoint3d& p)
    {
        if (m_empty) {
            m_min = m_max = p;
            m_empty = false;
            return;
        }
        // A box from (0,0,0) to (2,2,0) given (3,-1,0) becomes (0,-1,0) to (3,2,0).
        m_min.set(std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z));
        m_max.set(std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z));
    }
    void addExt(const AcDbExtents& e)
    {
        // The corners of an empty box come from no point, so adding them would stretch this box to
        // a place that holds nothing.
        if (!e.m_empty) {
            addPoint(e.m_min);
            addPoint(e.m_max);
        }
    }
    void expandBy(double d)
    {
        if (m_empty)
            return;
        m_min.set(m_min.x - d, m_min.y - d, m_min.z - d);
        m_max.set(m_max.x + d, m_max.y + d, m_max.z + d);
    }

private:
    AcGePoint3d m_min;
    AcGePoint3d m_max;
    bool m_empty = true;
};
