// A closed outline: a ring of CGeBorder in order, each border ending where
// the next begins (the last where the first begins).
//
// Orientation: Reverse(1) and Adjust(1) put the ring counter-clockwise
// (positive signed area about +Z), the inner-loop orientation; Reverse(0)
// and Adjust(0) put it clockwise, the outer-loop orientation. GetPlaneVct
// gives the normal of the winding by the right-hand rule (+Z for a
// counter-clockwise ring).
//
// Point and border tests handle arcs exactly (no chord approximation).
#pragma once

#include <utility>

#include "GePrecision.h"
#include "CGeBorder.h"

class AcDbPolyline;

class CGeArea {
public:
    CGeArea() = default;
    explicit CGeArea(const CArray<CGeBorder>& borders) : m_borders(borders) {}
    explicit CGeArea(CArray<CGeBorder>&& borders) noexcept : m_borders(std::move(borders)) {}

    // --- the ring ---------------------------------------------------------
    void Set(const CArray<CGeBorder>& borders) { m_borders = borders; }
    void Set(CArray<CGeBorder>&& borders) { m_borders = std::move(borders); }
    void Get(CArray<CGeBorder>& borders) const { borders = m_borders; }
    const CArray<CGeBorder>& GetBorders() const { return m_borders; }
    int GetCount() const { return static_cast<int>(m_borders.GetSize()); }
    bool IsEmpty() const { return m_borders.IsEmpty(); }
    const CGeBorder& GetBorderAt(int i) const { return m_borders[i]; }
    CGeBorder& GetBorderAt(int i) { return m_borders[i]; }
    void SetBorderAt(int i, const CGeBorder& b) { m_borders.SetAt(i, b); }
    void Add(const CGeBorder& b) { m_borders.Add(b); }
    void RemoveAll() { m_borders.RemoveAll(); }

    // From a polyline: one border per segment (a polyline that is not
    // marked closed is closed by its last vertex); false when it has fewer
    // than two vertices.
    bool ResignFrom(const AcDbPolyline& pl);
    // One closed polyline vertex per border, in ring order, bulges kept, at
    // the elevation of the first border's begin.
    void GetPoly(AcDbPolyline& pl) const;

    // --- measures ---------------------------------------------------------
    // Enclosed area, arcs included; never negative.
    double GetArea() const;
    // Counter-clockwise positive.
    double GetSignedArea() const;
    double GetLength() const;
    AcGeVector3d GetPlaneVct() const;
    AcDbExtents GetGeomExtents(double expand = 0.0) const;

    // --- orientation ------------------------------------------------------
    // 1: counter-clockwise (inner loop); 0: clockwise (outer loop).
    void Reverse(int inner);
    // Plain reversal of the ring's direction.
    void Flip();
    // Drops null borders, then orients as Reverse(inner).
    void Adjust(int inner);

    // --- legality and comparison ------------------------------------------
    // A closed ring: consecutive ends meet within tol, no null border, no
    // border crossing or touching a non-adjacent one, adjacent borders
    // meeting only at their joint, non-zero area.
    bool CheckLegal(double tol = GePrecision::kPointTol) const;
    // The same outline within tol whatever the start border (and, unless
    // sameOrientation, whatever the direction).
    bool IsSame(const CGeArea& other, double tol = GePrecision::kPointTol, bool sameOrientation = false) const;
    // Every point of other lies inside or on this outline (within tol).
    bool IsCover(const CGeArea& other, double tol = GePrecision::kExactTol) const;

    // --- points -----------------------------------------------------------
    // Inside or on (within tol).
    bool IsPtIn(const AcGePoint3d& pt, double tol = GePrecision::kExactTol) const;
    bool IsPtOn(const AcGePoint3d& pt, double tol = GePrecision::kExactTol) const;
    // Outside and farther than tol from the outline.
    bool IsPtOut(const AcGePoint3d& pt, double tol = GePrecision::kExactTol) const;
    // Index of the first border on which pt lies within tol, -1 when none.
    int GetPtOn(const AcGePoint3d& pt, double tol = GePrecision::kPointTol) const;
    // Nearest point of the outline and its border index (the first border
    // at equal distance); false (index -1) for an empty outline.
    bool GetClosestPoint(const AcGePoint3d& pt, AcGePoint3d& closest, int& index) const;
    // A point strictly inside; false when the outline encloses nothing.
    bool GetInnerPoint(AcGePoint3d& pt) const;
    // Winding number of the ring about pt (pt not on the ring).
    int WindingNumber(const AcGePoint3d& pt) const;

    // --- borders ----------------------------------------------------------
    // 0 inside, 1 on the outline (all of it within tol), 2 outside (some
    // part of it outside beyond tol).
    int GetBorderRelation(const CGeBorder& border, double tol = GePrecision::kPointTol) const;
    // Inside or on: GetBorderRelation is not 2.
    bool IsBorderIn(const CGeBorder& border, double tol = GePrecision::kPointTol) const;

    // --- intersections (appended; return the number appended) -------------
    int IntersectWith(const CGeBorder& border, AcGePoint3dArray& pts, double tol = GePrecision::kExactTol) const;
    int IntersectWith(const CGeArea& other, AcGePoint3dArray& pts, double tol = GePrecision::kExactTol) const;
    // Crossings with the unbounded line through p1 and p2, sorted along
    // p1 -> p2, coincident points given once.
    int IntersectWith(const AcGePoint3d& p1, const AcGePoint3d& p2, AcGePoint3dArray& pts) const;

    void TransformBy(const AcGeMatrix3d& m);
    // Translates every border by v.
    void Move(const AcGeVector3d& v);

private:
    CArray<CGeBorder> m_borders;
};

using CGeAreaArray = CArray<CGeArea>;
