// Exterior wall finishes of a building with a recess in its top side and an
// arc wall as its bottom side, the outline taken as the outer ring of the
// walls' bodies (as the wall model keeps it).
#include "LineDeTestSupport.h"

#include "modelwall/WallExport.h"
#include "qvlogikernel/CAreaOprFast.h"
#include "vxacentbase/CVxAcWallJoints.h"
#include "vxarxbase/VxLayer.h"

namespace {

using linedetest::LineDeTest;

class OuterDeShapeTest : public LineDeTest {};

TEST_F(OuterDeShapeTest, ARecessAndAnArcWallAreFinishedAllRound)
{
    // Centre lines: the arc from (0, 0) to (8000, 0) bulging down, then up
    // the right side, along the top with a recess 2000 deep from x = 5000
    // to 3000, and down the left side.
    auto* arc = new CVxAcWall();
    arc->setStartPoint({0, 0, 0});
    arc->setEndPoint({8000, 0, 0});
    arc->SetBulge(-0.2);
    arc->setWidth(240);
    arc->SetComId(302);
    arc->SetFloorId(1);
    const AcDbObjectId arcWall = Append(arc);
    const AcGePoint3d pts[] = {{8000, 0, 0}, {8000, 6000, 0}, {5000, 6000, 0}, {5000, 4000, 0},
                               {3000, 4000, 0}, {3000, 6000, 0}, {0, 6000, 0}, {0, 0, 0}};
    AcDbObjectIdArray walls;
    walls.append(arcWall);
    for (int i = 0; i + 1 < 8; ++i)
        walls.append(Wall(pts[i], pts[i + 1]));
    ASSERT_EQ(1, CVxAcWallJoints().UpdateJoints(&db));

    CArray<CGeArea> rings;
    ASSERT_EQ(1, CAreaOprFast::AnalyseAreas_Large(walls, rings));
    ASSERT_EQ(1, rings.GetSize());
    VxLayer::CreateNewLayer(WallExport::kOuterOutlineLayer, {});
    auto* outline = new AcDbPolyline();
    rings[0].GetPoly(*outline);
    outline->setLayer(WallExport::kOuterOutlineLayer);
    Append(outline);
    const double perimeter = rings[0].GetLength();

    AcArray<AcDbObjectId> ids;
    ASSERT_EQ(1, Logic().CreateOuterWallDe(705, 705, 705, 0, ids));
    double total = 0.0;
    bool onArc = false;
    int onRecess = 0;
    for (const AcDbObjectId& id : ids) {
        const CGeBorder l = LineOf(id);
        total += l.GetLength();
        const AcDbObjectId host = HostOf(id);
        ASSERT_FALSE(host.isNull());
        EXPECT_EQ(705, ComOf(id));
        CGeBorder hosted = l;
        hosted.SetAttachObj(host);
        EXPECT_EQ(0, Logic().IsBorderReversedToHost(hosted)) << "the host on the left";
        if (host == arcWall) {
            onArc = true;
            EXPECT_LT(l.GetBulge(), 0.0);
        }
        for (int w = 3; w <= 5; ++w) // the recess's three walls
            onRecess += host == walls[w];
    }
    EXPECT_TRUE(onArc);
    EXPECT_EQ(3, onRecess);
    EXPECT_NEAR(perimeter, total, 2.0);
}

} // namespace
