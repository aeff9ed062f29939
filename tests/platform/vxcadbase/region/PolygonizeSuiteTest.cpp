// Hand-made line work (tests/data/geometry/polygonize) through the region
// finder and through GEOS's polygonize.
//
// For every case the finder, asked for all faces as the room search asks,
// must give the faces the file expects (count, areas, picked regions) as
// well-formed rings. On straight line work GEOS is the reference: its
// input is noded first (GEOSNode_r), then polygonized, and each polygon's
// shell must be one of the finder's faces with as many holes as that face
// has islands (the finder returns the outer ring; islands are not
// subtracted); the finder's ring around a point inside a GEOS polygon is
// that polygon's shell. Where a case says BYDESIGN the finder differs on
// purpose (it snaps within its tolerance, GEOS does not): there the two
// must still differ, so a mark that no longer holds is noticed, and with a
// tolerance far under every hair the finder must agree with GEOS again, as
// on every straight case. Arcs have no GEOS counterpart: the file's exact
// areas are the reference.
#include "BooleanGeosCheck.h"
#include "RegionPlanFile.h"

#include "vxcadbase/CAreaAnalyseOpr.h"

#include <geos_c.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <utility>

using namespace regiontest;

namespace {

struct Face {
    double area = 0; // of the outer ring
    int holes = 0;
    double px = 0, py = 0; // a point inside the face (GEOS side only)
    double clearance = 0;  // its distance from the face's boundary
    std::vector<AcGePoint2d> shell; // vertices of the outer ring (GEOS side only)
};

bool operator<(const Face& a, const Face& b) { return std::make_pair(a.area, a.holes) < std::make_pair(b.area, b.holes); }

std::string Describe(const std::vector<Face>& faces)
{
    std::ostringstream os;
    os.precision(12);
    for (const Face& f : faces)
        os << " " << f.area << "/" << f.holes;
    return faces.empty() ? " (none)" : os.str();
}

bool SameFaces(const std::vector<Face>& a, const std::vector<Face>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].holes != b[i].holes || std::fabs(a[i].area - b[i].area) > 1e-9 * std::max(a[i].area, b[i].area) + 1e-6)
            return false;
    return true;
}

// A tolerance far under the smallest gap or edge of any case.
constexpr double kFineTol = 1e-3;

// The finder's faces: outer ring areas and island counts, sorted.
std::vector<Face> FacesOf(const CAreaAnalyseOpr& opr)
{
    CArray<CGeArea> areas;
    CArray<CGeAreaArray> islands;
    opr.GetAreas(areas, islands);
    std::vector<Face> faces;
    for (int i = 0; i < static_cast<int>(areas.GetSize()); ++i) {
        Face f;
        f.area = areas[i].GetArea();
        f.holes = static_cast<int>(islands[i].GetSize());
        faces.push_back(f);
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}

bool HasArcs(const PlanCase& pc)
{
    for (const CGeBorder& b : pc.borders)
        if (b.GetBulge() != 0.0)
            return true;
    return false;
}

// GEOS's faces of straight line work: node, then polygonize.
class GeosPolygonizer {
public:
    std::vector<Face> Faces(const CArray<CGeBorder>& borders)
    {
        const GEOSContextHandle_t h = m_geos.h();
        std::vector<GEOSGeometry*> lines;
        for (const CGeBorder& b : borders) {
            GEOSCoordSequence* cs = GEOSCoordSeq_create_r(h, 2, 2);
            GEOSCoordSeq_setXY_r(h, cs, 0, b.GetBeginPt().x, b.GetBeginPt().y);
            GEOSCoordSeq_setXY_r(h, cs, 1, b.GetEndPt().x, b.GetEndPt().y);
            lines.push_back(GEOSGeom_createLineString_r(h, cs));
        }
        GEOSGeometry* multi =
            GEOSGeom_createCollection_r(h, GEOS_MULTILINESTRING, lines.data(), static_cast<unsigned>(lines.size()));
        GEOSGeometry* noded = GEOSNode_r(h, multi);
        const GEOSGeometry* in[1] = {noded};
        GEOSGeometry* polys = GEOSPolygonize_r(h, in, 1);
        std::vector<Face> faces;
        const int n = GEOSGetNumGeometries_r(h, polys);
        for (int i = 0; i < n; ++i) {
            const GEOSGeometry* p = GEOSGetGeometryN_r(h, polys, i);
            if (GEOSisEmpty_r(h, p))
                continue;
            Face f;
            const GEOSCoordSequence* cs = GEOSGeom_getCoordSeq_r(h, GEOSGetExteriorRing_r(h, p));
            unsigned size = 0;
            GEOSCoordSeq_getSize_r(h, cs, &size);
            for (unsigned k = 0; k + 1 < size; ++k) {
                double x = 0, y = 0;
                GEOSCoordSeq_getXY_r(h, cs, k, &x, &y);
                f.shell.push_back(AcGePoint2d(x, y));
            }
            GEOSGeometry* shell = m_geos.Polygon(f.shell);
            GEOSArea_r(h, shell, &f.area);
            GEOSGeom_destroy_r(h, shell);
            f.holes = GEOSGetNumInteriorRings_r(h, p);
            GEOSGeometry* pt = GEOSPointOnSurface_r(h, p);
            GEOSGeomGetX_r(h, pt, &f.px);
            GEOSGeomGetY_r(h, pt, &f.py);
            GEOSGeometry* boundary = GEOSBoundary_r(h, p);
            GEOSDistance_r(h, pt, boundary, &f.clearance);
            GEOSGeom_destroy_r(h, boundary);
            GEOSGeom_destroy_r(h, pt);
            faces.push_back(f);
        }
        GEOSGeom_destroy_r(h, polys);
        GEOSGeom_destroy_r(h, noded);
        GEOSGeom_destroy_r(h, multi);
        std::sort(faces.begin(), faces.end());
        return faces;
    }

    // Area covered by one of the two rings and not the other (straight
    // rings given by their vertices).
    double SymDifferenceArea(const std::vector<AcGePoint2d>& a, const std::vector<AcGePoint2d>& b)
    {
        const GEOSContextHandle_t h = m_geos.h();
        GEOSGeometry* pa = m_geos.Polygon(a);
        GEOSGeometry* pb = m_geos.Polygon(b);
        GEOSGeometry* d = GEOSSymDifference_r(h, pa, pb);
        double area = -1;
        if (d)
            GEOSArea_r(h, d, &area);
        GEOSGeom_destroy_r(h, d);
        GEOSGeom_destroy_r(h, pb);
        GEOSGeom_destroy_r(h, pa);
        return area;
    }

private:
    vxtest::Geos m_geos;
};

std::vector<PlanCase> AllCases() { return ReadPlanFolder(std::string(VX_TEST_DATA_DIR) + "/geometry/polygonize"); }

class PolygonizeSuite : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PolygonizeSuite, AsPlannedAndAsGeos)
{
    const PlanCase& pc = GetParam();
    CAreaAnalyseOpr opr(pc.tol);
    ASSERT_EQ(opr.Build(pc.borders), 1) << opr.GetReport().message;
    EXPECT_EQ(opr.GetReport().droppedFaces, 0);
    EXPECT_TRUE(opr.GetReport().nodingConverged);
    ExpectAsPlanned(pc, opr);

    const std::vector<Face> ours = FacesOf(opr);
    if (HasArcs(pc)) {
        EXPECT_TRUE(pc.byDesign.empty()) << "arc cases are checked against exact areas only";
        return;
    }
    GeosPolygonizer geos;
    const std::vector<Face> theirs = geos.Faces(pc.borders);
    // With a tolerance under every hair of these cases nothing snaps, so
    // any difference at the case's tolerance comes from snapping alone.
    CAreaAnalyseOpr fine(kFineTol);
    ASSERT_EQ(fine.Build(pc.borders), 1) << fine.GetReport().message;
    EXPECT_TRUE(SameFaces(FacesOf(fine), theirs))
        << "at tolerance " << kFineTol << ":" << Describe(FacesOf(fine)) << "\nGEOS:" << Describe(theirs);
    if (!pc.byDesign.empty()) {
        EXPECT_FALSE(SameFaces(ours, theirs)) << "marked BYDESIGN (" << pc.byDesign
                                              << ") but agrees with GEOS:" << Describe(theirs);
        return;
    }
    EXPECT_TRUE(SameFaces(ours, theirs)) << "ours:" << Describe(ours) << "\nGEOS:" << Describe(theirs);
    // Face by face: the region around a point inside each GEOS polygon
    // (where the face is wide enough to hold a point off its borders).
    for (const Face& f : theirs) {
        if (f.clearance <= pc.tol)
            continue;
        CGeArea outer;
        CArray<CGeArea> isl;
        ASSERT_EQ(opr.GetBoundArea(AcGePoint3d(f.px, f.py, 0), outer, isl), 1) << "at " << f.px << "," << f.py;
        EXPECT_NEAR(outer.GetArea(), f.area, 1e-9 * f.area + 1e-6) << "at " << f.px << "," << f.py;
        EXPECT_EQ(static_cast<int>(isl.GetSize()), f.holes) << "at " << f.px << "," << f.py;
        // The same ring, not only the same area.
        std::vector<AcGePoint2d> ring;
        for (int i = 0; i < outer.GetCount(); ++i)
            ring.push_back(AcGePoint2d(outer.GetBorderAt(i).GetBeginPt().x, outer.GetBorderAt(i).GetBeginPt().y));
        EXPECT_LE(geos.SymDifferenceArea(ring, f.shell), 1e-9 * f.area + 1e-6) << "at " << f.px << "," << f.py;
    }
}

// Where ends within the tolerance meet half way, the node must not depend
// on whether a computed crossing of the extended edges came out exactly on
// an end or a rounding step off it: the same plan turned by any angle gives
// the same faces.
TEST(PolygonizeSnapping, FacingCornersMeetHalfWayAtAnyTurn)
{
    CArray<CGeBorder> plan;
    for (const double x0 : {0.0, 1000.4}) {
        const double x1 = x0 == 0.0 ? 1000.0 : 2000.0;
        const AcGePoint3d p[4] = {{x0, 0, 0}, {x1, 0, 0}, {x1, 1000, 0}, {x0, 1000, 0}};
        for (int i = 0; i < 4; ++i)
            plan.Add(CGeBorder(p[i], p[(i + 1) % 4], 0.0));
    }
    for (int k = 0; k < 64; ++k) {
        const double angle = 0.1 * k;
        CArray<CGeBorder> turned = plan;
        for (CGeBorder& b : turned)
            b.TransformBy(AcGeMatrix3d::rotation(angle, AcGeVector3d(0, 0, 1), AcGePoint3d(0, 0, 0)));
        CAreaAnalyseOpr opr;
        ASSERT_EQ(opr.Build(turned), 1);
        CArray<CGeArea> areas;
        opr.GetAreas(areas);
        std::string why;
        EXPECT_TRUE(SameAreas(SortedAreas(areas), {999800.0, 1000200.0}, 1e-9, 1e-6, &why))
            << "turned by " << angle << ": " << why;
    }
}

// Line work just outside the tolerance: ends, crossings and parallel edges
// 1 to 3 tolerances from a wall are not snapped, so the finder must give
// GEOS's faces. Seeded rooms on a 100 mm lattice, each plan with a few
// features placed a random 1 to 3 tolerances off one of its walls: an end
// short of it, an overshoot across it, a line beside it, a triangle with a
// corner next to it. Plans where something comes within the tolerance by
// chance (an end near another border, three lines nearly meeting) are
// drawn again: there the finder snaps by design.
class NearToleranceBand : public ::testing::TestWithParam<unsigned> {};

CArray<CGeBorder> NearBandPlan(unsigned seed, double tol)
{
    std::mt19937 rng(seed);
    auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto whole = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    CArray<CGeBorder> bs;
    auto add = [&](double x0, double y0, double x1, double y1) {
        bs.Add(CGeBorder(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0), 0.0));
    };
    for (int r = whole(1, 4); r > 0; --r) {
        const double x = 100.0 * whole(0, 20), y = 100.0 * whole(0, 20);
        const double w = 100.0 * whole(3, 15), h = 100.0 * whole(3, 15);
        add(x, y, x + w, y);
        add(x + w, y, x + w, y + h);
        add(x + w, y + h, x, y + h);
        add(x, y + h, x, y);
    }
    for (int k = whole(1, 5); k > 0; --k) {
        const CGeBorder s = bs[whole(0, static_cast<int>(bs.GetSize()) - 1)];
        const AcGePoint3d a = s.GetBeginPt(), b = s.GetEndPt();
        const AcGeVector3d u = (b - a).normal(), n(-u.y, u.x, 0);
        const AcGePoint3d p = a + u * (real(0.2, 0.8) * a.distanceTo(b));
        const double side = whole(0, 1) ? 1.0 : -1.0;
        const double d = real(1.001, 3.0) * tol;
        const double turn = real(0.3, 2.8), len = real(200, 900);
        const AcGeVector3d dir = (u * std::cos(turn) + n * std::sin(turn)) * side;
        AcGePoint3d q, e, f;
        switch (whole(0, 3)) {
        case 0: // an end short of the wall
            q = p + n * (side * d);
            e = q + dir * len;
            add(q.x, q.y, e.x, e.y);
            break;
        case 1: // an end past the wall
            q = p - dir * d;
            e = p + dir * len;
            add(q.x, q.y, e.x, e.y);
            break;
        case 2: // a line beside the wall
            q = p + n * (side * d);
            e = q + u * len;
            add(q.x, q.y, e.x, e.y);
            break;
        default: // a triangle with a corner next to the wall
            q = p + n * (side * d);
            e = q + (n * 300 + u * 200) * side;
            f = q + (n * 300 - u * 200) * side;
            add(q.x, q.y, e.x, e.y);
            add(e.x, e.y, f.x, f.y);
            add(f.x, f.y, q.x, q.y);
            break;
        }
    }
    return bs;
}

// No end lies within tol of another border unless it lies on it.
bool EndsClearOfOthers(const CArray<CGeBorder>& bs, double tol)
{
    for (const CGeBorder& x : bs)
        for (const CGeBorder& y : bs)
            if (&x != &y)
                for (const AcGePoint3d& e : {x.GetBeginPt(), x.GetEndPt()}) {
                    const double dist = y.GetClosestDist(e);
                    if (dist > 0.0 && dist <= tol)
                        return false;
                }
    return true;
}

TEST_P(NearToleranceBand, SameFacesAsGeos)
{
    const double tol = CAreaAnalyseOpr::kDefaultTol;
    // Draws again (from the seed) until nothing lies within the tolerance
    // by chance: no end near another border, no GEOS face smaller than the
    // tolerance squared.
    GeosPolygonizer geos;
    CArray<CGeBorder> bs;
    std::vector<Face> theirs;
    for (unsigned attempt = 0;; ++attempt) {
        bs = NearBandPlan(GetParam() * 1000u + attempt, tol);
        if (!EndsClearOfOthers(bs, tol))
            continue;
        theirs = geos.Faces(bs);
        if (std::none_of(theirs.begin(), theirs.end(), [tol](const Face& f) { return f.area < tol * tol; }))
            break;
    }

    CAreaAnalyseOpr opr(tol);
    ASSERT_EQ(opr.Build(bs), 1) << opr.GetReport().message;
    CArray<CGeArea> areas;
    opr.GetAreas(areas);
    std::string why;
    EXPECT_TRUE(RingsWellFormed(areas, 1e-9, &why)) << why;
    const std::vector<Face> ours = FacesOf(opr);
    EXPECT_TRUE(SameFaces(ours, theirs)) << "ours:" << Describe(ours) << "\nGEOS:" << Describe(theirs);
}

INSTANTIATE_TEST_SUITE_P(Seeds, NearToleranceBand, ::testing::Range(1u, 301u));

// The plan with every distinct vertex moved by up to amp in x and y (the
// same move wherever the vertex recurs, so joints stay joints).
CArray<CGeBorder> Jittered(const CArray<CGeBorder>& borders, double amp, std::mt19937& rng)
{
    std::map<std::pair<double, double>, AcGeVector3d> moves;
    auto moved = [&](const AcGePoint3d& p) {
        const auto key = std::make_pair(p.x, p.y);
        auto it = moves.find(key);
        if (it == moves.end()) {
            std::uniform_real_distribution<double> d(-amp, amp);
            const double dx = d(rng), dy = d(rng);
            it = moves.emplace(key, AcGeVector3d(dx, dy, 0)).first;
        }
        return p + it->second;
    };
    CArray<CGeBorder> out;
    for (const CGeBorder& b : borders)
        out.Add(CGeBorder(moved(b.GetBeginPt()), moved(b.GetEndPt()), b.GetBulge()));
    return out;
}

// Snapping places a node from the points within the tolerance of each
// other; which copies of one point come out bit for bit equal is rounding.
// The faces must not depend on it: each case, as drawn and with its
// vertices moved by up to 0.3 (so that ends and edges come within the
// tolerance in new ways), turned by 32 angles gives the faces it gives
// unturned.
TEST_P(PolygonizeSuite, SameFacesTurnedAnyWay)
{
    const PlanCase& pc = GetParam();
    std::mt19937 rng(11);
    for (int variant = 0; variant < 3; ++variant) {
        const CArray<CGeBorder> plan = variant == 0 ? pc.borders : Jittered(pc.borders, 0.3, rng);
        CAreaAnalyseOpr unturned(pc.tol);
        ASSERT_EQ(unturned.Build(plan), 1);
        CArray<CGeArea> want;
        unturned.GetAreas(want);
        std::string why;
        EXPECT_TRUE(RingsWellFormed(want, 1e-9, &why)) << "variant " << variant << ": " << why;
        for (int k = 1; k <= 32; ++k) {
            const double angle = 0.19 * k;
            CArray<CGeBorder> turned = plan;
            for (CGeBorder& b : turned)
                b.TransformBy(AcGeMatrix3d::rotation(angle, AcGeVector3d(0, 0, 1), AcGePoint3d(0, 0, 0)));
            CAreaAnalyseOpr opr(pc.tol);
            ASSERT_EQ(opr.Build(turned), 1);
            CArray<CGeArea> got;
            opr.GetAreas(got);
            EXPECT_TRUE(SameAreas(SortedAreas(got), SortedAreas(want), 1e-9, 1e-6, &why))
                << "variant " << variant << " turned by " << angle << ": " << why;
            EXPECT_TRUE(RingsWellFormed(got, 1e-9, &why)) << "variant " << variant << " turned by " << angle << ": " << why;
        }
    }
}

std::string CaseName(const ::testing::TestParamInfo<PlanCase>& info) { return CaseTestName(info.param); }

INSTANTIATE_TEST_SUITE_P(Cases, PolygonizeSuite, ::testing::ValuesIn(AllCases()), CaseName);

} // namespace
