// Bounded 2D line segment.
#pragma once

#include "AcGePoint2d.h"

class AcGeLineSeg2d {
public:
    AcGeLineSeg2d() = default;
    AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end) : m_start(start), m_end(end) {}

    AcGeLineSeg2d& set(const AcGePoint2d& start, const AcGePoint2d& end)
    {
        m_start = start;
        m_end = end;
        return *this;
    }
    AcGePoint2d startPoint() const { return m_start; }
    AcGePoint2d endPoint() const { return m_end; }
    AcGePoint2d midPoint() const { return AcGePoint2d((m_start.x + m_end.x) / 2, (m_start.y + m_end.y) / 2); }
    AcGeVector2d direction() const { return (m_end - m_start).normal(); }
    double length() const { return m_start.distanceTo(m_end); }
    AcGePoint2d closestPointTo(const AcGePoint2d& p) const;
    double distanceTo(const AcGePoint2d& p) const { return p.distanceTo(closestPointTo(p)); }
    bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const
    {
        return distanceTo(p) <= tol.equalPoint();
    }
    // Intersection point of the two segments; false when they miss or are
    // parallel.
    bool intersectWith(const AcGeLineSeg2d& other, AcGePoint2d& result,
                       const AcGeTol& tol = AcGeContext::gTol) const;

private:
    AcGePoint2d m_start;
    AcGePoint2d m_end;
};
