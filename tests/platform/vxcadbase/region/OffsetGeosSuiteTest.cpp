// The offset of closed outlines on a table of hand-made shapes
// (tests/data/geometry/offset/*.offset), against the expected ring counts
// and areas of the table and against GEOS's mitre buffer
// (GEOSBufferWithParams_r, mitre joins, a mitre limit that never bevels).
//
// Each shape is moved by a few distances outward and inward, as written
// and moved 10^6 mm away. The result is the moved region cleaned by the
// positive winding rule: every piece (a waist that splits gives two), the
// holes an outward move closes round a bay, nothing of the inverted loops.
// Every ring must be simple (CheckLegal), the pieces turn as the input and
// the holes the other way.
//
// File format (# starts a comment):
//   CASE <name>
//   RING x0 y0 x1 y1 ...          one closed straight-edged outline
//   OFFSET d rings area           move outward by d (inward when negative):
//                                 rings (pieces and holes) and net area
//   END
// The shapes have no corner sharper than the parallel angle of the offset
// (0.087 rad), which it joins by a connecting edge where GEOS keeps a
// mitre; the test refuses such a shape.
#include "OffsetGeosCheck.h"
#include "RegionPlanFile.h"

#include "vxcadbase/CMovePoly.h"
#include "vxcadbase/GePrecision.h"

#include "acdb/AcDbPolyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Expect {
    double d = 0;
    int rings = 0;
    double area = 0;
};

struct OffsetCase {
    std::string name;
    std::vector<AcGePoint2d> ring;
    std::vector<Expect> offsets;
};

void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }

std::vector<OffsetCase> ReadCases()
{
    std::vector<OffsetCase> all;
    for (const std::string& f : regiontest::FilesOfFolder(std::string(VX_TEST_DATA_DIR) + "/geometry/offset", ".offset")) {
        std::ifstream in(f);
        std::string line;
        OffsetCase cur;
        bool open = false;
        while (std::getline(in, line)) {
            line = line.substr(0, line.find('#'));
            std::istringstream ls(line);
            std::string key;
            if (!(ls >> key))
                continue;
            if (key == "CASE") {
                std::getline(ls >> std::ws, cur.name);
                open = true;
            } else if (key == "RING") {
                double x, y;
                while (ls >> x >> y)
                    cur.ring.emplace_back(x, y);
            } else if (key == "OFFSET") {
                Expect e;
                if (!(ls >> e.d >> e.rings >> e.area))
                    throw std::runtime_error(f + ": bad OFFSET line in " + cur.name);
                cur.offsets.push_back(e);
            } else if (key == "END") {
                if (!open || cur.ring.size() < 3 || cur.offsets.empty())
                    throw std::runtime_error(f + ": incomplete case " + cur.name);
                all.push_back(cur);
                cur = OffsetCase();
                open = false;
            } else {
                throw std::runtime_error(f + ": unknown line " + line);
            }
        }
    }
    return all;
}

class OffsetSuite : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetSuite, PiecesAndHolesAsTheTableAndGeos)
{
    const OffsetCase& c = GetParam();
    ASSERT_GT(vxtest::SharpestCorner(c.ring), GePrecision::kParallelAngle) << "a corner the offset does not mitre";
    const bool ccw = vxtest::AreaOf(c.ring).GetSignedArea() > 0;
    const vxtest::Geos geos;
    for (double shift : {0.0, 1e6}) {
        SCOPED_TRACE(shift == 0 ? "near the origin" : "10^6 mm away");
        std::vector<AcGePoint2d> ring = c.ring;
        for (AcGePoint2d& p : ring)
            p.set(p.x + shift, p.y + shift);
        AcDbPolyline pl;
        for (size_t k = 0; k < ring.size(); ++k)
            pl.addVertexAt(static_cast<unsigned>(k), ring[k]);
        pl.setClosed(true);
        for (const Expect& e : c.offsets) {
            SCOPED_TRACE("offset " + std::to_string(e.d));
            // Positive per-edge offsets move to the right: outward on a
            // counter-clockwise ring.
            AcArray<double> offsets;
            for (size_t k = 0; k < ring.size(); ++k)
                offsets.append(ccw ? e.d : -e.d);
            CArray<CGeArea> pieces, holes;
            const bool made = CMovePoly::MovePolyClosed(pl, offsets, pieces, &holes);
            EXPECT_EQ(made, !pieces.IsEmpty());
            double area = 0;
            for (const CGeArea& r : pieces) {
                EXPECT_TRUE(r.CheckLegal(GePrecision::kExactTol));
                EXPECT_EQ(ccw, r.GetSignedArea() > 0) << "a piece turned against the input";
                area += r.GetArea();
            }
            for (const CGeArea& r : holes) {
                EXPECT_TRUE(r.CheckLegal(GePrecision::kExactTol));
                EXPECT_EQ(ccw, r.GetSignedArea() < 0) << "a hole turned as the input";
                area -= r.GetArea();
            }
            const int rings = static_cast<int>(pieces.GetSize() + holes.GetSize());
            double refArea = 0;
            int refRings = 0;
            GEOSGeometry* g = geos.Polygon(ring);
            GEOSGeometry* r = vxtest::MitreBuffer(geos, g, e.d);
            geos.Measure(r, refArea, refRings);
            GEOSGeom_destroy_r(geos.h(), r);
            GEOSGeom_destroy_r(geos.h(), g);
            const double bound = 1e-6 * std::max(1.0, e.area);
            EXPECT_EQ(e.rings, rings);
            EXPECT_NEAR(e.area, area, bound);
            EXPECT_EQ(refRings, rings) << "GEOS";
            EXPECT_NEAR(refArea, area, bound) << "GEOS";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OffsetSuite, ::testing::ValuesIn(ReadCases()),
                         [](const ::testing::TestParamInfo<OffsetCase>& info) {
                             std::string n = std::to_string(info.index) + "_";
                             for (char ch : info.param.name)
                                 n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

} // namespace
