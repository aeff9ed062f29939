// Helpers of the room search tests: walls by centre line and thickness,
// columns by outline, wall joints, and readers of what the search left in
// the drawing.
#pragma once

#include "LogicTestSupport.h"

#include "acdb/AcDbPolyline.h"
#include "vxacentbase/CVxAcWallJoints.h"
#include "vxcadbase/CGeArea.h"

#include <utility>
#include <vector>

namespace logictest {

inline const wchar_t* const kTempLayer = L"tempLayerName";

class RoomSearchTest : public LogicTest {
protected:
    // A wall on the centre line a -> b.
    AcDbObjectId Wall(double x0, double y0, double x1, double y1, double thickness = 240.0, int comId = 302,
        int floorId = 0)
    {
        return AddLineEnt<CVxAcWall>({x0, y0, 0}, {x1, y1, 0}, thickness, comId, floorId);
    }
    // Four walls on the centre-line rectangle, counter-clockwise from the
    // south wall, appended to ids.
    void Box(double x0, double y0, double x1, double y1, AcArray<AcDbObjectId>& ids, double thickness = 240.0,
        int floorId = 0)
    {
        ids.append(Wall(x0, y0, x1, y0, thickness, 302, floorId));
        ids.append(Wall(x1, y0, x1, y1, thickness, 302, floorId));
        ids.append(Wall(x1, y1, x0, y1, thickness, 302, floorId));
        ids.append(Wall(x0, y1, x0, y0, thickness, 302, floorId));
    }
    // A column with the closed outline (x, y pairs).
    AcDbObjectId Pole(const std::vector<std::pair<double, double>>& pts, int floorId = 0, CVxAcPole* pole = nullptr)
    {
        AcDbPolyline outline;
        for (size_t i = 0; i < pts.size(); ++i)
            outline.addVertexAt(static_cast<unsigned>(i), {pts[i].first, pts[i].second});
        outline.setClosed(true);
        if (!pole)
            pole = new CVxAcPole();
        pole->SetBound(outline);
        pole->SetComId(201);
        pole->SetFloorId(floorId);
        return Append(pole);
    }
    AcDbObjectId RectPole(double x0, double y0, double x1, double y1, int floorId = 0)
    {
        return Pole({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, floorId);
    }
    // The L column at the north-east corner of the box (0,0)-(6000,4000):
    // a leg 500 wide along the north wall from x 5400, one 500 wide along
    // the east wall from y 3400, both reaching 250 beyond the corner.
    AcDbObjectId CornerLPole(int floorId = 0)
    {
        return Pole({{5400, 3750}, {5750, 3750}, {5750, 3400}, {6250, 3400}, {6250, 4250}, {5400, 4250}}, floorId);
    }
    void JoinWalls() { ASSERT_EQ(1, CVxAcWallJoints().UpdateJoints(&db)); }

    // Live (not erased) entities on the temporary layer.
    int TempEntityCount()
    {
        int n = 0;
        const AcDbObjectIdArray all = db.modelSpace(false);
        for (int i = 0; i < all.length(); ++i) {
            AcDbEntity* ent = nullptr;
            if (acdbOpenAcDbEntity(ent, all[i], AcDb::kForRead) != Acad::eOk)
                continue;
            if (ent->layer() == kTempLayer)
                ++n;
            ent->close();
        }
        return n;
    }
    // Start width of a polyline entity (-1 when it does not open as one).
    double PolylineWidth(const AcDbObjectId& id)
    {
        AcDbPolyline* pl = nullptr;
        if (acdbOpenObject(pl, id, AcDb::kForRead) != Acad::eOk)
            return -1.0;
        double s = 0.0;
        double e = 0.0;
        pl->getWidthsAt(0, s, e);
        pl->close();
        return s;
    }
};

inline bool Near(const AcGePoint3d& p, double x, double y, double tol = 1e-6)
{
    return std::fabs(p.x - x) <= tol && std::fabs(p.y - y) <= tol;
}

// The border a -> b, or b -> a when either way is allowed.
inline bool IsBorder(const CGeBorder& b, double x0, double y0, double x1, double y1, bool eitherWay = false)
{
    if (Near(b.GetBeginPt(), x0, y0) && Near(b.GetEndPt(), x1, y1))
        return true;
    return eitherWay && Near(b.GetBeginPt(), x1, y1) && Near(b.GetEndPt(), x0, y0);
}

// The extents of an area as {minx, miny, maxx, maxy}.
inline std::vector<double> Extents(const CGeArea& area)
{
    const AcDbExtents e = area.GetGeomExtents();
    return {e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y};
}

} // namespace logictest
