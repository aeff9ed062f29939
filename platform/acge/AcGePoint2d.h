// 2D point.
#pragma once

#include "AcGeVector2d.h"

// A position, kept apart from AcGeVector2d so that the types carry the meaning: subtracting two
// points gives a vector, and a vector can be added to a point, but no operator here adds two
// points.
class AcGePoint2d {
public:
    double x = 0.0, y = 0.0;

    AcGePoint2d() = default;
    AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

    static const AcGePoint2d kOrigin;

    AcGePoint2d& set(double xx, double yy) { x = xx; y = yy; return *this; }
    double distanceTo(const AcGePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }
    bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const
    {
        return distanceTo(p) <= tol.equalPoint();
    }
    AcGeVector2d asVector() const { return AcGeVector2d(x, y); }

    AcGePoint2d operator+(const AcGeVector2d& v) const { return AcGePoint2d(x + v.x, y + v.y); }
    AcGePoint2d operator-(const AcGeVector2d& v) const { return AcGePoint2d(x - v.x, y - v.y); }
    AcGeVector2d operator-(const AcGePoint2d& p) const { return AcGeVector2d(x - p.x, y - p.y); }
    AcGePoint2d& operator+=(const AcGeVector2d& v) { x += v.x; y += v.y; return *this; }
    AcGePoint2d& operator-=(const AcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
    // Equality goes by the global tolerance and so isn't transitive: at 1e-10, x values 0, 6e-11
    // and 1.2e-10 match their neighbours, but the first and last differ.
    bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }
    bool operator!=(const AcGePoint2d& p) const { return !isEqualTo(p); }
};
