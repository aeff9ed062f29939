// The plane helpers of the size texts: the extreme points of an outline
// lifted onto a plane (arcs with their whole sweep) and a plane's slope.
#include "qvlogikernel/VxFunGeo.h"

#include "acdb/AcDbPolyline.h"
#include "acge/AcGePlane.h"
#include "vxcadbase/CGeoPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

void AddVerts(AcDbPolyline& pl, std::initializer_list<AcGePoint2d> pts, std::initializer_list<double> bulges = {})
{
    unsigned i = 0;
    auto b = bulges.begin();
    for (const AcGePoint2d& p : pts) {
        pl.addVertexAt(i++, p, b != bulges.end() ? *b++ : 0.0);
    }
    pl.setClosed(true);
}

TEST(PlaneText, ExtremesOfAnOutlineOnATiltedPlane)
{
    // z = 1000 + y / 10.
    const AcGePlane plane(AcGePoint3d(0, 0, 1000), AcGePoint3d(1, 0, 1000), AcGePoint3d(0, 10, 1001));
    AcDbPolyline square;
    AddVerts(square, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    AcGePoint3d high, low;
    ASSERT_EQ(1, VxFun::geo::GetZExtremumPoint(square, plane, high, low));
    EXPECT_NEAR(1010.0, high.z, 1e-9);
    EXPECT_NEAR(1000.0, low.z, 1e-9);
    EXPECT_EQ(100.0, high.y);

    // A half disc bulging to the south: its bottom is the arc's middle.
    AcDbPolyline half;
    AddVerts(half, {{-50, 0}, {50, 0}}, {0.0, -1.0});
    ASSERT_EQ(1, VxFun::geo::GetZExtremumPoint(half, plane, high, low));
    EXPECT_NEAR(1000.0, high.z, 1e-9);
    EXPECT_NEAR(995.0, low.z, 1e-9);
    EXPECT_NEAR(-50.0, low.y, 1e-9);

    // A vertical plane, or no vertex: nothing.
    const AcGePlane wall(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0));
    high = AcGePoint3d(7, 7, 7);
    EXPECT_EQ(0, VxFun::geo::GetZExtremumPoint(square, wall, high, low));
    EXPECT_EQ(AcGePoint3d(7, 7, 7), high);
    EXPECT_EQ(0, VxFun::geo::GetZExtremumPoint(AcDbPolyline(), plane, high, low));
}

TEST(PlaneText, SlopeOfAPlaneToTheHorizontal)
{
    struct Row {
        AcGePoint3d p0, p1, p2;
        double degrees;
    };
    const Row rows[] = {
        {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}, 0.0},
        {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}, 45.0},
        {{0, 0, 0}, {0, 1, 0}, {1, 0, -1}, 45.0},
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 90.0},
    };
    for (const Row& row : rows) {
        VxCls::geo::CGeoPlan plan;
        double angle = -1.0;
        ASSERT_EQ(1, plan.InitData(row.p0, row.p1, row.p2));
        ASSERT_EQ(1, plan.GetAngle(angle));
        EXPECT_NEAR(row.degrees, angle / std::numbers::pi * 180.0, 1e-9);
    }
    // Collinear or coincident points span no plane.
    VxCls::geo::CGeoPlan line;
    double angle = -1.0;
    EXPECT_EQ(0, line.InitData({0, 0, 0}, {1, 1, 1}, {2, 2, 2}));
    EXPECT_EQ(0, line.GetAngle(angle));
    EXPECT_EQ(-1.0, angle);
    EXPECT_EQ(0, line.InitData({1e8, 1e8, 0}, {1e8, 1e8, 0}, {1e8 + 1, 1e8, 0}));
}

} // namespace
