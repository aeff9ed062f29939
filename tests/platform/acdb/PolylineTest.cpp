// Polyline areas with bulge arcs, orientation, mirroring and extents; arcs.
#include "AcDbTestSupport.h"

#include "acdb/AcDbArc.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Builds small polylines and an arc and compares their areas, widths, end points and extents with
// values worked out by hand. Most polylines come from Make, where the bulge given with a vertex
// shapes the segment that leaves it, so the last vertex's bulge shapes the closing segment. A
// bulge is the tangent of a quarter of the arc's included angle, positive for a counter-clockwise
// arc: 1 is a half circle. Signed area follows the same sense, positive for a counter-clockwise
// outline.
constexpr double kPi = std::numbers::pi;

struct Vert {
    double x, y, bulge;
};

// Polylines are objects (not copyable), so tables hold them by pointer.
std::unique_ptr<AcDbPolyline> Make(std::initializer_list<Vert> verts, bool closed = true)
{
    auto pl = std::make_unique<AcDbPolyline>();
    unsigned i = 0;
    // The index equals the current vertex count at each step, so the points keep the order of the
    // list. That order decides the orientation, and with it the sign of the area.
    for (const auto& v : verts)
        pl->addVertexAt(i++, AcGePoint2d(v.x, v.y), v.bulge);
    pl->setClosed(closed);
    return pl;
}

TEST(AcDbPolyline, SignedAreaCountsArcSegments)
{
    // A bulge of 1 on a side of length 10 is a half circle of radius 5; it adds or removes
    // 25*pi/2, about 39.27.
    const double semicircle5 = kPi * 25 / 2;
    struct Case {
        const char* what;
        std::unique_ptr<AcDbPolyline> pl;
        double signedArea;
    };
    // A positive bulge bends to the right of the direction of travel, a negative one to the left.
    // The clockwise square runs down its right side, so -1 bulges outwards there and the signed
    // area is -100 - 39.27 = -139.27. tan(pi/8) gives a quarter circle, in that row centred on the
    // origin with radius 10.
    const Case cases[] = {
        {"ccw square", Make({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}), 100},
        {"cw square", Make({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}), -100},
        {"ccw square, right side bulging out", Make({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 0}}),
         100 + semicircle5},
        {"ccw square, right side bulging in", Make({{0, 0, 0}, {10, 0, -1}, {10, 10, 0}, {0, 10, 0}}),
         100 - semicircle5},
        {"cw square, right side bulging out", Make({{0, 0, 0}, {0, 10, 0}, {10, 10, -1}, {10, 0, 0}}),
         -100 - semicircle5},
        {"circle of two half circles", Make({{-5, 0, 1}, {5, 0, 1}}), kPi * 25},
        {"quarter disc", Make({{0, 0, 0}, {10, 0, std::tan(kPi / 8)}, {0, 10, 0}}), kPi * 100 / 4},
        // Triangle plus the segment of a 270-degree arc on its closing
        // chord (radius^2 = 50): r^2/2 (theta - sin theta).
        {"270-degree arc on the closing segment", Make({{0, 0, 0}, {10, 0, 0}, {0, 10, std::tan(3 * kPi / 8)}}),
         50 + 25 * (3 * kPi / 2 + 1)},
        // Taken as closed: the bulge of the last vertex of an open polyline
        // belongs to no segment.
        {"open polyline", Make({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 1}}, false), 100},
        {"degenerate", Make({{3, 3, 0}}), 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.signedArea, c.pl->signedArea(), 1e-9) << c.what;
        // Starts at a value no case expects, so a call that left it untouched would fail the check
        // below.
        double area = -1;
        ASSERT_EQ(Acad::eOk, c.pl->getArea(area));
        EXPECT_NEAR(std::fabs(c.signedArea), area, 1e-9) << c.what << ": area is never negative";
    }
}

TEST(AcDbPolyline, MirroringFlipsOrientationAndBulgesButKeepsTheArea)
{
    const auto owned = Make({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 0}});
    AcDbPolyline& pl = *owned;
    // Unequal start and end widths, so that swapping them in the mirroring would show.
    pl.setWidthsAt(0, 2, 3);
    const double before = pl.signedArea();
    // The mirror plane is x = 0. The vertices keep their order, so the outline now runs clockwise
    // and the sign of the area flips.
    ASSERT_EQ(Acad::eOk, pl.transformBy(AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis)));
    EXPECT_NEAR(-before, pl.signedArea(), 1e-9);
    double b = 0, sw = 0, ew = 0;
    pl.getBulgeAt(1, b);
    EXPECT_EQ(-1.0, b);
    pl.getWidthsAt(0, sw, ew);
    EXPECT_EQ(2.0, sw);
    EXPECT_EQ(3.0, ew);
    // The arc now bulges to negative x: its far point is (-15, 5).
    AcDbExtents ext;
    ASSERT_EQ(Acad::eOk, pl.getGeomExtents(ext));
    EXPECT_NEAR(-15.0, ext.minPoint().x, 1e-9);
    EXPECT_NEAR(0.0, ext.maxPoint().x, 1e-9);

    // A rotation keeps the orientation; a scaling scales area and widths.
    pl.transformBy(AcGeMatrix3d::rotation(0.7, AcGeVector3d::kZAxis) * AcGeMatrix3d::scaling(2));
    // The right factor is applied first: scale by 2, then rotate. Lengths double, so the area
    // grows by 4, from about -139.27 to -557.08, and the start width goes from 2 to 4.
    EXPECT_NEAR(-before * 4, pl.signedArea(), 1e-9);
    pl.getWidthsAt(0, sw, ew);
    EXPECT_NEAR(4.0, sw, 1e-12);
}

TEST(AcDbPolyline, ExtentsIncludeTheArcsExtremePoints)
{
    struct Case {
        const char* what;
        std::unique_ptr<AcDbPolyline> pl;
        AcGePoint3d mn, mx;
    };
    // The first row descends, so each corner of the box mixes both vertices. In the last row the
    // arc's height is bulge * chord / 2 = 0.1 * 10 / 2 = 0.5, below the chord because the bulge is
    // positive.
    const Case cases[] = {
        {"straight", Make({{1, 2, 0}, {4, -1, 0}}, false), {1, -1, 0}, {4, 2, 0}},
        {"half circle ccw below the chord", Make({{-5, 0, 1}, {5, 0, 0}}, false), {-5, -5, 0}, {5, 0, 0}},
        {"half circle cw above the chord", Make({{-5, 0, -1}, {5, 0, 0}}, false), {-5, 0, 0}, {5, 5, 0}},
        {"small bulge stays inside the chord's ends", Make({{0, 0, 0.1}, {10, 0, 0}}, false), {0, -0.5, 0},
         {10, 0, 0}},
    };
    for (const auto& c : cases) {
        AcDbExtents ext;
        ASSERT_EQ(Acad::eOk, c.pl->getGeomExtents(ext)) << c.what;
        EXPECT_NEAR(c.mn.x, ext.minPoint().x, 1e-9) << c.what;
        EXPECT_NEAR(c.mn.y, ext.minPoint().y, 0.01) << c.what;
        EXPECT_NEAR(c.mx.x, ext.maxPoint().x, 1e-9) << c.what;
        EXPECT_NEAR(c.mx.y, ext.maxPoint().y, 1e-9) << c.what;
    }
}

TEST(AcDbPolyline, VertexAccessAndWidths)
{
    AcDbPolyline pl;
    // The arguments after the point are the bulge, then the start and end widths. After the three
    // calls the order is (0,0), (5,5), (10,0), so the vertex with widths stays at index 0.
    pl.addVertexAt(0, AcGePoint2d(0, 0), 0, 5, 5);
    pl.addVertexAt(99, AcGePoint2d(10, 0)); // past the end appends
    pl.addVertexAt(1, AcGePoint2d(5, 5));   // inserts before index 1
    ASSERT_EQ(3u, pl.numVerts());
    AcGePoint2d p;
    pl.getPointAt(1, p);
    EXPECT_TRUE(p == AcGePoint2d(5, 5));
    double s = -1, e = -1;
    pl.getWidthsAt(0, s, e);
    EXPECT_EQ(5.0, s);
    // s still holds 5 from the read above, so a 0 here must come from this call.
    pl.getWidthsAt(2, s, e);
    EXPECT_EQ(0.0, s) << "a width never set reads 0";
    EXPECT_EQ(Acad::eOutOfRange, pl.getPointAt(3, p));
    EXPECT_EQ(Acad::eOutOfRange, pl.getWidthsAt(3, s, e));
    EXPECT_EQ(Acad::eInvalidInput, pl.setWidthsAt(0, -1, 0));
    // Three vertices give two segments while open; closing adds the one from the last vertex back
    // to the first.
    EXPECT_EQ(2u, pl.numSegments());
    pl.setClosed(true);
    EXPECT_EQ(3u, pl.numSegments());
    AcGePoint3d end;
    pl.getEndPoint(end);
    EXPECT_TRUE(end == AcGePoint3d(0, 0, 0)) << "a closed polyline ends where it starts";
}

TEST(AcDbArc, MirroredArcStaysCounterClockwiseOverTheSamePoints)
{
    AcDbArc arc(AcGePoint3d(0, 0, 0), 10, 0, kPi / 2); // from (10,0) to (0,10)
    // Mirroring in x = 0 sends (10,0) to (-10,0) and keeps (0,10). To go on running
    // counter-clockwise the arc has to swap its ends, so it now starts at (0,10).
    ASSERT_EQ(Acad::eOk, arc.transformBy(AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis)));
    AcGePoint3d s, e;
    arc.getStartPoint(s);
    arc.getEndPoint(e);
    EXPECT_TRUE(s.isEqualTo(AcGePoint3d(0, 10, 0), AcGeTol(1e-9, 1e-9)));
    EXPECT_TRUE(e.isEqualTo(AcGePoint3d(-10, 0, 0), AcGeTol(1e-9, 1e-9)));
    EXPECT_NEAR(kPi / 2, arc.totalAngle(), 1e-12);
    // The extents read below still show radius 10, so the refused call left the arc as it was.
    EXPECT_EQ(Acad::eInvalidInput, arc.setRadius(0));
    AcDbExtents ext;
    arc.getGeomExtents(ext);
    EXPECT_NEAR(10.0, ext.maxPoint().y, 1e-9);
    EXPECT_NEAR(-10.0, ext.minPoint().x, 1e-9);
}

} // namespace
