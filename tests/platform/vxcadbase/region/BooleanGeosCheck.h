// The area booleans of two straight-edged rings checked against GEOS
// (GEOSIntersection_r, GEOSUnion_r, GEOSDifference_r), shared by the seeded
// differential test and the hand-made overlay suite.
//
// Our booleans node the rings with a tolerance: ends and vertices within it
// of each other or of an edge become one node, so a sliver narrower than
// the tolerance may be merged away, where GEOS keeps it. Each check states
// how far the two may differ:
//   - exact: lattice inputs, where no two features are closer than the
//     lattice spacing; areas agree to 1e-6 relative, ring counts exactly;
//   - within the tolerance: snapping moves no boundary more than tol, so
//     areas and the area of the symmetric difference of the two answers
//     stay within 2·tol × (perimeter of A + perimeter of B). Ring counts
//     are compared up to what snapping may do, alike on both answers:
//     rings narrower than the tolerance (of area up to tol × their
//     perimeter; a strip of width w has area about w/2 times its perimeter)
//     or of no area to the legality test (up to 1e-9 mm²) are not counted, and rings within 2·tol of each other count as one
//     group. The groups agree as they stand, or once every part narrower
//     than two tolerances is removed from both answers (an opening:
//     buffered by −tol, then by +tol). So a sliver under the tolerance that
//     GEOS keeps as a ring, or as a neck joining two rings, agrees with
//     ours merging it, and so does a hole that ours closes onto its shell
//     at one node, or two rings ours joins at one node; a ring wider than
//     that, missing or extra, does not.
// In both, each of the four operations (A ∩ B, A ∪ B, A − B, B − A) answers
// success, every ring it gives passes CheckLegal(tol) (closed, simple, of
// area), and the area identities hold on our answers: area(A∩B) +
// area(A−B) = area(A), area(B∩A) + area(B−A) = area(B), area(A∪B) +
// area(A∩B) = area(A) + area(B).
#pragma once

#include "vxcadbase/CGeArea.h"

#include "acge/AcGePoint2d.h"

#include <geos_c.h>

#include <string>
#include <vector>

namespace vxtest {

using Pts = std::vector<AcGePoint2d>;

// A ring of straight borders through the points.
CGeArea AreaOf(const Pts& p);

// Signed area of all rings: outer rings less holes.
double NetArea(const CGeAreaArray& rings);

class Geos {
public:
    Geos();
    ~Geos();
    Geos(const Geos&) = delete;
    Geos& operator=(const Geos&) = delete;
    GEOSGeometry* Polygon(const Pts& p) const;
    // Area and number of rings (shells and holes) of a result.
    void Measure(const GEOSGeometry* g, double& area, int& rings) const;
    // A closed line through the points.
    GEOSGeometry* Ring(const Pts& p) const;
    // Rings wider than tol (of area above tol times their perimeter) of a
    // result, counted in groups: rings within 2·tol of each other are one
    // group.
    int WideRingGroups(const GEOSGeometry* g, double tol) const;
    // g less every part narrower than 2·tol: buffered by −tol, then by tol.
    GEOSGeometry* Opened(const GEOSGeometry* g, double tol) const;
    // Our result as one GEOS geometry: the union of the outer rings less
    // the union of the holes (null when GEOS refuses it).
    GEOSGeometry* FromRings(const CGeAreaArray& rings) const;
    GEOSContextHandle_t h() const { return m_h; }

private:
    int Groups(std::vector<GEOSGeometry*>& rings, double tol) const;
    GEOSContextHandle_t m_h;
};

enum class GeosAgreement { kExact, kWithinTolerance };

// The four operations of A and B at tolerance tol, each answering success,
// compared with GEOS as the agreement says, and the identities. Failures
// are reported through gtest with the operation's name.
void ExpectBooleansAsGeos(const Geos& geos, const Pts& a, const Pts& b, double tol, GeosAgreement agreement);

} // namespace vxtest
