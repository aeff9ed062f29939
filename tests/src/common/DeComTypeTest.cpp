// Finish component types and host surface classes.
#include "common/DeComType.h"

#include <gtest/gtest.h>

namespace {

using Pred = int (*)(int);

TEST(DeComType, EachPredicateAcceptsExactlyItsCode)
{
    const struct {
        const char* name;
        Pred pred;
        int code;
    } preds[] = {
        {"room", DePubFun::IsRoomComType, 701},       {"floor", DePubFun::IsFloorComType, 702},
        {"pole", DePubFun::IsPoleDeComType, 707},     {"ceiling", DePubFun::IsCeilingComType, 710},
        {"roof", DePubFun::IsRoofComType, 711},       {"bwc", DePubFun::IsBwcComType, 712},
        {"liang", DePubFun::IsLiangDeComType, 713},
    };
    // Runs without a gap from 700 to 714, one code past the accepted ones at either end, so a
    // predicate that tests a range instead of one code fails. 302 is a host type and must be
    // refused too.
    const int probes[] = {-1, 0, 700, 701, 702, 703, 704, 705, 706, 707, 708, 709, 710, 711, 712, 713, 714, 302};
    for (const auto& p : preds)
        for (int code : probes) {
            SCOPED_TRACE(std::string(p.name) + " " + std::to_string(code));
            EXPECT_EQ(p.pred(code), code == p.code ? 1 : 0);
        }
}

// The classes don't follow number ranges: 203 and 204 differ, and 307 lies between 305 and 308
// with a class of its own. Unknown numbers, -1 and finish types such as 704 fall to the Other
// class instead of failing.
TEST(DeComType, HostSurfaceClasses)
{
    const struct {
        int hostType;
        EHostSurfaceClass cls;
    } cases[] = {
        {201, kHostSurfaceTnqm}, {202, kHostSurfaceTnqm}, {203, kHostSurfaceTnqm},  {302, kHostSurfaceTnqm},
        {303, kHostSurfaceTnqm}, {308, kHostSurfaceTnqm}, {317, kHostSurfaceTnqm},  {204, kHostSurfaceZnqm},
        {304, kHostSurfaceZnqm}, {305, kHostSurfaceZnqm}, {307, kHostSurfaceQnqm},  {301, kHostSurfaceOther},
        {309, kHostSurfaceOther}, {101, kHostSurfaceOther}, {-1, kHostSurfaceOther}, {704, kHostSurfaceOther},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hostType);
        EXPECT_EQ(DePubFun::GetHostSurfaceClass(c.hostType), c.cls);
    }
}

// Types 703 to 706 share operation kind 5 and tree 6. A code that is no finish type gives -1 from
// both functions, so callers must check for -1 before using the result as an index or kind.
TEST(DeComType, OperationKindsAndQuantityTrees)
{
    const struct {
        int type, opKind, tree;
    } cases[] = {
        {701, 10, 7}, {702, 9, 7}, {703, 5, 6},  {704, 5, 6},  {705, 5, 6},  {706, 5, 6},  {707, 6, 6},
        {710, 8, 7},  {711, 7, 7}, {712, 11, 6}, {713, 87, 6}, {708, -1, -1}, {302, -1, -1}, {-1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(DePubFun::GetOpKindOfDeComType(c.type), c.opKind);
        EXPECT_EQ(DePubFun::GetQuantityTreeOfDeComType(c.type), c.tree);
    }
}

} // namespace
