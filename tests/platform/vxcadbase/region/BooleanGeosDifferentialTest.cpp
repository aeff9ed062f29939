// Differential test of the area booleans and the closed-polyline offset
// against GEOS (GEOSIntersection_r, GEOSUnion_r, GEOSDifference_r,
// GEOSBuffer_r with mitre joins) on seeded straight-edged rings on a 100 mm
// lattice: rectangles, triangles, L shapes and stars, placed to overlap,
// touch along edges, nest or share collinear edges, near the origin and
// 10^6 mm away. A boolean answers the same area and ring count as GEOS, or
// failure; never success with rings missing. When all three answer, the
// area identities hold. An offset that GEOS gives as one simple ring and
// ours as a simple ring has GEOS's area.
#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/CMovePoly.h"
#include "vxcadbase/GePrecision.h"

#include "acdb/AcDbPolyline.h"

#include <geos_c.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using Pts = std::vector<AcGePoint2d>;

// A counter-clockwise ring of one of the shapes, at (x, y).
Pts Shape(std::mt19937& rng, double x, double y)
{
    auto u = [&](int lo, int hi) { return 100.0 * std::uniform_int_distribution<int>(lo, hi)(rng); };
    const double w = u(2, 20), h = u(2, 20);
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
    case 0:
        return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    case 1:
        return {{x, y}, {x + w, y}, {x + u(0, 20), y + h}};
    case 2: { // L shape
        const double a = u(1, 1) + std::floor(w / 200) * 100, b = u(1, 1) + std::floor(h / 200) * 100;
        return {{x, y}, {x + w, y}, {x + w, y + b}, {x + a, y + b}, {x + a, y + h}, {x, y + h}};
    }
    default: { // a concave star of eight points
        const double cx = x + w / 2, cy = y + h / 2;
        Pts p;
        for (int k = 0; k < 8; ++k) {
            const double ang = k * M_PI / 4;
            const double r = (k % 2 ? 0.25 : 0.5);
            p.push_back({std::round(cx + r * w * std::cos(ang)), std::round(cy + r * h * std::sin(ang))});
        }
        return p;
    }
    }
}

CGeArea Area(const Pts& p)
{
    CGeBorderArray bs;
    for (size_t k = 0; k < p.size(); ++k)
        bs.Add(CGeBorder(AcGePoint3d(p[k].x, p[k].y, 0), AcGePoint3d(p[(k + 1) % p.size()].x, p[(k + 1) % p.size()].y, 0)));
    return CGeArea(bs);
}

class Geos {
public:
    Geos() : m_h(GEOS_init_r()) {}
    ~Geos() { GEOS_finish_r(m_h); }
    GEOSGeometry* Polygon(const Pts& p) const
    {
        GEOSCoordSequence* s = GEOSCoordSeq_create_r(m_h, static_cast<unsigned>(p.size() + 1), 2);
        for (size_t k = 0; k <= p.size(); ++k) {
            GEOSCoordSeq_setX_r(m_h, s, static_cast<unsigned>(k), p[k % p.size()].x);
            GEOSCoordSeq_setY_r(m_h, s, static_cast<unsigned>(k), p[k % p.size()].y);
        }
        return GEOSGeom_createPolygon_r(m_h, GEOSGeom_createLinearRing_r(m_h, s), nullptr, 0);
    }
    // Area and number of rings (shells and holes) of a result.
    void Measure(const GEOSGeometry* g, double& area, int& rings) const
    {
        GEOSArea_r(m_h, g, &area);
        rings = 0;
        for (int i = 0; i < GEOSGetNumGeometries_r(m_h, g); ++i) {
            const GEOSGeometry* part = GEOSGetGeometryN_r(m_h, g, i);
            if (GEOSGeomTypeId_r(m_h, part) != GEOS_POLYGON)
                continue;
            double a = 0;
            GEOSArea_r(m_h, part, &a);
            if (a > 0)
                rings += 1 + GEOSGetNumInteriorRings_r(m_h, part);
        }
    }
    GEOSContextHandle_t h() const { return m_h; }

private:
    GEOSContextHandle_t m_h;
};

double NetArea(const CGeAreaArray& rings)
{
    double s = 0;
    for (const CGeArea& r : rings)
        s += r.GetSignedArea();
    return s;
}

class BooleanGeosDifferential : public ::testing::TestWithParam<unsigned> {};

TEST_P(BooleanGeosDifferential, SameAreasAndRingsAsGeosOrFailure)
{
    const unsigned seed = GetParam();
    std::mt19937 rng(seed);
    const double base = seed % 4 == 0 ? 1e6 : 0.0;
    const Pts pa = Shape(rng, base, base);
    // b overlaps, touches, nests in or lies beside a, on the same lattice.
    const double dx = 100.0 * std::uniform_int_distribution<int>(-10, 20)(rng);
    const double dy = 100.0 * std::uniform_int_distribution<int>(-10, 20)(rng);
    const Pts pb = Shape(rng, base + dx, base + dy);
    const CGeArea a = Area(pa), b = Area(pb);

    Geos geos;
    GEOSGeometry* ga = geos.Polygon(pa);
    GEOSGeometry* gb = geos.Polygon(pb);
    ASSERT_TRUE(GEOSisValid_r(geos.h(), ga) && GEOSisValid_r(geos.h(), gb));
    struct Op {
        const char* name;
        int (*ours)(const CGeArea&, const CGeArea&, CGeAreaArray&, double);
        GEOSGeometry* (*ref)(GEOSContextHandle_t, const GEOSGeometry*, const GEOSGeometry*);
    } ops[] = {{"intersection", AreaOpr::IntersectArea, GEOSIntersection_r},
               {"union", AreaOpr::UnionArea, GEOSUnion_r},
               {"difference", AreaOpr::SubtractArea, GEOSDifference_r}};
    double got[3] = {0, 0, 0};
    bool answered[3] = {false, false, false};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(ops[k].name);
        CGeAreaArray rings;
        answered[k] = ops[k].ours(a, b, rings, 1e-6) == 1;
        GEOSGeometry* r = ops[k].ref(geos.h(), ga, gb);
        ASSERT_NE(nullptr, r);
        double refArea = 0;
        int refRings = 0;
        geos.Measure(r, refArea, refRings);
        GEOSGeom_destroy_r(geos.h(), r);
        if (!answered[k]) {
            EXPECT_TRUE(rings.IsEmpty());
            continue;
        }
        got[k] = NetArea(rings);
        EXPECT_NEAR(refArea, got[k], 1e-6 * std::max(1.0, refArea));
        EXPECT_EQ(refRings, static_cast<int>(rings.GetSize()));
    }
    if (answered[0] && answered[2]) { // area(A∩B) + area(A−B) = area(A)
        EXPECT_NEAR(a.GetArea(), got[0] + got[2], 1e-6 * a.GetArea());
    }
    if (answered[0] && answered[1]) { // area(A∪B) + area(A∩B) = area(A) + area(B)
        EXPECT_NEAR(a.GetArea() + b.GetArea(), got[0] + got[1], 1e-6 * (a.GetArea() + b.GetArea()));
    }

    // Offsets of a: outward and inward by a mitre of the same distance. A
    // corner sharper than the parallel angle counts as turning back and is
    // joined by a connecting edge instead of a mitre (by design), so only
    // rings without such corners are compared with GEOS's mitre.
    double sharpest = M_PI;
    for (size_t k = 0; k < pa.size(); ++k) {
        const AcGePoint2d& p0 = pa[(k + pa.size() - 1) % pa.size()];
        const AcGePoint2d& p1 = pa[k];
        const AcGePoint2d& p2 = pa[(k + 1) % pa.size()];
        const double turn = std::atan2((p1.x - p0.x) * (p2.y - p1.y) - (p1.y - p0.y) * (p2.x - p1.x),
                                       (p1.x - p0.x) * (p2.x - p1.x) + (p1.y - p0.y) * (p2.y - p1.y));
        sharpest = std::min(sharpest, M_PI - std::fabs(turn));
    }
    const bool mitred = sharpest > GePrecision::kParallelAngle;
    for (double d : {50.0, -20.0}) {
        if (!mitred)
            break;
        SCOPED_TRACE(d);
        AcDbPolyline pl, moved;
        for (size_t k = 0; k < pa.size(); ++k)
            pl.addVertexAt(static_cast<unsigned>(k), pa[k]);
        pl.setClosed(true);
        AcArray<double> offsets;
        for (size_t k = 0; k < pa.size(); ++k)
            offsets.append(d);
        GEOSBufferParams* bp = GEOSBufferParams_create_r(geos.h());
        GEOSBufferParams_setJoinStyle_r(geos.h(), bp, GEOSBUF_JOIN_MITRE);
        GEOSBufferParams_setMitreLimit_r(geos.h(), bp, 1e6);
        GEOSGeometry* r = GEOSBufferWithParams_r(geos.h(), ga, bp, d);
        GEOSBufferParams_destroy_r(geos.h(), bp);
        double refArea = 0;
        int refRings = 0;
        geos.Measure(r, refArea, refRings);
        const bool simple = refRings == 1 && GEOSGetNumGeometries_r(geos.h(), r) == 1;
        GEOSGeom_destroy_r(geos.h(), r);
        if (!CMovePoly::MovePolyClosed(pl, offsets, moved))
            continue; // refused: the caller keeps the input
        CGeArea out;
        ASSERT_TRUE(out.ResignFrom(moved));
        // Where GEOS's answer is one simple ring and ours is simple too, the
        // two are the same outline.
        if (simple && out.CheckLegal(1e-6)) {
            EXPECT_NEAR(refArea, out.GetArea(), 1e-6 * std::max(1.0, refArea));
        }
    }
    GEOSGeom_destroy_r(geos.h(), ga);
    GEOSGeom_destroy_r(geos.h(), gb);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BooleanGeosDifferential, ::testing::Range(1u, 401u));

} // namespace
