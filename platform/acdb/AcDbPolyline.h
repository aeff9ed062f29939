// Lightweight polyline: vertices in the XY plane at one elevation, each with
// the bulge of the segment that starts there (0 straight, else the tangent
// of a quarter of the arc's included angle, positive counter-clockwise) and
// start and end widths.
//
// Also the exchange form of outlines: callers build polylines on the stack
// to pass outlines between functions.
#pragma once

#include "AcDbCurve.h"
#include "acge/AcGePoint2d.h"

#include <vector>

class AcDbPolyline : public AcDbCurve {
    ACRX_DECLARE_MEMBERS(AcDbPolyline)
public:
    explicit AcDbPolyline(unsigned int numVerts = 0);

    unsigned int numVerts() const { assertReadEnabled(); return static_cast<unsigned int>(m_verts.size()); }
    // Inserts before index; an index at or past the end appends.
    Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0);
    Acad::ErrorStatus removeVertexAt(unsigned int index);
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& pt) const;
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& pt) const;
    Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& pt);
    Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
    // Widths of the segment starting at index; a width never set reads 0.
    Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
    Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
    bool isClosed() const override { assertReadEnabled(); return m_closed; }
    void setClosed(bool closed);
    double elevation() const { assertReadEnabled(); return m_elevation; }
    void setElevation(double elevation);
    // Removes every vertex (reuse false) or keeps the first newSize.
    Acad::ErrorStatus reset(bool reuse, unsigned int newSize);

    // Number of segments: numVerts - 1, or numVerts when closed.
    unsigned int numSegments() const;
    // Area enclosed by the polyline taken as closed, arcs included; always
    // non-negative (the host's convention).
    Acad::ErrorStatus getArea(double& area) const;
    // Signed area (counter-clockwise positive), arcs included.
    double signedArea() const;
    Acad::ErrorStatus getStartPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& p) const override;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    void worldDraw(AcGiWorldDraw& draw) const override;
    void dwgOutFields(AcDbJsonOutFiler& filer) const override;
    void dwgInFields(const AcDbJsonInFiler& filer) override;

    // Copies the geometry (vertices, bulges, widths, closed flag, elevation)
    // of another polyline; layer, data and identity stay.
    void copyGeometryFrom(const AcDbPolyline& other);

private:
    struct Vertex {
        AcGePoint2d pt;
        double bulge = 0.0;
        double startWidth = 0.0;
        double endWidth = 0.0;
    };
    std::vector<Vertex> m_verts;
    bool m_closed = false;
    double m_elevation = 0.0;
};
