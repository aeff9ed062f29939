// Line finishes ending at a point, and the neighbours of insulation layers.
#include "CommonTestSupport.h"

#include "common/DeBwcNeighbour.h"
#include "common/DeLineTouchFinder.h"

#include "acdb/AcDbLine.h"
#include "vxacentbase/CVxAcLiangDerocate.h"

#include <map>
#include <string>
#include <vector>

namespace {

// The point searches take no database argument, so the fixture makes its own drawing the working
// database before a test adds entities.
class LineTouch : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        acdbHostApplicationServices()->setWorkingDatabase(&db);
    }
    void TearDown() override
    {
        // The finder is a single shared instance that would outlive the test. It is released
        // first, then the working database is unset, and only then does the base class tear the
        // drawing down.
        CDeLineTouchFinder::ReleaseInstance();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        DrawingTest::TearDown();
    }
    static CDeLineTouchFinder& Finder() { return *CDeLineTouchFinder::Instance(); }
};

TEST_F(LineTouch, EndAtPointIsStrictlyWithinOne)
{
    const AcDbObjectId line = AddLine<CVxAcBwc>({0, 0, 0}, {1000, 0, 0});
    // This line is 0.5 long, so a point at x 5000.25 lies 0.25 from both ends and the start is
    // reported. The next one is 2 long, so its middle lies exactly 1.0 from both ends and matches
    // neither.
    const AcDbObjectId shortLine = AddLine<CVxAcBwc>({5000, 0, 0}, {5000.5, 0, 0});
    const AcDbObjectId twoLong = AddLine<CVxAcBwc>({8000, 0, 0}, {8002, 0, 0});
    const AcDbObjectId wall = AddWall();
    struct Row {
        AcGePoint3d pt;
        AcDbObjectId id;
        // which is 1 for the start, 2 for the end and 3 for neither. A null id leaves the caller's
        // 9 in place, while a wall, which can be read but is no line finish, gives 3.
        int result, which;
    } rows[] = {
        {{0.99, 0, 0}, line, 1, 1},     {{1000, -0.99, 0}, line, 1, 2},  {{0, 1.0, 0}, line, 0, 3},
        {{500, 0, 0}, line, 0, 3},      {{5000.25, 0, 0}, shortLine, 1, 1}, // both ends near: the start
        {{8001, 0, 0}, twoLong, 0, 3},  // exactly 1.0 from both ends
        {{0, 0, 0}, wall, 0, 3},        // a wall is no line finish
        {{0, 0, 0}, AcDbObjectId(), 0, 9},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.pt.x << "," << r.pt.y);
        int which = 9;
        EXPECT_EQ(Finder().GetLineEndAtPoint(r.pt, r.id, which), r.result);
        EXPECT_EQ(which, r.which);
        EXPECT_EQ(Finder().IsLineEndAtPoint(r.id, r.pt), r.result);
    }
}

TEST_F(LineTouch, FindsEveryKindOfLineFinishInDrawingOrder)
{
    const AcGePoint3d p(1000, 0, 0);
    const AcDbObjectId column = AddLine<CVxAcPoleDerocate>({1000, 0, 0}, {1000, 500, 0});
    AddLine<CVxAcBwc>({0, 500, 0}, {500, 500, 0}); // elsewhere
    // This beam finish stops at x 1000.5, half a unit from the point, and still counts as ending
    // there.
    const AcDbObjectId beam = AddLine<CVxAcLiangDerocate>({2000, 0, 0}, {1000.5, 0, 0});
    const AcDbObjectId bwc = AddLine<CVxAcBwc>({0, 0, 0}, {1000, 0, 0});
    const AcDbObjectId wallDe = AddLine<CVxAcWallDerocate>({1000, 0, 0}, {1000, -500, 0});
    Add(new AcDbLine(AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, 0))); // not a finish
    AddWall();                                                            // centre line ends at x 3000

    // The prototype does not narrow the search to its own class: an insulation layer is passed,
    // and column, beam and wall finishes are found too. With a null prototype the call returns 0
    // before it touches the list.
    const CVxAcBwc prototype;
    AcDbObjectIdArray ids{bwc};
    EXPECT_EQ(Finder().FindLinesEndingAtPoint(p, nullptr, ids), 0);
    EXPECT_EQ(ids, AcDbObjectIdArray{bwc}); // untouched

    // The result is a flag, not a count: it is 1 although four finishes are found. The list is
    // replaced, so the bwc put in beforehand appears once, at its place in drawing order.
    EXPECT_EQ(Finder().FindLinesEndingAtPoint(p, &prototype, ids), 1);
    EXPECT_EQ(ids, (AcDbObjectIdArray{column, beam, bwc, wallDe}));

    // Only the wall ends here. Unlike the null prototype, a search without a match empties the
    // list.
    EXPECT_EQ(Finder().FindLinesEndingAtPoint({3000, 0, 0}, &prototype, ids), 0);
    EXPECT_TRUE(ids.isEmpty());

    EXPECT_EQ(DePubFun::FindLineDeAtPoint(p, ids), 1);
    EXPECT_EQ(ids.length(), 4);
}

TEST_F(LineTouch, ReleaseInstanceTwiceIsHarmless)
{
    CDeLineTouchFinder* first = CDeLineTouchFinder::Instance();
    EXPECT_EQ(first, CDeLineTouchFinder::Instance());
    CDeLineTouchFinder::ReleaseInstance();
    CDeLineTouchFinder::ReleaseInstance();
    const AcDbObjectId bwc = AddLine<CVxAcBwc>();
    AcDbObjectIdArray ids;
    // The lookup must work again after the release, without any set-up by the caller.
    EXPECT_EQ(DePubFun::FindLineDeAtPoint({0, 0, 0}, ids), 1);
    EXPECT_EQ(ids, AcDbObjectIdArray{bwc});
}

// Neighbours of layer "a" (from (0,0) to (1000,0)) in small scenes.
struct Line {
    enum Kind { kBwc, kWallDe } kind;
    AcGePoint3d begin, end;
    double bulge;
};
struct NeighbourRow {
    const char* what;
    // A std::map is walked in key order, so the others enter the drawing by name, whatever order a
    // row lists them in.
    std::map<std::string, Line> others; // besides "a"
    Line a;
    std::vector<std::string> expected;
};

const Line kA{Line::kBwc, {0, 0, 0}, {1000, 0, 0}, 0.0};

// A neighbour counts only when it is the sole other layer at that end. In the corner row, b and c
// both meet a at (1000,0), so that end gives nothing. Each end is searched on its own, which is
// why a closed pair and a zero-length layer name b twice.
const NeighbourRow kNeighbourRows[] = {
    {"a run of two", {{"b", {Line::kBwc, {1000, 0, 0}, {2000, 0, 0}, 0}}}, kA, {"b"}},
    {"neighbours at both ends, begin first",
     {{"e", {Line::kBwc, {1000, 0, 0}, {1000, 800, 0}, 0}}, {"b", {Line::kBwc, {0, 800, 0}, {0, 0, 0}, 0}}},
     kA,
     {"b", "e"}},
    {"a lone layer", {}, kA, {}},
    {"a wall finish is no neighbour",
     {{"d", {Line::kWallDe, {1000, 0, 0}, {1000, 1000, 0}, 0}}, {"b", {Line::kBwc, {1000, 0.5, 0}, {1000, -900, 0}, 0}}},
     kA,
     {"b"}},
    {"three layers at one corner",
     {{"b", {Line::kBwc, {1000, 0, 0}, {2000, 0, 0}, 0}}, {"c", {Line::kBwc, {1000, 0, 0}, {1000, 900, 0}, 0}}},
     kA,
     {}},
    {"a closed pair gives the other twice", {{"b", {Line::kBwc, {1000, 0, 0}, {0, 0, 0}, 1.0}}}, kA, {"b", "b"}},
    {"0.99 away counts", {{"b", {Line::kBwc, {1000.99, 0, 0}, {2000, 0, 0}, 0}}}, kA, {"b"}},
    {"1.0 away does not", {{"b", {Line::kBwc, {1001, 0, 0}, {2000, 0, 0}, 0}}}, kA, {}},
    {"a zero-length layer drops itself once per end",
     {{"b", {Line::kBwc, {1000, 0, 0}, {2000, 0, 0}, 0}}},
     {Line::kBwc, {1000, 0, 0}, {1000, 0, 0}, 0.0},
     {"b", "b"}},
};

TEST_F(LineTouch, NeighboursOfInsulationLayers)
{
    for (const NeighbourRow& row : kNeighbourRows) {
        SCOPED_TRACE(row.what);
        AcDbDatabase scene;
        // GetBwcNeighbours receives just an id and a list, so the row's own scene has to be the
        // working database while it runs.
        acdbHostApplicationServices()->setWorkingDatabase(&scene);
        std::map<AcDbObjectId, std::string> names;
        const auto put = [&](const Line& l, const std::string& name) {
            // The cast gives both branches of the conditional a common type; the two finish
            // classes do not convert to one another.
            CVxAcOneLineEnt* e = l.kind == Line::kBwc ? static_cast<CVxAcOneLineEnt*>(new CVxAcBwc())
                                                      : new CVxAcWallDerocate();
            e->setStartPoint(l.begin);
            e->setEndPoint(l.end);
            e->SetBulge(l.bulge);
            AcDbObjectId id;
            EXPECT_EQ(scene.appendToModelSpace(e, id), Acad::eOk);
            // The entity is still open after it is appended. Closing it lets the search read it
            // and keeps the open-object count checked below at 0.
            e->close();
            names[id] = name;
            return id;
        };
        const AcDbObjectId a = put(row.a, "a");
        for (const auto& [name, line] : row.others)
            put(line, name);

        AcDbObjectIdArray list;
        EXPECT_EQ(DePubFun::GetBwcNeighbours(a, list), row.expected.empty() ? 0 : 1);
        std::vector<std::string> got;
        for (const AcDbObjectId& id : list)
            got.push_back(names[id]);
        EXPECT_EQ(got, row.expected);
        EXPECT_EQ(acdbOpenObjectCount(), 0);
    }
    // The last scene has been destroyed by now, so the working database must point back to the
    // fixture's drawing.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
}

TEST_F(LineTouch, NeighboursOfWhatIsNoLayer)
{
    const AcDbObjectId wall = AddWall();
    // This layer begins where the wall's centre line ends. The 0 for the wall below therefore
    // comes from its class, not from a lack of touching layers.
    const AcDbObjectId bwc = AddLine<CVxAcBwc>({3000, 0, 0}, {4000, 0, 0});
    AcDbObjectIdArray list;
    EXPECT_EQ(DePubFun::GetBwcNeighbours(AcDbObjectId(), list), 0);
    EXPECT_EQ(DePubFun::GetBwcNeighbours(wall, list), 0);
    EXPECT_TRUE(list.isEmpty());
    // A list handed in is appended to.
    AcDbObjectIdArray given{wall};
    const AcDbObjectId next = AddLine<CVxAcBwc>({4000, 0, 0}, {5000, 0, 0});
    // The wall at the begin end is not counted; otherwise it would stand in the list twice.
    // Appending sets this call apart from FindLinesEndingAtPoint, which replaces its list.
    EXPECT_EQ(DePubFun::GetBwcNeighbours(bwc, given), 1);
    EXPECT_EQ(given, (AcDbObjectIdArray{wall, next}));
}

} // namespace
