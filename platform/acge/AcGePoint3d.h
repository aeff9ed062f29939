// 3D point.
#pragma once

#include "AcGePoint2d.h"
#include "AcGeVector3d.h"

// Forward declarations are enough for the reference parameters below. The matrix and plane headers
// include this one, so including them here would be circular.
class AcGeMatrix3d;
class AcGePlane;

class AcGePoint3d {
public:
    double x = 0.0, y = 0.0, z = 0.0;

    AcGePoint3d() = default;
    AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
    // A point on the plane's local (u, v) coordinates.
    AcGePoint3d(const AcGePlane& plane, const AcGePoint2d& pt);

    static const AcGePoint3d kOrigin;

    AcGePoint3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }
    double distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }
    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const
    {
        // The limit is on the straight-line distance, not on each axis: at a tolerance of 1e-10,
        // offsets of 8e-11 on all three axes add up to about 1.39e-10, so the points differ.
        return distanceTo(p) <= tol.equalPoint();
    }
    AcGeVector3d asVector() const { return AcGeVector3d(x, y, z); }
    // Drops z whatever its value, so points above one another become the same 2D point: (3, 4, 9)
    // and (3, 4, 0) both give (3, 4). For coordinates within a tilted plane use
    // AcGePlane::paramOf().
    AcGePoint2d convert2d() const { return AcGePoint2d(x, y); }
    AcGePoint3d& transformBy(const AcGeMatrix3d& m);
    // Orthogonal projection onto the plane.
    AcGePoint3d orthoProject(const AcGePlane& plane) const;
    // Projection onto the plane along dir; the point itself when dir lies in
    // the plane.
    AcGePoint3d project(const AcGePlane& plane, const AcGeVector3d& dir) const;

    AcGePoint3d operator+(const AcGeVector3d& v) const { return AcGePoint3d(x + v.x, y + v.y, z + v.z); }
    AcGePoint3d operator-(const AcGeVector3d& v) const { return AcGePoint3d(x - v.x, y - v.y, z - v.z); }
    AcGeVector3d operator-(const AcGePoint3d& p) const { return AcGeVector3d(x - p.x, y - p.y, z - p.z); }
    AcGePoint3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
    AcGePoint3d& operator-=(const AcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
    bool operator!=(const AcGePoint3d& p) const { return !isEqualTo(p); }
};
