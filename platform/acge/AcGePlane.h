// Unbounded plane: an origin and a unit normal, with in-plane axes u and v.
#pragma once

#include "AcGePoint3d.h"

class AcGePlane {
public:
    AcGePlane();
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal);
    // The plane through three points; degenerate points give the XY plane
    // through p1 (isValid() is then false).
    AcGePlane(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);

    static const AcGePlane kXYPlane;

    bool isValid() const { return m_valid; }
    const AcGePoint3d& pointOnPlane() const { return m_origin; }
    const AcGeVector3d& normal() const { return m_normal; }
    void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& u, AcGeVector3d& v) const;
    // Signed distance (along the normal) of p from the plane.
    double signedDistanceTo(const AcGePoint3d& p) const;
    double distanceTo(const AcGePoint3d& p) const;
    bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGePlane& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCoplanarTo(const AcGePlane& other, const AcGeTol& tol = AcGeContext::gTol) const;
    // Height (z) of the plane above the XY point (x, y); false for a
    // vertical plane.
    bool elevationAt(double x, double y, double& z) const;
    // Intersection with the line through p along dir.
    bool intersectLine(const AcGePoint3d& p, const AcGeVector3d& dir, AcGePoint3d& result) const;
    // Local 2D coordinates of a point (projected onto the plane).
    AcGePoint2d paramOf(const AcGePoint3d& p) const;
    AcGePoint3d evalPoint(const AcGePoint2d& uv) const;

private:
    void makeAxes();

    AcGePoint3d m_origin;
    AcGeVector3d m_normal{0, 0, 1};
    AcGeVector3d m_u{1, 0, 0};
    AcGeVector3d m_v{0, 1, 0};
    bool m_valid = true;
};
