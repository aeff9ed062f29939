// The polyline exchange form of CGeArea.
#include "CGeArea.h"

#include "acdb/AcDbPolyline.h"

bool CGeArea::ResignFrom(const AcDbPolyline& pl)
{
    m_borders.RemoveAll();
    const unsigned n = pl.numVerts();
    if (n < 2)
        return false;
    const double z = pl.elevation();
    m_borders.SetSize(n);
    for (unsigned i = 0; i < n; ++i) {
        AcGePoint2d a, b;
        double bulge = 0.0;
        pl.getPointAt(i, a);
        // The modulo makes the last edge return to vertex 0 whether or not pl is flagged closed:
        // with n = 4, edge 3 runs from vertex 3 to vertex 0.
        pl.getPointAt((i + 1) % n, b);
        pl.getBulgeAt(i, bulge);
        m_borders[i] = CGeBorder(AcGePoint3d(a.x, a.y, z), AcGePoint3d(b.x, b.y, z), bulge);
    }
    return true;
}

void CGeArea::GetPoly(AcDbPolyline& pl) const
{
    pl.reset(false, 0);
    for (INT_PTR i = 0; i < m_borders.GetSize(); ++i) {
        const CGeBorder& b = m_borders[i];
        // Only begin points are written, so each border must end where the next begins, or the gap
        // is lost.
        pl.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(b.GetBeginPt().x, b.GetBeginPt().y), b.GetBulge());
    }
    if (!m_borders.IsEmpty())
        pl.setElevation(m_borders[0].GetBeginPt().z);
    pl.setClosed(true);
}
