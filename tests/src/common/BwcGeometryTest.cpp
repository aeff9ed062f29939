// Insulation layer geometry by id: width from the component, outer edge,
// outline, reset, and the line-finish readers.
#include "CommonTestSupport.h"
#include "support/TestProject.h"

#include "common/BwcGeometry.h"

#include "acdb/AcDbPolyline.h"
#include "projectdb/ProjectDatabase.h"

#include <cmath>
#include <memory>

namespace {

using namespace DePubFun;

constexpr double kTol = 1e-9;

// Insulation components whose thickness texts the width is read from.
const wchar_t* const kProjectSql = LR"SQL(
INSERT INTO components (id, name, type, storey_id) VALUES
    (31, '保温 120', 712, NULL), (32, '保温 37.5', 712, NULL), (33, '保温 空', 712, NULL),
    (34, '保温 无厚度', 712, NULL), (35, '保温 文字', 712, NULL), (36, '保温 0', 712, NULL);
INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    (31, 1, '厚度', '120'), (32, 1, '厚度', '37.5'), (33, 1, '厚度', ''),
    (35, 1, '厚度', '同墙厚'), (36, 1, '厚度', '0');
)SQL";

class BwcGeometry : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        m_project = std::make_unique<vxtest::TestProject>("bwc_geometry", kProjectSql);
        ASSERT_NE(nullptr, m_project->Get());
    }
    void TearDown() override
    {
        m_project.reset();
        DrawingTest::TearDown();
    }

    // A layer along begin -> end (outer side to the right) with its outer
    // edge at the plain offset, as a freshly laid layer has it.
    AcDbObjectId AddBwc(AcGePoint3d begin, AcGePoint3d end, double bulge, double width, int comId = -1)
    {
        auto* bwc = new CVxAcBwc();
        bwc->setStartPoint(begin);
        bwc->setEndPoint(end);
        bwc->SetBulge(bulge);
        bwc->setWidth(width);
        bwc->SetComId(comId);
        bwc->InitOtherValue();
        return Add(bwc);
    }
    AcDbObjectId AddStraightBwc(double width = 50.0, int comId = -1)
    {
        return AddBwc({0, 0, 0}, {1000, 0, 0}, 0.0, width, comId);
    }
    // Moves the outer edge's ends and marks both ends trimmed, as corner
    // fitting does.
    void Trim(const AcDbObjectId& id, AcGePoint3d start, AcGePoint3d end, double bulge)
    {
        CVxAcBwc* bwc = nullptr;
        ASSERT_EQ(acdbOpenObject(bwc, id, AcDb::kForWrite), Acad::eOk);
        bwc->SetStartPointOfWbx(start);
        bwc->SetEndPointOfWbx(end);
        bwc->SetBugleOfWbx(bulge);
        bwc->SetTrimStart(1);
        bwc->SetTrimEnd(1);
        bwc->close();
    }

    struct State {
        double width;
        AcGePoint3d start, end;
        double bulge;
        int trimStart, trimEnd;
    };
    State StateOf(const AcDbObjectId& id)
    {
        return Read<CVxAcBwc>(id, [](const CVxAcBwc& b) {
            return State{b.GetWidth(), b.GetStartPointOfWbx(), b.GetEndPointOfWbx(), b.GetBugleOfWbx(),
                         b.GetTrimStart(), b.GetTrimEnd()};
        });
    }

    std::unique_ptr<vxtest::TestProject> m_project; // current for the test
};

void ExpectPt(const AcGePoint3d& got, double x, double y)
{
    EXPECT_NEAR(got.x, x, 1e-6);
    EXPECT_NEAR(got.y, y, 1e-6);
}

TEST_F(BwcGeometry, WidthFromComponentThickness)
{
    struct Case {
        int comId;
        int result;
        double width; // after the call; 80 is the width the layer had
        const char* what;
    };
    const Case cases[] = {
        {31, 1, 120.0, "\"120\""},
        {32, 1, 37.0, "\"37.5\": the decimal part is ignored"},
        {36, 1, 0.0, "\"0\" is a thickness"},
        {33, 0, 80.0, "empty text keeps the width"},
        {34, 0, 80.0, "no thickness attribute keeps the width"},
        {35, 0, 80.0, "non-numeric text keeps the width"},
        {99, 0, 80.0, "unknown component keeps the width"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AcDbObjectId id = AddStraightBwc(80.0, c.comId);
        // A corner-fitted outer edge: its bulge and trim flags must survive.
        Trim(id, {-80, -80, 0}, {1080, -80, 0}, 0.25);
        EXPECT_EQ(UpdateBwcWidthFromCom(id), c.result);
        const State s = StateOf(id);
        EXPECT_DOUBLE_EQ(s.width, c.width);
        if (c.result) {
            ExpectPt(s.start, 0, -c.width);
            ExpectPt(s.end, 1000, -c.width);
        } else {
            ExpectPt(s.start, -80, -80);
            ExpectPt(s.end, 1080, -80);
        }
        EXPECT_DOUBLE_EQ(s.bulge, 0.25);
        EXPECT_EQ(s.trimStart, 1);
        EXPECT_EQ(s.trimEnd, 1);
    }

    // A finish that is not an insulation layer is left alone.
    auto* de = new CVxAcWallDerocate();
    de->SetComId(31);
    de->setWidth(20.0);
    const AcDbObjectId wallDe = Add(de);
    EXPECT_EQ(UpdateBwcWidthFromCom(wallDe), 0);
    EXPECT_DOUBLE_EQ(Read<CVxAcWallDerocate>(wallDe, [](const CVxAcWallDerocate& d) { return d.GetWidth(); }), 20.0);
    EXPECT_EQ(UpdateBwcWidthFromCom(AcDbObjectId()), 0);
}

TEST_F(BwcGeometry, FacePieceCarriedToOuterFace)
{
    // Base (0,0)-(1000,0), width 50: the outer face is y = -50.
    struct Case {
        AcGePoint3d pieceBegin, pieceEnd;
        AcGePoint3d begin, end; // expected
        const char* what;
    };
    const Case cases[] = {
        {{-0.5, 0, 0}, {600, 0, 0}, {0, -50, 0}, {600, -50, 0}, "begin 0.5 from the layer's begin reaches it"},
        {{1.0, 0, 0}, {600, 0, 0}, {1, -50, 0}, {600, -50, 0}, "at exactly 1.0 only moved"},
        {{300, 0, 0}, {600, 0, 0}, {300, -50, 0}, {600, -50, 0}, "a middle piece is only moved"},
        {{1000, 0, 0}, {0.5, 0, 0}, {1000, -50, 0}, {0, -50, 0}, "a reversed piece reaches both ends"},
    };
    const AcDbObjectId id = AddStraightBwc();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGeBorder out;
        ASSERT_EQ(ExtendBwcOuterToBorder(CGeBorder(c.pieceBegin, c.pieceEnd), id, out), 1);
        ExpectPt(out.GetBeginPt(), c.begin.x, c.begin.y);
        ExpectPt(out.GetEndPt(), c.end.x, c.end.y);
        EXPECT_DOUBLE_EQ(out.GetBulge(), 0.0);
    }

    // After corner fitting the outer edge begins 50 early and ends 20 short:
    // the carried face still lies at the width and reaches the fitted ends.
    Trim(id, {-50, -50, 0}, {980, -50, 0}, 0.0);
    CGeBorder out;
    ASSERT_EQ(ExtendBwcOuterToBorder(CGeBorder({0, 0, 0}, {1000, 0, 0}), id, out), 1);
    ExpectPt(out.GetBeginPt(), -50, -50);
    ExpectPt(out.GetEndPt(), 980, -50);

    // Not an insulation layer: out untouched.
    const CGeBorder before({7, 7, 0}, {8, 8, 0});
    out = before;
    EXPECT_EQ(ExtendBwcOuterToBorder(CGeBorder({0, 0, 0}, {1000, 0, 0}), AddWallDe(), out), 0);
    EXPECT_TRUE(out.IsEqual(before, kTol, false));
}

TEST_F(BwcGeometry, ArcFaceCarriedConcentrically)
{
    // Half circle of radius 1000 about the origin, counter-clockwise: the
    // outer side is away from the centre.
    const AcDbObjectId id = AddBwc({1000, 0, 0}, {-1000, 0, 0}, 1.0, 50.0);
    CGeBorder out;
    ASSERT_EQ(ExtendBwcOuterToBorder(CGeBorder({1000, 0, 0}, {-1000, 0, 0}, 1.0), id, out), 1);
    ExpectPt(out.GetBeginPt(), 1050, 0);
    ExpectPt(out.GetEndPt(), -1050, 0);
    EXPECT_NEAR(out.GetBulge(), 1.0, 1e-9);
    EXPECT_NEAR(out.GetRadius(), 1050.0, 1e-6);
}

TEST_F(BwcGeometry, StraightOutline)
{
    AcDbPolyline pl;
    ASSERT_EQ(GetBwcOutline(AddStraightBwc(50.0), 10.0, &pl), 1);
    ASSERT_EQ(pl.numVerts(), 4u);
    EXPECT_TRUE(pl.isClosed());
    const AcGePoint2d want[] = {{-10, 0}, {1010, 0}, {1010, -50}, {-10, -50}};
    for (unsigned int i = 0; i < 4; ++i) {
        AcGePoint2d p;
        double bulge = 1.0;
        pl.getPointAt(i, p);
        pl.getBulgeAt(i, bulge);
        EXPECT_NEAR(p.distanceTo(want[i]), 0.0, 1e-6) << "vertex " << i;
        EXPECT_DOUBLE_EQ(bulge, 0.0) << "vertex " << i;
    }
    double area = 0.0;
    pl.getArea(area);
    EXPECT_NEAR(area, 1020.0 * 50.0, 1e-6);

    AcDbPolyline untouched;
    EXPECT_EQ(GetBwcOutline(AddWallDe(), 10.0, &untouched), 0);
    EXPECT_EQ(untouched.numVerts(), 0u);
    EXPECT_EQ(GetBwcOutline(AddStraightBwc(), 10.0, nullptr), 0);
}

TEST_F(BwcGeometry, ArcOutlineRunsAlongBothArcs)
{
    // Half circle of radius 1000, width 50, lengthened by 10 at each end.
    AcDbPolyline pl;
    ASSERT_EQ(GetBwcOutline(AddBwc({1000, 0, 0}, {-1000, 0, 0}, 1.0, 50.0), 10.0, &pl), 1);
    ASSERT_EQ(pl.numVerts(), 4u);
    const double sweep = M_PI + 20.0 / 1000.0;
    double b0 = 0, b1 = 1, b2 = 0, b3 = 1;
    pl.getBulgeAt(0, b0);
    pl.getBulgeAt(1, b1);
    pl.getBulgeAt(2, b2);
    pl.getBulgeAt(3, b3);
    EXPECT_NEAR(b0, std::tan(sweep / 4), 1e-9);
    EXPECT_DOUBLE_EQ(b1, 0.0);
    EXPECT_NEAR(b2, -std::tan(sweep / 4), 1e-9); // the outer arc, run backwards
    EXPECT_DOUBLE_EQ(b3, 0.0);
    // The ring between the two arcs.
    double area = 0.0;
    pl.getArea(area);
    EXPECT_NEAR(std::fabs(area), sweep / 2 * (1050.0 * 1050.0 - 1000.0 * 1000.0), 1e-3);
}

TEST_F(BwcGeometry, ResetRestoresPlainOffset)
{
    // An arc layer fitted at both corners.
    const AcDbObjectId id = AddBwc({1000, 0, 0}, {-1000, 0, 0}, 1.0, 50.0);
    Trim(id, {1050, -30, 0}, {-1040, 20, 0}, 0.9);
    ASSERT_EQ(ResetBwcWbx(id), 1);
    const State s = StateOf(id);
    ExpectPt(s.start, 1050, 0);
    ExpectPt(s.end, -1050, 0);
    EXPECT_NEAR(s.bulge, 1.0, 1e-9);
    EXPECT_EQ(s.trimStart, 0);
    EXPECT_EQ(s.trimEnd, 0);
}

TEST_F(BwcGeometry, ResetRefusedLeavesLayerUnchanged)
{
    // Zero-length base.
    const AcDbObjectId degenerate = AddBwc({5, 5, 0}, {5, 5, 0}, 0.0, 50.0);
    Trim(degenerate, {1, 2, 0}, {3, 4, 0}, 0.5);
    EXPECT_EQ(ResetBwcWbx(degenerate), 0);
    State s = StateOf(degenerate);
    ExpectPt(s.start, 1, 2);
    ExpectPt(s.end, 3, 4);
    EXPECT_EQ(s.trimStart, 1);

    // Upgrade to write refused.
    const AcDbObjectId id = AddStraightBwc();
    Trim(id, {-50, -50, 0}, {980, -50, 0}, 0.0);
    db.setUpgradeOpenRefused(id, true);
    EXPECT_EQ(ResetBwcWbx(id), 0);
    db.setUpgradeOpenRefused(id, false);
    s = StateOf(id);
    ExpectPt(s.start, -50, -50);
    EXPECT_EQ(s.trimEnd, 1);

    EXPECT_EQ(ResetBwcWbx(AddWallDe()), 0);
}

TEST_F(BwcGeometry, OuterEdgeReaders)
{
    const AcDbObjectId id = AddStraightBwc(50.0);
    CGeBorder wbx;
    ASSERT_EQ(GetBwcWbxBorder(id, wbx), 1);
    ExpectPt(wbx.GetBeginPt(), 0, -50);
    ExpectPt(wbx.GetEndPt(), 1000, -50);

    CGeBorder base;
    double width = 0.0;
    AcGeVector3d outward;
    ASSERT_EQ(GetBwcBorderAndWidth(id, base, width, outward), 1);
    EXPECT_DOUBLE_EQ(width, 50.0);
    EXPECT_NEAR(outward.y, -1.0, kTol);
    ExpectPt(base.GetEndPt(), 1000, 0);

    // Not an insulation layer: a null border at the origin.
    wbx = CGeBorder({7, 7, 0}, {9, 9, 0}, 0.5);
    EXPECT_EQ(GetBwcWbxBorder(AddWallDe(), wbx), 0);
    EXPECT_TRUE(wbx.IsNull());
    ExpectPt(wbx.GetBeginPt(), 0, 0);
    ExpectPt(wbx.GetEndPt(), 0, 0);
    EXPECT_DOUBLE_EQ(wbx.GetBulge(), 0.0);
}

TEST_F(BwcGeometry, LineFinishReaders)
{
    const AcDbObjectId arc = AddLine<CVxAcPoleDerocate>({0, 0, 0}, {100, 0, 0}, 0.5);
    AcGePoint3d b, e;
    double bulge = 0.0;
    ASSERT_EQ(GetOneLineGeometry(arc, b, e, bulge), 1);
    ExpectPt(e, 100, 0);
    EXPECT_DOUBLE_EQ(bulge, 0.5);

    double width = -1.0;
    EXPECT_EQ(GetOneLineWidth(AddStraightBwc(37.0), width), 1);
    EXPECT_DOUBLE_EQ(width, 37.0);

    // Refusals leave the outputs untouched.
    const AcDbObjectId wall = AddWall();
    bulge = 9.0;
    width = 9.0;
    EXPECT_EQ(GetOneLineGeometry(AcDbObjectId(), b, e, bulge), 0);
    EXPECT_EQ(GetOneLineGeometry(wall, b, e, bulge), 0);
    EXPECT_EQ(GetOneLineWidth(wall, width), 0);
    EXPECT_DOUBLE_EQ(bulge, 9.0);
    EXPECT_DOUBLE_EQ(width, 9.0);
}

TEST_F(BwcGeometry, OffsetWallValue)
{
    double offset = 7.0;
    EXPECT_EQ(GetOffsetWallValue(AddWallDe(CVxAcWallDerocate::EKind_WallDe, 50), offset), 1);
    EXPECT_DOUBLE_EQ(offset, 50.0);
    offset = 7.0;
    EXPECT_EQ(GetOffsetWallValue(AddLine<CVxAcPoleDerocate>(), offset), 0);
    EXPECT_DOUBLE_EQ(offset, 0.0);
    offset = 7.0;
    EXPECT_EQ(GetOffsetWallValue(AcDbObjectId(), offset), 0);
    EXPECT_DOUBLE_EQ(offset, 0.0);
}

} // namespace
