// The plans of tests/data/geometry: the number of areas, their values and
// the regions around picked points.
#include "RegionPlanFile.h"

#include "vxcadbase/CAreaAnalyseOpr.h"

#include <gtest/gtest.h>

using namespace regiontest;

namespace {

std::vector<PlanCase> AllPlans() { return ReadPlanFolder(std::string(VX_TEST_DATA_DIR) + "/geometry"); }

class PlanFileTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanFileTest, AreasAndPicks)
{
    const PlanCase& pc = GetParam();
    CAreaAnalyseOpr opr(pc.tol);
    ASSERT_EQ(opr.Build(pc.borders), 1) << opr.GetReport().message;
    EXPECT_EQ(opr.GetReport().droppedFaces, 0);
    CArray<CGeArea> areas;
    opr.GetAreas(areas);
    std::string why;
    EXPECT_TRUE(RingsWellFormed(areas, 1e-9, &why)) << why;
    if (pc.expectedCount >= 0) {
        EXPECT_EQ(static_cast<int>(areas.GetSize()), pc.expectedCount);
    }
    if (!pc.expectedAreas.empty()) {
        std::vector<double> want = pc.expectedAreas;
        std::sort(want.begin(), want.end());
        EXPECT_TRUE(SameAreas(SortedAreas(areas), want, 1e-9, 1e-6, &why)) << why;
    }
    for (const Pick& p : pc.picks) {
        CGeArea outer;
        CArray<CGeArea> islands;
        const int found = opr.GetBoundArea(AcGePoint3d(p.x, p.y, 0), outer, islands);
        EXPECT_EQ(found != 0, p.found) << "pick " << p.x << "," << p.y;
        if (found && p.found) {
            EXPECT_NEAR(outer.GetArea(), p.area, 1e-9 * p.area + 1e-6) << "pick " << p.x << "," << p.y;
            EXPECT_EQ(static_cast<int>(islands.GetSize()), p.islands) << "pick " << p.x << "," << p.y;
            EXPECT_GT(outer.GetSignedArea(), 0.0);
            for (const CGeArea& isl : islands)
                EXPECT_LT(isl.GetSignedArea(), 0.0);
        }
    }
}

std::string CaseName(const ::testing::TestParamInfo<PlanCase>& info)
{
    std::string s = info.param.file + "_" + info.param.name;
    for (char& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return s;
}

INSTANTIATE_TEST_SUITE_P(Plans, PlanFileTest, ::testing::ValuesIn(AllPlans()), CaseName);

} // namespace
