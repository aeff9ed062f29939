// 2D vector.
#pragma once

#include "AcGeTol.h"

#include <cmath>

class AcGeVector2d {
public:
    double x = 0.0, y = 0.0;

    AcGeVector2d() = default;
    AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

    static const AcGeVector2d kIdentity;
    static const AcGeVector2d kXAxis;
    static const AcGeVector2d kYAxis;

    // hypot avoids overflow in the intermediate squares: for (1e200, 0) it gives 1e200, while
    // lengthSqrd() becomes infinite.
    double length() const { return std::hypot(x, y); }
    double lengthSqrd() const { return x * x + y * y; }
    double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
    // The z component of the 3D cross product, so the sign tells the turn: positive when v lies
    // counter-clockwise of this vector, negative when clockwise, zero when parallel. (1, 0) with
    // (0, 1) gives 1 * 1 - 0 * 0 = 1.
    double crossProduct(const AcGeVector2d& v) const { return x * v.y - y * v.x; }
    // Counter-clockwise angle from the x axis, in [0, 2pi).
    double angle() const;
    // Unsigned angle to v, in [0, pi].
    double angleTo(const AcGeVector2d& v) const;
    AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol);
    // A quarter turn counter-clockwise that keeps the length: (3, 1) becomes (-1, 3).
    AcGeVector2d perpVector() const { return AcGeVector2d(-y, x); }
    AcGeVector2d& rotateBy(double angle);
    // Uses the vector tolerance, not the point one. With AcGeTol's defaults, two points 1e-11
    // apart are equal (limit 1e-10), yet the vector between them isn't zero length (limit 1e-12).
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const { return length() <= tol.equalVector(); }
    bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const
    {
        return std::hypot(x - v.x, y - v.y) <= tol.equalVector();
    }
    bool isParallelTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGeVector2d operator-() const { return AcGeVector2d(-x, -y); }
    AcGeVector2d operator+(const AcGeVector2d& v) const { return AcGeVector2d(x + v.x, y + v.y); }
    AcGeVector2d operator-(const AcGeVector2d& v) const { return AcGeVector2d(x - v.x, y - v.y); }
    AcGeVector2d operator*(double s) const { return AcGeVector2d(x * s, y * s); }
    AcGeVector2d operator/(double s) const { return AcGeVector2d(x / s, y / s); }
    AcGeVector2d& operator+=(const AcGeVector2d& v) { x += v.x; y += v.y; return *this; }
    AcGeVector2d& operator-=(const AcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
    AcGeVector2d& operator*=(double s) { x *= s; y *= s; return *this; }
    bool operator==(const AcGeVector2d& v) const { return isEqualTo(v); }
    bool operator!=(const AcGeVector2d& v) const { return !isEqualTo(v); }
};

// A member operator needs the vector on the left, so this one lets the scalar come first.
inline AcGeVector2d operator*(double s, const AcGeVector2d& v) { return v * s; }
