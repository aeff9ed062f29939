// Marks points on the screen while an input goes on (the lift point of a
// tilted plane, for instance). The marks are transient graphics, never
// entities of the drawing: they go when the manager does, whichever way its
// scope ends.
#pragma once

#include "acdb/AcArray.h"
#include "acge/AcGePoint3d.h"

class CVertexManager {
public:
    CVertexManager();
    ~CVertexManager();
    CVertexManager(const CVertexManager&) = delete;
    CVertexManager& operator=(const CVertexManager&) = delete;

    // A mark of size (drawing units, the width of its cross) at pt.
    void AddVertex(const AcGePoint3d& pt, double size);
    void RemoveAll();
    int GetVertexCount() const { return m_points.length(); }
    const AcArray<AcGePoint3d>& GetVertices() const { return m_points; }

    // Marks shown by all managers alive (tests check that none is left).
    static int LiveMarks();

private:
    AcArray<AcGePoint3d> m_points;
    AcArray<double> m_sizes;
};
