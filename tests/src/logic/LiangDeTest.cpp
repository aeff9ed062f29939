// Beam finishes: even spacing along a stretch, refitting after the beam
// moved, moving to another beam or erasing, and the span case.
#include "LogicTestSupport.h"

#include "common/DeRelationRecords.h"

#include "projectdb/ZQComponentManager.h"
#include "vxacentbase/CVxAcLiang.h"
#include "vxacentbase/CVxAcLiangDerocate.h"
#include "vxacentbase/CVxAcLiangZZ.h"
#include "vxarxbase/VxFunObject.h"

#include <cmath>
#include <vector>

namespace logictest {
namespace {

// Three components stand for the finish components X, Y, Z.
constexpr int kX = 41, kY = 42, kZ = 43;

class LiangDeTest : public LogicTest {
protected:
    void TearDown() override
    {
        CZQComponentManager::SetCurComID(-1);
        LogicTest::TearDown();
    }
    // A beam from (x0, y) to (x1, y), 300 wide.
    AcDbObjectId AddBeam(double x0, double x1, double y = 0.0)
    {
        return AddLineEnt<CVxAcLiang>({x0, y, 0}, {x1, y, 0}, 300.0, -1);
    }
    static CGeBorder BeamBorder(const AcDbObjectId& beam)
    {
        return vxtest::Read<CVxAcLiang>(beam, [](const CVxAcLiang& b) { return b.GetBorder(); });
    }
    // A finish of component comId placed across beam at x, listed by the
    // beam as the command does.
    AcDbObjectId Place(int comId, const AcDbObjectId& beam, double x)
    {
        EXPECT_EQ(1, CZQComponentManager::SetCurComID(comId));
        const CGeBorder marker(AcGePoint3d(x, -170, 0), AcGePoint3d(x, 170, 0));
        AcArray<AcDbObjectId> ids;
        EXPECT_EQ(1, Logic().CreateLiangDeOnBorder(marker, L"面$1", beam, ids, BeamBorder(beam)));
        EXPECT_EQ(1, ids.length());
        if (ids.isEmpty())
            return {};
        EXPECT_EQ(0, DePubFun::AddLiangDeToLiang(beam, ids[0]));
        return ids[0];
    }
    static CGeBorder Marker(const AcDbObjectId& de)
    {
        return vxtest::Read<CVxAcLiangDerocate>(de, [](const CVxAcLiangDerocate& d) { return d.GetBorder(); });
    }
    static double MarkerX(const AcDbObjectId& de) { return Marker(de).GetPointLCent().x; }
    static bool Live(const AcDbObjectId& id) { return VxFun::ent::IsObjectValid(id); }
    static AcArray<AcDbObjectId> Listed(const AcDbObjectId& beam)
    {
        AcArray<AcDbObjectId> des;
        DePubFun::GetLiangDesOfLiang(beam, des);
        return des;
    }
    // A finish made on beam at x with marker a..b, bypassing the spacing.
    AcDbObjectId AddLiangDe(const AcDbObjectId& beam, AcGePoint3d a, AcGePoint3d b)
    {
        AcDbObjectId id;
        EXPECT_EQ(1, Logic().CreateLiangDeEnt(kX, CGeBorder(a, b), L"面$1", beam, BeamBorder(beam), id));
        EXPECT_EQ(0, DePubFun::AddLiangDeToLiang(beam, id));
        return id;
    }
};

TEST_F(LiangDeTest, FinishesOfAStretchAreSpacedEvenly)
{
    const AcDbObjectId beam = AddBeam(0, 9000);
    // The first finish keeps its picked marker.
    const AcDbObjectId x1 = Place(kX, beam, 1000);
    EXPECT_DOUBLE_EQ(1000.0, MarkerX(x1));
    const AcDbObjectId y1 = Place(kY, beam, 2000);
    EXPECT_DOUBLE_EQ(3000.0, MarkerX(x1));
    EXPECT_DOUBLE_EQ(6000.0, MarkerX(y1));
    // A new X replaces the old one: Y at 1/3, the new one at 2/3.
    const AcDbObjectId x2 = Place(kX, beam, 8000);
    EXPECT_FALSE(Live(x1));
    EXPECT_DOUBLE_EQ(3000.0, MarkerX(y1));
    EXPECT_DOUBLE_EQ(6000.0, MarkerX(x2));
    EXPECT_DOUBLE_EQ(0.0, Marker(x2).GetPointLCent().y);
    EXPECT_DOUBLE_EQ(340.0, Marker(x2).GetLength());
    // A third component: 2250, 4500, 6750, the newest last.
    const AcDbObjectId z1 = Place(kZ, beam, 500);
    EXPECT_DOUBLE_EQ(2250.0, MarkerX(y1));
    EXPECT_DOUBLE_EQ(4500.0, MarkerX(x2));
    EXPECT_DOUBLE_EQ(6750.0, MarkerX(z1));
}

TEST_F(LiangDeTest, AFinishOfTheOnlyComponentOnTheStretchReplacesThemAll)
{
    const AcDbObjectId beam = AddBeam(0, 9000);
    const AcDbObjectId a = AddLiangDe(beam, {1000, -170, 0}, {1000, 170, 0});
    const AcDbObjectId b = AddLiangDe(beam, {2000, -170, 0}, {2000, 170, 0});
    const AcDbObjectId c = Place(kX, beam, 7000);
    EXPECT_FALSE(Live(a));
    EXPECT_FALSE(Live(b));
    EXPECT_DOUBLE_EQ(7000.0, MarkerX(c));
}

TEST_F(LiangDeTest, NoCurrentComponentMakesNothing)
{
    const AcDbObjectId beam = AddBeam(0, 9000);
    CZQComponentManager::SetCurComID(-1);
    AcArray<AcDbObjectId> ids;
    EXPECT_EQ(0, Logic().CreateLiangDeOnBorder(CGeBorder(AcGePoint3d(1, -170, 0), AcGePoint3d(1, 170, 0)), L"", beam,
                     ids, BeamBorder(beam)));
    EXPECT_TRUE(ids.isEmpty());
}

TEST_F(LiangDeTest, RefitFollowsAMovedBeamKeepingTheOrientation)
{
    const AcDbObjectId beam = AddBeam(0, 9000);
    const AcDbObjectId de = AddLiangDe(beam, {4000, 170, 0}, {4000, -170, 0}); // runs towards -y
    {
        CVxAcLiang* b = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(b, beam, AcDb::kForWrite));
        b->setStartPoint({0, 1000, 0});
        b->setEndPoint({9000, 1000, 0});
        b->close();
    }
    Logic().RefitLiangDe(beam, de);
    const CGeBorder m = Marker(de);
    EXPECT_NEAR(340.0, m.GetLength(), 1e-9);
    EXPECT_TRUE(m.GetBeginPt().isEqualTo({4000, 1170, 0}));
    EXPECT_TRUE(m.GetEndPt().isEqualTo({4000, 830, 0}));
    EXPECT_TRUE(vxtest::Read<CVxAcLiangDerocate>(de, [](const CVxAcLiangDerocate& d) {
        return d.GetLiangbrd().IsEqual(CGeBorder(AcGePoint3d(0, 1000, 0), AcGePoint3d(9000, 1000, 0)), 1e-9);
    }));

    // A marker within 1 of the right middle, of the right length, stays.
    const AcDbObjectId near = AddLiangDe(beam, {5000.5, 830, 0}, {5000.5, 1170, 0});
    Logic().RefitLiangDe(beam, near);
    EXPECT_DOUBLE_EQ(5000.5, MarkerX(near));
    // One of the wrong length is rewritten.
    const AcDbObjectId shortOne = AddLiangDe(beam, {6000, 900, 0}, {6000, 1100, 0});
    Logic().RefitLiangDe(beam, shortOne);
    EXPECT_NEAR(340.0, Marker(shortOne).GetLength(), 1e-9);
}

TEST_F(LiangDeTest, UpdateMovesErasesOrRefitsByTheBeamsGiven)
{
    const AcDbObjectId b1 = AddBeam(0, 9000, 5000); // moved away from its finishes
    const AcDbObjectId b2 = AddBeam(0, 9000, 0);
    const AcDbObjectId b3 = AddBeam(0, 9000, -3000); // not among the beams given
    const AcDbObjectId moves = AddLiangDe(b1, {4000, -170, 0}, {4000, 170, 0}); // lies on b2
    const AcDbObjectId erased = AddLiangDe(b1, {4000, 2830, 0}, {4000, 3170, 0}); // on no beam
    const AcDbObjectId stays = AddLiangDe(b3, {4000, -2000, 0}, {4000, -1800, 0});
    AcArray<AcDbObjectId> des, beams;
    for (const AcDbObjectId& id : {moves, erased, stays})
        des.append(id);
    beams.append(b1);
    beams.append(b2);

    EXPECT_EQ(1, Logic().UpdateLiangDeOfIds(des, beams));
    EXPECT_TRUE(Live(moves));
    EXPECT_EQ(b2.handle(), vxtest::Read<CVxAcLiangDerocate>(moves, [](const CVxAcLiangDerocate& d) {
        return d.GetLianghd();
    }));
    EXPECT_TRUE(Listed(b1).isEmpty());
    ASSERT_EQ(1, Listed(b2).length());
    EXPECT_EQ(moves, Listed(b2)[0]);
    EXPECT_FALSE(Live(erased));
    // The finish of a beam the edit did not touch is refitted on it.
    ASSERT_TRUE(Live(stays));
    EXPECT_NEAR(-3000.0, Marker(stays).GetPointLCent().y, 1e-9);
    EXPECT_NEAR(340.0, Marker(stays).GetLength(), 1e-9);

    EXPECT_EQ(0, Logic().UpdateLiangDeOfIds(AcArray<AcDbObjectId>(), beams));
}

TEST_F(LiangDeTest, TheSpanUnderTheMarkerIsTheStretch)
{
    const AcDbObjectId beam = AddBeam(0, 9000);
    auto* frame = new CVxAcLiangZZ();
    frame->SetLiangId(beam);
    frame->AddKua(CVxAcLiangKua(CGeBorder(AcGePoint3d(3000, 0, 0), AcGePoint3d(0, 0, 0)))); // against the beam
    frame->AddKua(CVxAcLiangKua(CGeBorder(AcGePoint3d(3000, 0, 0), AcGePoint3d(6000, 0, 0))));
    frame->AddKua(CVxAcLiangKua(CGeBorder(AcGePoint3d(7000, 0, 0), AcGePoint3d(7000.5, 0, 0))));
    Append(frame);
    const AcDbObjectId first = AddLiangDe(beam, {1000, -170, 0}, {1000, 170, 0});
    const AcDbObjectId second = AddLiangDe(beam, {4000, -100, 0}, {4000, 100, 0});
    const AcDbObjectId tiny = AddLiangDe(beam, {7000.2, -100, 0}, {7000.2, 100, 0});
    for (const AcDbObjectId& de : {first, second, tiny})
        Logic().RefitLiangDe(beam, de);
    const auto stretch = [](const AcDbObjectId& de) {
        return vxtest::Read<CVxAcLiangDerocate>(de, [](const CVxAcLiangDerocate& d) { return d.GetLiangbrd(); });
    };
    EXPECT_TRUE(stretch(first).IsEqual(CGeBorder(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0)), 1e-6, false));
    EXPECT_TRUE(stretch(second).IsEqual(CGeBorder(AcGePoint3d(3000, 0, 0), AcGePoint3d(6000, 0, 0)), 1e-6, false));
    EXPECT_NEAR(340.0, Marker(second).GetLength(), 1e-9);
    // A span shorter than 1 leaves the finish as it was.
    EXPECT_NEAR(200.0, Marker(tiny).GetLength(), 1e-9);
    EXPECT_TRUE(stretch(tiny).IsEqual(BeamBorder(beam), 1e-6));
}

} // namespace
} // namespace logictest
