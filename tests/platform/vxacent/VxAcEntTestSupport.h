// Small builders shared by the entity-library tests.
#pragma once

#include "acdb/AcDbDatabase.h"
#include "acdb/AcDbOpen.h"
#include "acdb/AcDbPolyline.h"
#include "support/TestDrawing.h"
#include "vxacentbase/VxAcEntInit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vxacenttest {

using vxtest::MakePolyline;

inline void ExpectPoint(const AcGePoint3d& expected, const AcGePoint3d& actual, double tol = 1e-6)
{
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
    EXPECT_NEAR(expected.z, actual.z, tol);
}

using vxtest::Append;

// Bulge of a counter-clockwise arc of the given sweep.
inline double BulgeOf(double sweep) { return std::tan(sweep / 4.0); }

} // namespace vxacenttest
