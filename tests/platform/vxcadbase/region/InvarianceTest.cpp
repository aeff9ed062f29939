// The region finder gives the same areas whatever the placement of the
// plan (far translation, rotation, mirror), the order of the borders and
// their directions; and its rings hold together on random plans with arcs.
#include "RegionPlanFile.h"

#include "vxcadbase/CAreaAnalyseOpr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

using namespace regiontest;

namespace {

// One way to disturb a plan without changing its regions. The edit and the matrix must describe
// the same movement, because the edit moves the borders and the matrix moves the picks; an edit
// that only reorders or reverses borders goes with the identity.
struct Variant {
    const char* name;
    // Changes the plan; picks go through the matrix.
    std::function<void(CArray<CGeBorder>&, std::mt19937&)> edit;
    AcGeMatrix3d m;
};

AcGeMatrix3d Move(double dx, double dy) { return AcGeMatrix3d::translation(AcGeVector3d(dx, dy, 0)); }

std::vector<Variant> Variants()
{
    // The returned edit holds its own copy of the matrix, since it is called after this function's
    // locals are gone.
    auto transform = [](const AcGeMatrix3d& m) {
        return [m](CArray<CGeBorder>& b, std::mt19937&) {
            for (CGeBorder& x : b)
                x.TransformBy(m);
        };
    };
    auto shuffle = [](CArray<CGeBorder>& b, std::mt19937& rng) { std::shuffle(b.begin(), b.end(), rng); };
    auto reverse = [](CArray<CGeBorder>& b, std::mt19937&) {
        for (CGeBorder& x : b)
            x.Reverse();
    };
    // Near 1.2e7 neighbouring doubles lie about 2e-9 apart, so rounding is much coarser here than
    // near the origin.
    const AcGeMatrix3d far = Move(1.2e7, -7.3e6);
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(0.7, AcGeVector3d(0, 0, 1), AcGePoint3d(0, 0, 0));
    // A reflection swaps clockwise and counter-clockwise, so it also exercises code that depends
    // on the sense of turn of rings and arcs.
    const AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(AcGePoint3d(100, 0, 0), AcGeVector3d(1, 0, 0));
    // The right-hand factor acts first: the plan turns about the origin and is then moved away.
    const AcGeMatrix3d all = far * turn;
    std::vector<Variant> v;
    v.push_back({"far translation", transform(far), far});
    v.push_back({"rotation", transform(turn), turn});
    v.push_back({"mirror", transform(mirror), mirror});
    v.push_back({"permutation", shuffle, AcGeMatrix3d::kIdentity});
    v.push_back({"reversal", reverse, AcGeMatrix3d::kIdentity});
    v.push_back({"all at once",
                 [=](CArray<CGeBorder>& b, std::mt19937& rng) {
                     transform(all)(b, rng);
                     shuffle(b, rng);
                     reverse(b, rng);
                 },
                 all});
    return v;
}

std::vector<PlanCase> AllPlans() { return ReadPlanFolder(std::string(VX_TEST_DATA_DIR) + "/geometry"); }

class PlanInvariance : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanInvariance, SameAreasAndPicks)
{
    const PlanCase& pc = GetParam();
    // Kept alive through the whole loop, as each variant's picks are also asked of this unedited
    // plan.
    CAreaAnalyseOpr base(pc.tol);
    ASSERT_EQ(base.Build(pc.borders), 1);
    CArray<CGeArea> want;
    base.GetAreas(want);
    // A fixed seed repeats the same shuffles on each run; the variants draw from it in turn, so
    // their order matters.
    std::mt19937 rng(7);
    for (const Variant& v : Variants()) {
        SCOPED_TRACE(v.name);
        // Each variant starts from the plan as read, so edits do not pile up.
        CArray<CGeBorder> b = pc.borders;
        v.edit(b, rng);
        CAreaAnalyseOpr opr(pc.tol);
        ASSERT_EQ(opr.Build(b), 1);
        CArray<CGeArea> got;
        opr.GetAreas(got);
        std::string why;
        EXPECT_TRUE(SameAreas(SortedAreas(got), SortedAreas(want), 1e-9, 1e-3, &why)) << why;
        EXPECT_TRUE(RingsWellFormed(got, 1e-9, &why)) << why;
        for (const Pick& p : pc.picks) {
            CGeArea o1, o2;
            CArray<CGeArea> i1, i2;
            const int f1 = base.GetBoundArea(AcGePoint3d(p.x, p.y, 0), o1, i1);
            const int f2 = opr.GetBoundArea(v.m * AcGePoint3d(p.x, p.y, 0), o2, i2);
            // A pick may find no region, but then it must find none in both plans; areas and
            // islands are compared only after a hit.
            ASSERT_EQ(f1, f2) << "pick " << p.x << "," << p.y;
            if (f1) {
                // The slack grows with the region: an area of 1e7 may differ by 0.01 + 0.001.
                EXPECT_NEAR(o1.GetArea(), o2.GetArea(), 1e-9 * o1.GetArea() + 1e-3);
                EXPECT_EQ(i1.GetSize(), i2.GetSize());
            }
        }
    }
}

std::string CaseName(const ::testing::TestParamInfo<PlanCase>& info) { return CaseTestName(info.param); }

INSTANTIATE_TEST_SUITE_P(Plans, PlanInvariance, ::testing::ValuesIn(AllPlans()), CaseName);
INSTANTIATE_TEST_SUITE_P(Polygonize, PlanInvariance,
                         ::testing::ValuesIn(ReadPlanFolder(std::string(VX_TEST_DATA_DIR) + "/geometry/polygonize")),
                         CaseName);

// Random plans of rooms with straight and curved walls, free walls and
// arcs, on a coarse lattice so that nothing lies within the tolerance of
// something it does not touch.
CArray<CGeBorder> RandomArcPlan(unsigned seed)
{
    std::mt19937 rng(seed);
    // Whole multiples of 500, both ends included: lat(2, 8) gives 1000 to 4000.
    auto lat = [&](int lo, int hi) { return 500.0 * std::uniform_int_distribution<int>(lo, hi)(rng); };
    // A bulge is the tangent of a quarter of the arc's angle, its sign the side: 1.0 is a half
    // circle, 1.5 about 225 degrees. Zero stands twice, so two draws in seven are straight.
    const double bulges[] = {0.0, 0.0, 0.25, -0.4, 1.0, -1.0, 1.5};
    auto bulge = [&] { return bulges[std::uniform_int_distribution<int>(0, 6)(rng)]; };
    CArray<CGeBorder> b;
    const int rooms = 3 + static_cast<int>(seed % 6);
    for (int r = 0; r < rooms; ++r) {
        const double x = lat(0, 20), y = lat(0, 20), w = lat(2, 8), h = lat(2, 8);
        const AcGePoint3d p[4] = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
        // Only the side at x + w can curve; its ends stay on the lattice, so the room remains
        // closed.
        for (int k = 0; k < 4; ++k)
            b.Add(CGeBorder(p[k], p[(k + 1) % 4], k == 1 ? bulge() : 0.0));
    }
    for (int k = 0; k < 6; ++k) {
        const double x = lat(0, 24), y = lat(0, 24);
        // The extra 250 keeps the two ends apart: the x step is a multiple of 500 plus 250, never
        // zero, even when the y step is.
        b.Add(CGeBorder(AcGePoint3d(x, y, 0), AcGePoint3d(x + lat(-6, 6) + 250, y + lat(-6, 6), 0), bulge()));
    }
    // A circle now and then.
    if (seed % 3 == 0) {
        const double cx = lat(2, 20), cy = lat(2, 20), r = lat(1, 4);
        // Two half circles with the same bulge, run there and back, close into a full circle.
        b.Add(CGeBorder(AcGePoint3d(cx - r, cy, 0), AcGePoint3d(cx + r, cy, 0), 1.0));
        b.Add(CGeBorder(AcGePoint3d(cx + r, cy, 0), AcGePoint3d(cx - r, cy, 0), 1.0));
    }
    // Tags count from 1, so the test finds the source by subtracting 1, and a tag of 0 fails its
    // range check.
    for (int i = 0; i < static_cast<int>(b.GetSize()); ++i)
        b[i].SetTag2(i + 1);
    return b;
}

class RandomArcPlans : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomArcPlans, InvariantAndConsistent)
{
    const CArray<CGeBorder> plan = RandomArcPlan(GetParam());
    CAreaAnalyseOpr base(1.0);
    ASSERT_EQ(base.Build(plan), 1);
    CArray<CGeArea> want;
    CArray<CGeAreaArray> islands;
    base.GetAreas(want, islands);
    std::string why;
    ASSERT_TRUE(RingsWellFormed(want, 1e-9, &why)) << why;

    // Every border of a ring lies on the input border whose tags it carries
    // (within the tolerance: snapping moves nodes).
    for (const CGeArea& a : want)
        for (const CGeBorder& e : a.GetBorders()) {
            const std::int64_t src = e.GetTag2() - 1;
            ASSERT_GE(src, 0);
            ASSERT_LT(src, plan.GetSize());
            EXPECT_TRUE(plan[src].IsBorderOn(e, 1.0)) << "border from input " << src;
        }

    // The region around a point inside a face without islands is that face.
    for (int i = 0; i < static_cast<int>(want.GetSize()); ++i) {
        // In a face with islands the inner point could fall inside an island, where the answer
        // would be another region.
        if (islands[i].GetSize() > 0)
            continue;
        AcGePoint3d p;
        // Points within two tolerances of the outline are passed over, as snapping could blur
        // which side they are on.
        if (!want[i].GetInnerPoint(p) || want[i].IsPtOn(p, 2.0))
            continue;
        CGeArea outer;
        CArray<CGeArea> isl;
        ASSERT_EQ(base.GetBoundArea(p, outer, isl), 1);
        EXPECT_NEAR(outer.GetArea(), want[i].GetArea(), 1e-9 * want[i].GetArea());
    }

    std::mt19937 rng(GetParam());
    for (const Variant& v : Variants()) {
        SCOPED_TRACE(v.name);
        CArray<CGeBorder> b = plan;
        v.edit(b, rng);
        CAreaAnalyseOpr opr(1.0);
        ASSERT_EQ(opr.Build(b), 1);
        CArray<CGeArea> got;
        opr.GetAreas(got);
        EXPECT_TRUE(SameAreas(SortedAreas(got), SortedAreas(want), 1e-9, 1e-3, &why)) << why;
    }
}

// The upper end is excluded: seeds 1 to 200, of which the 66 multiples of 3 include a circle.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomArcPlans, ::testing::Range(1u, 201u));

} // namespace
