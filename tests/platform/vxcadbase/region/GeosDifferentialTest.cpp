// Differential test of the region finder against GEOS (noding by unary
// union, then polygonize) on seeded random straight-wall plans.
//
// The plans are drawn on a 100 mm lattice with walls of slopes 0, infinite,
// +-1, +-2 and +-1/2, so vertices and crossings that differ lie far apart
// compared with the tolerance (no snapping decides anything), while T
// joints, X joints, collinear overlaps, duplicates, dangles, cut edges and
// islands all occur. Both sides must find the same faces: the same outer
// areas (within 1e-9 relative), the same islands, and around a point inside
// each GEOS face the same region.
#include "RegionPlanFile.h"

#include "vxcadbase/CAreaAnalyseOpr.h"

#include <geos_c.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

struct Segment {
    double x0, y0, x1, y1;
};

std::vector<Segment> RandomPlan(unsigned seed, int rooms, int walls)
{
    std::mt19937 rng(seed);
    auto lattice = [&](int lo, int hi) { return 100.0 * std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<Segment> segs;
    auto addSeg = [&](Segment s) {
        if (std::uniform_int_distribution<int>(0, 1)(rng))
            s = {s.x1, s.y1, s.x0, s.y0};
        segs.push_back(s);
    };
    for (int r = 0; r < rooms; ++r) {
        const double x = lattice(0, 80), y = lattice(0, 80);
        const double w = lattice(2, 30), h = lattice(2, 30);
        addSeg({x, y, x + w, y});
        addSeg({x + w, y, x + w, y + h});
        addSeg({x + w, y + h, x, y + h});
        addSeg({x, y + h, x, y});
    }
    static const int dirs[8][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}, {2, 1}, {1, 2}, {2, -1}, {1, -2}};
    for (int k = 0; k < walls; ++k) {
        const double x = lattice(0, 100), y = lattice(0, 100);
        const int* d = dirs[std::uniform_int_distribution<int>(0, 7)(rng)];
        const double len = std::uniform_int_distribution<int>(1, 20)(rng);
        addSeg({x, y, x + 100.0 * d[0] * len, y + 100.0 * d[1] * len});
    }
    // Duplicates and collinear overlaps of walls already drawn.
    const size_t n = segs.size();
    for (size_t k = 0; k < n / 6; ++k) {
        const Segment s = segs[std::uniform_int_distribution<size_t>(0, n - 1)(rng)];
        const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
        switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
        case 0:
            addSeg(s);
            break;
        case 1:
            addSeg({s.x0 + dx / 2, s.y0 + dy / 2, s.x1 + dx / 2, s.y1 + dy / 2});
            break;
        default:
            addSeg({s.x0 + dx / 4, s.y0 + dy / 4, s.x1 - dx / 4, s.y1 - dy / 4});
            break;
        }
    }
    std::shuffle(segs.begin(), segs.end(), rng);
    return segs;
}

struct GeosFace {
    double outerArea;
    int holes;
    double px, py; // a point inside the face
};

class Geos {
public:
    Geos() : m_ctx(GEOS_init_r()) {}
    ~Geos() { GEOS_finish_r(m_ctx); }
    Geos(const Geos&) = delete;
    Geos& operator=(const Geos&) = delete;

    std::vector<GeosFace> Faces(const std::vector<Segment>& segs)
    {
        std::vector<GEOSGeometry*> lines;
        for (const Segment& s : segs) {
            GEOSCoordSequence* cs = GEOSCoordSeq_create_r(m_ctx, 2, 2);
            GEOSCoordSeq_setXY_r(m_ctx, cs, 0, s.x0, s.y0);
            GEOSCoordSeq_setXY_r(m_ctx, cs, 1, s.x1, s.y1);
            lines.push_back(GEOSGeom_createLineString_r(m_ctx, cs));
        }
        GEOSGeometry* multi =
            GEOSGeom_createCollection_r(m_ctx, GEOS_MULTILINESTRING, lines.data(), static_cast<unsigned>(lines.size()));
        GEOSGeometry* noded = GEOSUnaryUnion_r(m_ctx, multi);
        const GEOSGeometry* arr[1] = {noded};
        GEOSGeometry* polys = GEOSPolygonize_r(m_ctx, arr, 1);
        std::vector<GeosFace> faces;
        const int n = GEOSGetNumGeometries_r(m_ctx, polys);
        for (int i = 0; i < n; ++i) {
            const GEOSGeometry* p = GEOSGetGeometryN_r(m_ctx, polys, i);
            const GEOSGeometry* ext = GEOSGetExteriorRing_r(m_ctx, p);
            GeosFace f;
            f.outerArea = RingArea(ext);
            // Where a face's boundary touches itself at a point, GEOS makes
            // a hole touching the shell, as the finder does.
            f.holes = GEOSGetNumInteriorRings_r(m_ctx, p);
            GEOSGeometry* pt = GEOSPointOnSurface_r(m_ctx, p);
            GEOSGeomGetX_r(m_ctx, pt, &f.px);
            GEOSGeomGetY_r(m_ctx, pt, &f.py);
            GEOSGeom_destroy_r(m_ctx, pt);
            // GEOS's floating-point noding leaves zero-area slivers where
            // three walls nearly meet; lattice plans have no real face
            // below 100 mm2.
            if (f.outerArea > 1.0)
                faces.push_back(f);
        }
        GEOSGeom_destroy_r(m_ctx, polys);
        GEOSGeom_destroy_r(m_ctx, noded);
        GEOSGeom_destroy_r(m_ctx, multi);
        return faces;
    }

private:
    double RingArea(const GEOSGeometry* ring)
    {
        GEOSGeometry* poly = GEOSGeom_createPolygon_r(m_ctx, GEOSGeom_clone_r(m_ctx, ring), nullptr, 0);
        double a = 0;
        GEOSArea_r(m_ctx, poly, &a);
        GEOSGeom_destroy_r(m_ctx, poly);
        return a;
    }

    GEOSContextHandle_t m_ctx;
};

CArray<CGeBorder> ToBorders(const std::vector<Segment>& segs, double ox = 0, double oy = 0)
{
    CArray<CGeBorder> b;
    for (const Segment& s : segs)
        b.Add(CGeBorder(AcGePoint3d(s.x0 + ox, s.y0 + oy, 0), AcGePoint3d(s.x1 + ox, s.y1 + oy, 0), 0.0));
    return b;
}

class GeosDifferential : public ::testing::TestWithParam<unsigned> {};

TEST_P(GeosDifferential, SameFacesAsGeos)
{
    const unsigned seed = GetParam();
    const int rooms = 2 + static_cast<int>(seed % 7) * 3;
    const int walls = 5 + static_cast<int>(seed % 5) * 12;
    const std::vector<Segment> segs = RandomPlan(seed, rooms, walls);
    Geos geos;
    const std::vector<GeosFace> ref = geos.Faces(segs);

    // Near the origin and far from it.
    for (double offset : {0.0, 1e7}) {
        SCOPED_TRACE("offset " + std::to_string(offset));
        CAreaAnalyseOpr opr(1e-3);
        ASSERT_EQ(opr.Build(ToBorders(segs, offset, -offset)), 1);
        CArray<CGeArea> areas;
        CArray<CGeAreaArray> islands;
        opr.GetAreas(areas, islands);
        ASSERT_EQ(static_cast<size_t>(areas.GetSize()), ref.size()) << "seed " << seed;

        std::vector<double> ours, theirs;
        std::vector<int> ourHoles, theirHoles;
        for (int i = 0; i < static_cast<int>(areas.GetSize()); ++i) {
            ours.push_back(areas[i].GetArea());
            ourHoles.push_back(static_cast<int>(islands[i].GetSize()));
        }
        for (const GeosFace& f : ref) {
            theirs.push_back(f.outerArea);
            theirHoles.push_back(f.holes);
        }
        std::sort(ours.begin(), ours.end());
        std::sort(theirs.begin(), theirs.end());
        std::sort(ourHoles.begin(), ourHoles.end());
        std::sort(theirHoles.begin(), theirHoles.end());
        std::string why;
        EXPECT_TRUE(regiontest::SameAreas(ours, theirs, 1e-9, 0.0, &why)) << "seed " << seed << ": " << why;
        EXPECT_EQ(ourHoles, theirHoles) << "seed " << seed;

        // Face by face: the region around a point inside each GEOS face.
        for (const GeosFace& f : ref) {
            CGeArea outer;
            CArray<CGeArea> isl;
            ASSERT_EQ(opr.GetBoundArea(AcGePoint3d(f.px + offset, f.py - offset, 0), outer, isl), 1)
                << "seed " << seed << " at " << f.px << "," << f.py;
            EXPECT_NEAR(outer.GetArea(), f.outerArea, 1e-9 * f.outerArea) << "seed " << seed;
            EXPECT_EQ(static_cast<int>(isl.GetSize()), f.holes) << "seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeosDifferential, ::testing::Range(1u, 301u));

} // namespace
