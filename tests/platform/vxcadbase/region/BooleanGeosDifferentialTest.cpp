// Differential test of the area booleans and the closed-polyline offset
// against GEOS (GEOSIntersection_r, GEOSUnion_r, GEOSDifference_r,
// GEOSBuffer_r with mitre joins) on seeded straight-edged rings on a 100 mm
// lattice: rectangles, triangles, L shapes and stars, placed to overlap,
// touch along edges, nest or share collinear edges, near the origin and
// 10^6 mm away. Every boolean (A ∩ B, A ∪ B, A − B, B − A) answers GEOS's
// region, area and ring count, and the area identities hold. An offset that
// GEOS gives as one simple ring and ours as a simple ring has GEOS's area.
// Then slivers and near-coincident inputs off the lattice, compared within
// the tolerance (see BooleanGeosCheck.h for the rule). Outlines with arcs,
// which GEOS does not have, are checked against exact formulas (below).
#include "BooleanGeosCheck.h"
#include "OffsetGeosCheck.h"

#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/CMovePoly.h"
#include "vxcadbase/GePrecision.h"

#include "acdb/AcDbPolyline.h"

#include <geos_c.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <random>
#include <tuple>
#include <vector>

namespace {

using vxtest::Geos;
using vxtest::NetArea;
using vxtest::Pts;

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

class BooleanGeosDifferential : public ::testing::TestWithParam<unsigned> {};

TEST_P(BooleanGeosDifferential, SameAreasAndRingsAsGeos)
{
    const unsigned seed = GetParam();
    std::mt19937 rng(seed);
    const double base = seed % 4 == 0 ? 1e6 : 0.0;
    const Pts pa = Shape(rng, base, base);
    // b overlaps, touches, nests in or lies beside a, on the same lattice.
    const double dx = 100.0 * std::uniform_int_distribution<int>(-10, 20)(rng);
    const double dy = 100.0 * std::uniform_int_distribution<int>(-10, 20)(rng);
    const Pts pb = Shape(rng, base + dx, base + dy);

    Geos geos;
    vxtest::ExpectBooleansAsGeos(geos, pa, pb, 1e-6, vxtest::GeosAgreement::kExact);

    GEOSGeometry* ga = geos.Polygon(pa);
    // Offsets of a: outward and inward by a mitre of the same distance. A
    // corner sharper than the parallel angle counts as turning back and is
    // joined by a connecting edge instead of a mitre (by design), so only
    // rings without such corners are compared with GEOS's mitre.
    const bool mitred = vxtest::SharpestCorner(pa) > GePrecision::kParallelAngle;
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
        GEOSGeometry* r = vxtest::MitreBuffer(geos, ga, d);
        double refArea = 0;
        int refRings = 0;
        geos.Measure(r, refArea, refRings);
        const bool simple = refRings == 1 && GEOSGetNumGeometries_r(geos.h(), r) == 1;
        GEOSGeom_destroy_r(geos.h(), r);
        // The moved region cleaned by the winding rule: GEOS's area and
        // rings whatever the outline became (split, closed round a hole,
        // gone), every ring simple.
        {
            CArray<CGeArea> pieces, holes;
            double area = 0;
            if (CMovePoly::MovePolyClosed(pl, offsets, pieces, &holes)) {
                for (const CGeArea& p : pieces)
                    area += p.GetArea();
                for (const CGeArea& h : holes)
                    area -= h.GetArea();
                for (const CGeArea& p : pieces)
                    EXPECT_TRUE(p.CheckLegal(GePrecision::kExactTol));
                for (const CGeArea& h : holes)
                    EXPECT_TRUE(h.CheckLegal(GePrecision::kExactTol));
            }
            EXPECT_EQ(refRings, static_cast<int>(pieces.GetSize() + holes.GetSize()));
            EXPECT_NEAR(refArea, area, 1e-6 * std::max(1.0, refArea));
        }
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
}

INSTANTIATE_TEST_SUITE_P(Seeds, BooleanGeosDifferential, ::testing::Range(1u, 401u));

// ---------------------------------------------------------------------------
// Slivers and near-coincident inputs off the lattice, as drawings have them:
// a vertex of one ring 0.5 to 5 tolerances from the other's edge, walls
// drawn over walls a hair apart, a slab edge a hair off a wall face, long
// thin wedges between edges crossing at a tiny angle, and a ring against a
// copy of itself moved by a hair. Each kind is a row of a table; a seed
// draws its sizes and hairs, turns the figure (axis-parallel for half of
// the seeds, as walls mostly are) and places it near 0 or 10^6 to 10^8 mm
// away. Compared with GEOS within the tolerance (BooleanGeosCheck.h).

constexpr double kSliverTol = GePrecision::kExactTol;

struct SliverRand {
    std::mt19937 rng;
    double U(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
    bool Coin() { return std::uniform_int_distribution<int>(0, 1)(rng) == 1; }
    // A hair: lo to hi tolerances, either side.
    double Hair(double lo, double hi) { return (Coin() ? 1 : -1) * U(lo, hi) * kSliverTol; }
};

Pts RectPts(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

struct SliverKind {
    const char* name;
    std::function<std::pair<Pts, Pts>(SliverRand&)> make;
};

const SliverKind kSliverKinds[] = {
    {"a vertex 0.5 to 5 tolerances from the other ring's edge",
     [](SliverRand& r) {
         const double w = r.U(1000, 5000), h = r.U(800, 5000), x0 = r.U(0.2, 0.8) * w, d = r.Hair(0.5, 5);
         const Pts b = r.Coin() ? RectPts(0, 0, w, h) : Pts{{0, 0}, {w, 0}, {w / 2, h}};
         const double half = r.U(50, 0.15 * w), len = r.U(100, 0.4 * h);
         // The tip on the edge from outside, or from inside B.
         const Pts a = r.Coin() ? Pts{{x0, d}, {x0 + half, -len}, {x0 - half, -len}}
                                : Pts{{x0, d}, {x0 + half, len}, {x0 - half, len}};
         return std::make_pair(a, b);
     }},
    {"walls drawn over walls a hair apart",
     [](SliverRand& r) {
         const double len = r.U(2000, 8000), t = r.U(100, 300);
         const double s = r.U(-0.5, 0.5) * len, len2 = r.U(0.5, 1.5) * len;
         const double d0 = r.Coin() ? r.Hair(0.3, 5) : 0.0, d1 = r.Coin() ? r.Hair(0.3, 5) : 0.0;
         return std::make_pair(RectPts(0, 0, len, t), RectPts(s, d0, s + len2, t + d1));
     }},
    {"a slab edge a hair off a wall face",
     [](SliverRand& r) {
         const double w = r.U(4000, 20000), h = r.U(4000, 20000);
         // An L-shaped slab or a rectangle.
         const Pts slab = r.Coin() ? RectPts(0, 0, w, h)
                                   : Pts{{0, 0}, {w, 0}, {w, h / 2}, {w / 2, h / 2}, {w / 2, h}, {0, h}};
         const double t = r.U(100, 400), x0 = r.U(-0.3, 0.8) * w, len = r.U(0.2, 0.8) * w, d = r.Hair(0.3, 5);
         // The wall outside the slab's bottom edge, or inside it.
         const Pts wall = r.Coin() ? RectPts(x0, d - t, x0 + len, d) : RectPts(x0, d, x0 + len, d + t);
         return std::make_pair(slab, wall);
     }},
    {"long thin wedges: edges crossing at a tiny angle",
     [](SliverRand& r) {
         const double len = r.U(5000, 50000), h = r.U(500, 5000), c = r.U(0.1, 0.9) * len;
         const double ang = (r.Coin() ? 1 : -1) * std::pow(10.0, r.U(-9, -5));
         // B: A's rectangle turned by ang about a point of its bottom edge.
         Pts b;
         for (const AcGePoint2d& p : RectPts(0, 0, len, h))
             b.push_back({c + (p.x - c) * std::cos(ang) - p.y * std::sin(ang), (p.x - c) * std::sin(ang) + p.y * std::cos(ang)});
         return std::make_pair(RectPts(0, 0, len, h), b);
     }},
    {"a ring against its copy moved by a hair",
     [](SliverRand& r) {
         const Pts a = Shape(r.rng, 0, 0);
         const double d = r.U(0.3, 5) * kSliverTol, phi = r.U(0, 2 * M_PI);
         Pts b;
         for (const AcGePoint2d& p : a)
             b.push_back({p.x + d * std::cos(phi), p.y + d * std::sin(phi)});
         return std::make_pair(a, b);
     }},
    {"an edge a hair off the other ring's edge, ends inside and outside",
     [](SliverRand& r) {
         // B's bottom edge runs from a hair under A's bottom edge to a hair
         // over it, its ends beyond A's sides or not.
         const double w = r.U(1000, 10000), h = r.U(500, 5000);
         const double x0 = r.U(-0.3, 0.4) * w, x1 = r.U(0.6, 1.3) * w;
         const double e0 = r.Hair(0.3, 5), e1 = r.Hair(0.3, 5), top = r.U(0.3, 1.5) * h;
         return std::make_pair(RectPts(0, 0, w, h), Pts{{x0, e0}, {x1, e1}, {x1, top}, {x0, top}});
     }},
};

constexpr unsigned kSliverSeeds = 50;

class BooleanGeosSliver : public ::testing::TestWithParam<std::tuple<size_t, unsigned>> {};

TEST_P(BooleanGeosSliver, SameAsGeosWithinTheTolerance)
{
    const auto [kind, seed] = GetParam();
    SCOPED_TRACE(kSliverKinds[kind].name);
    SliverRand r{std::mt19937(seed * 7919u + static_cast<unsigned>(kind))};
    auto [pa, pb] = kSliverKinds[kind].make(r);
    const double phi = r.Coin() ? 0.0 : r.U(0, 2 * M_PI);
    const double bases[] = {0.0, 1e6, 1e7, 1e8};
    const double base = bases[seed % 4] + r.U(0, 1000);
    for (Pts* ring : {&pa, &pb})
        for (AcGePoint2d& p : *ring)
            p = {base + p.x * std::cos(phi) - p.y * std::sin(phi), base + p.x * std::sin(phi) + p.y * std::cos(phi)};
    SCOPED_TRACE(testing::Message() << "turned " << phi << ", at " << base);
    Geos geos;
    vxtest::ExpectBooleansAsGeos(geos, pa, pb, kSliverTol, vxtest::GeosAgreement::kWithinTolerance);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BooleanGeosSliver,
                         ::testing::Combine(::testing::Range(size_t{0}, std::size(kSliverKinds)),
                                            ::testing::Range(1u, kSliverSeeds + 1)));

// ---------------------------------------------------------------------------
// Arcs against exact formulas. GEOS has no arcs, so outlines with bulge
// borders are checked against areas worked out in closed form: circle
// segments (r²·acos(s/r) − s·√(r² − s²) for the part of a disc beyond a line
// at signed distance s from its centre), the lens of two discs, quarter and
// half discs, annuli and annulus sectors, stadiums. Each kind of case is a
// row of a table; a seed draws its sizes, turns the whole figure by an
// angle and puts it near the origin or 10^6 mm away. The result of a boolean
// or an offset is exact on arcs up to the placing of its vertices, so an
// area may differ from the formula by at most the tolerance times the
// length of the outlines.

struct ArcRing {
    Pts pts;
    std::vector<double> bulges; // one per segment, from pts[k] to pts[k + 1]
};

// The figure's placing: turned by phi about the origin, then moved to base.
struct Placing {
    double phi, base;
    AcGePoint2d operator()(double x, double y) const
    {
        return {base + x * std::cos(phi) - y * std::sin(phi), base + x * std::sin(phi) + y * std::cos(phi)};
    }
};

CGeArea ToArea(const ArcRing& r)
{
    CGeBorderArray bs;
    for (size_t k = 0; k < r.pts.size(); ++k) {
        const AcGePoint2d& p = r.pts[k];
        const AcGePoint2d& q = r.pts[(k + 1) % r.pts.size()];
        bs.Add(CGeBorder(AcGePoint3d(p.x, p.y, 0), AcGePoint3d(q.x, q.y, 0), r.bulges[k]));
    }
    return CGeArea(bs);
}

void ToPolyline(const ArcRing& r, AcDbPolyline& pl)
{
    for (size_t k = 0; k < r.pts.size(); ++k)
        pl.addVertexAt(static_cast<unsigned>(k), r.pts[k], r.bulges[k]);
    pl.setClosed(true);
}

// Counter-clockwise outlines, in the figure's own frame.
ArcRing RectRing(const Placing& at, double x0, double y0, double x1, double y1)
{
    return {{at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)}, {0, 0, 0, 0}};
}

// A disc as two half-circle arcs, starting at angle a0.
ArcRing DiscRing(const Placing& at, double cx, double cy, double r, double a0 = 0)
{
    return {{at(cx + r * std::cos(a0), cy + r * std::sin(a0)), at(cx - r * std::cos(a0), cy - r * std::sin(a0))},
            {1.0, 1.0}};
}

// The circle segment above the chord from (-c, 0) to (c, 0), its arc
// sweeping theta (0 < theta < 2π).
ArcRing SegmentRing(const Placing& at, double c, double theta)
{
    return {{at(-c, 0), at(c, 0)}, {0.0, std::tan(theta / 4)}};
}

// Rectangle [0, len] × [0, h] whose right side is a half circle outward.
ArcRing HalfStadiumRing(const Placing& at, double len, double h)
{
    return {{at(0, 0), at(len, 0), at(len, h), at(0, h)}, {0, 1.0, 0, 0}};
}

// Rectangle [0, len] × [0, h] with half circles on both ends.
ArcRing StadiumRing(const Placing& at, double len, double h)
{
    return {{at(0, 0), at(len, 0), at(len, h), at(0, h)}, {0, 1.0, 0, 1.0}};
}

// The annulus sector between radii r < rr about (0, 0), from angle a0
// sweeping theta: inner radial edge out, outer arc, radial edge in, inner
// arc back.
ArcRing AnnulusSectorRing(const Placing& at, double r, double rr, double a0, double theta)
{
    const double a1 = a0 + theta, b = std::tan(theta / 4);
    return {{at(r * std::cos(a0), r * std::sin(a0)), at(rr * std::cos(a0), rr * std::sin(a0)),
             at(rr * std::cos(a1), rr * std::sin(a1)), at(r * std::cos(a1), r * std::sin(a1))},
            {0, b, 0, -b}};
}

// Area of the part of a disc of radius r beyond a line at signed distance s
// from its centre (|s| ≤ r).
double SegmentArea(double r, double s)
{
    return r * r * std::acos(s / r) - s * std::sqrt(r * r - s * s);
}

// Area of the lens of two discs of radii r1, r2 whose centres are d apart
// (|r1 − r2| < d < r1 + r2).
double LensArea(double r1, double r2, double d)
{
    return r1 * r1 * std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1)) +
           r2 * r2 * std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2)) -
           0.5 * std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
}

// A boolean case: two outlines, the exact areas of A, B and A ∩ B, and the
// ring counts of A ∩ B, A ∪ B, A − B and B − A. A count −n means n rings,
// or n + 1 where the two outlines touch: a circle dipping into a side by
// less than the tolerance may meet it at two crossings or at one touch.
struct ArcBoolCase {
    ArcRing a, b;
    double areaA, areaB, inter;
    int interRings, unionRings, diffRings, backRings;
};

using Draw = std::function<double(int, int)>; // a size in [lo, hi] mm, drawn from the seed

struct ArcBoolKind {
    const char* name;
    std::function<ArcBoolCase(const Placing&, const Draw&)> make;
};

constexpr double kExactTolMm = GePrecision::kExactTol;

const ArcBoolKind kArcBoolKinds[] = {
    {"rectangle over the round end of a half stadium",
     [](const Placing& at, const Draw& u) {
         const double len = u(1000, 4000), h = u(500, 2000);
         return ArcBoolCase{HalfStadiumRing(at, len, h), RectRing(at, len / 2, -h / 2, len + h, 1.5 * h),
                            len * h + M_PI * h * h / 8, (len / 2 + h) * 2 * h, len / 2 * h + M_PI * h * h / 8,
                            1, 1, 1, 1};
     }},
    {"two overlapping discs (lens)",
     [](const Placing& at, const Draw& u) {
         const double r1 = u(300, 1500), r2 = u(300, 1500);
         const double lo = std::fabs(r1 - r2), hi = r1 + r2;
         const double d = lo + (hi - lo) * u(10, 90) / 100;
         return ArcBoolCase{DiscRing(at, 0, 0, r1), DiscRing(at, d, 0, r2, u(0, 628) / 100), M_PI * r1 * r1,
                            M_PI * r2 * r2, LensArea(r1, r2, d), 1, 1, 1, 1};
     }},
    {"disc less a rectangle across it (circle segment)",
     [](const Placing& at, const Draw& u) {
         const double r = u(300, 2000), s = r * u(-80, 80) / 100;
         return ArcBoolCase{DiscRing(at, 0, 0, r, u(0, 628) / 100), RectRing(at, -2 * r, s, 2 * r, 2 * r),
                            M_PI * r * r, 4 * r * (2 * r - s), SegmentArea(r, s), 1, 1, 1, 1};
     }},
    {"rectangle with its corner at the centre of a disc (quarter disc)",
     [](const Placing& at, const Draw& u) {
         const double r = u(300, 2000), w = u(1100, 3000) * r / 1000;
         return ArcBoolCase{DiscRing(at, 0, 0, r), RectRing(at, 0, 0, w, w), M_PI * r * r, w * w, M_PI * r * r / 4,
                            1, 1, 1, 1};
     }},
    {"concentric discs (annulus)",
     [](const Placing& at, const Draw& u) {
         const double r = u(200, 1000), rr = r + u(50, 1000);
         return ArcBoolCase{DiscRing(at, 0, 0, rr), DiscRing(at, 0, 0, r, u(0, 628) / 100), M_PI * rr * rr,
                            M_PI * r * r, M_PI * r * r, 1, 1, 2, 0};
     }},
    {"half disc on its own circle",
     [](const Placing& at, const Draw& u) {
         const double r = u(300, 2000);
         return ArcBoolCase{DiscRing(at, 0, 0, r), SegmentRing(at, r, M_PI), M_PI * r * r, M_PI * r * r / 2,
                            M_PI * r * r / 2, 1, 1, 1, 0};
     }},
    {"circle segment on the rectangle under its chord",
     [](const Placing& at, const Draw& u) {
         const double c = u(300, 2000), theta = u(30, 600) / 100.0, h = u(200, 2000);
         const double r = c / std::sin(theta / 2);
         return ArcBoolCase{SegmentRing(at, c, theta), RectRing(at, -c, -h, c, 0),
                            r * r / 2 * (theta - std::sin(theta)), 2 * c * h, 0, 0, 1, 1, 1};
     }},
    {"annulus sector against a disc about its centre",
     [](const Placing& at, const Draw& u) {
         const double r = u(300, 1000), rr = r + u(300, 1500), rd = r + (rr - r) * u(20, 80) / 100;
         const double theta = u(30, 300) / 100.0;
         return ArcBoolCase{AnnulusSectorRing(at, r, rr, u(0, 628) / 100, theta), DiscRing(at, 0, 0, rd),
                            theta / 2 * (rr * rr - r * r), M_PI * rd * rd, theta / 2 * (rd * rd - r * r), 1, 1, 1,
                            1};
     }},
    {"disc touching a rectangle's side from outside",
     [](const Placing& at, const Draw& u) {
         const double r = u(300, 2000), w = u(500, 3000), h = u(500, 3000), x0 = -u(0, 1000) * w / 1000;
         return ArcBoolCase{DiscRing(at, 0, r, r, u(0, 628) / 100), RectRing(at, x0, -h, x0 + w, 0), M_PI * r * r,
                            w * h, 0, 0, 2, 1, 1};
     }},
    {"two discs touching",
     [](const Placing& at, const Draw& u) {
         const double r1 = u(300, 1500), r2 = u(300, 1500);
         return ArcBoolCase{DiscRing(at, 0, 0, r1, u(0, 628) / 100), DiscRing(at, r1 + r2, 0, r2, u(0, 628) / 100),
                            M_PI * r1 * r1, M_PI * r2 * r2, 0, 0, 2, 1, 1};
     }},
    // A round column a hair from a wall face, and two round columns a hair
    // apart: into or off by 2 to 5 tolerances, the sliver between them is a
    // ring of its own (its mean width, two thirds of its height, is above
    // the tolerance); under a tolerance off, the two touch; under a
    // tolerance into, the lens is thinner than the tolerance and no ring,
    // and the circle crosses the side twice or touches it.
    {"disc 2 to 5 tolerances into a rectangle's side",
     [](const Placing& at, const Draw& u) {
         const double r = u(300, 2000), w = u(1000, 3000), h = u(500, 3000), e = u(20, 50) / 10 * kExactTolMm;
         return ArcBoolCase{DiscRing(at, 0, r - e, r, u(0, 628) / 100), RectRing(at, -w / 2, -h, w / 2, 0),
                            M_PI * r * r, w * h, SegmentArea(r, r - e), 1, 1, 1, 1};
     }},
    {"disc 2 to 5 tolerances off a rectangle's side",
     [](const Placing& at, const Draw& u) {
         const double r = u(300, 2000), w = u(1000, 3000), h = u(500, 3000), e = u(20, 50) / 10 * kExactTolMm;
         return ArcBoolCase{DiscRing(at, 0, r + e, r, u(0, 628) / 100), RectRing(at, -w / 2, -h, w / 2, 0),
                            M_PI * r * r, w * h, 0, 0, 2, 1, 1};
     }},
    {"disc under a tolerance off a rectangle's side (touching)",
     [](const Placing& at, const Draw& u) {
         const double r = u(300, 2000), w = u(1000, 3000), h = u(500, 3000), e = u(2, 8) / 10 * kExactTolMm;
         return ArcBoolCase{DiscRing(at, 0, r + e, r, u(0, 628) / 100), RectRing(at, -w / 2, -h, w / 2, 0),
                            M_PI * r * r, w * h, 0, 0, 2, 1, 1};
     }},
    {"disc under a tolerance into a rectangle's side",
     [](const Placing& at, const Draw& u) {
         const double r = u(300, 2000), w = u(1000, 3000), h = u(500, 3000), e = u(2, 8) / 10 * kExactTolMm;
         return ArcBoolCase{DiscRing(at, 0, r - e, r, u(0, 628) / 100), RectRing(at, -w / 2, -h, w / 2, 0),
                            M_PI * r * r, w * h, SegmentArea(r, r - e), 0, -1, 1, 1};
     }},
    {"two discs overlapping by 2 to 5 tolerances",
     [](const Placing& at, const Draw& u) {
         const double r1 = u(300, 1500), r2 = u(300, 1500), e = u(20, 50) / 10 * kExactTolMm;
         return ArcBoolCase{DiscRing(at, 0, 0, r1, u(0, 628) / 100),
                            DiscRing(at, r1 + r2 - e, 0, r2, u(0, 628) / 100), M_PI * r1 * r1, M_PI * r2 * r2,
                            LensArea(r1, r2, r1 + r2 - e), 1, 1, 1, 1};
     }},
    {"two discs 2 to 5 tolerances apart",
     [](const Placing& at, const Draw& u) {
         const double r1 = u(300, 1500), r2 = u(300, 1500), e = u(20, 50) / 10 * kExactTolMm;
         return ArcBoolCase{DiscRing(at, 0, 0, r1, u(0, 628) / 100),
                            DiscRing(at, r1 + r2 + e, 0, r2, u(0, 628) / 100), M_PI * r1 * r1, M_PI * r2 * r2, 0,
                            0, 2, 1, 1};
     }},
    // A round column in a square one: four corner pieces, each closed at
    // two cusps where the circle touches the sides.
    {"square with its inscribed disc (four tangencies)",
     [](const Placing& at, const Draw& u) {
         const double r = u(300, 2000);
         return ArcBoolCase{RectRing(at, -r, -r, r, r), DiscRing(at, 0, 0, r), 4 * r * r, M_PI * r * r,
                            M_PI * r * r, 1, 1, 4, 0};
     }},
};

constexpr unsigned kArcSeeds = 24;

double Length(const CGeAreaArray& rings)
{
    double s = 0;
    for (const CGeArea& r : rings)
        s += r.GetLength();
    return s;
}

class ArcBooleanExact : public ::testing::TestWithParam<std::tuple<size_t, unsigned>> {};

TEST_P(ArcBooleanExact, AreasAndRingsAsTheFormulas)
{
    const auto [kind, seed] = GetParam();
    SCOPED_TRACE(kArcBoolKinds[kind].name);
    std::mt19937 rng(seed);
    const Draw u = [&](int lo, int hi) { return 1.0 * std::uniform_int_distribution<int>(lo, hi)(rng); };
    const Placing at{u(0, 6283) / 1000, seed % 3 == 0 ? 1e6 : 0.0};
    const ArcBoolCase c = kArcBoolKinds[kind].make(at, u);
    const CGeArea a = ToArea(c.a), b = ToArea(c.b);
    ASSERT_TRUE(a.CheckLegal(1e-6) && b.CheckLegal(1e-6));
    const double tol = GePrecision::kExactTol;
    // The inputs themselves: an outline's area is exact on arcs.
    EXPECT_NEAR(c.areaA, a.GetArea(), 1e-9 * c.areaA);
    EXPECT_NEAR(c.areaB, b.GetArea(), 1e-9 * c.areaB);

    struct Run {
        const char* name;
        int (*op)(const CGeArea&, const CGeArea&, CGeAreaArray&, double);
        const CGeArea &x, &y;
        double expected;
        int rings;
    } runs[] = {{"A ∩ B", AreaOpr::IntersectArea, a, b, c.inter, c.interRings},
                {"A ∪ B", AreaOpr::UnionArea, a, b, c.areaA + c.areaB - c.inter, c.unionRings},
                {"A − B", AreaOpr::SubtractArea, a, b, c.areaA - c.inter, c.diffRings},
                {"B − A", AreaOpr::SubtractArea, b, a, c.areaB - c.inter, c.backRings}};
    double got[4];
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(runs[k].name);
        CGeAreaArray rings;
        ASSERT_EQ(1, runs[k].op(runs[k].x, runs[k].y, rings, tol));
        got[k] = NetArea(rings);
        const double bound = tol * (a.GetLength() + b.GetLength() + Length(rings));
        EXPECT_NEAR(runs[k].expected, got[k], bound);
        if (runs[k].rings >= 0) {
            EXPECT_EQ(runs[k].rings, static_cast<int>(rings.GetSize()));
        } else { // one ring, or two touching where a dip under the tolerance is taken as a touch
            EXPECT_TRUE(rings.GetSize() == -runs[k].rings || rings.GetSize() == 1 - runs[k].rings) << rings.GetSize();
        }
        for (const CGeArea& r : rings)
            EXPECT_TRUE(r.CheckLegal(tol));
    }
    // The identities, independent of the formulas: area(A∩B) + area(A−B) =
    // area(A), likewise for B, and area(A∪B) + area(A∩B) = area(A) + area(B).
    const double bound = tol * 4 * (a.GetLength() + b.GetLength());
    EXPECT_NEAR(a.GetArea(), got[0] + got[2], bound);
    EXPECT_NEAR(b.GetArea(), got[0] + got[3], bound);
    EXPECT_NEAR(a.GetArea() + b.GetArea(), got[0] + got[1], bound);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArcBooleanExact,
                         ::testing::Combine(::testing::Range(size_t{0}, std::size(kArcBoolKinds)),
                                            ::testing::Range(1u, kArcSeeds + 1)));

// An offset case: one outline, its offsets per segment (positive outward on
// these counter-clockwise rings) and the exact area of the moved outline.
struct ArcOffsetCase {
    ArcRing ring;
    std::vector<double> offsets;
    double area;
};

struct ArcOffsetKind {
    const char* name;
    std::function<ArcOffsetCase(const Placing&, const Draw&, double)> make; // the last: +1 outward, -1 inward
};

const ArcOffsetKind kArcOffsetKinds[] = {
    {"disc",
     [](const Placing& at, const Draw& u, double sense) {
         const double r = u(300, 2000), d = sense * u(10, 250);
         return ArcOffsetCase{DiscRing(at, 0, 0, r, u(0, 628) / 100), {d, d}, M_PI * (r + d) * (r + d)};
     }},
    {"stadium",
     [](const Placing& at, const Draw& u, double sense) {
         const double len = u(500, 4000), h = u(400, 2000), d = sense * u(10, 150);
         const double rd = h / 2 + d;
         return ArcOffsetCase{StadiumRing(at, len, h), {d, d, d, d}, len * 2 * rd + M_PI * rd * rd};
     }},
    {"half stadium",
     [](const Placing& at, const Draw& u, double sense) {
         const double len = u(500, 4000), h = u(400, 2000), d = sense * u(10, 150);
         return ArcOffsetCase{HalfStadiumRing(at, len, h), {d, d, d, d},
                              (len + d) * (h + 2 * d) + M_PI * (h / 2 + d) * (h / 2 + d) / 2};
     }},
    {"circle segment (mitres of a line and an arc)",
     [](const Placing& at, const Draw& u, double sense) {
         // Chord on y = 0, centre at (0, −k). Moved by d the chord lies on
         // y = −d and the arc has radius r + d: the segment of that circle
         // beyond the line at distance k − d from its centre.
         const double c = u(500, 2000), theta = u(100, 500) / 100.0, d = sense * u(10, 100);
         const double r = c / std::sin(theta / 2), k = r * std::cos(theta / 2);
         return ArcOffsetCase{SegmentRing(at, c, theta), {d, d}, SegmentArea(r + d, k - d)};
     }},
    {"annulus sector, arcs moved and radial edges kept",
     [](const Placing& at, const Draw& u, double sense) {
         // The radial edges pass through the centre, so the moved arcs meet
         // them on the same radii: again an annulus sector.
         const double r = u(300, 1000), rr = r + u(400, 1500), theta = u(30, 500) / 100.0;
         const double d = sense * u(10, 150);
         return ArcOffsetCase{AnnulusSectorRing(at, r, rr, u(0, 628) / 100, theta),
                              {0, d, 0, d},
                              theta / 2 * ((rr + d) * (rr + d) - (r - d) * (r - d))};
     }},
};

class ArcOffsetExact : public ::testing::TestWithParam<std::tuple<size_t, unsigned>> {};

TEST_P(ArcOffsetExact, MovedAreaAsTheFormula)
{
    const auto [kind, seed] = GetParam();
    SCOPED_TRACE(kArcOffsetKinds[kind].name);
    for (double sense : {1.0, -1.0}) {
        SCOPED_TRACE(sense > 0 ? "outward" : "inward");
        std::mt19937 rng(seed);
        const Draw u = [&](int lo, int hi) { return 1.0 * std::uniform_int_distribution<int>(lo, hi)(rng); };
        const Placing at{u(0, 6283) / 1000, seed % 3 == 0 ? 1e6 : 0.0};
        const ArcOffsetCase c = kArcOffsetKinds[kind].make(at, u, sense);
        AcDbPolyline pl, moved;
        ToPolyline(c.ring, pl);
        AcArray<double> offsets;
        for (double d : c.offsets)
            offsets.append(d);
        ASSERT_TRUE(CMovePoly::MovePolyClosed(pl, offsets, moved));
        CGeArea out;
        ASSERT_TRUE(out.ResignFrom(moved));
        EXPECT_TRUE(out.CheckLegal(GePrecision::kExactTol));
        EXPECT_NEAR(c.area, out.GetArea(), GePrecision::kExactTol * (ToArea(c.ring).GetLength() + out.GetLength()));
        // Arcs stay arcs: as many arc borders as went in.
        int arcsIn = 0, arcsOut = 0;
        for (double b : c.ring.bulges)
            arcsIn += b != 0;
        for (const CGeBorder& b : out.GetBorders())
            arcsOut += b.IsArc();
        EXPECT_EQ(arcsIn, arcsOut);
        // The cleaned form gives that ring as the one piece.
        CArray<CGeArea> pieces;
        ASSERT_TRUE(CMovePoly::MovePolyClosed(pl, offsets, pieces));
        ASSERT_EQ(1, pieces.GetSize());
        EXPECT_NEAR(out.GetArea(), pieces[0].GetArea(), GePrecision::kExactTol * out.GetLength());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArcOffsetExact,
                         ::testing::Combine(::testing::Range(size_t{0}, std::size(kArcOffsetKinds)),
                                            ::testing::Range(1u, kArcSeeds + 1)));

} // namespace
