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
    ExpectAsPlanned(pc, opr);
}

std::string CaseName(const ::testing::TestParamInfo<PlanCase>& info) { return CaseTestName(info.param); }

INSTANTIATE_TEST_SUITE_P(Plans, PlanFileTest, ::testing::ValuesIn(AllPlans()), CaseName);

} // namespace
