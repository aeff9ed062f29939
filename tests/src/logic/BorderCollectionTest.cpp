// Border collection of the line finishes: splitting at host crossings,
// the wall-body filter, cutting by bounds and the join of one host's
// pieces, as tables of small drawings.
#include "LogicTestSupport.h"

#include "common/DeComType.h"
#include "ops/DeOpSingletons.h"

#include "vxacentbase/CVxAcBwc.h"

#include <cmath>
#include <vector>

namespace logictest {
namespace {

// Plain coordinates, so that the case tables can spell borders as brace lists; Borders puts them
// at z = 0.
struct Seg {
    double x0, y0, x1, y1;
};

// Keeps the order of the segments and sets no host, so a test can address a border by its place in
// the table and attach it afterwards.
CArray<CGeBorder> Borders(const std::vector<Seg>& segs)
{
    CArray<CGeBorder> out;
    for (const Seg& s : segs)
        out.Add(CGeBorder(AcGePoint3d(s.x0, s.y0, 0), AcGePoint3d(s.x1, s.y1, 0)));
    return out;
}

// Rounds to one decimal, so that sums such as 360.6 - 120 compare equal to the literal 240.6 with
// a plain ==. Expected lengths therefore need one decimal at most, and a deviation below 0.05 goes
// unnoticed. Lengths say nothing about position; tests that care about it check the end points as
// well.
std::vector<double> Lengths(const CArray<CGeBorder>& borders)
{
    std::vector<double> out;
    for (const CGeBorder& b : borders)
        out.push_back(std::round(b.GetLength() * 10.0) / 10.0);
    return out;
}

// Brackets each test with GetBwcOp and ReleaseBwcOp, so that the operation object is there before
// the body runs and is not carried over into the next test.
class BorderCollectionTest : public LogicTest {
protected:
    // A fatal assertion in SetUp makes gtest skip the test body but still run TearDown, so
    // ReleaseBwcOp is called in that case too.
    void SetUp() override
    {
        LogicTest::SetUp();
        ASSERT_NE(nullptr, GetBwcOp());
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the operation object goes while the base fixture
        // is still up.
        ReleaseBwcOp();
        LogicTest::TearDown();
    }
};

// The drawing of each case, built before the call.
enum class Scene { Nothing, Wall302, Wall301, TwoCloseWalls, Pole201, Pole202, Insulation };

// One row of the collection table: the drawing to build, the borders to collect, the two flags of
// the call and the pieces it should append.
struct CollectCase {
    const char* name;
    Scene scene;
    std::vector<Seg> in;
    int withBwc, filter;
    std::vector<double> lengths; // of the pieces, in order
};

TEST_F(BorderCollectionTest, CollectSplitsAtHostCrossingsAndFilters)
{
    const std::vector<CollectCase> cases = {
        {"empty input", Scene::Wall302, {}, 1, 1, {}},
        {"across a wall, unfiltered", Scene::Wall302, {{1000, -500, 1000, 500}}, 0, 0, {380, 240, 380}},
        {"across a wall, the piece in its body filtered", Scene::Wall302, {{1000, -500, 1000, 500}}, 0, 1,
            {380, 380}},
        {"a wall of type 301 splits and filters nothing", Scene::Wall301, {{1000, -500, 1000, 500}}, 0, 1, {1000}},
        // The wall's side ends split a border along its face; the piece on
        // the face is no body piece.
        {"along a wall face past its ends", Scene::Wall302, {{-1000, 120, 4000, 120}}, 0, 1, {1000, 3000, 1000}},
        {"side ends 4 off the border split it", Scene::Wall302, {{-4, -500, -4, 500}}, 0, 0, {380, 240, 380}},
        {"side ends 6 off the border split nothing", Scene::Wall302, {{-6, -500, -6, 500}}, 0, 0, {1000}},
        // Sides at 120 and 120.6 cross the border 0.6 apart: one split.
        {"crossings under 1 apart split once", Scene::TwoCloseWalls, {{1000, -500, 1000, 1000}}, 0, 0,
            {380, 240, 240.6, 639.4}},
        {"a column of type 201 splits", Scene::Pole201, {{4200, -500, 4200, 500}}, 0, 0, {250, 500, 250}},
        {"a column of type 202 does not", Scene::Pole202, {{4200, -500, 4200, 500}}, 0, 0, {1000}},
        // Outer edges: one crosses the border (no split), one ends on it.
        {"insulation splits at its edge ends only", Scene::Insulation, {{0, 0, 3000, 0}}, 1, 1, {2000, 1000}},
        {"without the flag insulation splits nothing", Scene::Insulation, {{0, 0, 3000, 0}}, 0, 1, {3000}},
    };
    // The expected lengths follow from the scene's faces. A 240 thick wall on y = 0 has its faces
    // at y = -120 and 120, so a border from y = -500 to 500 falls into 380, 240 and 380; with the
    // filter on, the 240 inside the body drops out.
    for (const CollectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new database per case keeps the hosts of one case out of the next.
        // CollectComponentBorders is given no database, so the scene is made the working one; the
        // scope is declared after the database and so ends before it is destroyed.
        AcDbDatabase scene;
        vxtest::WorkingDatabaseScope working(&scene);
        switch (c.scene) {
        case Scene::Nothing:
            break;
        case Scene::Wall302:
        case Scene::Wall301:
            vxtest::AddLineEnt<CVxAcWall>(scene, {0, 0, 0}, {3000, 0, 0}, 240.0, c.scene == Scene::Wall301 ? 301 : 302);
            break;
        case Scene::TwoCloseWalls:
            // Faces at -120 and 120 here, at 120.6 and 360.6 for the wall below. From y = -500 to
            // 1000 the border gives 380, 240, 240.6 and 639.4, which shows that the crossing at
            // 120 is kept and the one at 120.6 dropped; the other way round the middle pieces
            // would be 240.6 and 240.
            vxtest::AddLineEnt<CVxAcWall>(scene, {0, 0, 0}, {3000, 0, 0}, 240.0, 302);
            vxtest::AddLineEnt<CVxAcWall>(scene, {0, 240.6, 0}, {3000, 240.6, 0}, 240.0, 302);
            break;
        case Scene::Pole201:
        case Scene::Pole202: {
            AcDbPolyline outline;
            // The border at x = 4200 meets the sides at y = -250 and 250, hence 250, 500 and 250
            // for type 201.
            SetRect(outline, 4000, -250, 4500, 250);
            vxtest::AddOutlineEnt<CVxAcPole>(scene, outline, c.scene == Scene::Pole201 ? 201 : 202);
            break;
        }
        case Scene::Insulation: {
            // Puts the outer edge on the base line itself, so that just one line per layer can
            // meet the border.
            auto add = [&](AcGePoint3d a, AcGePoint3d b) {
                auto* bwc = new CVxAcBwc();
                bwc->setStartPoint(a);
                bwc->setEndPoint(b);
                bwc->SetStartPointOfWbx(a);
                bwc->SetEndPointOfWbx(b);
                vxtest::Append(scene, bwc);
            };
            // Both ends of this edge are 300 off the border at y = 0, so it crosses without
            // splitting; the next edge starts on the border at x = 2000 and cuts it into 2000 and
            // 1000.
            add({1000, -300, 0}, {1000, 300, 0});
            add({2000, 0, 0}, {2000, 500, 0});
            break;
        }
        }
        CArray<CGeBorder> out;
        out.Add(CGeBorder(AcGePoint3d(9, 9, 0), AcGePoint3d(19, 9, 0))); // kept: out is appended to
        EXPECT_EQ(1, Logic().CollectComponentBorders(Borders(c.in), c.withBwc, c.filter, out));
        // The 10 is the border put into out beforehand; the pieces of the case must follow it.
        std::vector<double> want = {10};
        want.insert(want.end(), c.lengths.begin(), c.lengths.end());
        EXPECT_EQ(want, Lengths(out));
        // Whatever the call opened must be closed again; checked inside the loop, so that a
        // leftover is reported under the name of its case.
        EXPECT_EQ(0, acdbOpenObjectCount());
    }
}

TEST_F(BorderCollectionTest, SplitAtPointsProjectsSortsAndKeepsWholeBorders)
{
    AcArray<AcGePoint3d> pts;
    // Deliberately unsorted, with 700 before 300, and 3 off the border, which is still near enough
    // to cut. 0.5 and 999.6 fall within 1 of the ends, so the cuts are at 300 and 700 and the
    // pieces 300, 400 and 300.
    for (double x : {700.0, 300.0, 0.5, 999.6})
        pts.append(AcGePoint3d(x, 3.0, 0));
    pts.append(AcGePoint3d(500, 6.0, 0)); // 6 off: too far
    CArray<CGeBorder> in = Borders({{0, 0, 1000, 0}, {0, 100, 1000, 100}});
    // The wall serves only as a host id; the check on out[2] below shows that a piece inherits the
    // host of the border it was cut from.
    in[0].SetAttachObj(AddWall(0, 10, 5000));
    CArray<CGeBorder> out;
    EXPECT_EQ(1, Logic().SplitBordersAtPoints(in, pts, out));
    // Points within 1 of the ends cut nothing; the second border is far from
    // all points.
    EXPECT_EQ((std::vector<double>{300, 400, 300, 1000}), Lengths(out));
    // A fatal check, because the lines below index into out.
    ASSERT_EQ(4, out.GetSize());
    EXPECT_DOUBLE_EQ(0.0, out[1].GetBeginPt().y); // projected onto the border
    EXPECT_EQ(in[0].GetAttachObj(), out[2].GetAttachObj());
}

// The wall-body filter: W0 along x (body y -120..120), W1 along y through
// x = 1500 (body x 1380..1620), crossing W0.
TEST_F(BorderCollectionTest, FilterByWallBodies)
{
    const AcDbObjectId w0 = AddWall(0, 3000);
    const AcDbObjectId w1 = AddLineEnt<CVxAcWall>({1500, -1000, 0}, {1500, 1000, 0}, 240.0, 302);
    const AcDbObjectId pole = AddPole(5000, 0, 5500, 500);
    struct FilterCase {
        const char* name;
        std::vector<AcDbObjectId> walls;
        Seg border;
        bool stays;
    };
    // With one wall, a border in the body goes if it meets the wall's line, and lying on that line
    // counts: the last case goes, while the third, 60 beside the line, stays. With both walls, the
    // border from x = 1400 to 1600 at y = 60 lies in both bodies and crosses W1's line x = 1500
    // but not W0's, which is enough to remove it.
    const std::vector<FilterCase> cases = {
        {"one wall, crossing its line", {w0}, {500, -120, 500, 120}, false},
        {"one wall, its line ends on the border", {w0}, {0, -120, 0, 120}, true},
        {"one wall, in the body without crossing the line", {w0}, {500, 60, 900, 60}, true},
        {"one wall, on its face", {w0}, {500, 120, 900, 120}, true},
        {"no wall near", {w0}, {500, 3000, 900, 3000}, true},
        {"a column takes no part", {pole}, {5200, -100, 5200, 600}, true},
        {"two walls, inside the crossed one", {w0, w1}, {1400, 60, 1600, 60}, false},
        // On W1's line inside W0's box: W0's line is not crossed, W1's line
        // is parallel, so neither removes it.
        {"two walls, the parallel one spares it", {w0, w1}, {1500, 100, 1500, 115}, true},
        {"the same border with W1 alone is removed", {w1}, {1500, 100, 1500, 115}, false},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        AcArray<AcDbObjectId> ids;
        for (const AcDbObjectId& id : c.walls)
            ids.append(id);
        // The tested border stands between two that are far from the walls, so a removal that
        // takes the wrong index or skips the follower shows up in the count or in the first
        // border.
        CArray<CGeBorder> borders = Borders({{-9000, 0, -8000, 0}, c.border, {-9000, 50, -8000, 50}});
        Logic().FilterBordersByAreas(ids, borders);
        EXPECT_EQ(c.stays ? 3 : 2, borders.GetSize());
        EXPECT_DOUBLE_EQ(-9000.0, borders[0].GetBeginPt().x);
    }
}

// Unlike CollectComponentBorders, this call leaves a border whole at a wall of type 309, replaces
// the contents of out and keeps the pieces inside a body.
TEST_F(BorderCollectionTest, CutByComponentBoundsSkips301And309)
{
    const AcDbObjectId w302 = AddWall(0, 3000, 0, 302);
    const AcDbObjectId w301 = AddWall(0, 3000, 1000, 301);
    const AcDbObjectId w309 = AddWall(0, 3000, 2000, 309);
    const AcDbObjectId pole = AddPole(4000, -250, 4500, 2500);
    AcArray<AcDbObjectId> ids;
    for (const AcDbObjectId& id : {w302, w301, w309, pole})
        ids.append(id);
    CArray<CGeBorder> out = Borders({{1, 1, 2, 2}}); // cleared first
    // The first border is cut at y = -120 and 120 only, giving 380, 240 and 2380, though it also
    // crosses the walls at y = 1000 and 2000. The second is cut at the column's sides x = 4000 and
    // 4500 into 200, 500 and 200. The third meets nothing and is passed on whole.
    Logic().CutBordersByComponentBounds(Borders({{1000, -500, 1000, 2500}, {3800, 1500, 4700, 1500},
                                                 {-500, 5000, 500, 5000}}),
        ids, out);
    EXPECT_EQ((std::vector<double>{380, 240, 2380, 200, 500, 200, 1000}), Lengths(out));
}

TEST_F(BorderCollectionTest, JoinMergesRunsOfOneHost)
{
    // Two walls away from the borders, used only as distinct host ids.
    const AcDbObjectId a = AddWall(0, 10, 9000), b = AddWall(0, 10, 9500);
    struct JoinCase {
        const char* name;
        std::vector<Seg> borders;
        // Runs parallel to borders: entry i is the host of border i, so both lists need the same
        // length.
        std::vector<AcDbObjectId> attach;
        std::vector<double> lengths;
    };
    // Raises the far end by about 2 over a length of 1000, an angle of 0.002 and so twice the
    // limit. The length grows by only about 0.002, which Lengths rounds back to 1000.
    const double tilt = 1000 * std::tan(0.002);
    // The first case bridges a gap of 0.5 between 2000 and 2000.5, and the result spans it: 3000,
    // not the sum 2999.5. The second gap is 1.5 and stays open. In the fold-back the ends touch
    // and the lines coincide, but the directions are opposite, so nothing is joined.
    const std::vector<JoinCase> cases = {
        {"three collinear pieces", {{0, 0, 1000, 0}, {1000, 0, 2000, 0}, {2000.5, 0, 3000, 0}}, {a, a, a}, {3000}},
        {"different hosts", {{0, 0, 1000, 0}, {1000, 0, 2000, 0}}, {a, b}, {1000, 1000}},
        {"a gap of 1 or more", {{0, 0, 1000, 0}, {1001.5, 0, 2000, 0}}, {a, a}, {1000, 998.5}},
        {"an angle above 0.001", {{0, 0, 1000, 0}, {1000, 0, 2000, tilt}}, {a, a}, {1000, 1000}},
        {"a fold-back", {{0, 0, 1000, 0}, {1000, 0, 0.5, 0}}, {a, a}, {1000, 999.5}},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        CArray<CGeBorder> borders = Borders(c.borders);
        for (int i = 0; i < borders.GetSize(); ++i)
            borders[i].SetAttachObj(c.attach[static_cast<size_t>(i)]);
        Logic().JoinBordersWithSameAttach(&db, borders);
        EXPECT_EQ(c.lengths, Lengths(borders));
        EXPECT_EQ(c.attach[0], borders[0].GetAttachObj());
    }
}

TEST_F(BorderCollectionTest, AColumnTakesAtMostTwoBordersTheLastFirst)
{
    AcArray<AcDbObjectId> poles;
    poles.append(AddPole(0, 0, 1000, 1000));
    // Three borders lie in the column, with lengths 100, 200 and 300, and one outside with 1000.
    // Taken from the end of the list, 300 and 200 move to inPoles; the limit of two leaves the 100
    // behind. Borders are moved, not copied, so they vanish from the input list.
    CArray<CGeBorder> borders =
        Borders({{100, 100, 200, 100}, {100, 200, 300, 200}, {5000, 0, 6000, 0}, {100, 300, 400, 300}});
    CArray<CGeBorder> inPoles;
    Logic().GetBordersOnPoles(poles, borders, inPoles);
    EXPECT_EQ((std::vector<double>{300, 200}), Lengths(inPoles));
    EXPECT_EQ((std::vector<double>{100, 1000}), Lengths(borders));

    // Only one border lies in the column here, so the limit of two plays no part.
    CArray<CGeBorder> again = Borders({{100, 100, 200, 100}, {5000, 0, 6000, 0}});
    Logic().RemoveBordersInPoles(poles, again);
    EXPECT_EQ((std::vector<double>{1000}), Lengths(again));
}

TEST_F(BorderCollectionTest, NearBordersAndTheObjectBorderFilter)
{
    const CArray<CGeBorder> objs = Borders({{0, 0, 1000, 0}, {500, -500, 500, 500}, {0, 3000, 1000, 3000}});
    CArray<CGeBorder> borders = Borders({
        {200, -100, 200, 100},  // crosses obj 0 only: removed
        {1000, -100, 1000, 100}, // obj 0 ends on it: stays
        {450, -20, 550, -20},   // near 0 and 1, crosses 1: removed
        {0, 2000, 1000, 2000},  // near nothing: stays
        {0, 3005, 1000, 3005},  // near obj 2, no crossing: stays
    });
    // Keyed by the index of a border, with the indices of the near object borders as value. A
    // border with nothing near still gets an entry with an empty list.
    std::map<int, AcArray<int>> near;
    EXPECT_EQ(5, Logic().MapBordersToNearBorders(borders, objs, near));
    // Must come before the lookups: operator[] of std::map inserts a missing key, so near[3] would
    // look empty even if the call had left it out.
    ASSERT_EQ(5u, near.size());
    EXPECT_EQ(2, near[2].length());
    EXPECT_TRUE(near[3].isEmpty());

    Logic().FilterBordersByObjBorders(objs, borders);
    // Being near is not enough to be removed; the border has to cross. Borders 0 and 2 go, and 1,
    // 3 and 4 remain in their order.
    EXPECT_EQ((std::vector<double>{200, 1000, 1000}), Lengths(borders));
}

// ---- column matching ---------------------------------------------------------

TEST_F(BorderCollectionTest, FindPoleOfBorderByFaceDistanceLengthAndAngle)
{
    const AcDbObjectId p0 = AddPole(0, 0, 1000, 1000);
    const AcDbObjectId p1 = AddPole(0, -40, 1000, 0); // below p0, sharing its bottom face
    // The border of that case is turned about (500, 0), the middle of the bottom face, and is 800
    // long against an edge of 1000, so its middle is on the face and its length is within the
    // limit.
    const double r = 0.1;                             // above 0.087
    struct PoleCase {
        const char* name;
        std::vector<AcDbObjectId> poles;
        Seg border;
        // Also decides the expected return value: 0 for null, 1 otherwise.
        AcDbObjectId expected; // null: none
    };
    const std::vector<PoleCase> cases = {
        {"on the face", {p0}, {100, 0, 900, 0}, p0},
        {"exactly 20 off", {p0}, {100, -20, 900, -20}, p0},
        {"just over 20 off", {p0}, {100, -20.5, 900, -20.5}, {}},
        {"50 longer than the edge", {p0}, {-25, -10, 1025, -10}, p0},
        {"51 longer", {p0}, {-25.5, -10, 1025.5, -10}, {}},
        {"at an angle above 0.087", {p0}, {500 - 400 * std::cos(r), -400 * std::sin(r), 500 + 400 * std::cos(r),
                                          400 * std::sin(r)}, {}},
        {"the earlier column wins", {p1, p0}, {100, 0, 900, 0}, p1},
        {"no columns", {}, {100, 0, 900, 0}, {}},
    };
    for (const PoleCase& c : cases) {
        SCOPED_TRACE(c.name);
        AcArray<AcDbObjectId> poles;
        for (const AcDbObjectId& id : c.poles)
            poles.append(id);
        const CGeBorder border(AcGePoint3d(c.border.x0, c.border.y0, 0), AcGePoint3d(c.border.x1, c.border.y1, 0));
        AcDbObjectId found;
        EXPECT_EQ(c.expected.isNull() ? 0 : 1, Logic().FindPoleOfBorder(border, poles, found));
        EXPECT_EQ(c.expected, found);

        CArray<CGeBorder> list;
        list.Add(border);
        list.Add(CGeBorder()); // null: left alone
        // Both borders start with a host, so that a reset can be told from an untouched one. Where
        // no column fits, the expected host is null: AttachBordersToPoles clears the old host of a
        // real border, while the null border keeps p0. The call returns 1 even if nothing matches
        // or the column list is empty.
        list[0].SetAttachObj(p0);
        list[1].SetAttachObj(p0);
        EXPECT_EQ(1, Logic().AttachBordersToPoles(poles, list));
        EXPECT_EQ(c.expected, list[0].GetAttachObj());
        EXPECT_EQ(p0, list[1].GetAttachObj());
    }
}

} // namespace
} // namespace logictest

namespace logictest {
namespace {

// A room along the inner faces of four walls (centre lines 6000 x 4000,
// 240 thick), a 400 x 400 column of type 201 standing in the bottom wall
// and reaching past its face, and a wall of type 309 (200 thick, along
// x = 4500) crossing the room: the borders a room's wall finishes are laid
// on, collected, split, filtered, attached and joined as room creation
// does it.
TEST_F(BorderCollectionTest, RoomOutlineAmongWallsAColumnAndACrossingWall)
{
    const AcDbObjectId bottom = AddLineEnt<CVxAcWall>({0, 0, 0}, {6000, 0, 0}, 240.0, 302);
    const AcDbObjectId right = AddLineEnt<CVxAcWall>({6000, 0, 0}, {6000, 4000, 0}, 240.0, 302);
    const AcDbObjectId top = AddLineEnt<CVxAcWall>({6000, 4000, 0}, {0, 4000, 0}, 240.0, 302);
    const AcDbObjectId left = AddLineEnt<CVxAcWall>({0, 4000, 0}, {0, 0, 0}, 240.0, 302);
    AddPole(2800, -200, 3200, 200, 201);
    AddLineEnt<CVxAcWall>({4500, -1000, 0}, {4500, 5000, 0}, 200.0, 309);

    // Runs counter-clockwise along the inner faces, so the pieces come in the order bottom, right,
    // top, left, and the top ones from right to left: 1280 before 4280.
    CArray<CGeBorder> outline = Borders({{120, 120, 5880, 120}, {5880, 120, 5880, 3880}, {5880, 3880, 120, 3880},
        {120, 3880, 120, 120}});
    CArray<CGeBorder> pieces;
    // The bottom face runs from x = 120 to 5880 and is cut at 2800, 3200, 4400 and 4600 into 2680,
    // 400, 1200, 200 and 1280. The 200 between 4400 and 4600 is dropped, as is its counterpart on
    // the top face. The 400 within the column stays, since the filter looks at walls only.
    ASSERT_EQ(1, Logic().CollectComponentBorders(outline, 1, 1, pieces));
    // Split at the column's sides and the crossing wall's faces; the two
    // pieces inside the crossing wall's body are gone.
    EXPECT_EQ((std::vector<double>{2680, 400, 1200, 1280, 3760, 1280, 4280, 3760}), Lengths(pieces));

    // Clears the hosts first: GetAttachOfWallDe leaves the attach of an unmatched border as it
    // was, so a leftover could pass for a match.
    for (CGeBorder& b : pieces)
        b.SetAttachObj(AcDbObjectId());
    ASSERT_EQ(1, Logic().GetAttachOfWallDe(&db, pieces, 1, 1));
    // One host per piece, in the order above. Piece 1 lies inside the column but on the wall's
    // face, and its host is the wall.
    const std::vector<AcDbObjectId> hosts = {bottom, bottom, bottom, bottom, right, top, top, left};
    ASSERT_EQ(static_cast<INT_PTR>(hosts.size()), pieces.GetSize());
    for (size_t i = 0; i < hosts.size(); ++i) {
        EXPECT_EQ(hosts[i], pieces[static_cast<int>(i)].GetAttachObj()) << i;
        EXPECT_EQ(kHostSurfaceTnqm, pieces[static_cast<int>(i)].GetTag1()) << i;
    }

    // The pieces of the bottom wall left of the crossing wall become one.
    Logic().JoinBordersWithSameAttach(&db, pieces);
    // 2680 + 400 + 1200 = 4280. The 1280 beyond the crossing wall has the same host, but the
    // dropped piece leaves a gap of 200, so it stays separate; the same holds for the two top
    // pieces.
    EXPECT_EQ((std::vector<double>{4280, 1280, 3760, 1280, 4280, 3760}), Lengths(pieces));
    const std::vector<AcDbObjectId> joined = {bottom, bottom, right, top, top, left};
    ASSERT_EQ(static_cast<INT_PTR>(joined.size()), pieces.GetSize());
    for (size_t i = 0; i < joined.size(); ++i)
        EXPECT_EQ(joined[i], pieces[static_cast<int>(i)].GetAttachObj()) << i;
    // Lengths alone would not show where the joined border lies: it runs from the room's corner to
    // the near face of the crossing wall and keeps its direction.
    EXPECT_TRUE(pieces[0].GetBeginPt().isEqualTo({120, 120, 0}));
    EXPECT_TRUE(pieces[0].GetEndPt().isEqualTo({4400, 120, 0}));
}

} // namespace
} // namespace logictest
