// The closed-outline offset checked against GEOS's mitre buffer, shared by
// the seeded differential test and the hand-made offset suite.
#pragma once

#include "BooleanGeosCheck.h"

namespace vxtest {

// The sharpest corner of a ring: pi less its largest turn (radians). The
// offset joins corners sharper than the parallel angle by a connecting
// edge where GEOS keeps a mitre, so only rings above it are compared.
double SharpestCorner(const Pts& p);

// GEOS's buffer of g by d (outward when positive) with mitre joins and a
// mitre limit that never bevels. The caller owns the result.
GEOSGeometry* MitreBuffer(const Geos& geos, const GEOSGeometry* g, double d);

} // namespace vxtest
