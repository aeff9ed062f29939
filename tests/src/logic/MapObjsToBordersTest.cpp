// Walls that finish borders cross or lie within, found by box overlap: one
// table of small drawings (walls, a column, an erased wall) and borders.
#include "LogicTestSupport.h"

#include <map>
#include <vector>

namespace logictest {
namespace {

// Wall body of W0: x 0..3000, y -120..120 (240 thick on y = 0); W1: the same
// on y = 2000. Walls are named by their index in the drawing's wall list;
// kPole is the 500x500 column at (4000..4500, -250..250), kErased a wall on
// y = -2000 erased before the call.
constexpr int kPole = 100;
constexpr int kErased = 101;

struct BorderSpec {
    double x0, y0, x1, y1, bulge = 0.0;
};
struct MapCase {
    const char* name;
    std::vector<int> walls;          // ids passed, in this order
    std::vector<BorderSpec> borders; // the finish borders
    // Expected entries: border index -> walls listed, in order; an index
    // missing here must have no entry.
    std::map<std::int64_t, std::vector<int>> expected;
};

const std::vector<MapCase>& Cases()
{
    static const std::vector<MapCase> cases = {
        {"across a wall", {0}, {{1000, -500, 1000, 500}}, {{0, {0}}}},
        {"inside a wall without meeting its outline", {0}, {{500, 0, 1500, 0}}, {{0, {0}}}},
        {"on a wall's face", {0}, {{500, 120, 1500, 120}}, {{0, {0}}}},
        // Ends 0.5 off the face: only the widened box brings the pair to the
        // exact test, which counts the touch.
        {"ending just off a wall's face", {0}, {{500, 120.5, 500, 900}}, {{0, {0}}}},
        // The widened box overlaps the wall's box; the border stays 5 off.
        {"boxes overlap, geometry apart", {0}, {{500, 125, 1500, 125}}, {{0, {}}}},
        {"far from every wall", {0}, {{0, 5000, 1000, 5000}}, {{0, {}}}},
        {"null border beside a wall", {0}, {{500, 125, 500, 125}}, {{0, {}}}},
        {"null border inside a wall", {0}, {{500, 0, 500, 0}}, {{0, {}}}},
        // The chord lies 1000 below the wall; the arc rises to y = 0.
        {"arc reaching into a wall", {0}, {{1000, -1000, 2000, -1000, -2.0}}, {{0, {0}}}},
        {"arc bulging away from a wall", {0}, {{1000, -1000, 2000, -1000, 2.0}}, {{0, {}}}},
        {"a column and an erased wall are ignored", {kPole, 0, kErased},
            {{4200, -400, 4200, 400}, {1000, -2500, 1000, -1500}, {2000, -500, 2000, 500}},
            {{0, {}}, {1, {}}, {2, {0}}}},
        {"only non-walls", {kPole, kErased}, {{4200, -400, 4200, 400}}, {{0, {}}}},
        // Border 0 meets both walls (listed in the order given), border 1
        // the second only, border 2 lies on the first one's face.
        {"several walls and borders", {1, 0},
            {{1500, -500, 1500, 2500}, {100, 2000, 2900, 2000}, {0, -120, 3000, -120}},
            {{0, {1, 0}}, {1, {1}}, {2, {0}}}},
        {"a wall given twice", {0, 0}, {{1000, -500, 1000, 500}}, {{0, {0}}}},
    };
    return cases;
}

class MapObjsToBordersTest : public LogicTest {
protected:
    void SetUp() override
    {
        LogicTest::SetUp();
        m_walls = {AddWall(0, 3000, 0), AddWall(0, 3000, 2000)};
        m_pole = AddPole(4000, -250, 4500, 250);
        m_erased = AddWall(0, 3000, -2000);
        Erase(m_erased);
    }
    AcDbObjectId IdOf(int w) const
    {
        if (w == kPole)
            return m_pole;
        if (w == kErased)
            return m_erased;
        return m_walls[static_cast<size_t>(w)];
    }
    static CArray<CGeBorder> Borders(const std::vector<BorderSpec>& specs)
    {
        CArray<CGeBorder> borders;
        for (const BorderSpec& b : specs)
            borders.Add(CGeBorder(AcGePoint3d(b.x0, b.y0, 0), AcGePoint3d(b.x1, b.y1, 0), b.bulge));
        return borders;
    }

    std::vector<AcDbObjectId> m_walls;
    AcDbObjectId m_pole, m_erased;
};

TEST_F(MapObjsToBordersTest, ListsTheWallsEachBorderCrossesOrLiesIn)
{
    for (const MapCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        AcArray<AcDbObjectId> walls;
        for (int w : c.walls)
            walls.append(IdOf(w));
        std::map<std::int64_t, AcArray<AcDbObjectId>> result;
        const int rc = Logic().MapObjsToBorders(Borders(c.borders), walls, result);

        EXPECT_EQ(result.empty() ? 0 : 1, rc);
        for (int i = 0; i < static_cast<int>(c.borders.size()); ++i) {
            const auto want = c.expected.find(i);
            const auto got = result.find(i);
            if (want == c.expected.end()) {
                EXPECT_EQ(got, result.end()) << "border " << i;
                continue;
            }
            ASSERT_NE(got, result.end()) << "border " << i;
            ASSERT_EQ(static_cast<int>(want->second.size()), got->second.length()) << "border " << i;
            for (size_t k = 0; k < want->second.size(); ++k)
                EXPECT_EQ(IdOf(want->second[k]), got->second[static_cast<int>(k)]) << "border " << i;
        }
        EXPECT_EQ(c.borders.size(), result.size());
        EXPECT_EQ(0, acdbOpenObjectCount());
    }
}

TEST_F(MapObjsToBordersTest, NoBordersOrNoWallsLeaveTheMapAlone)
{
    std::map<std::int64_t, AcArray<AcDbObjectId>> result;
    AcArray<AcDbObjectId> kept;
    kept.append(m_pole);
    result[7] = kept;
    AcArray<AcDbObjectId> walls;
    walls.append(m_walls[0]);

    EXPECT_EQ(0, Logic().MapObjsToBorders(CArray<CGeBorder>(), walls, result));
    EXPECT_EQ(0, Logic().MapObjsToBorders(Borders({{1000, -500, 1000, 500}}), AcArray<AcDbObjectId>(), result));
    ASSERT_EQ(1u, result.size());
    EXPECT_EQ(kept, result[7]);
}

// An entry already in the map stays as it was; the others are added and
// the result counts the map as a whole.
TEST_F(MapObjsToBordersTest, ExistingEntriesStay)
{
    std::map<std::int64_t, AcArray<AcDbObjectId>> result;
    AcArray<AcDbObjectId> earlier;
    earlier.append(m_pole);
    result[0] = earlier;
    AcArray<AcDbObjectId> walls;
    walls.append(m_walls[0]);

    EXPECT_EQ(1, Logic().MapObjsToBorders(
        Borders({{1000, -500, 1000, 500}, {2000, -500, 2000, 500}}), walls, result));
    ASSERT_EQ(2u, result.size());
    EXPECT_EQ(earlier, result[0]);
    ASSERT_EQ(1, result[1].length());
    EXPECT_EQ(m_walls[0], result[1][0]);
}

} // namespace
} // namespace logictest
