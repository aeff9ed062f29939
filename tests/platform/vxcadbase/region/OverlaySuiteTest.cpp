// Hand-made overlay cases (tests/data/geometry/overlay/*.overlay): two
// simple straight-edged rings each, touching, nested, identical, sharing
// collinear edges, crossing, slivers and near-coincident edges, far from
// the origin, spikes in concave parts, combs. A file gives each case's
// rings and, for A ∩ B, A ∪ B, A − B and B − A, the number of rings
// (shells and holes) and the area GEOS answers. At run time GEOS must still
// answer those, and our booleans must answer GEOS's region, exactly, or
// within the tolerance where the case says MODE tolerance (the rule is in
// BooleanGeosCheck.h), with the area identities on every case.
//
// Format: CASE name / A x y x y ... / B x y ... / [MODE exact|tolerance] /
// [TOL t] / INTERSECTION n area / UNION n area / A-B n area / B-A n area /
// END; '#' starts a comment.
#include "BooleanGeosCheck.h"
#include "RegionPlanFile.h"

#include "vxcadbase/GePrecision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

using vxtest::Pts;

struct Expected {
    int rings = -1;
    double area = 0;
};

struct OverlayCase {
    std::string where; // file:line of CASE
    std::string name;
    Pts a, b;
    bool exact = true;
    double tol = GePrecision::kExactTol;
    Expected ops[4]; // A ∩ B, A ∪ B, A − B, B − A
};

void PrintTo(const OverlayCase& c, std::ostream* os) { *os << c.where << " " << c.name; }

const char* const kOpKeys[4] = {"INTERSECTION", "UNION", "A-B", "B-A"};

std::vector<OverlayCase> ReadFile(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    const std::string file = std::filesystem::path(path).filename().string();
    std::vector<OverlayCase> cases;
    OverlayCase cur;
    bool open = false;
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        throw std::runtime_error(file + ":" + std::to_string(lineNo) + ": " + what);
    };
    while (std::getline(in, line)) {
        ++lineNo;
        line = line.substr(0, line.find('#'));
        std::istringstream ls(line);
        std::string key;
        if (!(ls >> key))
            continue;
        if (key == "CASE") {
            if (open)
                fail("CASE inside a case");
            cur = OverlayCase();
            cur.where = file + ":" + std::to_string(lineNo);
            std::getline(ls >> std::ws, cur.name);
            open = true;
            continue;
        }
        if (!open)
            fail("'" + key + "' outside a case");
        if (key == "A" || key == "B") {
            Pts& p = key == "A" ? cur.a : cur.b;
            double x, y;
            while (ls >> x >> y)
                p.push_back({x, y});
            if (p.size() < 3)
                fail("a ring needs three vertices");
        } else if (key == "MODE") {
            std::string m;
            ls >> m;
            if (m != "exact" && m != "tolerance")
                fail("MODE is exact or tolerance");
            cur.exact = m == "exact";
        } else if (key == "TOL") {
            if (!(ls >> cur.tol) || !(cur.tol > 0))
                fail("bad TOL");
        } else if (key == "END") {
            for (int k = 0; k < 4; ++k)
                if (cur.ops[k].rings < 0)
                    fail(std::string("missing ") + kOpKeys[k]);
            cases.push_back(cur);
            open = false;
        } else {
            const auto* it = std::find(std::begin(kOpKeys), std::end(kOpKeys), key);
            if (it == std::end(kOpKeys))
                fail("unknown key '" + key + "'");
            Expected& e = cur.ops[it - std::begin(kOpKeys)];
            if (!(ls >> e.rings >> e.area))
                fail("expected: rings area");
        }
    }
    if (open)
        fail("missing END");
    return cases;
}

std::vector<OverlayCase> AllCases()
{
    std::vector<OverlayCase> all;
    for (const std::string& f : regiontest::FilesOfFolder(std::string(VX_TEST_DATA_DIR) + "/geometry/overlay", ".overlay")) {
        const auto cs = ReadFile(f);
        all.insert(all.end(), cs.begin(), cs.end());
    }
    return all;
}

class OverlaySuite : public ::testing::TestWithParam<OverlayCase> {};

TEST_P(OverlaySuite, AsGeosWithTheIdentities)
{
    const OverlayCase& c = GetParam();
    SCOPED_TRACE(c.where + " " + c.name);
    vxtest::Geos geos;
    // The file's numbers are GEOS's: a reference that moved is noticed.
    GEOSGeometry* ga = geos.Polygon(c.a);
    GEOSGeometry* gb = geos.Polygon(c.b);
    GEOSGeometry* ref[4] = {GEOSIntersection_r(geos.h(), ga, gb), GEOSUnion_r(geos.h(), ga, gb),
                            GEOSDifference_r(geos.h(), ga, gb), GEOSDifference_r(geos.h(), gb, ga)};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(kOpKeys[k]);
        ASSERT_NE(nullptr, ref[k]);
        double area = 0;
        int rings = 0;
        geos.Measure(ref[k], area, rings);
        EXPECT_EQ(c.ops[k].rings, rings);
        EXPECT_NEAR(c.ops[k].area, area, 1e-9 * std::max(1.0, area));
        GEOSGeom_destroy_r(geos.h(), ref[k]);
    }
    GEOSGeom_destroy_r(geos.h(), ga);
    GEOSGeom_destroy_r(geos.h(), gb);
    vxtest::ExpectBooleansAsGeos(geos, c.a, c.b, c.tol,
                                 c.exact ? vxtest::GeosAgreement::kExact : vxtest::GeosAgreement::kWithinTolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlaySuite, ::testing::ValuesIn(AllCases()));

} // namespace
