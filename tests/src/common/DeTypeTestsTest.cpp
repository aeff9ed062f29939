// Finish type tests by open.
#include "CommonTestSupport.h"

#include "common/DePubFun.h"

namespace {

using namespace DePubFun;

using TypeTests = DrawingTest;

// Rows: what an entity is; columns: the answer of each test.
TEST_F(TypeTests, EachTestByKindOfEntity)
{
    using W = CVxAcWallDerocate;
    // The numbers are matched to the fields by position, so a new test needs its column in every
    // row. A skirting or wainscot is still a wall finish and has 1 in wallDe as well as in its own
    // column; a column finish has 0 everywhere.
    const struct {
        const char* what;
        AcDbObjectId id;
        int room, floor, ceiling, roof, wallDe, bwc, qiangQun, tiJiao, offset;
    } rows[] = {
        {"room", Add(new CVxAcRoom()), 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {"floor", Add(new CVxAcFloor()), 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {"ceiling", Add(new CVxAcCeiling()), 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {"roof", Add(new CVxAcRoof()), 0, 0, 0, 1, 0, 0, 0, 0, 0},
        {"wall finish", AddWallDe(), 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {"skirting", AddWallDe(W::EKind_TiJiao), 0, 0, 0, 0, 1, 0, 0, 1, 0},
        {"wainscot", AddWallDe(W::EKind_QiangQun), 0, 0, 0, 0, 1, 0, 1, 0, 0},
        {"offset wall finish", AddWallDe(W::EKind_WallDe, 50), 0, 0, 0, 0, 1, 0, 0, 0, 1},
        {"negative offset", AddWallDe(W::EKind_WallDe, -1), 0, 0, 0, 0, 1, 0, 0, 0, 1},
        {"insulation", AddLine<CVxAcBwc>(), 0, 0, 0, 0, 0, 1, 0, 0, 0},
        {"column finish", AddLine<CVxAcPoleDerocate>(), 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"wall", AddWall(), 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"null id", AcDbObjectId(), 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(IsRoomEnt(r.id), r.room);
        EXPECT_EQ(IsFloorEnt(r.id), r.floor);
        EXPECT_EQ(IsCeilingEnt(r.id), r.ceiling);
        EXPECT_EQ(IsRoofEnt(r.id), r.roof);
        EXPECT_EQ(IsWallDerocateEnt(r.id), r.wallDe);
        EXPECT_EQ(IsBwcEnt(r.id), r.bwc);
        // These two are compared only as zero or not zero, so their exact positive answer is left
        // open, while the other tests must give exactly 0 or 1.
        EXPECT_EQ(IsQiangQunDe(r.id) != 0, r.qiangQun != 0);
        EXPECT_EQ(IsTiJiaoDe(r.id) != 0, r.tiJiao != 0);
        // Any offset other than 0 counts, whatever its sign: 50 and -1 both give 1, not the offset
        // itself.
        EXPECT_EQ(IsOffsetWallDe(r.id), r.offset);
    }
    // A wrong class or a null id is an ordinary no, so nothing may be printed for the user.
    EXPECT_TRUE(CommandLine().empty());
}

TEST_F(TypeTests, ErasedEntitiesFailEveryTestSilently)
{
    using W = CVxAcWallDerocate;
    // Chosen so that each of the nine tests meets an entity of its own kind; the skirting's 30
    // serves the offset test.
    const AcDbObjectId ids[] = {Add(new CVxAcRoom()), Add(new CVxAcFloor()),       Add(new CVxAcCeiling()),
                                Add(new CVxAcRoof()), AddWallDe(W::EKind_QiangQun), AddWallDe(W::EKind_TiJiao, 30),
                                AddLine<CVxAcBwc>()};
    for (const AcDbObjectId& id : ids)
        Erase(id);
    for (const AcDbObjectId& id : ids) {
        // One sum stands for nine checks. That works as long as no test answers with a negative
        // number, which could cancel out a 1.
        EXPECT_EQ(IsRoomEnt(id) + IsFloorEnt(id) + IsCeilingEnt(id) + IsRoofEnt(id) + IsWallDerocateEnt(id) +
                      IsBwcEnt(id) + IsQiangQunDe(id) + IsTiJiaoDe(id) + IsOffsetWallDe(id),
                  0);
    }
    EXPECT_TRUE(CommandLine().empty());
}

} // namespace
