// 3D vector.
#pragma once

#include "AcGeTol.h"

#include <cmath>

// transformBy() takes the matrix by reference, so a declaration is enough. Including
// AcGeMatrix3d.h would be circular, because it reaches this header through AcGePoint3d.h.
class AcGeMatrix3d;

// A displacement or direction in space, with no position of its own; subtracting two AcGePoint3d
// values yields one.
class AcGeVector3d {
public:
    double x = 0.0, y = 0.0, z = 0.0;

    AcGeVector3d() = default;
    AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    static const AcGeVector3d kIdentity;
    static const AcGeVector3d kXAxis;
    static const AcGeVector3d kYAxis;
    static const AcGeVector3d kZAxis;

    AcGeVector3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }
    double length() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when only comparing lengths, but then the limit must be squared too:
    // (1, 2, 2) gives 9, to be compared with 3 * 3 for a length of 3.
    double lengthSqrd() const { return x * x + y * y + z * z; }
    double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    AcGeVector3d crossProduct(const AcGeVector3d& v) const
    {
        // Right-handed, so the order of operands matters: the x axis with the y axis gives (0*0 -
        // 0*1, 0*0 - 1*0, 1*1 - 0*0) = (0, 0, 1), and swapping them gives (0, 0, -1). Parallel
        // vectors give zero, up to rounding, so check the result before using it as a direction.
        return AcGeVector3d(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
    }
    // Unsigned angle to v, in [0, pi].
    double angleTo(const AcGeVector3d& v) const;
    // Angle from this vector to v measured counter-clockwise about
    // reference (right-hand rule), in [0, 2pi).
    double angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const;
    AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);
    // Reverses this vector in place; unary minus returns a reversed copy instead.
    AcGeVector3d& negate() { x = -x; y = -y; z = -z; return *this; }
    // A vector perpendicular to this one: in the XY plane the left normal.
    AcGeVector3d perpVector() const;
    // Rotates about axis (right-hand rule) by angle radians.
    AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
    AcGeVector3d& transformBy(const AcGeMatrix3d& m);
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const { return length() <= tol.equalVector(); }
    bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const
    {
        // An absolute limit on the difference, the same for short and long vectors, so large
        // components can differ through rounding alone: doubles near 1e6 are about 1.2e-10 apart,
        // above the default 1e-12.
        return (*this - v).length() <= tol.equalVector();
    }
    bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGeVector3d operator-() const { return AcGeVector3d(-x, -y, -z); }
    AcGeVector3d operator+(const AcGeVector3d& v) const { return AcGeVector3d(x + v.x, y + v.y, z + v.z); }
    AcGeVector3d operator-(const AcGeVector3d& v) const { return AcGeVector3d(x - v.x, y - v.y, z - v.z); }
    AcGeVector3d operator*(double s) const { return AcGeVector3d(x * s, y * s, z * s); }
    AcGeVector3d operator/(double s) const { return AcGeVector3d(x / s, y / s, z / s); }
    AcGeVector3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
    AcGeVector3d& operator-=(const AcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    AcGeVector3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    AcGeVector3d& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }
    bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }
    bool operator!=(const AcGeVector3d& v) const { return !isEqualTo(v); }
};

inline AcGeVector3d operator*(double s, const AcGeVector3d& v) { return v * s; }
