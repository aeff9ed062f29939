// Wall and column finishes along borders and lines: the finish made on a
// picked border, along a drawn polyline, on the faces of columns, at an
// offset from a wall side and along a drawn line; the component checks, a
// second laying, and a builder stopped half-way.
#include "LineDeTestSupport.h"

#include "acad/AcEdCommandLine.h"

namespace {

using linedetest::LineDeTest;

// A wall along the x axis from 0 to 6000 (faces at y = +-120).
class LineDeBuilderTest : public LineDeTest {
protected:
    void SetUp() override
    {
        LineDeTest::SetUp();
        wall = Wall({0, 0, 0}, {6000, 0, 0});
    }
    // The top face of the wall, drawn +x (the wall on its right).
    CGeBorder TopFace() const
    {
        CGeBorder b({0, 120, 0}, {6000, 120, 0});
        b.SetAttachObj(wall);
        return b;
    }
    AcArray<AcDbObjectId> WallDes() { return LiveOf<CVxAcWallDerocate>(); }
    AcArray<AcDbObjectId> PoleDes() { return LiveOf<CVxAcPoleDerocate>(); }

    AcDbObjectId wall;
};

TEST_F(LineDeBuilderTest, LayWallDeTurnsTheBorderToItsHostAndReplacesARepeat)
{
    SetCur(704);
    AcArray<AcDbObjectId> ids;
    ASSERT_EQ(1, Logic().LayWallDe(TopFace(), ids));
    ASSERT_EQ(1, ids.length());
    const AcDbObjectId first = ids[0];
    ExpectLine(first, {6000, 120, 0}, {0, 120, 0}); // the wall now on its left
    EXPECT_EQ(wall, HostOf(first));
    EXPECT_EQ(0, TagOf(first));
    EXPECT_EQ(704, ComOf(first));
    EXPECT_EQ(CString(L"VX_墙装饰"), LayerOf(first));
    EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(first));

    // Laid again: the new finish stays, the repeated one goes.
    ASSERT_EQ(1, Logic().LayWallDe(TopFace(), ids));
    ASSERT_EQ(2, ids.length());
    const AcArray<AcDbObjectId> live = WallDes();
    ASSERT_EQ(1, live.length());
    EXPECT_EQ(ids[1], live[0]);
}

TEST_F(LineDeBuilderTest, ComponentsThatDoNotFitMakeNothing)
{
    struct Case {
        int comId;
        bool message;
    };
    // No component (0 or less): silent; a column finish or an insulation
    // component for a wall finish: the message.
    for (const Case c : {Case{0, false}, Case{-1, false}, Case{707, true}, Case{712, true}}) {
        SCOPED_TRACE(c.comId);
        SetCur(c.comId);
        AcEdCommandLineLog::instance().clear();
        AcArray<AcDbObjectId> ids;
        EXPECT_EQ(0, Logic().LayWallDe(TopFace(), ids));
        EXPECT_EQ(0, Logic().CreateWallDeAlongPoly(*PolyOf({{0, 120, 0}, {6000, 120, 0}}), ids));
        EXPECT_EQ(0, Logic().LayOffsetWallDe(TopFace(), wall, 100, ids));
        EXPECT_EQ(0, ids.length());
        EXPECT_EQ(0, WallDes().length());
        const CString log = AcEdCommandLineLog::instance().textAsCString();
        EXPECT_EQ(c.message, log.Find(L"未生成") >= 0) << log.GetString();
    }
    SetCur(704); // a wall finish is no column finish
    AcArray<AcDbObjectId> ids;
    const AcDbObjectId pole = Pole(7000, 0, 7600, 600);
    EXPECT_EQ(0, Logic().CreatePoleDeAlongPoly(pole, ids));
    EXPECT_EQ(0, Logic().CreatePoleDeAroundPole(pole));
    EXPECT_EQ(0, PoleDes().length());
}

TEST_F(LineDeBuilderTest, APolylineGivesHostedAndLoosePiecesTurnedTogether)
{
    SetCur(7041);
    AcArray<AcDbObjectId> ids;
    ASSERT_EQ(1, Logic().CreateWallDeAlongPoly(*PolyOf({{-2000, 120, 0}, {6000, 120, 0}}), ids));
    ASSERT_EQ(2, ids.length());
    // The loose piece before the wall follows the hosted piece's turn.
    const CGeBorder loose = LineOf(ids[0]), hosted = LineOf(ids[1]);
    EXPECT_TRUE(Near(loose.GetBeginPt(), {0, 120, 0}, 1.0));
    EXPECT_TRUE(Near(loose.GetEndPt(), {-2000, 120, 0}, 1.0));
    EXPECT_TRUE(Near(hosted.GetBeginPt(), {6000, 120, 0}, 1.0));
    EXPECT_TRUE(Near(hosted.GetEndPt(), {0, 120, 0}, 1.0));
    EXPECT_EQ(3, TagOf(ids[0]));
    EXPECT_EQ(1, DePubFun::IsFreedomDrawOfEnt(ids[0]));
    EXPECT_EQ(wall, HostOf(ids[1]));
    EXPECT_EQ(0, TagOf(ids[1]));

    // Along the entity, a second time: one set of finishes.
    const AcDbObjectId drawn = Poly({{-2000, 120, 0}, {6000, 120, 0}});
    AcArray<AcDbObjectId> again;
    ASSERT_EQ(1, Logic().CreateWallDeAlongEnt(drawn, again));
    EXPECT_EQ(2, again.length());
    EXPECT_EQ(2, WallDes().length());
}

TEST_F(LineDeBuilderTest, ColumnFacesGoToTheFirstColumnTheyLieAgainst)
{
    const AcDbObjectId first = Pole(8000, 0, 8600, 600);
    const AcDbObjectId second = Pole(8000, 0, 8600, 600, 203); // the same section
    SetCur(707);
    AcArray<AcDbObjectId> ids;
    ASSERT_EQ(1, Logic().CreatePoleDeAlongPoly(second, ids));
    ASSERT_EQ(4, ids.length());
    for (const AcDbObjectId& id : ids) {
        EXPECT_EQ(first, PoleOf(id));
        EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(id));
        EXPECT_EQ(CString(L"VX_柱装饰"), LayerOf(id));
    }
    // A drawn outline away from every column: loose finishes. And the
    // column again: still four finishes on it.
    const AcDbObjectId drawn = Poly({{0, 3000, 0}, {1000, 3000, 0}, {1000, 4000, 0}}, false);
    AcArray<AcDbObjectId> loose;
    ASSERT_EQ(1, Logic().CreatePoleDeAlongPoly(drawn, loose));
    ASSERT_EQ(2, loose.length());
    EXPECT_EQ(1, DePubFun::IsFreedomDrawOfEnt(loose[0]));
    ASSERT_EQ(1, Logic().CreatePoleDeAlongPoly(first, ids));
    EXPECT_EQ(6, PoleDes().length());
    ASSERT_EQ(1, Logic().CreatePoleDeAroundPole(first));
    EXPECT_EQ(6, PoleDes().length());
}

TEST_F(LineDeBuilderTest, AnOffsetFinishLiesAwayFromTheWall)
{
    SetCur(704);
    AcArray<AcDbObjectId> ids;
    ASSERT_EQ(1, Logic().LayOffsetWallDe(TopFace(), wall, 100, ids));
    ASSERT_EQ(1, ids.length());
    ExpectLine(ids[0], {6000, 220, 0}, {0, 220, 0});
    EXPECT_EQ(100, OffsetOf(ids[0]));
    EXPECT_EQ(0, DePubFun::IsFreedomDrawOfEnt(ids[0]));
    EXPECT_EQ(wall, HostOf(ids[0]));
    // Once more: one finish.
    ASSERT_EQ(1, Logic().LayOffsetWallDe(TopFace(), wall, 100, ids));
    EXPECT_EQ(1, WallDes().length());
    // A host without a sub-object (no kernel operation handles a polyline).
    EXPECT_EQ(0, Logic().LayOffsetWallDe(TopFace(), Poly({{0, 0, 0}, {1, 1, 0}}), 100, ids));
}

TEST_F(LineDeBuilderTest, DrawnLinesAtAnOffset)
{
    struct Case {
        const char* name;
        int comId;
        AcGePoint3d a, b;
        double offset;
        AcGePoint3d begin, end; // of the finish
        int storedOffset;
    };
    const AcDbObjectId pole = Pole(8000, 0, 8600, 600);
    const Case cases[] = {
        // 10 from the wall's face: turned to the wall, offset away from it.
        {"near the wall", 704, {0, 130, 0}, {6000, 130, 0}, 100, {6000, 230, 0}, {0, 230, 0}, 100},
        // With offset 0 the finish is still listed (and stores no offset).
        {"offset 0", 704, {0, 140, 0}, {6000, 140, 0}, 0, {6000, 140, 0}, {0, 140, 0}, 0},
        // A fractional offset is stored rounded, not dropped.
        {"fractional", 705, {0, -130, 0}, {6000, -130, 0}, 0.6, {0, -130.6, 0}, {6000, -130.6, 0}, 1},
        // No host within 30: moved to its right, direction kept.
        {"no host", 704, {0, 2000, 0}, {6000, 2000, 0}, 100, {0, 1900, 0}, {6000, 1900, 0}, 100},
        // A column face: column mode, moved off the column.
        {"column", 707, {8000, 0, 0}, {8600, 0, 0}, 50, {8000, -50, 0}, {8600, -50, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCur(c.comId);
        const AcDbObjectId line = Poly({c.a, c.b});
        AcArray<AcDbObjectId> ids;
        ASSERT_EQ(1, Logic().DrawDeAlongLine(line, c.offset, ids));
        ASSERT_EQ(1, ids.length());
        ExpectLine(ids[0], c.begin, c.end, 1e-3);
        if (c.comId == 707) {
            EXPECT_EQ(pole, PoleOf(ids[0]));
        } else {
            EXPECT_EQ(c.storedOffset, OffsetOf(ids[0]));
        }
    }
    // Skirting and wainscot make nothing and succeed.
    for (int comId : {703, 706}) {
        SetCur(comId);
        AcArray<AcDbObjectId> ids;
        EXPECT_EQ(1, Logic().DrawDeAlongLine(Poly({{0, 500, 0}, {1000, 500, 0}}), 100, ids));
        EXPECT_EQ(0, ids.length());
    }
    SetCur(712);
    AcArray<AcDbObjectId> ids;
    EXPECT_EQ(0, Logic().DrawDeAlongLine(Poly({{0, 500, 0}, {1000, 500, 0}}), 100, ids));
    EXPECT_EQ(4, WallDes().length());
    EXPECT_EQ(1, PoleDes().length());
}

TEST_F(LineDeBuilderTest, ABuilderStoppedHalfWayLeavesTheDrawingAsItWas)
{
    const AcDbObjectId second = Wall({0, 3000, 0}, {6000, 3000, 0});
    SetCur(704);
    AcArray<AcDbObjectId> existing;
    ASSERT_EQ(1, Logic().LayWallDe(TopFace(), existing)); // to be repeated below
    const AcArray<AcDbObjectId> before = AllLive();
    // A polyline over both walls' faces: the finish on the first wall is
    // made, then the second wall's operation fails.
    BreakWallOp(second);
    AcArray<AcDbObjectId> ids;
    const auto run = PolyOf({{0, 120, 0}, {6000, 120, 0}, {6000, 2880, 0}, {0, 2880, 0}});
    EXPECT_THROW(Logic().CreateWallDeAlongPoly(*run, ids), std::runtime_error);
    EXPECT_EQ(0, ids.length());
    EXPECT_EQ(before.length(), AllLive().length());
    EXPECT_TRUE(before == AllLive());
    // The offset finish and the drawn line on the second wall fail too.
    CGeBorder face({0, 2880, 0}, {6000, 2880, 0});
    face.SetAttachObj(second);
    EXPECT_THROW(Logic().LayOffsetWallDe(face, second, 100, ids), std::runtime_error);
    EXPECT_THROW(Logic().LayWallDe(face, ids), std::runtime_error);
    const AcDbObjectId line = Poly({{0, 2870, 0}, {6000, 2870, 0}});
    const AcArray<AcDbObjectId> withLine = AllLive();
    EXPECT_THROW(Logic().DrawDeAlongLine(line, 100, ids), std::runtime_error);
    EXPECT_EQ(withLine, AllLive());
    EXPECT_EQ(0, ids.length());
}

} // namespace
