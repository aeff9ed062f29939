// Exterior wall finishes: a rectangle of four walls with a type-201 column
// standing on the outline, components by the host's surface class, a second
// pass, and a component that makes no wall finish.
#include "LineDeTestSupport.h"

#include "acad/AcEdCommandLine.h"
#include "modelwall/WallExport.h"
#include "vxacentbase/CVxAcWallJoints.h"
#include "vxarxbase/VxLayer.h"

namespace {

using linedetest::LineDeTest;

class OuterDeTest : public LineDeTest {
protected:
    // Walls on the centre-line rectangle 0..8000 by 0..6000 (240 thick; the
    // right one of type 304, class 1), joined, and the outline along their
    // outer faces. A column 600 square stands on the top right corner and
    // reaches 180 beyond both outer faces.
    void SetUp() override
    {
        LineDeTest::SetUp();
        bottom = Wall({0, 0, 0}, {8000, 0, 0});
        right = Wall({8000, 0, 0}, {8000, 6000, 0}, 304);
        top = Wall({8000, 6000, 0}, {0, 6000, 0});
        left = Wall({0, 6000, 0}, {0, 0, 0});
        ASSERT_EQ(1, CVxAcWallJoints().UpdateJoints(&db));
        pole = Pole(7700, 5700, 8300, 6300);
        VxLayer::CreateNewLayer(WallExport::kOuterOutlineLayer, {});
        auto* outline = new AcDbPolyline();
        areadetest::SetRect(*outline, -120, -120, 8120, 6120);
        outline->setLayer(WallExport::kOuterOutlineLayer);
        Append(outline);
    }
    AcArray<AcDbObjectId> WallDes() { return LiveOf<CVxAcWallDerocate>(); }
    double TotalLength(const AcArray<AcDbObjectId>& ids)
    {
        double len = 0;
        for (const AcDbObjectId& id : ids)
            len += LineOf(id).GetLength();
        return len;
    }

    static void ExpectPieceEnds(const CGeBorder& p, AcGePoint3d b, AcGePoint3d e)
    {
        EXPECT_TRUE(Near(p.GetBeginPt(), b, 1e-6)) << p.GetBeginPt().x << "," << p.GetBeginPt().y;
        EXPECT_TRUE(Near(p.GetEndPt(), e, 1e-6)) << p.GetEndPt().x << "," << p.GetEndPt().y;
    }

    AcDbObjectId bottom, right, top, left, pole;
};

TEST_F(OuterDeTest, TheOutlineIsLaidAroundTheColumnWithComponentsByClass)
{
    AcArray<AcDbObjectId> ids;
    ASSERT_EQ(1, Logic().CreateOuterWallDe(705, 7041, 7042, 0, ids));
    ASSERT_GE(ids.length(), 4);
    // Around the column: the rectangle's perimeter less the 420 of each
    // face inside the column, plus the column's outer faces (180, 600,
    // 600, 180).
    EXPECT_NEAR(2 * (8240 + 6240) - 2 * 420 + 2 * (180 + 600), TotalLength(ids), 2.0);
    bool onRight = false, onPole = false;
    for (const AcDbObjectId& id : ids) {
        const AcDbObjectId host = HostOf(id);
        EXPECT_FALSE(host.isNull());
        EXPECT_EQ(CString(L"VX_墙装饰"), LayerOf(id));
        EXPECT_EQ(host == right ? 7041 : 705, ComOf(id));
        onRight = onRight || host == right;
        onPole = onPole || host == pole;
        // The host on the left.
        const CGeBorder l = LineOf(id);
        EXPECT_TRUE(l.IsLeft(host == pole ? AcGePoint3d(8000, 6000, 0) : AcGePoint3d(4000, 3000, 0)));
    }
    EXPECT_TRUE(onRight);
    EXPECT_TRUE(onPole);
    EXPECT_EQ(CString(), AcEdCommandLineLog::instance().textAsCString());

    // A second pass replaces the first.
    AcArray<AcDbObjectId> again;
    ASSERT_EQ(1, Logic().CreateOuterWallDe(705, 7041, 7042, 0, again));
    EXPECT_EQ(ids.length(), again.length());
    EXPECT_EQ(again.length(), WallDes().length());
}

TEST_F(OuterDeTest, GroupsWithoutAFittingComponentGetNone)
{
    AcArray<AcDbObjectId> ids;
    // Class 0 takes a column-finish component: named, and skipped; class 1
    // has none.
    ASSERT_EQ(1, Logic().CreateOuterWallDe(707, 0, 7042, 0, ids));
    EXPECT_EQ(0, ids.length());
    EXPECT_GE(AcEdCommandLineLog::instance().textAsCString().Find(L"未生成"), 0);
    EXPECT_EQ(0, WallDes().length());
}

TEST_F(OuterDeTest, MovedCornerPiecesMeetWhateverTheirOrder)
{
    // An outer corner: the pieces meet at (1000, 0); moved 50 out they no
    // longer touch, and each must be lengthened to (1050, -50).
    const CGeBorder across({0, 0, 0}, {1000, 0, 0}), up({1000, 0, 0}, {1000, 1000, 0});
    for (bool acrossFirst : {true, false}) {
        SCOPED_TRACE(acrossFirst);
        CArray<CGeBorder> pieces;
        pieces.Add(acrossFirst ? across : up);
        pieces.Add(acrossFirst ? up : across);
        CArray<CGeBorder> shifted = pieces;
        for (int i = 0; i < 2; ++i)
            shifted[i].Move(pieces[i].IsEqual(across) ? AcGeVector3d(0, -50, 0) : AcGeVector3d(50, 0, 0));
        AcArray<int> first, second;
        first.append(1);
        second.append(0);
        // The first piece trims itself and its neighbour; the second pass
        // finds its end already at the crossing.
        Logic().TrimCornerBorders(pieces, shifted, 0, first);
        Logic().TrimCornerBorders(pieces, shifted, 1, second);
        const int a = acrossFirst ? 0 : 1, u = 1 - a;
        ExpectPieceEnds(shifted[a], {0, -50, 0}, {1050, -50, 0});
        ExpectPieceEnds(shifted[u], {1050, -50, 0}, {1050, 1000, 0});
    }
    // An index outside the lists, or a neighbour outside them: nothing.
    CArray<CGeBorder> pieces, shifted;
    pieces.Add(across);
    shifted.Add(across);
    AcArray<int> bad;
    bad.append(5);
    Logic().TrimCornerBorders(pieces, shifted, 3, bad);
    Logic().TrimCornerBorders(pieces, shifted, 0, bad);
    EXPECT_TRUE(shifted[0].IsEqual(across, 1e-9, false));
}

} // namespace
