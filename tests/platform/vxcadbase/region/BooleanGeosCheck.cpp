/*
 * Runs the area booleans on a pair of straight-sided polygons and compares the answers with those
 * of GEOS. ExpectBooleansAsGeos builds both inputs for both libraries, performs four operations,
 * and checks net areas, ring structure and the symmetric difference, then the area identities on
 * our own answers. Exact agreement asks for equal ring counts; otherwise areas may differ by a
 * bound that grows with the tolerance and the perimeters, and groups of wide rings are compared.
 * GEOS geometries are raw pointers that must be destroyed through the context that made them, and
 * some helpers take over the ones they are given.
 */
#include "BooleanGeosCheck.h"

#include "vxcadbase/AreaOpr.h"
#include "vxcadbase/GePrecision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vxtest {

namespace {

// Area (unsigned) and perimeter of a GEOS ring.
void RingMeasure(GEOSContextHandle_t h, const GEOSGeometry* ring, double& area, double& perimeter)
{
    // The sequence still belongs to the ring and must not be destroyed. The ring must not be
    // empty, since point 0 is read below; the callers skip empty polygons.
    const GEOSCoordSequence* s = GEOSGeom_getCoordSeq_r(h, ring);
    unsigned n = 0;
    GEOSCoordSeq_getSize_r(h, s, &n);
    double x0 = 0, y0 = 0, twice = 0;
    perimeter = 0;
    GEOSCoordSeq_getXY_r(h, s, 0, &x0, &y0);
    double px = x0, py = y0;
    for (unsigned k = 1; k < n; ++k) {
        double x = 0, y = 0;
        GEOSCoordSeq_getXY_r(h, s, k, &x, &y);
        // The shoelace sum is taken relative to the first vertex. With raw coordinates near 1e7
        // the products would be near 1e14, where doubles are about 0.016 apart, and small areas
        // would drown in rounding.
        twice += (px - x0) * (y - y0) - (x - x0) * (py - y0);
        perimeter += std::hypot(x - px, y - py);
        px = x;
        py = y;
    }
    // The absolute value makes the result independent of the ring's direction, so holes measure
    // positive as well.
    area = std::fabs(twice) / 2;
}

double Perimeter(const Pts& p)
{
    double s = 0;
    for (size_t k = 0; k < p.size(); ++k)
        s += p[k].distanceTo(p[(k + 1) % p.size()]);
    return s;
}

// Takes over the parts and returns their union, which the caller destroys. The result is null if
// GEOS fails.
GEOSGeometry* UnionOf(GEOSContextHandle_t h, std::vector<GEOSGeometry*>& parts)
{
    GEOSGeometry* all = GEOSGeom_createCollection_r(h, GEOS_GEOMETRYCOLLECTION, parts.data(),
                                                    static_cast<unsigned>(parts.size()));
    // The collection now owns the geometries and frees them when it is destroyed, so the pointers
    // must not be used again.
    parts.clear();
    GEOSGeometry* u = GEOSUnaryUnion_r(h, all);
    GEOSGeom_destroy_r(h, all);
    return u;
}

// Each ring's signed area and perimeter, for failure messages.
std::string Describe(const CGeAreaArray& rings)
{
    std::string s;
    for (const CGeArea& r : rings)
        s += " [" + std::to_string(r.GetSignedArea()) + " / " + std::to_string(r.GetLength()) + ", " +
             std::to_string(r.GetCount()) + " borders]";
    return s;
}

std::string DescribeBorders(const CGeArea& r)
{
    std::string s;
    for (const CGeBorder& b : r.GetBorders())
        s += " (" + std::to_string(b.GetBeginPt().x) + ", " + std::to_string(b.GetBeginPt().y) + ") length " +
             std::to_string(b.GetLength());
    return s;
}

std::string Describe(GEOSContextHandle_t h, const GEOSGeometry* g)
{
    std::string s;
    auto add = [&](const GEOSGeometry* ring, const char* kind) {
        double area = 0, perimeter = 0;
        RingMeasure(h, ring, area, perimeter);
        s += std::string(" [") + kind + " " + std::to_string(area) + " / " + std::to_string(perimeter) + "]";
    };
    // An overlay may also return points or lines where the shapes merely touch; only polygons have
    // rings to describe.
    for (int i = 0; i < GEOSGetNumGeometries_r(h, g); ++i) {
        const GEOSGeometry* part = GEOSGetGeometryN_r(h, g, i);
        if (GEOSGeomTypeId_r(h, part) != GEOS_POLYGON || GEOSisEmpty_r(h, part))
            continue;
        add(GEOSGetExteriorRing_r(h, part), "shell");
        for (int k = 0; k < GEOSGetNumInteriorRings_r(h, part); ++k)
            add(GEOSGetInteriorRingN_r(h, part, k), "hole");
    }
    return s;
}

std::string Wkt(GEOSContextHandle_t h, const GEOSGeometry* g)
{
    GEOSWKTWriter* w = GEOSWKTWriter_create_r(h);
    GEOSWKTWriter_setRoundingPrecision_r(h, w, 17);
    GEOSWKTWriter_setTrim_r(h, w, 1);
    // The text is allocated by GEOS, so it is copied into a string and then released with
    // GEOSFree_r, while the context is still there.
    char* text = GEOSWKTWriter_write_r(h, w, g);
    std::string s = text ? text : "";
    GEOSFree_r(h, text);
    GEOSWKTWriter_destroy_r(h, w);
    return s;
}

// Area of the symmetric difference of our answer and GEOS's, or -1 when
// GEOS gives none. GEOS's floating overlay can get it wrong on nearly
// identical polygons: the same ring from another start vertex, with
// vertices 1e-13 apart, came back with twice the area of one ring. So an
// answer over the bound is taken again from GEOS's snap-rounding overlay on
// a grid finer than the tolerance (robust by construction; snapping moves a
// vertex by under a grid step, so it adds at most grid × perimeters).
double SymDifferenceArea(GEOSContextHandle_t h, const GEOSGeometry* ours, const GEOSGeometry* ref, double tol,
                         double bound)
{
    // Stays -1 if neither overlay gives a result, which the caller reports as a failure.
    double area = -1;
    if (GEOSGeometry* x = GEOSSymDifference_r(h, ours, ref)) {
        GEOSArea_r(h, x, &area);
        GEOSGeom_destroy_r(h, x);
    }
    if (area >= 0 && area <= bound)
        return area;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    GEOSGeom_getXMin_r(h, ref, &minX);
    GEOSGeom_getYMin_r(h, ref, &minY);
    GEOSGeom_getXMax_r(h, ref, &maxX);
    GEOSGeom_getYMax_r(h, ref, &maxY);
    // The floor of 1.0 keeps the grid step above zero for shapes at the origin. At 1e7 the second
    // term of the grid is about 3.6e-8, so with a tolerance of 0.001 the step is 0.001 / 16 =
    // 6.25e-5.
    const double far = std::max({std::fabs(minX), std::fabs(minY), std::fabs(maxX), std::fabs(maxY), 1.0});
    // A grid step the coordinates can still hold: at least 16 units in the last place.
    const double grid = std::max(tol / 16, far * 16 * std::numeric_limits<double>::epsilon());
    // If this overlay fails too, the first answer stands, even when it is over the bound.
    if (GEOSGeometry* x = GEOSSymDifferencePrec_r(h, ours, ref, grid)) {
        GEOSArea_r(h, x, &area);
        GEOSGeom_destroy_r(h, x);
    }
    return area;
}

} // namespace

CGeArea AreaOf(const Pts& p)
{
    CGeBorderArray bs;
    for (size_t k = 0; k < p.size(); ++k)
        bs.Add(CGeBorder(AcGePoint3d(p[k].x, p[k].y, 0), AcGePoint3d(p[(k + 1) % p.size()].x, p[(k + 1) % p.size()].y, 0)));
    return CGeArea(bs);
}

// Holes have negative signed area and subtract themselves: an outer ring of 100 with a hole of -16
// gives 84.
double NetArea(const CGeAreaArray& rings)
{
    double s = 0;
    for (const CGeArea& r : rings)
        s += r.GetSignedArea();
    return s;
}

// No message handlers are installed, so a GEOS error shows only in the return values. Every
// geometry made with this context has to be destroyed before the destructor ends it.
Geos::Geos() : m_h(GEOS_init_r()) {}

Geos::~Geos() { GEOS_finish_r(m_h); }

// GEOS wants a closed ring, so the first point is written again at the end through the modulo; the
// list must not be empty. The ring takes over the sequence and the polygon the ring, which leaves
// the caller one geometry to destroy.
GEOSGeometry* Geos::Polygon(const Pts& p) const
{
    GEOSCoordSequence* s = GEOSCoordSeq_create_r(m_h, static_cast<unsigned>(p.size() + 1), 2);
    for (size_t k = 0; k <= p.size(); ++k) {
        GEOSCoordSeq_setX_r(m_h, s, static_cast<unsigned>(k), p[k % p.size()].x);
        GEOSCoordSeq_setY_r(m_h, s, static_cast<unsigned>(k), p[k % p.size()].y);
    }
    return GEOSGeom_createPolygon_r(m_h, GEOSGeom_createLinearRing_r(m_h, s), nullptr, 0);
}

// Counts rings the way the booleans list them, each hole as a ring of its own: a polygon with one
// hole counts 2. Parts without area are left out.
void Geos::Measure(const GEOSGeometry* g, double& area, int& rings) const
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

// Closes the point list in the same way as Polygon. The caller destroys the ring.
GEOSGeometry* Geos::Ring(const Pts& p) const
{
    GEOSCoordSequence* s = GEOSCoordSeq_create_r(m_h, static_cast<unsigned>(p.size() + 1), 2);
    for (size_t k = 0; k <= p.size(); ++k)
        GEOSCoordSeq_setXY_r(m_h, s, static_cast<unsigned>(k), p[k % p.size()].x, p[k % p.size()].y);
    return GEOSGeom_createLinearRing_r(m_h, s);
}

int Geos::WideRingGroups(const GEOSGeometry* g, double tol) const
{
    std::vector<GEOSGeometry*> rings;
    for (int i = 0; i < GEOSGetNumGeometries_r(m_h, g); ++i) {
        const GEOSGeometry* part = GEOSGetGeometryN_r(m_h, g, i);
        if (GEOSGeomTypeId_r(m_h, part) != GEOS_POLYGON || GEOSisEmpty_r(m_h, part))
            continue;
        // The rings are owned by their polygon, and Groups destroys what it is given, so it gets
        // copies.
        rings.push_back(GEOSGeom_clone_r(m_h, GEOSGetExteriorRing_r(m_h, part)));
        for (int k = 0; k < GEOSGetNumInteriorRings_r(m_h, part); ++k)
            rings.push_back(GEOSGeom_clone_r(m_h, GEOSGetInteriorRingN_r(m_h, part, k)));
    }
    return Groups(rings, tol);
}

// Shrinks the shape by tol and grows it again. Whatever is narrower than 2 * tol vanishes, so two
// blobs joined by a thin neck come out as two. Returns null if GEOS fails, otherwise a geometry
// that the caller destroys and that lies near the origin, not in its old place.
GEOSGeometry* Geos::Opened(const GEOSGeometry* g, double tol) const
{
    // Buffers by a hair are noisy far from the origin: the shape is moved
    // to it first (the counts do not depend on where it lies).
    AcGePoint2d corner(0, 0);
    if (!GEOSisEmpty_r(m_h, g)) {
        GEOSGeom_getXMin_r(m_h, g, &corner.x);
        GEOSGeom_getYMin_r(m_h, g, &corner.y);
    }
    GEOSGeometry* near = GEOSGeom_transformXY_r(
        m_h, g,
        [](double* x, double* y, void* data) {
            // The callback is a plain C function pointer, so the lambda can't capture the corner
            // and receives it through the data argument. Returning 1 reports success.
            const AcGePoint2d* c = static_cast<const AcGePoint2d*>(data);
            *x -= c->x;
            *y -= c->y;
            return 1;
        },
        &corner);
    if (!near)
        return nullptr;
    // A shape that disappears entirely gives an empty geometry here, not null, and is later
    // counted as zero groups.
    GEOSGeometry* in = GEOSBuffer_r(m_h, near, -tol, 8);
    GEOSGeom_destroy_r(m_h, near);
    if (!in)
        return nullptr;
    GEOSGeometry* out = GEOSBuffer_r(m_h, in, tol, 8);
    GEOSGeom_destroy_r(m_h, in);
    return out;
}

// Drops the rings of area up to tol times their perimeter or up to kMinTol,
// then counts the groups of rings within 2·tol of each other (transitively).
// Takes the rings.
int Geos::Groups(std::vector<GEOSGeometry*>& rings, double tol) const
{
    std::vector<GEOSGeometry*> wide;
    for (GEOSGeometry* r : rings) {
        double area = 0, perimeter = 0;
        RingMeasure(m_h, r, area, perimeter);
        // For a long strip, area over perimeter is about half the width, so this keeps rings wider
        // than roughly 2 * tol. With tol = 0.1 a strip 100 long has to be slightly wider than 0.2.
        if (area > tol * perimeter && area > GePrecision::kMinTol)
            wide.push_back(r);
        else
            GEOSGeom_destroy_r(m_h, r);
    }
    rings.clear();
    std::vector<size_t> group(wide.size());
    for (size_t i = 0; i < wide.size(); ++i)
        group[i] = i;
    // Finds the representative of a group by following the links, and shortens the path on the
    // way.
    auto find = [&](size_t i) {
        while (group[i] != i)
            i = group[i] = group[group[i]];
        return i;
    };
    for (size_t i = 0; i < wide.size(); ++i)
        for (size_t j = i + 1; j < wide.size(); ++j) {
            double d = 0;
            // The rings are lines, not filled areas, so a hole deep inside its shell has a real
            // distance to it. Linking the representatives makes nearness transitive: A near B and
            // B near C form one group, even if A is far from C.
            if (GEOSDistance_r(m_h, wide[i], wide[j], &d) && d <= 2 * tol)
                group[find(j)] = find(i);
        }
    int n = 0;
    // Each group has exactly one member that represents itself.
    for (size_t i = 0; i < wide.size(); ++i)
        n += find(i) == i;
    for (GEOSGeometry* r : wide)
        GEOSGeom_destroy_r(m_h, r);
    return n;
}

// Rebuilds one region from signed rings: the union of the non-negative ones minus the union of the
// negative ones. Only begin points are used, so the borders are taken as straight, as AreaOf makes
// them. The caller destroys the result, which is null if a union or the difference fails.
GEOSGeometry* Geos::FromRings(const CGeAreaArray& rings) const
{
    std::vector<GEOSGeometry*> outer, holes;
    for (const CGeArea& r : rings) {
        Pts p;
        for (const CGeBorder& b : r.GetBorders())
            p.push_back(AcGePoint2d(b.GetBeginPt().x, b.GetBeginPt().y));
        GEOSGeometry* poly = Polygon(p);
        // A ring that touches itself is not a valid polygon for GEOS, and overlays need valid
        // input.
        GEOSGeometry* valid = GEOSMakeValid_r(m_h, poly);
        GEOSGeom_destroy_r(m_h, poly);
        if (!valid)
            continue;
        (r.GetSignedArea() >= 0 ? outer : holes).push_back(valid);
    }
    GEOSGeometry* o = UnionOf(m_h, outer);
    GEOSGeometry* hl = UnionOf(m_h, holes);
    GEOSGeometry* res = o && hl ? GEOSDifference_r(m_h, o, hl) : nullptr;
    if (o)
        GEOSGeom_destroy_r(m_h, o);
    if (hl)
        GEOSGeom_destroy_r(m_h, hl);
    return res;
}

void ExpectBooleansAsGeos(const Geos& geos, const Pts& pa, const Pts& pb, double tol, GeosAgreement agreement)
{
    const CGeArea a = AreaOf(pa), b = AreaOf(pb);
    GEOSContextHandle_t h = geos.h();
    GEOSGeometry* ga = geos.Polygon(pa);
    GEOSGeometry* gb = geos.Polygon(pb);
    ASSERT_TRUE(GEOSisValid_r(h, ga) && GEOSisValid_r(h, gb));
    SCOPED_TRACE("A = " + Wkt(h, ga) + ", B = " + Wkt(h, gb));
    const bool exact = agreement == GeosAgreement::kExact;
    // Allows a band of 2 * tol along both outlines: for two squares of side 10 and tol = 0.01 that
    // is 0.02 * 80 = 1.6.
    const double bound = 2 * tol * (Perimeter(pa) + Perimeter(pb));
    struct Op {
        const char* name;
        // Default arguments don't apply to calls through a function pointer, so the tolerance is
        // always passed.
        int (*ours)(const CGeArea&, const CGeArea&, CGeAreaArray&, double);
        GEOSGeometry* (*ref)(GEOSContextHandle_t, const GEOSGeometry*, const GEOSGeometry*);
        bool backwards; // B op A
    } ops[] = {{"A ∩ B", AreaOpr::IntersectArea, GEOSIntersection_r, false},
               {"A ∪ B", AreaOpr::UnionArea, GEOSUnion_r, false},
               {"A − B", AreaOpr::SubtractArea, GEOSDifference_r, false},
               {"B − A", AreaOpr::SubtractArea, GEOSDifference_r, true}};
    // Net areas in the order of ops. The identities after the loop use these indices, so
    // reordering the table would break them.
    double got[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(ops[k].name);
        CGeAreaArray rings;
        EXPECT_EQ(1, ops[k].backwards ? ops[k].ours(b, a, rings, tol) : ops[k].ours(a, b, rings, tol));
        got[k] = NetArea(rings);
        for (const CGeArea& ring : rings) {
            EXPECT_TRUE(ring.CheckLegal(tol)) << "a simple ring:" << DescribeBorders(ring);
            // Far from the origin the legality test's crossing search has
            // the rounding of the coordinates against it; near the origin it
            // is exact, so the ring is checked there too.
            CGeArea local = ring;
            const AcGePoint3d o = ring.GetBorderAt(0).GetBeginPt();
            local.Move(AcGeVector3d(-o.x, -o.y, 0));
            EXPECT_TRUE(local.CheckLegal(tol)) << "a simple ring near the origin:" << DescribeBorders(ring);
        }
        GEOSGeometry* r = ops[k].backwards ? ops[k].ref(h, gb, ga) : ops[k].ref(h, ga, gb);
        ASSERT_NE(nullptr, r);
        double refArea = 0;
        int refRings = 0;
        geos.Measure(r, refArea, refRings);
        GEOSGeometry* ours = geos.FromRings(rings);
        EXPECT_NE(nullptr, ours);
        if (exact) {
            // Relative to the area, with a floor of 1e-6 for results that are small or empty.
            EXPECT_NEAR(refArea, got[k], 1e-6 * std::max(1.0, refArea));
            EXPECT_EQ(refRings, static_cast<int>(rings.GetSize()));
        } else if (ours) {
            EXPECT_NEAR(refArea, got[k], bound);
            const int refGroups = geos.WideRingGroups(r, tol), ourGroups = geos.WideRingGroups(ours, tol);
            // A neck about as wide as the tolerance may be cut in one answer and kept in the
            // other, which changes the number of groups. Only if the counts still differ after
            // opening both shapes is it a failure.
            if (refGroups != ourGroups) {
                GEOSGeometry* ourOpened = geos.Opened(ours, tol);
                GEOSGeometry* refOpened = geos.Opened(r, tol);
                EXPECT_TRUE(ourOpened && refOpened);
                if (ourOpened && refOpened) {
                    const int refOpenedGroups = geos.WideRingGroups(refOpened, tol);
                    const int ourOpenedGroups = geos.WideRingGroups(ourOpened, tol);
                    EXPECT_EQ(refOpenedGroups, ourOpenedGroups)
                        << "groups of rings wider than the tolerance: GEOS " << refGroups << ", ours " << ourGroups
                        << "; opened: GEOS " << refOpenedGroups << ", ours " << ourOpenedGroups
                        << "; ours:" << Describe(rings) << "; GEOS:" << Describe(h, r);
                }
                for (GEOSGeometry* g : {ourOpened, refOpened})
                    if (g)
                        GEOSGeom_destroy_r(h, g);
            }
        }
        // The same region, not only the same area.
        if (ours) {
            // Equal areas could still lie in different places; the symmetric difference is small
            // only if the regions coincide.
            const double bx = exact ? 1e-6 * std::max(1.0, refArea) : bound;
            const double xa = SymDifferenceArea(h, ours, r, tol, bx);
            EXPECT_GE(xa, 0) << "GEOS gives the symmetric difference";
            EXPECT_LE(xa, bx) << "area of the symmetric difference";
            GEOSGeom_destroy_r(h, ours);
        }
        GEOSGeom_destroy_r(h, r);
    }
    GEOSGeom_destroy_r(h, ga);
    GEOSGeom_destroy_r(h, gb);
    // The identities on our answers alone. Thin rings dropped (each of mean
    // width under tol) are all the difference there may be.
    const double idBound = exact ? 1e-6 * (a.GetArea() + b.GetArea()) : bound;
    // With areas of 100 each and an overlap of 25, A − B is 75 and the union 175: 25 + 75 = 100,
    // and 25 + 175 = 200.
    EXPECT_NEAR(a.GetArea(), got[0] + got[2], idBound) << "area(A∩B) + area(A−B) = area(A)";
    EXPECT_NEAR(b.GetArea(), got[0] + got[3], idBound) << "area(B∩A) + area(B−A) = area(B)";
    EXPECT_NEAR(a.GetArea() + b.GetArea(), got[0] + got[1], idBound) << "area(A∪B) + area(A∩B) = area(A) + area(B)";
}

} // namespace vxtest
