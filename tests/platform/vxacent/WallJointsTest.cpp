// Wall joints: L, T, X, star, straight continuation, arcs, storeys, free
// ends; outlines that tile the corner; the same result whatever the drawing
// order or direction; the incremental form.
#include "VxAcEntTestSupport.h"

#include "vxacentbase/CVxAcWall.h"
#include "vxacentbase/CVxAcWallJoints.h"
#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/CGeArea.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using vxacenttest::Append;
using vxacenttest::ExpectPoint;

namespace {

// Checks wall joints by building small plans in a scratch database, letting CVxAcWallJoints join
// them and reading back sides, caps and outlines. The table from Cases() drives two parameterized
// tests: one compares the result with hand-derived points, areas and overlaps through CheckCase,
// the other compares a plan with the same plan added last wall first and drawn backwards. Separate
// fixture tests cover exact corner points, the storey filter, incremental updates and a very short
// wall. Build returns ids in plan order, so indices in the expected data name walls by position.
struct WallDef {
    AcGePoint3d b, e;
    // Tangent of a quarter of the arc's included angle, positive when it runs counterclockwise; 0
    // is a straight wall. The arc case uses -tan(pi/8), a quarter circle turning clockwise.
    double bulge = 0.0;
    // Lies half on each side of the centre line: 200 puts the sides of a wall along y = 0 at y =
    // 100 and y = -100.
    double thick = 200.0;
    int floor = 1;
};

// One end after joining: open (no cap) and where its left and right sides
// end.
struct EndDef {
    // Index into JointCase::walls and, since Build keeps the order, into the ids passed to
    // CheckCase.
    int wall;
    bool atBegin;
    bool open;
    // Left and right as seen going from b to e, so a wall drawn upwards along x = 1000 has its
    // left side at x = 900.
    AcGePoint3d left, right;
};

// The lower wall index goes first: CheckCase looks at pairs with a < b, so an entry the other way
// round would match none of them and leave 0 as the expected overlap.
struct Overlap {
    int a, b;
    double area;
};

struct JointCase {
    // Also becomes the generated test name, so two names must differ in more than punctuation.
    // MitredWallsShareTheirCornerPointsExactly picks its cases by the start of this text.
    std::string name;
    std::vector<WallDef> walls;
    std::vector<EndDef> ends;
    // Sum of the walls' actual outline areas; nullopt: not checked.
    std::optional<double> totalArea;
    // Pairs whose outlines overlap; every other pair must not.
    std::vector<Overlap> overlaps;
};

// GoogleTest finds this through the argument type when it prints a parameter; without it a failing
// case would be shown as raw bytes.
void PrintTo(const JointCase& c, std::ostream* os) { *os << c.name; }

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0.0); }

AcDbObjectId AddWall(AcDbDatabase& db, const WallDef& s)
{
    auto* w = new CVxAcWall();
    w->setStartPoint(s.b);
    w->setEndPoint(s.e);
    w->SetBulge(s.bulge);
    w->SetQH(s.thick);
    w->SetFloorId(s.floor);
    return Append(db, w);
}

// Swapping the ends reverses the direction of travel, so the bulge has to change sign for the arc
// to stay on the same curve. Left and right trade places as well.
WallDef Reversed(WallDef s)
{
    std::swap(s.b, s.e);
    s.bulge = -s.bulge;
    return s;
}

CGeArea Outline(const AcDbObjectId& id)
{
    CVxAcWall* w = nullptr;
    CGeArea area;
    // ASSERT_EQ cannot be used in a function that returns a value, so a failed open is recorded
    // here and the caller gets an empty area.
    EXPECT_EQ(Acad::eOk, acdbOpenObject(w, id, AcDb::kForRead));
    if (!w)
        return area;
    AcDbPolyline pl;
    EXPECT_EQ(1, w->GetBoundActual(pl));
    w->close();
    area.ResignFrom(pl);
    return area;
}

// The intersection may come in several pieces or none; none sums to 0, the value expected for
// walls that merely touch.
double OverlapArea(const CGeArea& a, const CGeArea& b)
{
    CGeAreaArray pieces;
    EXPECT_EQ(1, AreaOpr::IntersectArea(a, b, pieces));
    double sum = 0.0;
    for (int i = 0; i < pieces.GetSize(); ++i)
        sum += pieces[i].GetSignedArea();
    return sum;
}

// Outline vertices of a wall, sorted, so that outlines compare whatever the
// wall's direction.
std::vector<std::pair<double, double>> Corners(const AcDbObjectId& id)
{
    std::vector<std::pair<double, double>> pts;
    const CGeArea a = Outline(id);
    // Taking just the begin point of each border lists a shared vertex once, because the next
    // border starts where this one ends.
    for (int i = 0; i < a.GetCount(); ++i)
        pts.emplace_back(a.GetBorderAt(i).GetBeginPt().x, a.GetBorderAt(i).GetBeginPt().y);
    std::sort(pts.begin(), pts.end());
    return pts;
}

std::vector<AcDbObjectId> Build(AcDbDatabase& db, const std::vector<WallDef>& walls)
{
    std::vector<AcDbObjectId> ids;
    for (const WallDef& s : walls)
        ids.push_back(AddWall(db, s));
    return ids;
}

constexpr double kPi = std::numbers::pi;
const double kSqrt3 = std::sqrt(3.0);
// Star of three at 0, 90 and 225 degrees: the two 135-degree mitres lie
// 100 (sqrt 2 - 1) along the neighbouring face.
const double kStar = 100.0 * (std::sqrt(2.0) - 1.0);
// Sine and cosine of 45 degrees: -1000 * kS in both coordinates puts the far end of the third star
// wall 1000 away at 225 degrees.
const double kS = std::sqrt(0.5);
// Arc wall: a clockwise quarter circle about (2000, 0) of radius 1000 that
// leaves (1000, 0) straight up; its left side is the outer circle.
const double kArcOuterX = 2000.0 - std::sqrt(1100.0 * 1100.0 - 100.0 * 100.0);
// The corners lie where the side circles cross the straight wall's sides y = 100 and y = -100,
// that is at 2000 - sqrt(1200000) = 904.55 and 2000 - sqrt(800000) = 1105.57.
const double kArcInnerX = 2000.0 - std::sqrt(900.0 * 900.0 - 100.0 * 100.0);

// Expected areas are the mean length of a wall's two sides times its thickness. In the 90 degree L
// the sides are 900 and 1100 long, so each wall keeps 1000 * 200 and the pair 400000. The T's stem
// stops at the face y = 100, which leaves 900 * 200 = 180000.
std::vector<JointCase> Cases()
{
    // The 60 degree L shifts its corner points by 100 / tan(30 degrees) = 173.2 along the wall. In
    // the star, walls 0 and 1 have sides of 900 and 958.58, while wall 2 has two of 958.58, hence
    // one averaged term doubled and one plain term. On different storeys the ends stay square and
    // overlap from x = 900 to 1000 and y = 0 to 100, giving 10000.
    return {
        {"L at 90 degrees, free ends keep their caps",
         {{P(0, 0), P(1000, 0)}, {P(1000, 0), P(1000, 1000)}},
         {{0, true, false, P(0, 100), P(0, -100)},
          {0, false, true, P(900, 100), P(1100, -100)},
          {1, true, true, P(900, 100), P(1100, -100)},
          {1, false, false, P(900, 1000), P(1100, 1000)}},
         400000.0,
         {}},
        {"L at 60 degrees",
         {{P(0, 0), P(1000, 0)}, {P(1000, 0), P(500, 500 * kSqrt3)}},
         {{0, false, true, P(1000 - 100 * kSqrt3, 100), P(1000 + 100 * kSqrt3, -100)},
          {1, true, true, P(1000 - 100 * kSqrt3, 100), P(1000 + 100 * kSqrt3, -100)}},
         400000.0,
         {}},
        {"L whose centre lines miss by half a unit",
         {{P(0, 0), P(1000, 0)}, {P(1000, 0.5), P(1000, 1000)}},
         {{0, false, true, P(900, 100), P(1100, -100)}, {1, true, true, P(900, 100), P(1100, -100)}},
         400000.0,
         {}},
        {"T on the through wall's centre line",
         {{P(0, 0), P(2000, 0)}, {P(1000, 1000), P(1000, 0)}},
         {{0, true, false, P(0, 100), P(0, -100)},
          {0, false, false, P(2000, 100), P(2000, -100)},
          {1, true, false, P(1100, 1000), P(900, 1000)},
          {1, false, true, P(1100, 100), P(900, 100)}},
         400000.0 + 180000.0,
         {}},
        {"T drawn to the face, thinner stem",
         {{P(0, 0), P(2000, 0)}, {P(1000, 1000), P(1000, 100), 0.0, 100.0}},
         {{1, false, true, P(1050, 100), P(950, 100)}, {0, false, false, P(2000, 100), P(2000, -100)}},
         400000.0 + 90000.0,
         {}},
        {"X: crossing bodies are not trimmed",
         {{P(0, 0), P(2000, 0)}, {P(1000, -1000), P(1000, 1000)}},
         {{0, true, false, P(0, 100), P(0, -100)},
          {0, false, false, P(2000, 100), P(2000, -100)},
          {1, true, false, P(900, -1000), P(1100, -1000)},
          {1, false, false, P(900, 1000), P(1100, 1000)}},
         800000.0,
         {{0, 1, 40000.0}}},
        {"star of three mitres neighbours pairwise",
         {{P(0, 0), P(1000, 0)}, {P(0, 0), P(0, 1000)}, {P(0, 0), P(-1000 * kS, -1000 * kS)}},
         {{0, true, true, P(100, 100), P(kStar, -100)},
          {1, true, true, P(-100, kStar), P(100, 100)},
          {2, true, true, P(kStar, -100), P(-100, kStar)}},
         200.0 * (1000 - 100 + 1000 - kStar) / 2.0 * 2.0 + 200.0 * (1000 - kStar),
         {}},
        {"straight continuation with two thicknesses",
         {{P(0, 0), P(1000, 0)}, {P(1000, 0), P(2000, 0), 0.0, 100.0}},
         {{0, false, true, P(1000, 100), P(1000, -100)}, {1, true, true, P(1000, 50), P(1000, -50)}},
         300000.0,
         {}},
        {"arc wall joined to a straight wall",
         {{P(0, 0), P(1000, 0)}, {P(1000, 0), P(2000, 1000), -std::tan(kPi / 8)}},
         {{0, false, true, P(kArcOuterX, 100), P(kArcInnerX, -100)},
          {1, true, true, P(kArcOuterX, 100), P(kArcInnerX, -100)},
          {1, false, false, P(2000, 1100), P(2000, 900)}},
         std::nullopt,
         {}},
        {"walls on different storeys do not join",
         {{P(0, 0), P(1000, 0), 0.0, 200.0, 1}, {P(1000, 0), P(1000, 1000), 0.0, 200.0, 2}},
         {{0, false, false, P(1000, 100), P(1000, -100)}, {1, true, false, P(900, 0), P(1100, 0)}},
         400000.0,
         {{0, 1, 10000.0}}},
    };
}

void CheckCase(const JointCase& c, const std::vector<AcDbObjectId>& ids)
{
    for (const EndDef& e : c.ends) {
        SCOPED_TRACE("wall " + std::to_string(e.wall) + (e.atBegin ? " begin" : " end"));
        CVxAcWall* w = nullptr;
        // A fatal failure here leaves only CheckCase; the calling test goes on with its next
        // statement.
        ASSERT_EQ(Acad::eOk, acdbOpenObject(w, ids[e.wall], AcDb::kForRead));
        CGeBorder left, right, cap;
        EXPECT_EQ(1, w->GetLeftBorder(left));
        EXPECT_EQ(1, w->GetRightBorder(right));
        EXPECT_EQ(e.open ? 0 : 1, e.atBegin ? w->IsBeginClose() : w->IsEndClose());
        EXPECT_EQ(e.open ? 0 : 1, e.atBegin ? w->GetBeginBorder(cap) : w->GetEndBorder(cap));
        // Both sides run in the wall's own direction, so the begin points of left and right both
        // belong to the wall's begin.
        ExpectPoint(e.left, e.atBegin ? left.GetBeginPt() : left.GetEndPt(), 1e-6);
        ExpectPoint(e.right, e.atBegin ? right.GetBeginPt() : right.GetEndPt(), 1e-6);
        w->close();
    }
    // The total and the pair check work together: a gap at a corner lowers the total, and an
    // overlap that could make up for it shows in the pairs.
    std::vector<CGeArea> outlines;
    double total = 0.0;
    for (const AcDbObjectId& id : ids) {
        outlines.push_back(Outline(id));
        total += outlines.back().GetArea();
    }
    if (c.totalArea) {
        EXPECT_NEAR(*c.totalArea, total, 1e-4);
    }
    for (std::size_t a = 0; a < ids.size(); ++a)
        for (std::size_t b = a + 1; b < ids.size(); ++b) {
            double expected = 0.0;
            for (const Overlap& o : c.overlaps)
                if (static_cast<std::size_t>(o.a) == a && static_cast<std::size_t>(o.b) == b)
                    expected = o.area;
            EXPECT_NEAR(expected, OverlapArea(outlines[a], outlines[b]), 1e-3) << "walls " << a << ", " << b;
        }
}

class WallJointCases : public ::testing::TestWithParam<JointCase> {
protected:
    // Runs before the first test of the suite, so the classes are initialized before AddWall
    // creates a wall.
    static void SetUpTestSuite() { VxAcEntInitClasses(); }
};

TEST_P(WallJointCases, SidesCapsAndOutlinesFitTogether)
{
    const JointCase& c = GetParam();
    AcDbDatabase db;
    const std::vector<AcDbObjectId> ids = Build(db, c.walls);
    CVxAcWallJoints joints;
    ASSERT_EQ(1, joints.UpdateJoints(&db));
    CheckCase(c, ids);
    EXPECT_EQ(0, acdbOpenObjectCount());

    // A second run finds nothing to change.
    ASSERT_EQ(1, joints.UpdateJoints(&db));
    EXPECT_EQ(0, joints.GetWrittenCount());
}

TEST_P(WallJointCases, DrawingOrderAndDirectionDoNotMatter)
{
    const JointCase& c = GetParam();
    AcDbDatabase asDrawn, backwards;
    const std::vector<AcDbObjectId> ids = Build(asDrawn, c.walls);
    std::vector<AcDbObjectId> rev(c.walls.size());
    // The condition compares k before decreasing it, so the unsigned index runs from size - 1 down
    // to 0 without wrapping. Storing at rev[k] keeps it the counterpart of ids[k] although the
    // last wall is added first.
    for (std::size_t k = c.walls.size(); k-- > 0;)
        rev[k] = AddWall(backwards, Reversed(c.walls[k]));
    CVxAcWallJoints joints;
    ASSERT_EQ(1, joints.UpdateJoints(&asDrawn));
    ASSERT_EQ(1, joints.UpdateJoints(&backwards));
    for (std::size_t k = 0; k < ids.size(); ++k) {
        SCOPED_TRACE("wall " + std::to_string(k));
        const auto a = Corners(ids[k]), b = Corners(rev[k]);
        // Must be fatal, because the loop below indexes b by the size of a.
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(a[i].first, b[i].first, 1e-6);
            EXPECT_NEAR(a[i].second, b[i].second, 1e-6);
        }
        // Corners holds vertices only and cannot show how an arc bends between them; a different
        // bend would change the area.
        EXPECT_NEAR(Outline(ids[k]).GetArea(), Outline(rev[k]).GetArea(), 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Plans, WallJointCases, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<JointCase>& info) {
                             std::string n;
                             // Test names may hold only letters, digits and underscores, so "L at
                             // 60 degrees" becomes L_at_60_degrees. The cast matters because
                             // isalnum is undefined for a negative char.
                             for (char ch : info.param.name)
                                 n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

class WallJoints : public ::testing::Test {
protected:
    static void SetUpTestSuite() { VxAcEntInitClasses(); }
};

TEST_F(WallJoints, MitredWallsShareTheirCornerPointsExactly)
{
    // Outlines that are to touch at tolerance 0 must meet on the very same
    // points, not merely near ones.
    for (const JointCase& c : Cases()) {
        // In both chosen plans wall 0 ends and wall 1 begins at the joint, so end points are
        // compared with begin points below, left with left and right with right.
        if (c.name.rfind("L at 60", 0) != 0 && c.name.rfind("arc wall", 0) != 0)
            continue;
        AcDbDatabase db;
        const std::vector<AcDbObjectId> ids = Build(db, c.walls);
        CVxAcWallJoints().UpdateJoints(&db);
        CVxAcWall *a = nullptr, *b = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(a, ids[0], AcDb::kForRead));
        ASSERT_EQ(Acad::eOk, acdbOpenObject(b, ids[1], AcDb::kForRead));
        CGeBorder al, ar, bl, br;
        a->GetLeftBorder(al);
        a->GetRightBorder(ar);
        b->GetLeftBorder(bl);
        b->GetRightBorder(br);
        // EXPECT_EQ on doubles demands equal values, whereas CheckCase allows 1e-6.
        EXPECT_EQ(al.GetEndPt().x, bl.GetBeginPt().x) << c.name;
        EXPECT_EQ(al.GetEndPt().y, bl.GetBeginPt().y) << c.name;
        EXPECT_EQ(ar.GetEndPt().x, br.GetBeginPt().x) << c.name;
        EXPECT_EQ(ar.GetEndPt().y, br.GetBeginPt().y) << c.name;
        a->close();
        b->close();
    }
}

TEST_F(WallJoints, StoreyFilterJoinsOnlyThatStorey)
{
    AcDbDatabase db;
    // The same L stands on both storeys at the same coordinates, so only the floor number keeps
    // the two apart.
    const auto ids = Build(db, {{P(0, 0), P(1000, 0), 0, 200, 1},
                                {P(1000, 0), P(1000, 1000), 0, 200, 1},
                                {P(0, 0), P(1000, 0), 0, 200, 2},
                                {P(1000, 0), P(1000, 1000), 0, 200, 2}});
    CVxAcWallJoints joints;
    ASSERT_EQ(1, joints.UpdateJoints(&db, 2));
    EXPECT_EQ(2, joints.GetWrittenCount());
    for (int k = 0; k < 4; ++k) {
        CVxAcWall* w = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(w, ids[k], AcDb::kForRead));
        // Even walls meet the corner with their end, odd ones with their begin. Walls 0 and 1 on
        // storey 1 keep their caps there; 2 and 3 lose them.
        EXPECT_EQ(k < 2 ? 1 : 0, k % 2 == 0 ? w->IsEndClose() : w->IsBeginClose()) << k;
        w->close();
    }
}

TEST_F(WallJoints, IncrementalUpdateMatchesTheFullOneAndReleasesFormerNeighbours)
{
    const std::vector<WallDef> plan = {{P(0, 0), P(1000, 0)}, {P(1000, 0), P(1000, 1000)}};
    // Drawn downwards, so its end, not its begin, meets A at (0, 0).
    const WallDef added = {P(0, 1000), P(0, 0)};

    // Adding a wall at A's free begin: only the new wall is named.
    AcDbDatabase db;
    auto ids = Build(db, plan);
    CVxAcWallJoints joints;
    joints.UpdateJoints(&db);
    ids.push_back(AddWall(db, added));
    AcDbObjectIdArray changed;
    changed.append(ids[2]);
    ASSERT_EQ(1, joints.UpdateJoints(&db, changed));
    EXPECT_EQ(2, joints.GetWrittenCount()); // the new wall and A

    AcDbDatabase full;
    std::vector<WallDef> all = plan;
    all.push_back(added);
    const auto fullIds = Build(full, all);
    joints.UpdateJoints(&full);
    // Compared without tolerance: joining in two steps has to give the same doubles as joining the
    // whole plan at once.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Corners(fullIds[k]), Corners(ids[k])) << k;

    // Moving B far away: its former neighbour is collected before the edit
    // and gets its cap back.
    AcDbObjectIdArray moved;
    moved.append(ids[1]);
    AcDbObjectIdArray toUpdate = moved;
    // Has to come before the move, because at x = 5000 B no longer touches A. The result holds B
    // and A; the added wall touches A but not B and stays out.
    ASSERT_EQ(1, joints.CollectNeighbours(&db, moved, toUpdate));
    EXPECT_EQ(2, toUpdate.length());
    {
        CVxAcWall* b = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(b, ids[1], AcDb::kForWrite));
        b->setStartPoint(P(5000, 0));
        b->setEndPoint(P(5000, 1000));
        b->close();
    }
    ASSERT_EQ(1, joints.UpdateJoints(&db, toUpdate));
    CVxAcWall* a = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(a, ids[0], AcDb::kForRead));
    EXPECT_EQ(1, a->IsEndClose());
    EXPECT_FALSE(a->HasSideEnd(CVxAcTrimableEnt::ESide_Left, 0));
    EXPECT_FALSE(a->HasSideEnd(CVxAcTrimableEnt::ESide_Right, 0));
    EXPECT_EQ(0, a->IsBeginClose()); // still joined to the added wall
    a->close();
    EXPECT_EQ(0, acdbOpenObjectCount());
}

TEST_F(WallJoints, NullDatabaseAndWallsShorterThanTheirJointsAreRefusedSafely)
{
    CVxAcWallJoints joints;
    EXPECT_EQ(0, joints.UpdateJoints(nullptr));

    // A stub much shorter than the walls it joins would turn inside out if
    // both its ends were mitred: its sides stay legal (positive length,
    // running with the wall).
    AcDbDatabase db;
    // The stub is 30 long between walls 200 thick. Mitred at both ends, its left side x = 900
    // would run from y = 100, the first wall's left face, to y = 30 - 100 = -70, the third wall's,
    // which is 170 backwards.
    const auto ids = Build(db, {{P(0, 0), P(1000, 0)}, {P(1000, 0), P(1000, 30)}, {P(1000, 30), P(0, 30)}});
    ASSERT_EQ(1, joints.UpdateJoints(&db));
    CVxAcWall* stub = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(stub, ids[1], AcDb::kForRead));
    for (const auto side : {CVxAcTrimableEnt::ESide_Left, CVxAcTrimableEnt::ESide_Right}) {
        CGeBorder s;
        ASSERT_EQ(1, side == CVxAcTrimableEnt::ESide_Left ? stub->GetLeftBorder(s) : stub->GetRightBorder(s));
        // The stub is drawn upwards, so a positive difference in y means that the side runs with
        // the wall.
        EXPECT_GT(s.GetEndPt().y - s.GetBeginPt().y, 0.0);
    }
    stub->close();
}

} // namespace
