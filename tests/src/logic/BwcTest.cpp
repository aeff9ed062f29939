// Insulation layers: an L-shaped pair of walls with insulation on both
// faces (corners trimmed on the outer and the inner side, laid again over
// existing layers), the outer-wall outline, the corner rules of a pair, a
// write that fails on one layer, and a builder stopped half-way.
#include "LineDeTestSupport.h"

#include "acad/AcEdCommandLine.h"
#include "modelwall/WallExport.h"
#include "vxarxbase/VxLayer.h"
#include "qvlogikernel/CGeLineOpr.h"
#include "vxacentbase/CVxAcWallJoints.h"

#include <array>
#include <cmath>

namespace {

using linedetest::LineDeTest;

// Wall A along the x axis from 0 to 6000, wall B from (6000, 0) up to
// (6000, 4000), both 240 thick: outer faces y = -120 and x = 6120, inner
// faces y = 120 and x = 5880. Insulation 712 is 50 thick.
class BwcTest : public LineDeTest {
protected:
    void SetUp() override
    {
        LineDeTest::SetUp();
        a = Wall({0, 0, 0}, {6000, 0, 0});
        b = Wall({6000, 0, 0}, {6000, 4000, 0});
        ASSERT_EQ(1, CVxAcWallJoints().UpdateJoints(&db)); // mitred at the corner
        SetCur(712);
    }
    static CGeBorder Hosted(AcGePoint3d p, AcGePoint3d q, AcDbObjectId host)
    {
        CGeBorder border(p, q);
        border.SetAttachObj(host);
        return border;
    }
    static CGeBorder OuterOf(const AcDbObjectId& id)
    {
        CGeBorder outer;
        DePubFun::GetBwcWbxBorder(id, outer);
        return outer;
    }
    static std::array<int, 2> TrimOf(const AcDbObjectId& id)
    {
        return vxtest::Read<CVxAcBwc>(id, [](const CVxAcBwc& bwc) {
            return std::array<int, 2>{bwc.GetTrimStart(), bwc.GetTrimEnd()};
        });
    }
    // A door (1601) on the rectangle.
    AcDbObjectId Door(double x0, double y0, double x1, double y1)
    {
        AcDbPolyline outline;
        areadetest::SetRect(outline, x0, y0, x1, y1);
        auto* door = new CVxAcMKQ();
        door->SetBound(outline);
        door->SetComId(601);
        door->SetFloorId(1);
        return Append(door);
    }
    // The layer's line, attached to it.
    static CGeBorder Own(const AcDbObjectId& id) { return CGeLineOpr::Instance()->CreateBorder(id); }
    AcArray<AcDbObjectId> Layers() { return LiveOf<CVxAcBwc>(); }
    AcDbObjectId HostOfLayer(const AcDbObjectId& id)
    {
        AcDbObjectId host;
        DePubFun::GetHostOfBwc(id, host);
        return host;
    }

    AcDbObjectId a, b;
};

TEST_F(BwcTest, OuterFacesOfAnLMeetAtOneCornerAlsoWhenLaidAgain)
{
    const AcDbObjectId drawn = Poly({{0, -120, 0}, {6120, -120, 0}, {6120, 4000, 0}});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        AcArray<AcDbObjectId> ids;
        ASSERT_EQ(1, Logic().CreateBwcAlongPoly(drawn, ids));
        ASSERT_EQ(2, ids.length());
        EXPECT_EQ(2, Layers().length()); // the second round replaced the first
        ExpectLine(ids[0], {0, -120, 0}, {6120, -120, 0}, 1.0);
        ExpectLine(ids[1], {6120, -120, 0}, {6120, 4000, 0}, 1.0);
        EXPECT_EQ(a, HostOfLayer(ids[0]));
        EXPECT_EQ(b, HostOfLayer(ids[1]));
        EXPECT_EQ(712, ComOf(ids[0]));
        EXPECT_EQ(CString(L"VX_保温层"), LayerOf(ids[0]));
        // The outer edges run to their crossing (6170, -170).
        EXPECT_TRUE(Near(OuterOf(ids[0]).GetEndPt(), {6170, -170, 0}, 1e-3));
        EXPECT_TRUE(Near(OuterOf(ids[1]).GetBeginPt(), {6170, -170, 0}, 1e-3));
        EXPECT_TRUE(Near(OuterOf(ids[0]).GetBeginPt(), {0, -170, 0}, 1e-3));
        EXPECT_EQ((std::array<int, 2>{0, 1}), TrimOf(ids[0]));
        EXPECT_EQ((std::array<int, 2>{1, 0}), TrimOf(ids[1]));
    }
}

TEST_F(BwcTest, InnerFacesPickedOneByOneAreShortenedToTheirCrossing)
{
    AcArray<AcDbObjectId> ids;
    // Picked against their hosts' sides: each is turned first.
    ASSERT_EQ(1, Logic().LayBwc(Hosted({0, 120, 0}, {5880, 120, 0}, a), ids));
    ASSERT_EQ(1, Logic().LayBwc(Hosted({5880, 120, 0}, {5880, 4000, 0}, b), ids));
    ASSERT_EQ(2, ids.length());
    ExpectLine(ids[0], {5880, 120, 0}, {0, 120, 0});
    ExpectLine(ids[1], {5880, 4000, 0}, {5880, 120, 0});
    EXPECT_TRUE(Near(OuterOf(ids[0]).GetBeginPt(), {5830, 170, 0}, 1e-3));
    EXPECT_TRUE(Near(OuterOf(ids[1]).GetEndPt(), {5830, 170, 0}, 1e-3));

    // The first laid again: the old layer goes before the corner is
    // trimmed, so the new one is trimmed against the real neighbour.
    ASSERT_EQ(1, Logic().LayBwc(Hosted({0, 120, 0}, {5880, 120, 0}, a), ids));
    const AcArray<AcDbObjectId> live = Layers();
    ASSERT_EQ(2, live.length());
    EXPECT_TRUE(live.contains(ids[2]));
    EXPECT_TRUE(Near(OuterOf(ids[2]).GetBeginPt(), {5830, 170, 0}, 1e-3));
    EXPECT_EQ((std::array<int, 2>{1, 0}), TrimOf(ids[2]));
}

TEST_F(BwcTest, TheOuterWallOutlineGetsLayersOnWallsOnly)
{
    // The outline along the L's outer faces, and a door standing in a
    // stretch of it beyond wall A (an opening has surface class 3).
    VxLayer::CreateNewLayer(WallExport::kOuterOutlineLayer, {});
    auto* outline = new AcDbPolyline();
    outline->addVertexAt(0, AcGePoint2d(-3000, -120));
    outline->addVertexAt(1, AcGePoint2d(6120, -120));
    outline->addVertexAt(2, AcGePoint2d(6120, 4000));
    outline->setLayer(WallExport::kOuterOutlineLayer);
    Append(outline);
    Door(-2500, -240, -1500, 0);
    AcArray<AcDbObjectId> ids;
    ASSERT_EQ(1, Logic().CreateOuterBwc(ids));
    ASSERT_EQ(2, ids.length());
    EXPECT_EQ(a, HostOfLayer(ids[0]));
    EXPECT_EQ(b, HostOfLayer(ids[1]));
    EXPECT_TRUE(Near(OuterOf(ids[0]).GetEndPt(), {6170, -170, 0}, 1e-3));
    // A second pass replaces the layers.
    ASSERT_EQ(1, Logic().CreateOuterBwc(ids));
    EXPECT_EQ(2, Layers().length());
    // A wall-finish component makes no insulation.
    SetCur(704);
    AcEdCommandLineLog::instance().clear();
    EXPECT_EQ(0, Logic().CreateOuterBwc(ids));
    EXPECT_GE(AcEdCommandLineLog::instance().textAsCString().Find(L"保温层"), 0);
    EXPECT_EQ(2, Layers().length());
}

TEST_F(BwcTest, CornerRulesOfAPair)
{
    // Collinear: nothing joined, nothing written.
    const AcDbObjectId p = Layer({0, 10000, 0}, {1000, 10000, 0});
    const AcDbObjectId q = Layer({1000, 10000, 0}, {2000, 10000, 0});
    const CGeBorder pOuter = OuterOf(p);
    EXPECT_EQ(0, Logic().TrimBwcPair(Own(p), Own(q)));
    EXPECT_TRUE(OuterOf(p).IsEqual(pOuter, 1e-9, false));

    // Ends 10 apart: not a corner.
    const AcDbObjectId r = Layer({0, 20000, 0}, {1000, 20000, 0});
    const AcDbObjectId s = Layer({1010, 20000, 0}, {1010, 21000, 0});
    EXPECT_EQ(0, Logic().TrimBwcPair(Own(r), Own(s)));

    // A right angle whose first outer edge collapsed to a point: rebuilt to
    // the right of its line, then joined.
    const AcDbObjectId u = Layer({0, 30000, 0}, {1000, 30000, 0});
    const AcDbObjectId v = Layer({1000, 30000, 0}, {1000, 31000, 0});
    Change(u, [](CVxAcBwc& bwc) {
        bwc.SetStartPointOfWbx({5, 5, 0});
        bwc.SetEndPointOfWbx({5.5, 5, 0});
    });
    ASSERT_EQ(1, Logic().TrimBwcPair(Own(u), Own(v)));
    EXPECT_TRUE(Near(OuterOf(u).GetBeginPt(), {0, 29950, 0}, 1e-3));
    EXPECT_TRUE(Near(OuterOf(u).GetEndPt(), {1050, 29950, 0}, 1e-3));
    EXPECT_TRUE(Near(OuterOf(v).GetBeginPt(), {1050, 29950, 0}, 1e-3));

    // Flags: both set at that corner, the corner is skipped (the edges are
    // moved away to show it); one set, it is joined again.
    Change(u, [](CVxAcBwc& bwc) { bwc.SetEndPointOfWbx({900, 29950, 0}); });
    ASSERT_EQ(1, Logic().TrimBwcPair(Own(u), Own(v)));
    EXPECT_TRUE(Near(OuterOf(u).GetEndPt(), {900, 29950, 0}, 1e-3));
    Change(v, [](CVxAcBwc& bwc) { bwc.SetTrimStart(0); });
    ASSERT_EQ(1, Logic().TrimBwcPair(Own(u), Own(v)));
    EXPECT_TRUE(Near(OuterOf(u).GetEndPt(), {1050, 29950, 0}, 1e-3));
    EXPECT_EQ((std::array<int, 2>{1, 0}), TrimOf(v));
}

TEST_F(BwcTest, APairIsWrittenWholeOrNotAtAll)
{
    const AcDbObjectId u = Layer({0, 60000, 0}, {1000, 60000, 0});
    const AcDbObjectId v = Layer({1000, 60000, 0}, {1000, 61000, 0});
    const CGeBorder before = OuterOf(u);
    {
        // v is held open elsewhere: it cannot be written, so u is not either.
        CVxAcBwc* held = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(held, v, AcDb::kForRead));
        EXPECT_EQ(0, Logic().TrimBwcPair(Own(u), Own(v)));
        held->close();
    }
    EXPECT_TRUE(OuterOf(u).IsEqual(before, 1e-9, false));
    EXPECT_EQ((std::array<int, 2>{0, 0}), TrimOf(u));
}

TEST_F(BwcTest, ABuilderStoppedHalfWayLeavesTheDrawingAsItWas)
{
    const AcDbObjectId drawn = Poly({{0, -120, 0}, {6120, -120, 0}, {6120, 4000, 0}});
    const AcArray<AcDbObjectId> before = AllLive();
    BreakWallOp(b);
    AcArray<AcDbObjectId> ids;
    EXPECT_THROW(Logic().CreateBwcAlongPoly(drawn, ids), std::runtime_error);
    EXPECT_THROW(Logic().LayBwc(Hosted({6120, -120, 0}, {6120, 4000, 0}, b), ids), std::runtime_error);
    EXPECT_EQ(0, ids.length());
    EXPECT_TRUE(before == AllLive());
}

} // namespace
