// Insulation-aware wall-finish borders: a face half covered by a layer, a
// layer lengthened at a corner, a crossing piece, a layer out of reach, a
// degenerate outer edge; and the room's wall finishes around a point laid
// on insulation.
#include "LineDeTestSupport.h"

#include "qvlogikernel/CGeLineOpr.h"
#include "vxacentbase/CVxAcWallJoints.h"

namespace {

using linedetest::LineDeTest;

// A wall along the x axis from 0 to 6000 (faces y = +-120) and a layer 50
// thick on its top face from x = 3000 to 0 (the wall on its left, the
// outer edge at y = 170).
class BwcBorderTest : public LineDeTest {
protected:
    void SetUp() override
    {
        LineDeTest::SetUp();
        wall = Wall({0, 0, 0}, {6000, 0, 0});
        layer = Layer({3000, 120, 0}, {0, 120, 0});
    }
    CGeBorder Face() const
    {
        CGeBorder b({6000, 120, 0}, {0, 120, 0});
        b.SetAttachObj(wall);
        return b;
    }
    static AcArray<AcDbObjectId> Ids(std::initializer_list<AcDbObjectId> ids)
    {
        AcArray<AcDbObjectId> out;
        for (const AcDbObjectId& id : ids)
            out.append(id);
        return out;
    }
    static void ExpectPiece(const CGeBorder& p, AcGePoint3d b, AcGePoint3d e)
    {
        EXPECT_TRUE(Near(p.GetBeginPt(), b, 1e-3)) << p.GetBeginPt().x << "," << p.GetBeginPt().y;
        EXPECT_TRUE(Near(p.GetEndPt(), e, 1e-3)) << p.GetEndPt().x << "," << p.GetEndPt().y;
    }

    AcDbObjectId wall, layer;
};

TEST_F(BwcBorderTest, ACoveredHalfMovesOntoTheLayersOuterFace)
{
    CArray<CGeBorder> out;
    ASSERT_EQ(1, Logic().SplitBorderByBwc(Face(), AcArray<AcDbObjectId>(), out));
    ASSERT_EQ(1, out.GetSize());
    EXPECT_TRUE(out[0].IsEqual(Face(), 1e-9, false));
    EXPECT_EQ(wall, out[0].GetAttachObj());

    ASSERT_EQ(1, Logic().SplitBorderByBwc(Face(), Ids({layer}), out));
    ASSERT_EQ(2, out.GetSize());
    ExpectPiece(out[0], {6000, 120, 0}, {3000, 120, 0});
    ExpectPiece(out[1], {3000, 170, 0}, {0, 170, 0});
    EXPECT_EQ(wall, out[1].GetAttachObj()); // the face's host, not the layer

    // The layer's outer edge lengthened at its begin (a corner trim): the
    // moved piece follows it.
    Change(layer, [](CVxAcBwc& bwc) { bwc.SetStartPointOfWbx({3050, 170, 0}); });
    ASSERT_EQ(1, Logic().SplitBorderByBwc(Face(), Ids({layer}), out));
    ASSERT_EQ(2, out.GetSize());
    ExpectPiece(out[1], {3050, 170, 0}, {0, 170, 0});
}

TEST_F(BwcBorderTest, LayersOutOfReachAndCrossingPieces)
{
    const AcDbObjectId far = Layer({3000, 1000, 0}, {0, 1000, 0});
    CArray<CGeBorder> out;
    ASSERT_EQ(1, Logic().SplitBorderByBwc(Face(), Ids({far}), out));
    ASSERT_EQ(1, out.GetSize());
    EXPECT_TRUE(out[0].IsEqual(Face(), 1e-6, false));

    // Across the layer's body: the piece inside it goes, the others stay.
    CGeBorder across({1000, 400, 0}, {1000, 130, 0});
    ASSERT_EQ(1, Logic().SplitBorderByBwc(across, Ids({layer}), out));
    ASSERT_EQ(1, out.GetSize());
    ExpectPiece(out[0], {1000, 400, 0}, {1000, 170, 0});
}

TEST_F(BwcBorderTest, ADegenerateOuterEdgeIsRebuiltToTheRight)
{
    Change(layer, [](CVxAcBwc& bwc) {
        bwc.SetStartPointOfWbx({7, 7, 0});
        bwc.SetEndPointOfWbx({7.5, 7, 0});
    });
    CGeBorder edge;
    ASSERT_EQ(1, Logic().GetBwcOuterBorder(layer, edge));
    ExpectPiece(edge, {3000, 170, 0}, {0, 170, 0});
    EXPECT_EQ(0, Logic().GetBwcOuterBorder(wall, edge));
    EXPECT_EQ(0, Logic().GetBwcOuterBorder(AcDbObjectId(), edge));
}

TEST_F(BwcBorderTest, TheRoomsWallFinishesLieOnTheInsulation)
{
    // A box room on the centre lines 0..6000 by 0..4000; the layer covers
    // the bottom wall's inner face from 0 to 3000.
    Wall({6000, 0, 0}, {6000, 4000, 0});
    Wall({6000, 4000, 0}, {0, 4000, 0});
    Wall({0, 4000, 0}, {0, 0, 0});
    ASSERT_EQ(1, CVxAcWallJoints().UpdateJoints(&db));
    SetCur(701);
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(1, Logic().DrawRoomAround({3000, 2000, 0}, 2, 2, mode));
        const AcArray<AcDbObjectId> des = LiveOf<CVxAcWallDerocate>();
        double minY = 1e9;
        for (const AcDbObjectId& id : des) {
            EXPECT_EQ(704, ComOf(id));
            const CGeBorder l = LineOf(id);
            if (std::fabs(l.GetBeginPt().y - l.GetEndPt().y) < 1e-6 && l.GetBeginPt().y < 2000)
                minY = std::min(minY, l.GetBeginPt().y);
        }
        bool onLayer = false;
        for (const AcDbObjectId& id : des)
            onLayer = onLayer || std::fabs(LineOf(id).GetBeginPt().y - 170) < 1e-3;
        EXPECT_EQ(mode == 1, onLayer);
        EXPECT_NEAR(120, minY, 1e-3);
    }
    EXPECT_EQ(0, Logic().DrawRoomAround({3000, -2000, 0}, 2, 2, 1)); // no region outside
}

} // namespace
